// The tiles' pictures, drawn in code at any size: faces, the four back
// designs and the computer seats' pass plaques. Rectangles are in logical
// pixels; the painter's device pixel ratio keeps them sharp.
#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "platform/Image.h"

namespace dv::art {

// A tile face: value = 10a + b, a on top (standing) or on the left (lying).
void drawFace(QPainter& p, const QRectF& r, int value, bool standing);

// Where drawFace puts the pips of a face in r: a blank face (value 0) with
// these pips on it is the same face.
struct Pips {
    std::vector<QPointF> centres;
    double radius = 0;
};
Pips facePips(const QRectF& r, int value, bool standing);
inline const QColor kPipColour{24, 24, 28};
// A tile back in one of the four designs: 1 plain, 2 figures, 3 flowers, 4 sunflowers.
void drawBack(QPainter& p, const QRectF& r, int design, bool standing);
// The pass sign of a computer seat (1 right, 2 top, 3 left) in a back design's colours.
void drawPlaque(QPainter& p, const QRectF& r, int design, int seat);
// Any image id of the control model.
void drawImage(QPainter& p, const QRectF& r, const Image& img);

}  // namespace dv::art
