// A one-line text made to fit a width: the font shrinks down to a floor, then
// the text is cut at its end with an ellipsis, never inside a character and
// its accents, and never at its start.
#pragma once

#include <QFont>
#include <QString>

namespace dv {

struct FittedText {
    QFont font;
    QString text;
};

FittedText fitText(const QString& text, QFont font, double width, int floorPixels);

}  // namespace dv
