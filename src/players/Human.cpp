// The human's press, drag and release of a hand tile, and the play it makes.
#include "players/Human.h"

#include <cmath>

#include "board/Placement.h"
#include "board/Slide.h"
#include "game/Busy.h"
#include "game/HandStart.h"
#include "game/Line.h"
#include "game/MessageBoxes.h"
#include "game/Scoring.h"
#include "game/Shell.h"
#include "game/Texts.h"
#include "players/ClosingUp.h"
#include "players/Computer.h"
#include "players/EndChoice.h"

namespace dv {

namespace {

constexpr const char* kJogadaInvalida = "Jogada invalida";

// A played tile stays in its slot; its code (either way round) is then on the line once.
bool naLinha(const Frmmain& f, int Index) {
    const auto [direto, virado] = ContaNosDoisSentidos(f.g.Linha, f.g.MaoJog[Index]);
    return direto == 1 || virado == 1;
}

// While a placed tile is still on its way, the hand must not start a second play.
bool podeMexer(const Frmmain& f, int Index) {
    return !f.JogadaEmCurso && !naLinha(f, Index);
}

void flip(Frmmain& f, int Index) {
    GameState& g = f.g;
    const std::string old = g.MaoJog[Index];
    g.MaoJog[Index] = reversed(old);
    f.Jog[Index].setPicture(faceE(codeValue(g.MaoJog[Index])));
    g.PedrasJog = replaceAll(g.PedrasJog, old, g.MaoJog[Index]);
    TocaSomPega(f);
    f.events->flip(Index, g.MaoJog[Index]);
}

void rearrange(Frmmain& f, int Index) {
    GameState& g = f.g;
    for (int k = 7; k >= 1; --k) {
        const int near = TaPerto(f.Jog[Index], f.Jog[k]);
        if (f.Jog[k].Top != kJogTop || near <= -300 || near >= 300)
            continue;
        if (g.MaoJog[k] == g.MaoJog[Index])
            break;
        f.Jog[Index].setPicture(faceE(codeValue(g.MaoJog[k])));
        f.Jog[k].setPicture(faceE(codeValue(g.MaoJog[Index])));
        std::swap(g.MaoJog[k], g.MaoJog[Index]);
        f.events->swap(Index, k);
        VoltaPedra(f, Index, f.Jog, true);
        return;
    }
    VoltaPedra(f, Index, f.Jog, false);
}

// The opening rule shows its message after the tile is home, a misfit before.
void refuse(Frmmain& f, int Index, MoveEvent& ev, bool messageFirst) {
    f.Timer4.setEnabled(true);
    if (messageFirst)
        f.LblMessM.Caption = kJogadaInvalida;
    VoltaPedra(f, Index, f.Jog, false);
    if (!messageFirst)
        f.LblMessM.Caption = kJogadaInvalida;
    ev.message = kJogadaInvalida;
    f.events->move(ev);
}

bool openingRuleBroken(const Frmmain& f, const std::string& code) {
    return JogDeveSairComDuploSeis(f.g) && !eh(code, "66");
}

// Ends the play-in-progress guard however JogMover leaves.
struct FimDaJogada {
    Frmmain& f;
    ~FimDaJogada() { f.JogadaEmCurso = false; }
};

}  // namespace

void Jog_MouseDown(Frmmain& f, int Index, int Button, int, float X, float Y) {
    if (!podeMexer(f, Index))
        return;
    Control& tile = f.Jog[Index];
    if (tile.Top != kJogTop)
        return;
    GameState& g = f.g;
    f.TopPedra = kJogTop;
    g.OrigemTop = static_cast<std::int16_t>(std::lround(tile.Top));
    g.OrigemLeft = static_cast<std::int16_t>(std::lround(tile.Left));
    f.PicCenter.toFront(tile);
    g.ArrastoX = X;
    g.ArrastoY = Y;
    if (g.Vez == seatId(Seat::Jog) && Button == 2)
        flip(f, Index);
}

void Jog_MouseMove(Frmmain& f, int Index, int Button, int, float X, float Y) {
    if (!podeMexer(f, Index) || f.g.Vez != seatId(Seat::Jog) || f.TopPedra != kJogTop ||
        Button != 1)
        return;
    Control& tile = f.Jog[Index];
    double top = tile.Top + (Y - f.g.ArrastoY);
    double left = tile.Left + (X - f.g.ArrastoX);
    if (top < 0)
        top = 0;
    if (left < 0)
        left = 0;
    // The limits come from the window's outer size, measured against table positions.
    if (top > f.Height - tile.Height)
        top = f.Height - tile.Height;
    if (left > f.Width - tile.Width)
        left = f.Width - tile.Width;
    tile.Top = top;
    tile.Left = left;
}

void Jog_MouseUp(Frmmain& f, int Index, int Button, int, float, float) {
    if (!podeMexer(f, Index) || f.g.Vez != seatId(Seat::Jog) || Button != 1 ||
        f.TopPedra != kJogTop)
        return;
    // The tile's flight home yields; no deal may start under it.
    Ocupado busy(f);
    const Control& tile = f.Jog[Index];
    if (tile.Top > 7200) {
        rearrange(f, Index);
        return;
    }
    const double dR = Distancia(tile.Left, tile.Top, f.Ld.Left, f.Ld.Top);
    const double dL = Distancia(tile.Left, tile.Top, f.Le.Left, f.Le.Top);
    f.g.Lado = dR < dL ? "Direito" : "Esquerdo";
    JogMover(f, Index);
}

std::int16_t TaPerto(const Control& pedraSt, const Control& PedraMo) {
    // Halves go to the even neighbour, as the default rounding mode does.
    return static_cast<std::int16_t>(std::nearbyint(pedraSt.Left - PedraMo.Left));
}

double Distancia(double x1, double y1, double x2, double y2) {
    return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

void JogMover(Frmmain& f, int Index) {
    if (naLinha(f, Index) || f.JogadaEmCurso)
        return;
    Ocupado busy(f);
    f.JogadaEmCurso = true;
    FimDaJogada fim{f};
    GameState& g = f.g;
    const std::string code = g.MaoJog[Index];

    pedraComBranco(g.PedraAtual, code);
    LadaDE(f, trim(g.PedraAtual));
    MoveEvent ev{Seat::Jog, Index, code, g.Lado, false, "", "", nullptr};
    if (openingRuleBroken(f, code)) {
        refuse(f, Index, ev, false);
        return;
    }
    AtualizaLinha(f, trim(code), g.PedrasJog, g.MaoJog[Index]);
    ev.lado = g.Lado;
    if (g.JogadaInvalida) {
        refuse(f, Index, ev, true);
        return;
    }
    removeAll(g.PedrasJog, code);
    if (eh(code, "66"))
        g.SaidaDuploSeis = false;
    ev.accepted = true;
    ev.step = ColocaPedra(f, Index, f.Jog);
    ev.tile = &f.Jog[Index];
    f.events->move(ev);
    f.plat.DoEvents();
    if (VerificaBatida(f))
        return;
    g.Vez = seatId(Seat::Com1);
    f.JogadaEmCurso = false;
    f.IndiceJog = static_cast<std::int16_t>(Index);
    JuntaPedras(f, Seat::Jog);
    f.plat.DoEvents();
    if (g.JogoFechado) {
        g.JogoFechado = false;
        MostraFrmBox1(f);
        return;
    }
    f.PicNovoJogo.Enabled = false;
    ComJoga(f, Seat::Com1);
}

}  // namespace dv
