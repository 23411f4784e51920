// The table picture with its painted frame and buttons, the score boxes, push
// buttons, the message-box background and the splash.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/ArtKit.h"
#include "ui/TableArt.h"
#include "ui/TileArt.h"

namespace dv::art {

namespace {

void drawRoundButton(QPainter& p, const QRectF& r, const QColor& colour) {
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(170), std::max(1.0, r.width() / 16)));
    p.drawEllipse(r);
}

void drawClose(QPainter& p, const QRectF& r, double s) {
    drawRoundButton(p, r, QColor(184, 40, 36));
    double k = r.width() * 0.28;
    QPointF c = r.center();
    p.setPen(QPen(Qt::white, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
    p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
}

void drawHelp(QPainter& p, const QRectF& r, double s) {
    drawRoundButton(p, r, QColor(40, 92, 172));
    p.setPen(Qt::white);
    p.setFont(font(13 * s));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void drawMinimise(QPainter& p, const QRectF& r, double s) {
    drawRoundButton(p, r, QColor(196, 150, 40));
    double k = r.width() * 0.26;
    QPointF c = r.center() + QPointF(0, r.height() * 0.16);
    p.setPen(QPen(Qt::white, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-k, 0), c + QPointF(k, 0));
}

void drawTab(QPainter& p, const QRectF& r, const QString& caption, double s) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(246, 226, 170));
    g.setColorAt(1, QColor(204, 164, 96));
    p.setBrush(g);
    p.setPen(QPen(kWood.darker(130), 1.0 * s));
    p.drawRoundedRect(r, 5 * s, 5 * s);
    p.setPen(QColor(70, 36, 12));
    p.setFont(font(11 * s));
    p.drawText(r, Qt::AlignCenter, caption);
}

// The table's rounded corners over the window's background: each drawn as the
// corner of a small rounded rectangle, clipped to the corner's own square.
void drawTableCorners(QPainter& p, const QRectF& r, double s) {
    const double k = 10 * s;
    const double dpr = devicePixelRatio(p);
    for (bool right : {false, true}) {
        for (bool bottom : {false, true}) {
            const QPointF corner(right ? r.right() - k : r.left(),
                                 bottom ? r.bottom() - k : r.top());
            const QRectF square = devicePixelsAround(QRectF(corner, QSizeF(k, k)), dpr);
            const QRectF small(right ? r.right() - 3 * k : r.left(),
                               bottom ? r.bottom() - 3 * k : r.top(), 3 * k, 3 * k);
            p.save();
            p.setClipRect(square);
            p.fillRect(square, kWindowBackground);
            p.drawRoundedRect(small, k, k);
            p.restore();
        }
    }
}

// A wooden frame's wood only where the felt leaves it showing, since every
// pixel painted twice costs each full repaint: strips above and below the
// felt as far as its rounded corners reach, and its two sides between. Inner
// edges fall on device pixels so that neighbouring strips leave no seam.
void drawWood(QPainter& p, const QRectF& r, const QRectF& felt, double feltRadius) {
    const double dpr = devicePixelRatio(p);
    auto snap = [dpr](double v) { return std::round(v * dpr) / dpr; };
    // The felt's rounded corners and the partly covered pixels along its edge.
    const double reach = feltRadius + 1;
    const double top = snap(felt.top() + reach);
    const double bottom = snap(felt.bottom() - reach);
    const double left = snap(felt.left() + 1);
    const double right = snap(felt.right() - 1);
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0, kWoodLight);
    wood.setColorAt(1, kWood);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    // One fill for the two strips: Qt shares a fill of many rows out to its
    // threads, where two short ones stay on this one.
    QPainterPath strips;
    strips.addRect(QRectF(r.left(), r.top(), r.width(), top - r.top()));
    strips.addRect(QRectF(r.left(), bottom, r.width(), r.bottom() - bottom));
    p.drawPath(strips);
    // The sides in short pieces instead: sharing out a few pixels a row costs
    // this thread more than painting them.
    const double piece = 32 / dpr;
    for (double y = top; y < bottom; y += piece) {
        const double h = std::min(piece, bottom - y);
        p.drawRect(QRectF(r.left(), y, left - r.left(), h));
        p.drawRect(QRectF(right, y, r.right() - right, h));
    }
}

}  // namespace

QFont labelFont(double s) {
    return font(11 * s);
}

int labelFloorPixels(double s) {
    return std::max(1, qRound(8 * s));
}

