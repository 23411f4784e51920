// Plays the human seat through the human's own input only: clicks on
// face-down tiles, presses, drags and releases of hand tiles, the pass
// button, OK, yes and no, and the new-game button: after every "no", and now
// and then at any other moment. Every choice comes from its seeded generator.
#pragma once

#include <array>

#include "game/Frmmain.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Random.h"

namespace dv::sim {

class StandIn {
  public:
    StandIn(Frmmain& f, HeadlessPlatform& p, std::uint64_t seed)
        : f_(f), p_(p), rnd_(Random::fixed(seed ^ 0x5DEECE66Dull)) {}

    // Schedules the next thing a player would do now; false when there is
    // nothing to do, which means the game is stuck.
    bool planNext();
    // Virtual time of the last input scheduled.
    double lastInputAt() const { return last_; }
    // Between its press and its release the stand-in holds the one mouse.
    bool holding() const { return holding_; }

  private:
    bool chance(double p) { return rnd_.next() < p; }
    void at(double delay, std::function<void()> input);
    // Yes or no, about half of the time each; a "no" is followed by the
    // new-game button.
    void answer(double delay);
    void newGame(double delay);
    bool takeTile();
    bool playTurn();
    void drag(int slot, double left, double top, double delay);
    void flip(int slot);
    void rearrange(int slot);
    void play(int slot);

    Frmmain& f_;
    HeadlessPlatform& p_;
    Random rnd_;
    double last_ = 0;
    bool holding_ = false;
    std::array<Lugar, 4> alvos_{};  // where the pending drags go
    unsigned proximoAlvo_ = 0;
    bool declined_ = false;
};

}  // namespace dv::sim
