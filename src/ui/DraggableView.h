// A frameless secondary window drawn from a surface and moved by dragging its
// background; only the game (or the end of the program) closes it.
#pragma once

#include "ui/SurfaceView.h"

namespace dv {

class DraggableView : public SurfaceView {
  public:
    using SurfaceView::SurfaceView;

  protected:
    // Shows or hides the window as its model says, centred on its owner the
    // first time; true when it has just been shown.
    bool followModel(bool visible);
    void pressOnBackground(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    bool placed_ = false;
    bool dragging_ = false;
    QPointF dragOffset_;
};

}  // namespace dv
