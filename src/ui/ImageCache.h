// Tile pictures rendered once per size and device pixel ratio, so a slide
// repaints the table by copying pixmaps instead of drawing pips again.
#pragma once

#include <QPainter>
#include <QRectF>

#include "platform/Image.h"

namespace dv {

void drawCachedImage(QPainter& p, const QRectF& r, const Image& img);

}  // namespace dv
