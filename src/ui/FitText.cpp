// Qt's eliding cuts at grapheme boundaries, so combining accents stay with
// their letter.
#include "ui/FitText.h"

#include <QFontMetricsF>

namespace dv {

FittedText fitText(const QString& text, QFont font, double width, int floorPixels) {
    int px = font.pixelSize();
    while (px > floorPixels && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(--px);
    QFontMetricsF m(font);
    if (m.horizontalAdvance(text) <= width)
        return {font, text};
    return {font, m.elidedText(text, Qt::ElideRight, width)};
}

}  // namespace dv
