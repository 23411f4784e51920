// A rounded rectangle as QPainter::drawRoundedRect draws it with the
// painter's pen and brush, but in pieces. Drawn whole, a large one goes
// through the antialiasing rasterizer row by row over its whole height; in
// pieces its middle is three plain rectangles, its straight edges lines, and
// only its four corners are rounded shapes, each clipped to its own square.
// The pieces meet on device pixels, so they leave no seam, and none is drawn
// twice, so a translucent pen or brush stays even.
#pragma once

#include <QPainter>
#include <QRectF>

namespace dv::art {

void drawRoundedRectInPieces(QPainter& p, const QRectF& r, double radius);

}  // namespace dv::art
