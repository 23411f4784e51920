// A rounded rectangle drawn in pieces looks as it does drawn whole: at
// fractional places and sizes, scales and device pixel ratios, with a
// translucent pen and brush (where a seam or a piece drawn twice shows at
// once), with no pen and with no brush.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "ui/RoundedRect.h"

namespace dv::test {
namespace {

struct Shape {
    const char* name;
    QRectF rect;
    double radius;
    double penWidth;  // 0: no pen
    bool brush;
    double dpr;
};

void PrintTo(const Shape& c, std::ostream* os) {
    *os << c.name;
}

QImage drawn(const Shape& c, bool inPieces) {
    const QSize device(qRound(220 * c.dpr), qRound(160 * c.dpr));
    QImage img(device, QImage::Format_RGB32);
    img.setDevicePixelRatio(c.dpr);
    img.fill(QColor(98, 58, 30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(c.penWidth > 0 ? QPen(QColor(236, 204, 120, 160), c.penWidth) : QPen(Qt::NoPen));
    if (c.brush) {
        QRadialGradient g(c.rect.center(), c.rect.width() * 0.62);
        g.setColorAt(0, QColor(26, 130, 73, 200));
        g.setColorAt(1, QColor(20, 98, 55, 200));
        p.setBrush(g);
    }
    if (inPieces)
        art::drawRoundedRectInPieces(p, c.rect, c.radius);
    else
        p.drawRoundedRect(c.rect, c.radius, c.radius);
    return img;
}

int largestDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

class InPieces : public ::testing::TestWithParam<Shape> {};

TEST_P(InPieces, LooksAsDrawnWhole) {
    const Shape& c = GetParam();
    // Antialiased lines and stroked outlines round their coverage a little
    // differently; a seam or an overlap differs by tens of levels.
    EXPECT_LE(largestDifference(drawn(c, true), drawn(c, false)), 6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, InPieces,
    ::testing::Values(Shape{"felt, scale 1", {6, 33, 197, 113}, 6, 1.5, true, 1},
                      Shape{"felt, fractional", {6.4, 12.7, 201.3, 131.55}, 7.5, 1.875, true, 1},
                      Shape{"felt, dpr 1.5", {6.4, 12.7, 201.3, 131.55}, 7.5, 1.875, true, 1.5},
                      Shape{"felt, dpr 2", {3.25, 5.5, 180, 120.25}, 12, 3, true, 2},
                      Shape{"fill only", {10.5, 10.5, 150, 100}, 9, 0, true, 1.25},
                      Shape{"edge only", {10.3, 10.6, 150, 100}, 9, 2.2, false, 1},
                      Shape{"too small for pieces", {20.2, 20.2, 15, 12}, 8, 1.5, true, 1}));

}  // namespace
}  // namespace dv::test
