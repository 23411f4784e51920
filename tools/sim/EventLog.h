// Writes the game's events as one JSON object per line.
#pragma once

#include <ostream>

#include "game/GameEvents.h"

namespace dv {
class Frmmain;
}

namespace dv::sim {

// Each overridden GameEvents callback becomes one JSON object written as a line to the stream.
class EventLog : public GameEvents {
  public:
    // Only references are kept: the game and the stream must outlive the log.
    EventLog(Frmmain& f, std::ostream& out) : f_(f), out_(out) {}

    void deal() override;
    void take(Seat s) override;
    void redeal(Seat s, const std::string& message) override;
    void start() override;
    void flip(int slot, const std::string& code) override;
    void swap(int slot, int with) override;
    void move(const MoveEvent& m) override;
    void pass(Seat s) override;
    void blocked(const std::string& winner, const std::string& message) override;
    void out(Seat s, const std::string& tipo, int points, const std::string& message) override;
    void handEnd(const std::string& message) override;
    void matchEnd(Seat s, const std::string& message) override;

    // Public counters that start at zero, so a caller can read or set them directly.
    int match = 0;
    int hand = 0;

  private:
    Frmmain& f_;
    std::ostream& out_;
};

}  // namespace dv::sim
