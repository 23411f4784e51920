// The platform of the desktop program: real waits, Qt event processing and
// timers, wave playback and the help viewer, and the one door from Qt into
// the game.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "platform/Platform.h"
#include "ui/SoundPlayer.h"

namespace dv {

class DesktopPlatform : public Platform {
  public:
    DesktopPlatform();

    void Sleep(int ms) override;
    void DoEvents() override;
    double now() const override { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
    void refresh() override;
    void playSound(const std::string& path) override { sounds_.play(path); }
    void matchStarting() override { sounds_.retry(); }
    bool openDocument(const std::string& path) override;
    void timerChanged(Timer& t) override;
    void timerRemoved(Timer& t) override;

    // Every mouse event, click and timer tick enters the game here, so that a
    // close unwinding a running turn ends at this frame and never crosses Qt:
    // the event loop then ends. The windows follow the model afterwards.
    void dispatch(const std::function<void()>& handler);

    // Brings every window in line with the model (set by the main window).
    std::function<void()> onSync;

  protected:
    void onCloseRequested() override;

  private:
    void sync();

    QElapsedTimer clock_;
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
    SoundPlayer sounds_;
};

// Ends the program's event loop with status 0.
void endEventLoop();

}  // namespace dv
