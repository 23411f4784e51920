// A secondary window drawn from a model: after every entry into the game and
// every round of event processing it shows or hides itself from the model's
// Visible flag and repaints. The message windows and the options dialog are
// registered with TableWindow::addWindow() and send every click through
// DesktopPlatform::dispatch().
#pragma once

namespace dv {

class SyncedWindow {
  public:
    virtual ~SyncedWindow() = default;
    virtual void syncFromModel() = 0;
};

}  // namespace dv
