// A cached face is a blank face with stamped pips: on screen it must be the
// face drawn whole into one picture, at any scale and any position on the table.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cstdlib>

#include "ui/ImageCache.h"
#include "ui/TileArt.h"

namespace dv::test {
namespace {

struct Case {
    double scale;
    QPointF at;  // where the tile lies, in logical pixels
    Image img;
};

QImage canvas(double scale) {
    QImage img(static_cast<int>(120 * scale), static_cast<int>(120 * scale),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(QColor(20, 90, 50));
    return img;
}

QRectF tileRect(const Case& c) {
    const bool standing = c.img.kind == ImageKind::FaceE;
    return {c.at, standing ? QSizeF(28, 56) : QSizeF(56, 28)};
}

int largestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

QImage stamped(const Case& c) {
    QImage img = canvas(c.scale);
    QPainter p(&img);
    drawCachedImage(p, tileRect(c), c.img);
    return img;
}

TEST(ImageCache, StampedFacesLookLikeDrawnFaces) {
    const Case cases[] = {
        {1, {10, 10}, {ImageKind::FaceE, 66, 0}},
        {1, {10.4, 7.6}, {ImageKind::FaceD, 53, 0}},
        {1.5, {3.3, 9.9}, {ImageKind::FaceE, 42, 0}},
        {1.8, {0.7, 1.2}, {ImageKind::FaceD, 61, 0}},
        {2, {5, 5}, {ImageKind::FaceE, 15, 0}},
        {2.7, {1.1, 2.9}, {ImageKind::FaceE, 34, 0}},
        {3.6, {2.25, 4.75}, {ImageKind::FaceD, 26, 0}},
        {3.6, {0, 0}, {ImageKind::FaceE, 0, 0}},
    };
    for (const Case& c : cases) {
        QPixmapCache::clear();
        const QRectF r = tileRect(c);
        QImage drawn = canvas(c.scale);
        {
            // The whole face drawn into a picture of the tile's device size,
            // put down on whole device pixels.
            const QSize device(qRound(r.width() * c.scale), qRound(r.height() * c.scale));
            QPixmap face(device);
            face.fill(Qt::transparent);
            face.setDevicePixelRatio(c.scale);
            QPainter q(&face);
            art::drawImage(q, QRectF(QPointF(0, 0), QSizeF(device) / c.scale), c.img);
            q.end();
            QPainter p(&drawn);
            p.drawPixmap(
                QPointF(qRound(r.left() * c.scale) / c.scale, qRound(r.top() * c.scale) / c.scale),
                face);
        }
        stamped(c);  // fills the cache
        // An eighth of a device pixel at a pip's rim: a few levels, where a pip
        // one pixel off would differ by a hundred.
        EXPECT_LE(largestDifference(drawn, stamped(c)), 32)
            << "scale " << c.scale << " face " << c.img.index;
    }
}

}  // namespace
}  // namespace dv::test
