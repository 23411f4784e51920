// The seat whose turn it is and the human's tiles that fit.
#include "keyboard/Vez.h"

#include <algorithm>

#include "game/HandStart.h"
#include "game/Texts.h"

namespace dv {

// Between hands, while FrmBox1 or FrmFim shows, no seat has the turn; otherwise the seat whose
// seatId equals g.Vez, and none if no seat matches.
std::optional<Seat> SeatDaVez(const Frmmain& f) {
    if (f.FrmBox1.Visible || f.FrmFim.Visible)
        return std::nullopt;
    for (Seat s : kSeats) {
        if (f.g.Vez == seatId(s))
            return s;
    }
    return std::nullopt;
}

// Only a two-character code is passed to JogPodeJogar; an empty slot or any other text is refused
// first.
bool Cabe(const Frmmain& f, int i) {
    const GameState& g = f.g;
    const std::string& code = g.MaoJog[i];
    if (code.size() != 2)
        return false;
    return JogPodeJogar(g, code);
}

std::vector<int> SlotsNaMao(const Frmmain& f) {
    std::vector<int> slots;
    for (int i = 1; i <= 7; ++i) {
        if (f.Jog[i].Visible && f.naMao(Seat::Jog, i))
            slots.push_back(i);
    }
    // Sorted by Left so the order follows the screen; slots with equal Left keep their slot order.
    std::stable_sort(slots.begin(), slots.end(),
                     [&f](int a, int b) { return f.Jog[a].Left < f.Jog[b].Left; });
    return slots;
}

}  // namespace dv
