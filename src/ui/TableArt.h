// The table's pictures, drawn in code at any size: the table with its painted
// buttons, score boxes, push buttons, the splash, the message-box background
// and the labels' font. Rectangles are in logical pixels; the painter's device
// pixel ratio keeps them sharp.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace dv::art {

inline const QColor kWindowBackground{211, 212, 214};
inline const QColor kFelt{22, 110, 62};

// The table picture: felt, frame, title, minimise, help and close buttons, the
// two tabs. s = logical pixels per pixel of the 800 x 600 design.
void drawTable(QPainter& p, const QRectF& r, double s);
// The minimise button in design pixels of the table.
inline const QRectF kMinimiseButton{711.5, 8.5, 19, 19};
// The frame's title strip, above the felt, in design pixels of the table.
inline constexpr double kTitleStripHeight = 33;
// A tab painted on the table, dimmed while it takes no click.
void drawDisabledTab(QPainter& p, const QRectF& r, double s);
void drawScoreBox(QPainter& p, const QRectF& r);
// A raised push button with a centred caption, dimmed when disabled.
void drawButton(QPainter& p, const QRectF& r, const QString& caption, double s,
                bool enabled = true);
void drawMessageBackground(QPainter& p, const QRectF& r, double s);
void drawSplash(QPainter& p, const QRectF& r);

// Bold 8.25-point sans-serif of the labels, at scale s.
QFont labelFont(double s);
// The smallest pixel size a label's text shrinks to before it is cut.
int labelFloorPixels(double s);

}  // namespace dv::art