void drawTable(QPainter& p, const QRectF& r, double s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRectF felt = at(r, s, 6, 33, 788, 533);
    drawWood(p, r, felt, 6 * s);
    drawTableCorners(p, r, s);

    QRadialGradient cloth(felt.center(), felt.width() * 0.62);
    cloth.setColorAt(0, kFelt.lighter(118));
    cloth.setColorAt(1, kFelt.darker(112));
    p.setBrush(cloth);
    p.setPen(QPen(kGold, 1.5 * s));
    p.drawRoundedRect(felt, 6 * s, 6 * s);

    p.setPen(kGold);
    QFont title = unshaped(QFont("DejaVu Serif"));
    title.setBold(true);
    title.setPixelSize(std::max(1, qRound(20 * s)));
    p.setFont(title);
    p.drawText(at(r, s, 16, 2, 300, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Dorvanto"));

    const QRectF& m = kMinimiseButton;
    drawMinimise(p, at(r, s, m.x(), m.y(), m.width(), m.height()), s);
    drawHelp(p, at(r, s, 739.5, 8.5, 19, 19), s);
    drawClose(p, at(r, s, 767.5, 8.5, 19, 19), s);
    drawTab(p, at(r, s, 553, 573, 90, 18), QStringLiteral("Opções"), s);
    drawTab(p, at(r, s, 682, 573, 90, 18), QStringLiteral("Novo Jogo"), s);
    p.restore();
}

void drawScoreBox(QPainter& p, const QRectF& r) {
    p.save();
    const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const double k = r.height() * 0.18;
    // Only the outline is antialiased: it covers the fill's edge, and a fill
    // with partly covered pixels on every row costs this thread several times
    // as much as a plain one.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 48, 26, 210));
    p.drawRoundedRect(box, k, k);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, std::max(1.0, r.height() / 30)));
    p.drawRoundedRect(box, k, k);
    p.restore();
}

void drawDisabledTab(QPainter& p, const QRectF& r, double s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 80, 70, 150));
    p.drawRoundedRect(r, 5 * s, 5 * s);
    p.restore();
}

void drawButton(QPainter& p, const QRectF& r, const QString& caption, double s, bool enabled) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(252, 236, 186));
    g.setColorAt(1, QColor(214, 170, 84));
    p.setBrush(g);
    p.setPen(QPen(QColor(112, 70, 24), 1.2 * s));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6 * s, 6 * s);
    p.setPen(QColor(60, 30, 8));
    p.setFont(labelFont(s));
    p.drawText(r, Qt::AlignCenter, caption);
    if (!enabled) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 80, 70, 150));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6 * s, 6 * s);
    }
    p.restore();
}

void drawMessageBackground(QPainter& p, const QRectF& r, double s) {
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 246, 232));
    g.setColorAt(1, QColor(226, 216, 188));
    p.fillRect(r, g);
    p.setPen(QPen(kWood, 3 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s));
    p.setPen(QPen(kGold, 1 * s));
    p.drawRect(r.adjusted(4.5 * s, 4.5 * s, -4.5 * s, -4.5 * s));
    p.restore();
}

void drawSplash(QPainter& p, const QRectF& r) {
    double s = r.width() / 482;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRectF felt = r.adjusted(10 * s, 10 * s, -10 * s, -10 * s);
    drawWood(p, r, felt, 8 * s);
    QRadialGradient cloth(felt.center(), felt.width() * 0.6);
    cloth.setColorAt(0, kFelt.lighter(125));
    cloth.setColorAt(1, kFelt.darker(115));
    p.setBrush(cloth);
    p.setPen(QPen(kGold, 2 * s));
    p.drawRoundedRect(felt, 8 * s, 8 * s);

    const int faces[] = {66, 35, 12, 40, 51};
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(r.left() + (171 + 35 * k) * s, r.top() + 180 * s);
        p.rotate(-24 + 12 * k);
        drawFace(p, QRectF(-14 * s, -28 * s, 28 * s, 56 * s), faces[k], true);
        p.restore();
    }
    QFont title = unshaped(QFont("DejaVu Serif"));
    title.setBold(true);
    title.setPixelSize(std::max(1, qRound(52 * s)));
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(r.adjusted(0, 34 * s, 0, -140 * s).translated(3 * s, 3 * s),
               Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Dorvanto"));
    p.setPen(kGold);
    p.drawText(r.adjusted(0, 34 * s, 0, -140 * s), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Dorvanto"));
    p.setFont(font(13 * s, false));
    p.setPen(QColor(240, 236, 220));
    p.drawText(r.adjusted(0, 236 * s, 0, -20 * s), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Dominó para quatro jogadores"));
    p.restore();
}

}  // namespace dv::art
