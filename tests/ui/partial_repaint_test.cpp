// A change on the table repaints only the area it touches, so that a slide
// does not repaint the whole window at every step; what is on the screen
// afterwards must still be what a whole repaint draws.
#include <gtest/gtest.h>

#include <QScreen>
#include <cstdlib>
#include <functional>

#include "UiFixture.h"

namespace dv::test {
namespace {

// The window as its backing store holds it: the sum of every repaint so far.
QImage onScreen(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels off by more than the last bit a gradient computed from another
// starting point may round differently; a stale tile is off by a hundred.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                 std::abs(qBlue(p) - qBlue(q)) > 2;
        }
    }
    return n;
}

TEST(PartialRepaint, TheScreenAfterEachChangeIsTheWholePicture) {
    UiTable t(1000, 750);  // a scale of 1.25, where pixels and twips do not line up
    Frmmain& f = t.f;
    for (int k = 0; k < 4; ++k) {
        f.PedrasEm[k].place(3000 + 700 * k, 3500, 420, 840);
        f.PedrasEm[k].setPicture({ImageKind::BackE, 2, 0});
        f.PedrasEm[k].Visible = true;
    }
    t.table.syncScene();
    QCoreApplication::processEvents();

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a tile slides by a few twips", [&] { f.PedrasEm[0].move(3037, 3512); }},
        {"a tile turns face up", [&] { f.PedrasEm[1].setPicture(faceE(34)); }},
        {"a tile lies down",
         [&] {
             f.PedrasEm[1].setPicture(faceD(34));
             f.PedrasEm[1].place(4400, 3800, 840, 420);
         }},
        {"a tile goes", [&] { f.PedrasEm[2].Visible = false; }},
        {"a tile comes forward over another",
         [&] {
             f.PedrasEm[3].move(3300, 3700);
             f.PicCenter.toFront(f.PedrasEm[3]);
         }},
        {"a gone tile comes back", [&] { f.PedrasEm[2].Visible = true; }},
        {"a text changes", [&] { f.LblMessM.Caption = "Jogada invalida"; }},
    };
    for (const Step& s : steps) {
        s.change();
        t.table.syncScene();
        QCoreApplication::processEvents();
        const QImage screen = onScreen(t.table);
        const QImage whole = t.shot().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), whole.size()) << s.what;
        EXPECT_EQ(differingPixels(screen, whole), 0) << s.what;
    }
}

}  // namespace
}  // namespace dv::test
