// The computer seats' data table.
#include "players/ComSeats.h"

namespace dv {

// Returns the fixed data row for a computer seat; the rows never change, so each call hands out a
// reference to the same static table.
const ComSeat& comSeat(Seat s) {
    // The rows run Com1, Com2, Com3, and their proxima fields chain Com1 to Com2 to Com3 to Jog,
    // the order in which ComJoga hands the turn on.
    static const std::array<ComSeat, 3> seats = {{
        {Seat::Com1,
         {5, 4, 3},
         Seat::Com2,
         false,
         &Control::Top,
         2070,
         &Frmmain::PicPassou1,
         false,
         false},
        {Seat::Com2,
         {5, 4, 3},
         Seat::Com3,
         true,
         &Control::Left,
         3570,
         &Frmmain::PicPassou2,
         true,
         false},
        {Seat::Com3,
         {7, 6, 5},
         Seat::Jog,
         false,
         &Control::Top,
         6510,
         &Frmmain::PicPassou3,
         false,
         true},
    }};
    // The row is picked by seatIndex(s) - 1, so the table's order must match seatIndex; any seat
    // other than the three computers falls outside it.
    return seats[seatIndex(s) - 1];
}

}  // namespace dv
