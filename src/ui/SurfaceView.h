// A window painted from a control surface in z-order, with twips scaled to
// pixels, and the mouse hit-tested against the model: the control under a
// press keeps the mouse until the release, disabled controls ignore it, and
// the pointer follows the control's MousePointer.
#pragma once

#include <QWidget>

#include "platform/Surface.h"
#include "ui/DesktopPlatform.h"

namespace dv {

enum class MouseKind { Down, Move, Up, Click };

// Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt; X, Y in the
// control's own twips.
struct MouseArgs {
    MouseKind kind;
    int button;
    int shift;
    float x;
    float y;
};

class SurfaceView : public QWidget {
  public:
    SurfaceView(DesktopPlatform& plat, Surface& surface, QWidget* parent = nullptr);

    // Logical pixels per design pixel (15 twips); the surface's top-left.
    double scale() const { return scale_; }
    QPointF origin() const { return origin_; }
    QPointF toTwips(QPointF pixels) const;
    QRectF toPixels(double left, double top, double width, double height) const;
    // Puts the pointer in line with the control under it.
    void updateCursor();
    // Repaints when anything drawn has changed since the last call: idle
    // timer ticks then cost no painting.
    void updateIfChanged();

  protected:
    void setPlacement(double scale, QPointF origin);
    virtual void paintBackground(QPainter& p) = 0;
    virtual QColor labelColour(const Control& c) const = 0;
    // Runs the game's handler for an event on a control (inside a dispatch).
    virtual void route(Control& c, const MouseArgs& m) = 0;
    // A press where no control takes the mouse.
    virtual void pressOnBackground(QMouseEvent*) {}
    // Controls that only show something (labels) let presses through.
    virtual bool takesMouse(const Control& c) const;

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    DesktopPlatform& plat_;
    Surface& surface_;

  private:
    void paintControl(QPainter& p, const Control& c);
    void send(Control& c, MouseKind kind, int button, QMouseEvent* e);

    double scale_ = 1;
    QPointF origin_;
    Control* captured_ = nullptr;
    int capturedButton_ = 0;
    std::size_t drawn_ = 0;
};

}  // namespace dv
