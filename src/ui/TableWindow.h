// The main window: the table drawn from the model, centred and scaled to fit
// while keeping its proportions, with every event on the table routed to the
// game's handlers. It keeps the secondary windows in line with their models.
#pragma once

#include <QPixmap>
#include <vector>

#include "game/Frmmain.h"
#include "ui/SurfaceView.h"
#include "ui/SyncedWindow.h"

namespace dv {

class TableWindow : public SurfaceView {
  public:
    TableWindow(Frmmain& f, DesktopPlatform& plat);

    // A secondary window that follows its model after every dispatch.
    void addWindow(SyncedWindow* w) { windows_.push_back(w); }
    // Shows the window frameless and filling the screen.
    void showOnScreen();
    // The windows follow the model; the table repaints.
    void sync();

  protected:
    void paintBackground(QPainter& p) override;
    QColor labelColour(const Control& c) const override;
    void route(Control& c, const MouseArgs& m) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    Frmmain& f_;
    std::vector<SyncedWindow*> windows_;
    QPixmap table_;
};

}  // namespace dv
