// Closing the gap a played tile leaves in its seat's hand row: one algorithm,
// one row of seat data per seat.
#include "players/ClosingUp.h"

#include <cmath>

namespace dv {

namespace {

struct RowData {
    double Control::*axis;  // the coordinate that runs along the row
    int pitch;              // towards slot 1
    bool guardsJog;         // the human could grab a tile in motion
};

// Indexed by seat: Jog, Com1, Com2, Com3.
const RowData kRows[4] = {
    {&Control::Left, -kPitch, true},
    {&Control::Top, +kPitch, false},
    {&Control::Left, +kPitch, false},
    {&Control::Top, -kPitch, false},
};

void enableJog(Frmmain& f, bool on) {
    for (int i = 1; i <= 7; ++i)
        f.Jog[i].Enabled = on;
}

}  // namespace

void JuntaPedras(Frmmain& f, Seat s) {
    const RowData& r = kRows[seatIndex(s)];
    TileRow& row = f.row(s);
    for (int i = f.indice(s) + 1; i <= 7; ++i) {
        if (f.naMao(s, i))
            AjuntaPedra(f, s, row[i], static_cast<int>(std::nearbyint(row[i].*r.axis + r.pitch)));
    }
}

void AjuntaPedra(Frmmain& f, Seat s, Control& Jogador, int pos) {
    const RowData& r = kRows[seatIndex(s)];
    if (r.guardsJog)
        enableJog(f, false);
    f.PicCenter.toFront(Jogador);
    const int N = f.g.Velocidade;
    // The difference is floored before the division, so the step may be fractional.
    const double step = std::floor(Jogador.*r.axis - pos) / N;
    for (int k = 0; k < N; ++k) {
        Jogador.*r.axis -= step;
        f.plat.Sleep(5);
        f.plat.DoEvents();
    }
    Jogador.*r.axis = pos;
    if (r.guardsJog)
        enableJog(f, true);
}

}  // namespace dv
