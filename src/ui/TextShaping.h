// Which texts go through the OpenType shaper. Latin text reads the same
// without it: Qt then takes glyphs from the character map and pairs from the
// kerning table. That spares a copy of the font's layout tables for every
// pixel size drawn (up to 80 kB each) and most of the shaper's code pages.
// Combining accents, as a typed name may hold, still need the shaper to be
// placed over their letter; scripts that need it Qt shapes regardless.
#pragma once

#include <QFont>
#include <QString>

namespace dv {

QFont unshaped(QFont font);
QFont shapedAsNeeded(QFont font, const QString& text);

}  // namespace dv
