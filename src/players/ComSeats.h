// What sets the three computer seats apart: one row of data per seat, read
// by their one turn, move and pass.
#pragma once

#include <array>

#include "game/Frmmain.h"

namespace dv {

struct ComSeat {
    Seat seat;
    std::array<int, 3> escassos;  // line counts that make a free digit scarce
    Seat proxima;                 // whose turn follows; Jog ends the chain
    bool empe;                    // hand faces stand (E) rather than lie (D)
    double Control::*eixo;        // the hand row's axis, along which a pass slides
    double alvoPassa;             // the pass sign's spot on that axis
    Control Frmmain::*placa;      // the pass sign
    bool atrasAposSaida;          // the passing picture goes behind after sliding out
    bool verificaPassaAoFim;      // the pass ends by offering the human's pass
};

// Only for Com1, Com2 and Com3.
const ComSeat& comSeat(Seat s);

}  // namespace dv
