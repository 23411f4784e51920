// Drawing of the options dialog: wood frame and felt like the table, gold
// titles, back samples through the tile artwork.
#include "ui/OptionsArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "ui/ArtKit.h"
#include "ui/TableArt.h"
#include "ui/TileArt.h"

namespace dv::art {

namespace {

// An off-white for the plain captions, set beside the gold titles.
const QColor kCaption{250, 244, 226};

// The text is always centred vertically in box. align only chooses the horizontal placement.
void text(QPainter& p, const QRectF& box, const QString& t, double px, bool bold,
          const QColor& colour, Qt::Alignment align) {
    p.setFont(font(px, bold));
    p.setPen(colour);
    p.drawText(box, align | Qt::AlignVCenter, t);
}

// Draws a faint translucent gold line across the design from x 12 to x 360 at design height y. The
// zero-sized at() boxes are used only for their top-left points.
void rule(QPainter& p, const QRectF& r, double s, double y) {
    p.setPen(QPen(QColor(236, 204, 120, 90), 1.0 * s));
    p.drawLine(at(r, s, 12, y, 0, 0).topLeft(), at(r, s, 360, y, 0, 0).topLeft());
}

}  // namespace

// The felt sits at (5, 5) and is 362 x 302 in the 372 x 312 design, which leaves a 5-pixel wood
// frame on each side (5 + 362 + 5 = 372, 5 + 302 + 5 = 312).
void drawOptionsBackground(QPainter& p, const QRectF& r, double s) {
    // save and restore keep the antialiasing, pen, brush and font from leaking into the controls
    // that the caller paints afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0, QColor(150, 96, 52));
    wood.setColorAt(1, kWood);
    p.fillRect(r, wood);
    QRectF felt = at(r, s, 5, 5, 362, 302);
    QLinearGradient green(felt.topLeft(), felt.bottomLeft());
    // The felt is lit from above: lighter at its top edge and darker at its bottom.
    green.setColorAt(0, kFelt.lighter(115));
    green.setColorAt(1, kFelt.darker(125));
    p.setPen(QPen(kWood.darker(140), 1.0 * s));
    p.setBrush(green);
    p.drawRoundedRect(felt, 6 * s, 6 * s);

    const auto left = Qt::AlignLeft;
    // The title is centred across the full 372-pixel width, above the felt's top edge.
    text(p, at(r, s, 0, 4, 372, 16), QStringLiteral("Opções"), 13 * s, true, kGold,
         Qt::AlignHCenter);
    text(p, at(r, s, 14, 20, 200, 14), QStringLiteral("Verso das pedras"), 10 * s, true, kGold,
         left);
    // The rules at y 97, 186 and 270 separate the back samples, the speed track and the names.
    rule(p, r, s, 97);
    text(p, at(r, s, 14, 106, 300, 16), QStringLiteral("Velocidade das animações"), 11 * s, true,
         kGold, left);
    text(p, at(r, s, 14, 157, 120, 14), QStringLiteral("Lento"), 10 * s, false, kCaption, left);
    // "Rápido" is right-aligned in a box from 237 to 357, so it ends at 357 and mirrors "Lento",
    // which starts at 14.
    text(p, at(r, s, 237, 157, 120, 14), QStringLiteral("Rápido"), 10 * s, false, kCaption,
         Qt::AlignRight);
    rule(p, r, s, 186);
    text(p, at(r, s, 14, 195, 300, 16), QStringLiteral("Nomes dos jogadores"), 11 * s, true, kGold,
         left);
    const char* captions[4] = {"Você", "CPU 1", "CPU 2", "CPU 3"};
    // Name captions step 90 design pixels apart. The fourth one (k = 3) starts at x 287.
    for (int k = 0; k < 4; ++k) {
        text(p, at(r, s, 17 + 90 * k, 224, 70, 15), QString::fromUtf8(captions[k]), 10 * s, false,
             kCaption, left);
    }
    rule(p, r, s, 270);
    p.restore();
}

void drawBackSample(QPainter& p, const QRectF& r, int design) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(r, 3, 3);
    // A lying tile keeps its 2:1 shape inside the button.
    double h = std::min(r.height() - 4, (r.width() - 4) / 2);
    QRectF tile(0, 0, 2 * h, h);
    tile.moveCenter(r.center());
    drawBack(p, tile, design, false);
    p.restore();
}

void drawSpeedTrack(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The groove is half the track's height and centred on it. A 20-pixel track gives a groove 10
    // high, from 5 to 15. It runs blue at the slow end to red at the fast end.
    QRectF groove(r.left(), r.center().y() - r.height() / 4, r.width(), r.height() / 2);
    QLinearGradient g(groove.topLeft(), groove.topRight());
    g.setColorAt(0, QColor(70, 120, 190));
    g.setColorAt(1, QColor(220, 80, 60));
    p.setPen(QPen(QColor(20, 30, 20), 1));
    p.setBrush(g);
    // A corner radius of half the groove's height makes both ends fully round.
    p.drawRoundedRect(groove, groove.height() / 2, groove.height() / 2);
    p.restore();
}

void drawArrow(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    double w = r.width(), h = r.height();
    // The shaft spans 30% to 70% of the width and runs down to 45% of the height. The head then
    // spans the full width and meets at the bottom centre.
    path.moveTo(r.left() + w * 0.30, r.top());
    path.lineTo(r.left() + w * 0.70, r.top());
    path.lineTo(r.left() + w * 0.70, r.top() + h * 0.45);
    path.lineTo(r.right(), r.top() + h * 0.45);
    path.lineTo(r.center().x(), r.bottom());
    path.lineTo(r.left(), r.top() + h * 0.45);
    path.lineTo(r.left() + w * 0.30, r.top() + h * 0.45);
    path.closeSubpath();
    p.setPen(QPen(kWood.darker(150), 1));
    p.setBrush(kGold);
    p.drawPath(path);
    p.restore();
}

void drawHandle(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(250, 236, 190));
    g.setColorAt(1, QColor(190, 150, 80));
    p.setPen(QPen(kWood.darker(150), 1));
    p.setBrush(g);
    // The half-pixel inset keeps the 1-pixel outline inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.restore();
}

}  // namespace dv::art
