// The hint: during the human's turn, the hand tiles an end would take are
// marked for a moment. Its timer runs only while the marks are shown.
#pragma once

#include <array>

#include "game/Frmmain.h"

namespace dv {

inline constexpr int kDicaMs = 1500;

class Dica {
  public:
    explicit Dica(Frmmain& f);
    // Marks the fitting tiles; refused outside the human's turn.
    bool mostra();
    // Marks go with the turn and with the tile that leaves the hand.
    bool marcada(int slot) const {
        return marcadas_[slot] && f_.g.Vez == seatId(Seat::Jog) && f_.Jog[slot].Top == kJogTop;
    }
    bool ativa() const { return timer_.enabled(); }

  private:
    void apaga();

    Frmmain& f_;
    std::array<bool, 8> marcadas_{};
    Timer timer_;
};

}  // namespace dv
