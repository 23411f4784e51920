// Pieces shared by the drawing files: the wood-and-gold palette, design
// pixels scaled into a rectangle, and the game's font at a pixel size.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <algorithm>

namespace dv::art {

inline const QColor kWood{98, 58, 30};
inline const QColor kWoodLight{150, 96, 52};
inline const QColor kGold{236, 204, 120};

// Design pixels (x, y, w, h) at scale s, placed from r's top-left.
inline QRectF at(const QRectF& r, double s, double x, double y, double w, double h) {
    return {r.left() + x * s, r.top() + y * s, w * s, h * s};
}

inline QFont font(double pixels, bool bold = true) {
    QFont f("DejaVu Sans");
    f.setBold(bold);
    f.setPixelSize(std::max(1, qRound(pixels)));
    return f;
}

}  // namespace dv::art
