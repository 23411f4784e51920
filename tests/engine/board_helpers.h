// Rectangles, hand tiles at rest and a driver that lays a whole line from a
// real deal, for the board layout tests.
#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "board/Placement.h"
#include "game/Deal.h"
#include "game/Line.h"
#include "game/LineEnds.h"
#include "game/Texts.h"
#include "players/ClosingUp.h"

namespace dv::test {

struct Rect {
    double L = 0, T = 0, W = 0, H = 0;
    double R() const { return L + W; }
    double B() const { return T + H; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.L << ", " << r.T << ", " << r.W << " x " << r.H << ")";
}

inline Rect rectOf(const Control& c) {
    return {c.Left, c.Top, c.Width, c.Height};
}

inline void setRect(Control& c, const Rect& r) {
    c.place(r.L, r.T, r.W, r.H);
}

// Interiors share some area; tiles that only touch do not overlap.
inline bool overlaps(const Rect& a, const Rect& b) {
    return a.L < b.R() && b.L < a.R() && a.T < b.B() && b.T < a.B();
}

// Share a stretch of edge without overlapping.
inline bool touches(const Rect& a, const Rect& b) {
    const double ox = std::min(a.R(), b.R()) - std::max(a.L, b.L);
    const double oy = std::min(a.B(), b.B()) - std::max(a.T, b.T);
    return (ox == 0 && oy > 0) || (oy == 0 && ox > 0);
}

// Where slot i of a seat rests in the hand row.
inline Rect restingPlace(Seat s, int i) {
    const Lugar home = lugarNaMao(s, i);
    const bool standing = s == Seat::Jog || s == Seat::Com2;
    return {home.Left, home.Top, standing ? 420.0 : 840.0, standing ? 840.0 : 420.0};
}

// The face a seat's tile shows as it leaves the hand: standing for the human
// and the top seat, lying for the side seats.
inline Image handFace(Seat s, const std::string& code) {
    const bool standing = s == Seat::Jog || s == Seat::Com2;
    return standing ? faceE(codeValue(code)) : faceD(codeValue(code));
}

inline Control& restInHand(Frmmain& f, Seat s, int i, const std::string& code) {
    Control& c = f.row(s)[i];
    c.setPicture(handFace(s, code));
    c.move(restingPlace(s, i).L, restingPlace(s, i).T);
    c.Visible = true;
    return c;
}

// The arms as a new hand leaves them.
inline void newLine(Frmmain& f) {
    f.g.RumoDireito = "Leste";
    f.g.RumoEsquerdo = "Oeste";
    f.g.CurvaDireita.clear();
    f.g.CurvaEsquerda.clear();
    f.g.PrimeiraPedra = true;
    f.g.Linha.clear();
}

struct Laid {
    Seat seat;
    const Control* tile;
    std::string lado;
    std::string step;
    Rect at;
    Image face;
};

// Deals by the table's seed and lets the seats, in turn order, lay tiles
// picked at random among those that fit, each followed by its closing up.
// Stops when the line is blocked, when nobody can play, or, unless
// pastGoingOut, when a seat has gone out. onLaid sees each tile on the line
// before its row closes up.
inline std::vector<Laid> playRandomLine(Frmmain& f, Random& pick, bool pastGoingOut,
                                        const std::function<void(const Laid&)>& onLaid = {}) {
    ZeraVar(f);
    newLine(f);
    EmbaralhaPedras(f);
    MontaTextosMaos(f);
    for (Seat s : kSeats) {
        for (int i = 1; i <= 7; ++i)
            restInHand(f, s, i, f.g.mao(s)[i]);
    }
    std::vector<Laid> laid;
    for (int turn = 0, passes = 0; passes < 4; ++turn) {
        const Seat s = kSeats[turn % 4];
        const std::string linha(trim(f.g.Linha));
        const std::optional<Pontas> p = PontasDaLinha(linha);
        struct Option {
            int slot;
            const char* lado;
        };
        std::vector<Option> options;
        for (int i = 1; i <= 7; ++i) {
            const std::string& code = f.g.mao(s)[i];
            if (!f.naMao(s, i))
                continue;
            if (!p || code.find(p->direita) != std::string::npos)
                options.push_back({i, "Direito"});
            if (p && code.find(p->esquerda) != std::string::npos)
                options.push_back({i, "Esquerdo"});
        }
        if (options.empty()) {
            ++passes;
            continue;
        }
        passes = 0;
        const Option o = options[pick.below(static_cast<int>(options.size()))];
        const std::string code = f.g.mao(s)[o.slot];
        f.g.PedraAtual = " " + code;
        f.g.Lado = o.lado;
        AtualizaLinha(f, code, f.g.pedras(s), code);
        EXPECT_FALSE(f.g.JogadaInvalida) << code << " at " << o.lado << " of " << linha;
        f.g.pedras(s) = replaceAll(f.g.pedras(s), code, "");
        Control& tile = f.row(s)[o.slot];
        if (s != Seat::Jog)
            tile.setPicture(handFace(s, std::string(trim(f.g.PedraAtual))));
        const char* step = ColocaPedra(f, o.slot, f.row(s));
        laid.push_back({s, &tile, o.lado, step, rectOf(tile), tile.Picture});
        if (onLaid)
            onLaid(laid.back());
        if (f.g.JogoFechado)
            break;
        f.indice(s) = static_cast<std::int16_t>(o.slot);
        JuntaPedras(f, s);
        if (!pastGoingOut && trim(f.g.pedras(s)).empty())
            break;
    }
    return laid;
}

}  // namespace dv::test
