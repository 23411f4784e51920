// Writes the game's events as one JSON object per line: the simulator's log
// and the desktop game's, in one format.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "game/GameEvents.h"

namespace dv {
class Frmmain;
}

namespace dv {

class EventLog : public GameEvents {
  public:
    // Takes one whole line; false when it could not be written.
    using Writer = std::function<bool(std::string_view line)>;

    EventLog(Frmmain& f, Writer write) : f_(f), write_(std::move(write)) {}
    EventLog(Frmmain& f, std::ostream& out);

    // Called once, at the first line the output fails to take.
    std::function<void()> onWriteError;
    bool failed() const { return failed_; }

    // Lines kept in memory until about `bytes` of them have gathered, then
    // handed to the writer at once: for a writer whose every call costs, as
    // the simulator's file does. 0, the default, hands over each line.
    void batch(std::size_t bytes) { batch_ = bytes; }
    // Hands over the lines kept; call it before the last line must be out.
    void flush();

    void matchStart() override;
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
    void answer(bool yes) override;
    void newGame(bool started) override;

  private:
    // Writes the event's whole line, or keeps it for the next batch.
    void end(std::string_view line);
    // Gives lines to the writer and notices a failed write.
    void hand(std::string_view lines);

    Frmmain& f_;
    Writer write_;
    std::string line_;      // room reused for every line, so that it allocates once
    std::size_t kept_ = 0;  // bytes of whole lines at its start not yet handed over
    std::size_t batch_ = 0;
    int match_ = 0;
    int hand_ = 0;
    bool failed_ = false;
};

}  // namespace dv
