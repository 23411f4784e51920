// Keys carry the image id and the device size, so a scale change renders anew.
#include "ui/ImageCache.h"

#include <QPixmap>
#include <QPixmapCache>

#include "ui/TileArt.h"

namespace dv {

void drawCachedImage(QPainter& p, const QRectF& r, const Image& img) {
    double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    int w = qRound(r.width() * dpr);
    int h = qRound(r.height() * dpr);
    if (w <= 0 || h <= 0)
        return;
    QString key = QStringLiteral("dv%1.%2.%3.%4x%5")
                      .arg(static_cast<int>(img.kind))
                      .arg(img.index)
                      .arg(img.seat)
                      .arg(w)
                      .arg(h);
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm = QPixmap(w, h);
        pm.fill(Qt::transparent);
        pm.setDevicePixelRatio(dpr);
        QPainter q(&pm);
        art::drawImage(q, QRectF(0, 0, w / dpr, h / dpr), img);
        q.end();
        QPixmapCache::insert(key, pm);
    }
    p.drawPixmap(QPointF(qRound(r.left() * dpr) / dpr, qRound(r.top() * dpr) / dpr), pm);
}

}  // namespace dv
