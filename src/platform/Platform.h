// What the game needs from the machine: blocking waits, one round of event
// processing, timers, wave playback, opening a document, and the close request.
// Two implementations: HeadlessPlatform (virtual clock) and the Qt desktop one.
#pragma once

#include <functional>
#include <string>

namespace dv {

class Timer;

// Thrown by Sleep and DoEvents once the program is closing, so that whatever
// chain of turns is running unwinds to the entry point that started it.
struct ProgramClosing {};

class Platform {
  public:
    virtual ~Platform() = default;

    // Blocks for ms milliseconds without processing events.
    virtual void Sleep(int ms) = 0;
    // Processes pending events once: input, due timers, painting.
    virtual void DoEvents() = 0;
    // Milliseconds since the platform started.
    virtual double now() const = 0;
    // Runs up to `most` rounds of Sleep(ms) then DoEvents() in which nothing
    // would be delivered (no timer due, no input, no close) and says how many
    // it ran. A platform that cannot know ahead runs none.
    virtual long passQuietRounds(int /*ms*/, long /*most*/) { return 0; }
    // Asks for an immediate repaint of the windows.
    virtual void refresh() {}

    // Starts playing a wave file without waiting; ends the one playing.
    virtual void playSound(const std::string& path) = 0;
    // A new match begins: the moment to look again for a sound server that
    // was missing or went away.
    virtual void matchStarting() {}
    // Opens a document with the desktop's viewer; never waits. False when
    // the desktop has no way to open it.
    virtual bool openDocument(const std::string& path) = 0;

    virtual void timerChanged(Timer& t) = 0;
    virtual void timerRemoved(Timer& t) = 0;
    // See Timer::rest and Timer::wake.
    virtual void timerRests(Timer& t);
    virtual void timerWakes(Timer& t);

    // The program is ending: from now on Sleep and DoEvents throw ProgramClosing.
    void requestClose() {
        closing_ = true;
        onCloseRequested();
    }
    bool closing() const { return closing_; }

  protected:
    virtual void onCloseRequested() {}
    void throwIfClosing() const {
        if (closing_)
            throw ProgramClosing{};
    }

  private:
    bool closing_ = false;
};

// A window timer: calls its tick every interval while enabled.
class Timer {
  public:
    Timer(Platform& p, int intervalMs, std::function<void()> tick)
        : platform_(p), interval_(intervalMs), tick_(std::move(tick)) {}
    ~Timer() { platform_.timerRemoved(*this); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) {
        enabled_ = on;
        platform_.timerChanged(*this);
    }
    int interval() const { return interval_; }
    void tick() { tick_(); }
    // A timer whose work is done: off while the program waits for input.
    // wake() switches it back on; a platform that can may keep its beat, as
    // if it had ticked all along with nothing to do, and may keep that beat
    // without ticking while a chain of turns runs.
    void rest() { platform_.timerRests(*this); }
    void wake() { platform_.timerWakes(*this); }

    // Bookkeeping for the platform.
    double dueAt = 0;
    bool asleep = false;  // rested inside a chain: it keeps its beat, its ticks skipped

  private:
    Platform& platform_;
    int interval_;
    std::function<void()> tick_;
    bool enabled_ = false;
};

inline void Platform::timerRests(Timer& t) {
    t.setEnabled(false);
}

inline void Platform::timerWakes(Timer& t) {
    if (!t.enabled())
        t.setEnabled(true);
}

}  // namespace dv
