// Counts what the simulator reports, checks the hand after every move when
// asked, and passes every event on to the log.
#pragma once

#include <array>
#include <stdexcept>

#include "eventlog/EventLog.h"

namespace dv::sim {

// Thrown by verify; runSimulation catches it and ends the run with exit status 1.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sits between the game and the log: each override counts what it needs and passes the same call
// on, and a null log just drops it.
class Stats : public GameEvents {
  public:
    Stats(Frmmain& f, EventLog* log, bool check) : f_(f), log_(log), check_(check) {}

    void matchStart() override { forward(&GameEvents::matchStart); }
    void deal() override;
    void take(Seat s) override { forward(&GameEvents::take, s); }
    void redeal(Seat s, const std::string& m) override;
    void start() override { forward(&GameEvents::start); }
    void flip(int slot, const std::string& code) override {
        forward(&GameEvents::flip, slot, code);
    }
    void swap(int slot, int with) override { forward(&GameEvents::swap, slot, with); }
    void move(const MoveEvent& m) override;
    void pass(Seat s) override;
    void blocked(const std::string& winner, const std::string& message) override;
    void out(Seat s, const std::string& tipo, int points, const std::string& message) override;
    void handEnd(const std::string& message) override;
    void matchEnd(Seat s, const std::string& message) override;
    void answer(bool yes) override { forward(&GameEvents::answer, yes); }
    void newGame(bool started) override { forward(&GameEvents::newGame, started); }

    // Running totals, read by the summary and the main loop; the arrays are indexed by seatIndex.
    long hands = 0, matches = 0, redeals = 0, blockedHands = 0, ties = 0, moves = 0;
    std::array<long, 4> handsWon{}, matchesWon{}, pointsWon{};

  private:
    // Calls the member through a pointer to a GameEvents member, so virtual dispatch reaches the
    // log's override; the separate packs let the arguments convert to the member's parameter
    // types.
    template <typename... A, typename... B>
    void forward(void (GameEvents::*fn)(A...), B&&... args) {
        if (log_)
            (log_->*fn)(std::forward<B>(args)...);
    }
    void verify(const char* after);

    Frmmain& f_;
    EventLog* log_;
    bool check_;
    // Seat index of the current hand's winner, or -1 while none is known.
    int handWinner_ = -1;
};

}  // namespace dv::sim
