// Every tile face carries the right number of pips on the right half, lying
// faces turn the pattern with the tile; the atlas of all pictures is saved
// beside the tests for a look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <vector>

#include "ui/TileArt.h"

namespace dv::test {
namespace {

// Every face is rendered at four times its 28 by 56 size, so a standing face is 112 by 224 pixels
// and each pip covers many pixels.
constexpr int kZoom = 4;

// Standing swaps width and height. The white fill means only what drawFace paints can pass the
// darkness threshold in pips.
QImage renderFace(int value, bool standing) {
    QSize size = standing ? QSize(28 * kZoom, 56 * kZoom) : QSize(56 * kZoom, 28 * kZoom);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    art::drawFace(p, QRectF(QPointF(0, 0), size), value, standing);
    return img;
}

// Centres of the dark blobs (pip cores) inside a rectangle of the image.
std::vector<QPointF> pips(const QImage& img, const QRect& area) {
    auto dark = [&](int x, int y) {
        QRgb c = img.pixel(x, y);
        // A pixel counts as dark when its three channels sum below 150. White sums to 765, so only
        // near-black pip cores qualify.
        return qRed(c) + qGreen(c) + qBlue(c) < 150;
    };
    // The seen grid is indexed [x][y] over the whole image, not just the area, so area coordinates
    // index it directly. The area must therefore lie inside the image.
    std::vector<std::vector<bool>> seen(img.width(), std::vector<bool>(img.height()));
    std::vector<QPointF> found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[x][y] || !dark(x, y))
                continue;
            // Flood fill with an explicit stack over four neighbours. It collects one blob's
            // pixels and their coordinate sums without recursion.
            std::vector<QPoint> stack{{x, y}};
            seen[x][y] = true;
            double sx = 0, sy = 0;
            int n = 0;
            while (!stack.empty()) {
                QPoint q = stack.back();
                stack.pop_back();
                sx += q.x();
                sy += q.y();
                ++n;
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    QPoint r = q + d;
                    // Neighbours outside the area are never followed. A blob crossing the area's
                    // edge is cut there, and only the part inside is counted.
                    if (area.contains(r) && !seen[r.x()][r.y()] && dark(r.x(), r.y())) {
                        seen[r.x()][r.y()] = true;
                        stack.push_back(r);
                    }
                }
            }
            // The centroid is the mean of the blob's pixel coordinates. n is at least 1 because
            // the seed pixel is always counted.
            found.emplace_back(sx / n, sy / n);
        }
    }
    return found;
}

// Counts the clusters of pip positions along one axis. A coordinate joins a cluster when it lies
// within 2 pixels of a kept value, so x values 30, 31 and 82 give 2.
int distinct(const std::vector<QPointF>& pts, bool byX) {
    std::vector<double> v;
    for (QPointF p : pts) {
        double c = byX ? p.x() : p.y();
        bool known = false;
        for (double k : v)
            known = known || std::abs(k - c) < 2;
        if (!known)
            v.push_back(c);
    }
    return static_cast<int>(v.size());
}

// The value 10 * a + b asks for a pips in the first half and b in the second. For example, 53
// gives five and three. The first half is the top when standing and the left when lying.
TEST(FaceArt, EveryFaceHasItsPipsOnTheRightHalves) {
    for (bool standing : {true, false}) {
        for (int a = 0; a <= 6; ++a) {
            for (int b = 0; b <= 6; ++b) {
                QImage img = renderFace(10 * a + b, standing);
                QRect first = standing ? QRect(0, 0, img.width(), img.height() / 2)
                                       : QRect(0, 0, img.width() / 2, img.height());
                QRect second = standing ? first.translated(0, img.height() / 2)
                                        : first.translated(img.width() / 2, 0);
                EXPECT_EQ(pips(img, first).size(), static_cast<size_t>(a))
                    << a << b << (standing ? " standing" : " lying");
                EXPECT_EQ(pips(img, second).size(), static_cast<size_t>(b))
                    << a << b << (standing ? " standing" : " lying");
            }
        }
    }
}

// The 112-pixel square at the origin is the first half in either orientation. Six pips standing
// form 2 distinct x columns and 3 y rows, and lying swaps the axes.
TEST(FaceArt, SixRunsInTwoLinesAlongTheTile) {
    auto standing = pips(renderFace(66, true), QRect(0, 0, 28 * kZoom, 28 * kZoom));
    EXPECT_EQ(distinct(standing, true), 2);
    EXPECT_EQ(distinct(standing, false), 3);
    auto lying = pips(renderFace(66, false), QRect(0, 0, 28 * kZoom, 28 * kZoom));
    EXPECT_EQ(distinct(lying, false), 2);
    EXPECT_EQ(distinct(lying, true), 3);
}

TEST(FaceArt, AtlasOfEveryPicture) {
    const int s = 3;
    QImage atlas(8 * 60 * s, 12 * 60 * s, QImage::Format_RGB32);
    atlas.fill(QColor(22, 110, 62));
    QPainter p(&atlas);
    // The 49 values of k cover every pair of halves, with a = k / 7 and b = k % 7. For example, k
    // = 23 gives a = 3, b = 2 and face 32. Standing faces go in rows 60 units tall; lying faces
    // start at y 430 in rows 30 tall.
    for (int k = 0; k < 49; ++k) {
        int a = k / 7, b = k % 7;
        art::drawFace(p, QRectF((b * 32 + 4) * s, (a * 60 + 2) * s, 28 * s, 56 * s), 10 * a + b,
                      true);
        art::drawFace(p, QRectF((b * 60 + 2) * s, (430 + a * 30) * s, 56 * s, 28 * s), 10 * a + b,
                      false);
    }
    // Each d from 1 to 4 gets its own row, 100 units apart, holding two backs and three plaques.
    for (int d = 1; d <= 4; ++d) {
        double y = (d - 1) * 100 * s + 10 * s;
        art::drawBack(p, QRectF(240 * s, y, 28 * s, 56 * s), d, true);
        art::drawBack(p, QRectF(275 * s, y, 56 * s, 28 * s), d, false);
        art::drawPlaque(p, QRectF(340 * s, y, 74 * s, 43 * s), d, 1);
        art::drawPlaque(p, QRectF(420 * s, y, 42 * s, 71 * s), d, 2);
        art::drawPlaque(p, QRectF(340 * s, y + 48 * s, 70 * s, 42 * s), d, 3);
    }
    p.end();
    // The atlas is written next to the test executable.
    EXPECT_TRUE(atlas.save(QCoreApplication::applicationDirPath() + "/face-atlas.png"));
}

}  // namespace
}  // namespace dv::test
