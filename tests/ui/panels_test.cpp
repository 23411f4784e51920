// The message panels inside the table window: they follow their models, take
// the clicks over them and let the others through to the table, move by their
// background without leaving the window, and keep their place and proportion
// to the table at every scale.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>

#include "UiFixture.h"

namespace dv::test {
namespace {

struct DealCounter : GameEvents {
    int deals = 0;
    void deal() override { ++deals; }
};

bool isFelt(QRgb c) {
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 20;
}

// The message background is a warm light parchment; the felt is green, the
// window around the table a cool grey.
bool isParchment(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 190 && qBlue(c) > 150 && qRed(c) > qBlue(c) + 10;
}

// Columns of the given row where the picture is parchment: first and last.
std::pair<int, int> parchmentSpan(const QImage& img, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x) {
        if (isParchment(img.pixel(x, y))) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

TEST(Panels, MessageBoxShowsOverTheTableCentredAndFollowsItsModel) {
    UiTable t;
    QPoint centre = t.at(6000, 4500).toPoint();
    EXPECT_TRUE(isFelt(t.shot().pixel(centre)));
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    EXPECT_EQ(t.box.rect(), QRectF((12000 - 4305) / 2.0, (9000 - 1620) / 2.0, 4305, 1620));
    // Between the label and OK: the panel's own background.
    EXPECT_TRUE(isParchment(t.shot().pixel(centre + QPoint(0, 8))));
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = false; });
    EXPECT_TRUE(isFelt(t.shot().pixel(centre)));
}

TEST(Panels, MessageBoxFollowsItsModelInsideARunningTurn) {
    UiTable t;
    t.plat.dispatch([&] {
        t.f.FrmBox1.Visible = true;
        t.plat.DoEvents();
        EXPECT_TRUE(t.box.visible);
    });
}

TEST(Panels, ClicksOverAPanelStayInItAndClicksAroundItReachTheTable) {
    UiTable t;
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    // A face-down tile half under the box's top edge.
    Control& tile = t.f.PedrasEm[4];
    tile.Visible = true;
    tile.place(5000, t.box.pos.y() - 300, 420, 840);
    t.press(t.at(5200, t.box.pos.y() + 200));
    t.release(t.at(5200, t.box.pos.y() + 200));
    EXPECT_TRUE(t.table.routed.empty());
    t.press(t.at(5200, t.box.pos.y() - 200));
    t.release(t.at(5200, t.box.pos.y() - 200));
    ASSERT_EQ(t.table.routed.size(), 3u);
    EXPECT_EQ(t.table.routed[0].index, 4);
    EXPECT_EQ(t.table.routed[2].kind, MouseKind::Click);
}

class PanelAtScale : public ::testing::TestWithParam<int> {};

TEST_P(PanelAtScale, DraggingTheBackgroundMovesThePanelAndKeepsItInside) {
    const int k = GetParam();
    UiTable t(800 * k, 600 * k);
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    QPointF start = t.box.pos;
    // 60 twips in from the corner: background, the label and OK lie further in.
    QPointF grip = t.at(start.x() + 60, start.y() + 60);
    t.press(grip);
    t.move(grip + QPointF(30 * k, 15 * k));
    EXPECT_NEAR(t.box.pos.x(), start.x() + 450, 1e-6);
    EXPECT_NEAR(t.box.pos.y(), start.y() + 225, 1e-6);
    t.move(grip + QPointF(5000 * k, -5000 * k));
    t.release(grip + QPointF(5000 * k, -5000 * k));
    EXPECT_TRUE(t.table.routed.empty());
    QRectF drawn = t.table.toPixels(t.box.rect());
    EXPECT_NEAR(drawn.right(), t.table.width(), 1e-6);
    EXPECT_NEAR(drawn.top(), 0, 1e-6);
    // What the player sees: the box's right edge is the window's.
    QImage shot = t.shot();
    auto [first, last] = parchmentSpan(shot, qRound(drawn.center().y()));
    EXPECT_NEAR(last, shot.width() - 1, 6 * k);
    EXPECT_NEAR(first, drawn.left(), 6 * k);
}

TEST_P(PanelAtScale, OkHidesTheBoxAndDealsTheNextHand) {
    const int k = GetParam();
    UiTable t(800 * k, 600 * k);
    DealCounter counter;
    t.f.events = &counter;
    t.plat.dispatch([&] {
        t.f.FrmBox1.Loaded = true;
        t.f.FrmBox1.Visible = true;
    });
    t.click(t.box, t.f.FrmBox1.PicOK);
    EXPECT_FALSE(t.box.visible);
    EXPECT_EQ(counter.deals, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, PanelAtScale, ::testing::Values(1, 2));

struct SceneSize {
    int width, height;
    double scale;
};

class PanelScene : public ::testing::TestWithParam<SceneSize> {};

// The box drawn where its twips say, at the table's scale: its parchment
// spans 4305 twips less the frame.
TEST_P(PanelScene, TheBoxKeepsItsProportionToTheTable) {
    auto [w, h, s] = GetParam();
    UiTable t(w, h);
    ASSERT_DOUBLE_EQ(t.table.scale(), s);
    t.plat.dispatch([&] {
        t.f.FrmBox1.LblMess.Caption.clear();
        t.f.FrmBox1.Visible = true;
    });
    QRectF drawn = t.table.toPixels(t.box.rect());
    EXPECT_NEAR(drawn.width(), 4305 / 15.0 * s, 1e-6);
    auto [first, last] = parchmentSpan(t.shot(), qRound(drawn.top() + 20 * s));
    // Inside the 3-pixel wooden frame, as designed.
    EXPECT_NEAR(first, drawn.left() + 3 * s, 1 + s);
    EXPECT_NEAR(last, drawn.right() - 3 * s, 1 + s);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelScene,
                         ::testing::Values(SceneSize{800, 600, 1.0}, SceneSize{1200, 900, 1.5},
                                           SceneSize{1600, 1200, 2.0}, SceneSize{3840, 2160, 3.6}));

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

TEST(Dispatch, CloseDuringAChainUnwindsToTheDoorAndStopsTimers) {
    UiTable t;
    bool after = false;
    t.plat.dispatch([&] {
        t.f.Unload();
        t.plat.Sleep(1);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(t.plat.closing());
    EXPECT_THROW(t.plat.Sleep(1), ProgramClosing);
}

TEST(Dispatch, ClosedProgramTakesNoMoreInput) {
    UiTable t;
    t.f.Unload();
    Control& tile = t.f.PedrasEm[2];
    tile.Visible = true;
    t.click(tile);
    EXPECT_TRUE(t.table.routed.empty());
}

// A window that refuses to be closed by anyone else.
class StubbornWindow : public QWidget {
  protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST(Dispatch, CloseEndsTheEventLoopWithStatusZeroWhileWindowsRefuseToClose) {
    UiTable t;
    StubbornWindow dialog;
    dialog.show();
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    QTimer::singleShot(0, [&] { t.click(t.f.Image1); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); });
    QElapsedTimer clock;
    clock.start();
    t.table.forward = true;
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
}

}  // namespace
}  // namespace dv::test
