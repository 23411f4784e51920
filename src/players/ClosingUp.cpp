// Closing the gap a played tile leaves in its seat's hand row: one algorithm,
// one row of seat data per seat.
#include "players/ClosingUp.h"

#include <cmath>

#include "board/Arredonda.h"
#include "board/Slide.h"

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

}  // namespace

void JuntaPedras(Frmmain& f, Seat s) {
    const RowData& r = kRows[seatIndex(s)];
    TileRow& row = f.row(s);
    for (int i = f.indice(s) + 1; i <= 7; ++i) {
        if (f.naMao(s, i))
            AjuntaPedra(f, s, row[i], static_cast<int>(arredonda(row[i].*r.axis + r.pitch)));
    }
}

void AjuntaPedra(Frmmain& f, Seat s, Control& Jogador, int pos) {
    const RowData& r = kRows[seatIndex(s)];
    if (r.guardsJog)
        f.habilitaJog(false);
    f.PicCenter.toFront(Jogador);
    slideAlong(f.plat, Jogador, r.axis, pos, f.g.Velocidade, StepRounding::WholeDistance);
    Jogador.*r.axis = pos;
    if (r.guardsJog)
        f.habilitaJog(true);
}

}  // namespace dv
