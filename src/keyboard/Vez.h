// Whose turn it is, and which of the human's tiles an end would take: the
// queries the painter and the hint read.
#pragma once

#include <optional>
#include <vector>

#include "game/Frmmain.h"

namespace dv {

// The seat whose turn it is while a hand is in play; none between hands.
std::optional<Seat> SeatDaVez(const Frmmain& f);
// Whether the human's slot i holds a tile the line would take now, opening
// rule included.
bool Cabe(const Frmmain& f, int i);
// The human's slots still in the hand, left to right as they lie.
std::vector<int> SlotsNaMao(const Frmmain& f);

}  // namespace dv
