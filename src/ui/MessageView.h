// A message window (the box closing every hand, the end-of-match dialog):
// frameless, owned by the main window, moved by dragging its background,
// shown and hidden from its model.
#pragma once

#include <QPoint>

#include "game/Frmmain.h"
#include "ui/DraggableView.h"
#include "ui/SyncedWindow.h"

namespace dv {

class MessageView : public DraggableView, public SyncedWindow {
  public:
    MessageView(Frmmain& f, DesktopPlatform& plat, MessageWindow& model, QWidget* owner);
    void syncFromModel() override;

  protected:
    void paintBackground(QPainter& p) override;
    QColor labelColour(const Control& c) const override;
    void route(Control& c, const MouseArgs& m) override;
    bool takesMouse(const Control& c) const override;

  private:
    Frmmain& f_;
    MessageWindow& model_;
};

}  // namespace dv
