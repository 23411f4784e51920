/*
 * Returns a copy of the font set to skip the OpenType shaper, or to use it only when the text
 * holds a combining mark.
 */
#include "ui/TextShaping.h"

#include <algorithm>

namespace dv {

QFont unshaped(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont shapedAsNeeded(QFont font, const QString& text) {
    bool marks = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isMark(); });
    font.setStyleStrategy(marks ? QFont::PreferDefault : QFont::PreferNoShaping);
    return font;
}

}  // namespace dv
