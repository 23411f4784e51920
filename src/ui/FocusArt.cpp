#include "ui/FocusArt.h"

#include <algorithm>

#include "ui/ArtKit.h"

namespace dv::art {

namespace {

const QColor kRingDark{40, 22, 6};
const QColor kTurnGlow{255, 226, 110};
const QColor kHint{120, 220, 255};

}  // namespace

void drawFocusRing(QPainter& p, const QRectF& r, double s) {
    // Gold on a dark outline: it stands out on the felt, the wood and the
    // pale panels alike.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double gap = 2.5 * s;
    const QRectF ring = r.adjusted(-gap, -gap, gap, gap);
    const double k = 5 * s;
    p.setPen(QPen(kRingDark, 4.5 * s));
    p.drawRoundedRect(ring, k, k);
    p.setPen(QPen(kGold, 2.2 * s));
    p.drawRoundedRect(ring, k, k);
    p.restore();
}

void drawTurnBorder(QPainter& p, const QRectF& r, double s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double k = r.height() * 0.18;
    QColor halo = kTurnGlow;
    halo.setAlpha(110);
    p.setPen(QPen(halo, 5 * s));
    p.drawRoundedRect(r.adjusted(-1.5 * s, -1.5 * s, 1.5 * s, 1.5 * s), k, k);
    p.setPen(QPen(kTurnGlow, std::max(1.0, 2.2 * s)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), k, k);
    p.restore();
}

void drawHintMark(QPainter& p, const QRectF& r, double s) {
    // A bright dot above the tile and a thin frame round it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kHint, 2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-s, -s, s, s), 3 * s, 3 * s);
    p.setPen(QPen(kRingDark, s));
    p.setBrush(kHint);
    const double d = 7 * s;
    p.drawEllipse(QRectF(r.center().x() - d / 2, r.top() - d - 3 * s, d, d));
    p.restore();
}

}  // namespace dv::art
