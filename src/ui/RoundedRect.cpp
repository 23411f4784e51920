/*
 * drawRoundedRectInPieces finds where the corners end, snapped to device pixels, then draws four
 * kinds of piece with the painter's current pen and brush: the fill as three rectangles, the four
 * straight edges as lines, and each corner as a larger rounded rectangle clipped to that corner's
 * square. The pieces use those snapped inner edges as shared borders, so they neither overlap nor
 * leave gaps. When the corners leave less than one device pixel between them, or the painter
 * rotates or shears, it draws the shape whole with drawRoundedRect.
 */
#include "ui/RoundedRect.h"

#include <cmath>

#include "ui/ArtKit.h"

namespace dv::art {

namespace {

struct Inner {
    double left, right, top, bottom;
};

// Where the corners end, on device pixels.
Inner innerEdges(const QRectF& r, double radius, double dpr) {
    // Rounds to the device-pixel grid in logical units. With dpr 1.5, the value 10.2 becomes
    // round(15.3) / 1.5 = 10.0.
    auto snap = [dpr](double v) { return std::round(v * dpr) / dpr; };
    return {snap(r.left() + radius), snap(r.right() - radius), snap(r.top() + radius),
            snap(r.bottom() - radius)};
}

void drawMiddle(QPainter& p, const QRectF& r, const Inner& in) {
    // With no brush there is nothing to fill.
    if (p.brush().style() == Qt::NoBrush)
        return;
    const QBrush& b = p.brush();
    // A full-height centre column plus the left and right strips between the inner top and bottom.
    // The three never overlap.
    p.fillRect(QRectF(QPointF(in.left, r.top()), QPointF(in.right, r.bottom())), b);
    p.fillRect(QRectF(QPointF(r.left(), in.top), QPointF(in.left, in.bottom)), b);
    p.fillRect(QRectF(QPointF(in.right, in.top), QPointF(r.right(), in.bottom)), b);
}

void drawEdges(QPainter& p, const QRectF& r, const Inner& in) {
    if (p.pen().style() == Qt::NoPen)
        return;
    p.save();
    QPen flat = p.pen();
    // Flat caps make each edge line stop exactly at the inner edges, where the corner pieces take
    // over.
    flat.setCapStyle(Qt::FlatCap);
    p.setPen(flat);
    p.drawLine(QPointF(in.left, r.top()), QPointF(in.right, r.top()));
    p.drawLine(QPointF(in.left, r.bottom()), QPointF(in.right, r.bottom()));
    p.drawLine(QPointF(r.left(), in.top), QPointF(r.left(), in.bottom));
    p.drawLine(QPointF(r.right(), in.top), QPointF(r.right(), in.bottom));
    p.restore();
}

// Each corner as the corner of a small rounded rectangle of the same radius.
void drawCorners(QPainter& p, const QRectF& r, double radius, const Inner& in) {
    // The clip squares reach past r by the pen width plus 1, so the outer half of the stroke and
    // its antialiasing are not cut off.
    const double out = (p.pen().style() == Qt::NoPen ? 0 : p.pen().widthF()) + 1;
    // A rounded rectangle three radii on a side puts only its own rounded corner inside the clip
    // square.
    const QSizeF small(3 * radius, 3 * radius);
    for (bool onRight : {false, true}) {
        for (bool below : {false, true}) {
            const QRectF square(
                QPointF(onRight ? in.right : r.left() - out, below ? in.bottom : r.top() - out),
                QPointF(onRight ? r.right() + out : in.left, below ? r.bottom() + out : in.top));
            const QPointF at(onRight ? r.right() - small.width() : r.left(),
                             below ? r.bottom() - small.height() : r.top());
            p.save();
            p.setClipRect(square, Qt::IntersectClip);
            p.drawRoundedRect(QRectF(at, small), radius, radius);
            p.restore();
        }
    }
}

}  // namespace

void drawRoundedRectInPieces(QPainter& p, const QRectF& r, double radius) {
    const double dpr = devicePixelRatio(p);
    const Inner in = innerEdges(r, radius, dpr);
    // There must be at least one device pixel between the inner edges. At dpr 2 that is 0.5
    // logical pixels.
    const bool room = in.right - in.left >= 1 / dpr && in.bottom - in.top >= 1 / dpr;
    // Types above TxScale rotate, shear or project, and the axis-aligned pieces would no longer
    // meet.
    if (!room || p.transform().type() > QTransform::TxScale) {
        p.drawRoundedRect(r, radius, radius);
        return;
    }
    drawMiddle(p, r, in);
    drawEdges(p, r, in);
    drawCorners(p, r, radius, in);
}

}  // namespace dv::art
