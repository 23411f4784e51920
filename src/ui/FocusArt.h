// What the keyboard adds to the picture: the focus ring, the border of the
// score box whose turn it is, and the mark of a hinted tile. Sizes follow the
// scale, so they read the same at every window size.
#pragma once

#include <QPainter>
#include <QRectF>

namespace dv::art {

void drawFocusRing(QPainter& p, const QRectF& r, double s);
void drawTurnBorder(QPainter& p, const QRectF& r, double s);
void drawHintMark(QPainter& p, const QRectF& r, double s);

}  // namespace dv::art
