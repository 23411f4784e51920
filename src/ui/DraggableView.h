// A frameless secondary window drawn from a surface and moved by dragging its
// background; only the game (or the end of the program) closes it.
#pragma once

#include "ui/SurfaceView.h"

namespace dv {

class DraggableView : public SurfaceView {
  public:
    using SurfaceView::SurfaceView;

  protected:
    void pressOnBackground(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    bool dragging_ = false;
    QPointF dragOffset_;
};

}  // namespace dv
