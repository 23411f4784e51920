// Keys carry the image id and the device size, so a scale change renders anew.
// A face is a blank face with its pips stamped on it: one picture per tile
// size instead of one per face, which at 4K is about 80 kB a face.
#include "ui/ImageCache.h"

#include <QPixmap>
#include <QPixmapCache>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "ui/TileArt.h"

namespace dv {
namespace {

// Pips are stamped within a sixteenth of a device pixel of where they belong.
constexpr int kPipSteps = 8;
// Every offset of two pip sizes.
constexpr std::size_t kMostStamps = 2 * (kPipSteps + 1) * (kPipSteps + 1);

// The picture of img at w x h device pixels, drawn once per size.
QPixmap cachedPicture(const Image& img, int w, int h, double dpr) {
    const QString key = QStringLiteral("dv%1.%2.%3.%4x%5")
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
    return pm;
}

// A pip drawn with its centre at 1 + radius + f / kPipSteps device pixels
// from the stamp's corner on each axis. Plain images, looked up without
// building a key string: a hand of faces stamps a hundred pips per frame.
const QImage& pipStamp(double deviceRadius, int fx, int fy, double dpr) {
    static std::unordered_map<std::uint64_t, QImage> stamps;
    const auto radius = static_cast<std::uint64_t>(std::lround(deviceRadius * 1000));
    const std::uint64_t key =
        radius << 16 | static_cast<std::uint64_t>(fx) << 8 | static_cast<std::uint64_t>(fy);
    if (auto found = stamps.find(key);
        found != stamps.end() && found->second.devicePixelRatio() == dpr)
        return found->second;
    if (stamps.size() > kMostStamps)  // pips of scales no longer shown
        stamps.clear();
    const int side = static_cast<int>(std::ceil(deviceRadius * 2)) + 3;
    QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter q(&stamp);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    q.setBrush(art::kPipColour);
    q.drawEllipse(QPointF(1 + deviceRadius + static_cast<double>(fx) / kPipSteps,
                          1 + deviceRadius + static_cast<double>(fy) / kPipSteps),
                  deviceRadius, deviceRadius);
    q.end();
    stamp.setDevicePixelRatio(dpr);
    return stamps.insert_or_assign(key, std::move(stamp)).first->second;
}

// Device pixels are drawn one to one: the painter is scaled by dpr.
void stampPip(QPainter& p, QPointF centre, double radius, double dpr) {
    const double left = (centre.x() - radius) * dpr - 1;
    const double top = (centre.y() - radius) * dpr - 1;
    const auto step = [](double v) {
        return static_cast<int>(std::lround((v - std::floor(v)) * kPipSteps));
    };
    p.drawImage(QPointF(std::floor(left) / dpr, std::floor(top) / dpr),
                pipStamp(radius * dpr, step(left), step(top), dpr));
}

bool isFace(const Image& img) {
    return img.kind == ImageKind::FaceE || img.kind == ImageKind::FaceD;
}

}  // namespace

void drawCachedImage(QPainter& p, const QRectF& r, const Image& img) {
    double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    int w = qRound(r.width() * dpr);
    int h = qRound(r.height() * dpr);
    if (w <= 0 || h <= 0)
        return;
    const QPointF at(qRound(r.left() * dpr) / dpr, qRound(r.top() * dpr) / dpr);
    if (!isFace(img)) {
        p.drawPixmap(at, cachedPicture(img, w, h, dpr));
        return;
    }
    p.drawPixmap(at, cachedPicture({img.kind, 0, 0}, w, h, dpr));
    const bool standing = img.kind == ImageKind::FaceE;
    const art::Pips pips = art::facePips(QRectF(at, QSizeF(w / dpr, h / dpr)), img.index, standing);
    for (QPointF c : pips.centres)
        stampPip(p, c, pips.radius, dpr);
}

}  // namespace dv
