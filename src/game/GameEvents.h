// What happens in a game, for whoever watches: the event log and tests. Every method has an empty
// default.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Seat.h"

namespace dv {

struct Control;

struct MoveEvent {
    Seat seat = Seat::Jog;
    int slot = 0;
    std::string code;  // the slot's code as held
    std::string lado;  // the end used by the join
    bool accepted = false;
    std::string message;    // refused human moves: the text shown
    const char* step = "";  // the placement step that ran
    const Control* tile = nullptr;
};

class GameEvents {
  public:
    virtual ~GameEvents() = default;
    // The deal that follows opens a new match.
    virtual void matchStart() {}
    virtual void deal() {}
    virtual void take(Seat) {}
    virtual void redeal(Seat, const std::string& /*message*/) {}
    virtual void start() {}
    virtual void flip(int /*slot*/, const std::string& /*code*/) {}
    virtual void swap(int /*slot*/, int /*with*/) {}
    virtual void move(const MoveEvent&) {}
    virtual void pass(Seat) {}
    virtual void blocked(const std::string& /*winner*/, const std::string& /*message*/) {}
    virtual void out(Seat, const std::string& /*tipo*/, int /*points*/,
                     const std::string& /*message*/) {}
    virtual void handEnd(const std::string& /*message*/) {}
    virtual void matchEnd(Seat, const std::string& /*message*/) {}
    // The human's answer to the end-of-match question.
    virtual void answer(bool /*yes*/) {}
    // A click on the new-game button; started says whether it began a match.
    virtual void newGame(bool /*started*/) {}
};

}  // namespace dv
