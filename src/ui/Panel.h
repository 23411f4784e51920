// A panel: a dialog drawn inside the table window, in front of the table and
// at the table's scale. Its model says when it shows; the view places it
// (centred on the table the first time), keeps it inside the window and moves
// it when its background is dragged.
#pragma once

#include <QPointF>
#include <QRectF>

#include "platform/Surface.h"
#include "ui/Layer.h"

namespace dv {

class SurfaceView;

class Panel : public Layer {
  public:
    explicit Panel(Surface& surface) : surface_(surface) {}

    Surface& surface() const { return surface_; }
    // Whether the model shows the panel now.
    virtual bool shown() const = 0;
    // Dragging the background moves the panel.
    virtual bool movable() const { return true; }
    // Its frame and everything not drawn from a control, into r at scale s.
    virtual void paintBackground(QPainter& p, const QRectF& r, double s) const = 0;
    // Brings real widgets of the panel in line with the model.
    virtual void syncFromModel() {}
    // Puts real widgets of the panel (children of the view) on the panel's
    // place at the view's scale, shown or hidden.
    virtual void layout(const SurfaceView&, bool) {}

    // Top-left in table twips.
    QPointF pos;
    bool placed = false;
    bool visible = false;

    QRectF rect() const { return {pos, QSizeF(surface_.Width, surface_.Height)}; }

  private:
    Surface& surface_;
};

}  // namespace dv
