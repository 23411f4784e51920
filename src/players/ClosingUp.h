// Closing the gap a played tile leaves in its seat's hand row.
#pragma once

#include "game/Frmmain.h"

namespace dv {

// JuntaPedrasJog .. JuntaPedrasCom3: slides every tile beyond the seat's
// just-played slot, still in the hand, one pitch towards the row's start.
void JuntaPedras(Frmmain& f, Seat s);
// AjuntaPedraJog .. AjuntaPedraCom3: one such slide to pos on the row's axis.
void AjuntaPedra(Frmmain& f, Seat s, Control& Jogador, int pos);

}  // namespace dv
