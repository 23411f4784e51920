// The slide of a tile picture across the table, the return of a hand tile to
// where it was pressed, and the test for a double.
#include "board/Slide.h"

#include <cmath>

#include "board/Arredonda.h"
#include "game/Shell.h"
#include "game/Texts.h"

namespace dv {

namespace {

// std::floor without the library call or a branch to guess, for the twips of
// a table: where a tile stands is the game's data.
double piso(double x) {
    if (!(std::fabs(x) < 0x1p51))
        return std::floor(x);
    const double r = inteiroProximo(x);
    // The sign of x, so that -0 stays -0 as the library leaves it.
    return std::copysign(r - static_cast<double>(r > x), x);
}

double step(double distance, double steps, StepRounding r) {
    return r == StepRounding::WholeStep ? piso(distance / steps) : piso(distance) / steps;
}

// Two doubles side by side, in the compiler's portable vectors (SSE2, NEON).
using Par = double __attribute__((vector_size(16)));

// Each a whole number of twips well inside the range where doubles count
// exactly: the four numbers of a slide's start looked at two at a time.
bool inteiros(Par a, Par b) {
    constexpr double kLonge = 0x1p40, kInteiros = 0x1.8p52;
    const auto ok = [](Par v) {
        return (v < kLonge) & (v > -kLonge) & (((v + kInteiros) - kInteiros) == v);
    };
    const auto m = ok(a) & ok(b);
    return m[0] != 0 && m[1] != 0;
}

}  // namespace

void slide(Platform& plat, Control& c, double L, double T, double steps, StepRounding r) {
    const double dx = step(c.Left - L, steps, r);
    const double dy = step(c.Top - T, steps, r);
    // A whole number of steps: for a positive count, truncation is its floor.
    long left = steps >= 1 ? static_cast<long>(steps) : 0;
    // Whole-twip steps from a whole-twip place land exactly where their sum
    // says; fractional ones are taken one by one, rounding as they go.
    const bool somaExata = inteiros(Par{dx, dy}, Par{c.Left, c.Top});
    while (left > 0) {
        // Nothing can look at the picture during a quiet round: its steps
        // are taken without a yield of their own.
        const long q = plat.passQuietRounds(5, left);
        if (somaExata) {
            c.Left -= static_cast<double>(q) * dx;
            c.Top -= static_cast<double>(q) * dy;
        } else {
            for (long k = 0; k < q; ++k) {
                c.Left -= dx;
                c.Top -= dy;
            }
        }
        left -= q;
        if (left == 0)
            break;
        c.Left -= dx;
        c.Top -= dy;
        plat.Sleep(5);
        plat.DoEvents();
        --left;
    }
}

void slideAlong(Platform& plat, Control& c, double Control::*axis, double to, double steps,
                StepRounding r) {
    double L = c.Left, T = c.Top;
    (axis == &Control::Left ? L : T) = to;
    slide(plat, c, L, T, steps, r);
}

// Whole-twip steps, so the tile stops short of (or just past) the target;
// every caller sets the exact place afterwards.
void Desliza(Frmmain& f, Control& tile, double L, double T) {
    f.PicCenter.toFront(tile);
    slide(f.plat, tile, L, T, f.g.Velocidade, StepRounding::WholeStep);
}

void VoltaPedra(Frmmain& f, int Index, TileRow& Pedras, bool Atras) {
    Control& tile = Pedras[Index];
    // Whatever row the tile belongs to, only the human's tiles can be grabbed.
    f.habilitaJog(false);
    f.PicCenter.toFront(tile);
    if (Atras)
        f.PicCenter.toBack(tile);
    // Home is read once: a press on another tile during the flight rewrites
    // OrigemTop/OrigemLeft, and the tile must still land where it came from.
    const std::int16_t homeLeft = f.g.OrigemLeft, homeTop = f.g.OrigemTop;
    slide(f.plat, tile, homeLeft, homeTop, f.g.Velocidade, StepRounding::WholeStep);
    tile.Top = homeTop;
    tile.Left = homeLeft;
    TocaSomPega(f);
    f.habilitaJog(true);
}

bool EhBucha(const Frmmain& f) {
    // The first two characters past the blanks.
    char code[2];
    int n = 0;
    for (char c : f.g.PedraAtual) {
        if (c != ' ' && n < 2)
            code[n++] = c;
    }
    return n == 2 && code[0] == code[1];
}

}  // namespace dv
