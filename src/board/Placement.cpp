// The ten placement steps: one frame for the two middle-row steps and one for
// the runs after a corner and the corners, each step given by its table row.
#include "board/Placement.h"

#include <cmath>

#include "board/Arredonda.h"
#include "board/MarkerOffset.h"
#include "board/Markers.h"
#include "board/Slide.h"
#include "game/Shell.h"
#include "game/Texts.h"

namespace dv {

namespace {

enum class Face { E, D };

// What a step needs of its arm: the marker it grows from and the words it moves.
struct Arm {
    Control Frmmain::*marker;
    void (*marca)(Frmmain&, int Top, int Left, int Height, int Width);
    std::string GameState::*rumo;
    std::string GameState::*curva;
};

const Arm kDireito{&Frmmain::PicDir, MarcaDireita, &GameState::RumoDireito,
                   &GameState::CurvaDireita};
const Arm kEsquerdo{&Frmmain::PicEsq, MarcaEsquerda, &GameState::RumoEsquerdo,
                    &GameState::CurvaEsquerda};

// The side of PicLimit whose strict crossing by the arm's new end arms its turn.
enum class Edge { None, Right, Left, Bottom, Top };

bool passed(Edge e, const Control& m, const Control& lim) {
    switch (e) {
        case Edge::Right:
            return lim.Left + lim.Width < m.Left + m.Width;
        case Edge::Left:
            return m.Left < lim.Left;
        case Edge::Bottom:
            return m.Top + m.Height > lim.Top + lim.Height;
        case Edge::Top:
            return m.Top < lim.Top;
        case Edge::None:
            break;
    }
    return false;
}

int whole(double v) {
    return static_cast<int>(arredonda(v));
}

void giveFace(Frmmain& f, Control& tile, Face face) {
    const int v = codeValue(trim(f.g.PedraAtual));
    tile.setPicture(face == Face::E ? faceE(v) : faceD(v));
}

void mark(Frmmain& f, const Arm& arm, const Control& tile) {
    arm.marca(f, whole(tile.Top), whole(tile.Left), whole(tile.Height), whole(tile.Width));
}

void armTurn(Frmmain& f, const Arm& arm, Edge edge, const char* curva) {
    if (passed(edge, f.*arm.marker, f.PicLimit))
        f.g.*arm.curva = curva;
}

// The middle row: the tile lies along it centred on y = 4500, a double stands
// across it; the first tile of the hand is centred on the table.
struct RowStep {
    const Arm& arm;
    const Arm& other;
    MarkerOffset leftDouble, leftOther;
    Edge edge;
    const char* curva;
};

// Arm, the arm that shares the first tile, Left for a double and for any other
// tile, the edge test and the turn it arms.
const RowStep kPoeLeste{kDireito, kEsquerdo, M.L + M.W, M.L + M.W, Edge::Right, "Sul"};
const RowStep kPoeOeste{kEsquerdo, kDireito, M.L - 420, M.L - 840, Edge::Left, "Norte"};

void layOnRow(Frmmain& f, const RowStep& s, Control& tile) {
    const Control& m = f.*s.arm.marker;
    const double midX = f.PicCenter.Width / 2, midY = f.PicCenter.Height / 2;
    const bool bucha = EhBucha(f);
    const bool first = f.g.PrimeiraPedra;
    const double L =
        whole(first ? midX - tile.Width / 2 : (bucha ? s.leftDouble : s.leftOther).at(m));
    const double T = whole(midY - tile.Height / 2);
    Desliza(f, tile, L, T);
    giveFace(f, tile, bucha ? Face::E : Face::D);
    // Its height changed with the face, so it is centred on the row again.
    tile.Left = L;
    tile.Top = midY - tile.Height / 2;
    if (first) {
        tile.Left = midX - tile.Width / 2;
        tile.Top = midY - tile.Height / 2;
        f.g.PrimeiraPedra = false;
        mark(f, s.other, tile);
    }
    TocaSomJoga(f);
    mark(f, s.arm, tile);
    armTurn(f, s.arm, s.edge, s.curva);
}

// Where the tile goes and which face it shows, for one kind of tile.
struct Case {
    MarkerOffset left, top;
    Face face;
};

// A run after a corner (edge set, rumo null) or a corner (rumo set). The case
// is chosen in the order double, marker standing, marker lying.
struct ChainStep {
    const Arm& arm;
    bool reverses;
    Case bucha, standing, lying;
    Edge edge;
    const char* curva;
    const char* rumo;
    bool fliesFaceUp;  // face before the slide, placing sound last
};

// Each row: arm, turns PedraAtual end for end; then Left, Top and face for a
// double, after a standing marker, after a lying marker; then the edge test and
// the turn it arms, or the corner's new heading.
// clang-format off
const ChainStep kPoeSul{kDireito, false,
    {M.L - 210, M.T + M.H, Face::D}, {M.L, M.T + M.H, Face::E}, {M.L + 210, M.T + M.H, Face::E},
    Edge::Bottom, "Oeste", nullptr, false};
const ChainStep kPoeNorte{kEsquerdo, false,
    {M.L - 210, M.T - 420, Face::D}, {M.L, M.T - M.H, Face::E}, {M.L + 210, M.T - 840, Face::E},
    Edge::Top, "Leste", nullptr, false};
const ChainStep kPoeLesteB{kDireito, true,
    {M.L - 420, M.T - 210, Face::E}, {M.L - 840, M.T + 210, Face::D}, {M.L - M.W, M.T, Face::D},
    Edge::None, nullptr, nullptr, false};
const ChainStep kPoeOesteT{kEsquerdo, true,
    {M.L + M.W, M.T - 210, Face::E}, {M.L + 420, M.T + 210, Face::D}, {M.L + 840, M.T, Face::D},
    Edge::None, nullptr, nullptr, false};

const ChainStep kDobraSul{kDireito, false,
    {M.L + M.W, M.T - 210, Face::E}, {M.L, M.T + M.H, Face::E}, {M.L + M.W, M.T, Face::E},
    Edge::None, nullptr, "Sul", false};
const ChainStep kDobraOeste{kDireito, true,
    {M.L - 210, M.T + M.H, Face::D}, {M.L - 420, M.T + M.H, Face::D}, {M.L - 840, M.T, Face::D},
    Edge::None, nullptr, "LesteB", false};
const ChainStep kDobraNorte{kEsquerdo, false,
    {M.L - 420, M.T - 210, Face::E}, {M.L, M.T - 840, Face::E}, {M.L - 420, M.T - 420, Face::E},
    Edge::None, nullptr, "Norte", false};
const ChainStep kDobraLeste{kEsquerdo, true,
    {M.L - 210, M.T - 420, Face::D}, {M.L, M.T - 420, Face::D}, {M.L + M.W, M.T, Face::D},
    Edge::None, nullptr, "OesteT", true};
// clang-format on

const Case& chooseCase(const Frmmain& f, const ChainStep& s, const Control& m) {
    if (EhBucha(f))
        return s.bucha;
    return m.Height == 840 ? s.standing : s.lying;
}

void layOnChain(Frmmain& f, const ChainStep& s, Control& tile) {
    if (s.reverses)
        pedraComBranco(f.g.PedraAtual, trim(f.g.PedraAtual), true);
    const Control& m = f.*s.arm.marker;
    const Case& c = chooseCase(f, s, m);
    if (s.fliesFaceUp)
        giveFace(f, tile, c.face);
    const double L = whole(c.left.at(m)), T = whole(c.top.at(m));
    Desliza(f, tile, L, T);
    if (!s.fliesFaceUp)
        giveFace(f, tile, c.face);
    tile.Top = T;
    tile.Left = L;
    if (!s.fliesFaceUp)
        TocaSomJoga(f);
    mark(f, s.arm, tile);
    if (s.rumo) {
        f.g.*s.arm.rumo = s.rumo;
        (f.g.*s.arm.curva).clear();
    } else {
        armTurn(f, s.arm, s.edge, s.curva);
    }
    if (s.fliesFaceUp)
        TocaSomJoga(f);
}

}  // namespace

void PoeLeste(Frmmain& f, int Index, TileRow& Pedras) {
    layOnRow(f, kPoeLeste, Pedras[Index]);
}
void PoeOeste(Frmmain& f, int Index, TileRow& Pedras) {
    layOnRow(f, kPoeOeste, Pedras[Index]);
}
void PoeSul(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kPoeSul, Pedras[Index]);
}
void PoeNorte(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kPoeNorte, Pedras[Index]);
}
void PoeLesteB(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kPoeLesteB, Pedras[Index]);
}
void PoeOesteT(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kPoeOesteT, Pedras[Index]);
}
void DobraSul(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kDobraSul, Pedras[Index]);
}
void DobraOeste(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kDobraOeste, Pedras[Index]);
}
void DobraNorte(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kDobraNorte, Pedras[Index]);
}
void DobraLeste(Frmmain& f, int Index, TileRow& Pedras) {
    layOnChain(f, kDobraLeste, Pedras[Index]);
}

}  // namespace dv
