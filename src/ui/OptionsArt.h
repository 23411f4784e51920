// The options dialog's pictures, drawn in code: the background with its titles
// and captions, the tile-back samples, the speed track with its ends, the
// arrow and the handle. Rectangles are in logical pixels.
#pragma once

#include <QPainter>
#include <QRectF>

namespace dv::art {

// The whole 372 x 312 design scaled into r (s logical pixels per design pixel):
// frame, felt, the titles, the slower and faster ends of the speed track and
// the captions of the four name fields.
void drawOptionsBackground(QPainter& p, const QRectF& r, double s);
// A lying tile back of the design inside the frame of its button.
void drawBackSample(QPainter& p, const QRectF& r, int design);
void drawSpeedTrack(QPainter& p, const QRectF& r);
// Points down at the chosen back.
void drawArrow(QPainter& p, const QRectF& r);
void drawHandle(QPainter& p, const QRectF& r);

}  // namespace dv::art
