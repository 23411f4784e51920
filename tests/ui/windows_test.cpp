// Secondary windows follow their models, and the dispatch stops a closing
// program at its door.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>

#include "UiFixture.h"

namespace dv::test {
namespace {

// The box widget is brought in line with FrmBox1 by the end of each dispatch, so every model
// change is made inside a dispatch before the widget is checked.
TEST(WindowSync, MessageBoxFollowsItsModelAfterEachDispatch) {
    UiTable t;
    EXPECT_FALSE(t.box.isVisible());
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    EXPECT_TRUE(t.box.isVisible());
    EXPECT_EQ(t.box.size(), QSize(287, 108));
    EXPECT_TRUE(t.box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.box.parentWidget(), &t.table);
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = false; });
    EXPECT_FALSE(t.box.isVisible());
}

// Inside a running dispatch, DoEvents alone brings the widget in line with the model, without
// waiting for the turn to return.
TEST(WindowSync, MessageBoxFollowsItsModelInsideARunningTurn) {
    UiTable t;
    t.plat.dispatch([&] {
        t.f.FrmBox1.Visible = true;
        t.plat.DoEvents();
        EXPECT_TRUE(t.box.isVisible());
    });
}

// Unload makes the next Sleep throw ProgramClosing, and dispatch stops it there: the rest of the
// lambda never runs, and every later Sleep keeps throwing.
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

// After Unload, even a click on a shown tile is not routed to the game.
TEST(Dispatch, ClosedProgramTakesNoMoreInput) {
    UiTable t;
    t.f.Unload();
    Control& tile = t.f.PedrasEm[2];
    tile.Visible = true;
    t.click(tile);
    EXPECT_TRUE(t.table.routed.empty());
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

// A window like the game's dialogs, which refuse to be closed by anyone else.
class StubbornWindow : public QWidget {
  protected:
    // Ignoring the event leaves the window open, so ending the loop cannot depend on it closing.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// The close must end exec with status 0 within a second, even though another window stays open.
TEST(Dispatch, CloseEndsTheEventLoopWithStatusZeroWhileWindowsRefuseToClose) {
    UiTable t;
    StubbornWindow dialog;
    dialog.show();
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    // A zero delay runs the click only once exec below has started its loop.
    QTimer::singleShot(0, [&] { t.click(t.f.Image1); });
    // If the close never ends the loop, this ends it after three seconds with status 1, so the
    // test fails instead of hanging.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); });
    QElapsedTimer clock;
    clock.start();
    t.table.forward = true;
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

TEST(WindowSync, MessageBoxMovesByDraggingItsBackground) {
    UiTable t;
    t.plat.dispatch([&] { t.f.FrmBox1.Visible = true; });
    QPoint start = t.box.pos();
    // Moves carry no button of their own, only the held buttons; presses and releases carry the
    // left button.
    auto send = [&](QEvent::Type type, QPointF local, QPointF global, Qt::MouseButtons held) {
        Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, local, global, b, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&t.box, &e);
    };
    // (5, 5) is background: the label and OK lie further in.
    QPointF g = t.box.mapToGlobal(QPointF(5, 5));
    send(QEvent::MouseButtonPress, {5, 5}, g, Qt::LeftButton);
    // The global point moves by (50, 30), and the box is expected to move by that same offset.
    send(QEvent::MouseMove, {55, 35}, g + QPointF(50, 30), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {55, 35}, g + QPointF(50, 30), Qt::NoButton);
    EXPECT_EQ(t.box.pos(), start + QPoint(50, 30));
}

}  // namespace
}  // namespace dv::test
