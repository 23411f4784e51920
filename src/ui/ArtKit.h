// Pieces shared by the drawing files: the wood-and-gold palette, design
// pixels scaled into a rectangle, and the game's font at a pixel size.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "ui/TextShaping.h"

namespace dv::art {

inline const QColor kWood{98, 58, 30};
inline const QColor kWoodLight{150, 96, 52};
inline const QColor kGold{236, 204, 120};

// Design pixels (x, y, w, h) at scale s, placed from r's top-left.
inline QRectF at(const QRectF& r, double s, double x, double y, double w, double h) {
    return {r.left() + x * s, r.top() + y * s, w * s, h * s};
}

// Device pixels per logical pixel of the painter's device.
inline double devicePixelRatio(const QPainter& p) {
    return p.device() ? p.device()->devicePixelRatioF() : 1.0;
}

// r grown to whole device pixels, or shrunk to those it covers fully.
inline QRectF devicePixelsAround(const QRectF& r, double dpr) {
    return {QPointF(std::floor(r.left() * dpr), std::floor(r.top() * dpr)) / dpr,
            QPointF(std::ceil(r.right() * dpr), std::ceil(r.bottom() * dpr)) / dpr};
}
inline QRectF devicePixelsWithin(const QRectF& r, double dpr) {
    return {QPointF(std::ceil(r.left() * dpr), std::ceil(r.top() * dpr)) / dpr,
            QPointF(std::floor(r.right() * dpr), std::floor(r.bottom() * dpr)) / dpr};
}

// The game's own texts need no shaping (see TextShaping.h).
inline QFont font(double pixels, bool bold = true) {
    QFont f("DejaVu Sans");
    f.setBold(bold);
    f.setPixelSize(std::max(1, qRound(pixels)));
    return unshaped(f);
}

}  // namespace dv::art
