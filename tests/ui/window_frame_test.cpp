// The frame drawn on the table works as the window's frame: the minimise
// button, a double click on the title strip between maximized and the design
// size, and clicks on the strip's buttons still reaching the game.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/TableArt.h"

namespace dv::test {
namespace {

struct Framed : UiTable {
    // A design pixel of the table frame.
    QPointF design(double x, double y) const { return at(x * 15, y * 15); }
    void doubleClick(QPointF p) {
        press(p);
        release(p);
        mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        release(p);
    }
};

TEST(WindowFrame, DoubleClickOnTheTitleStripTogglesMaximized) {
    Framed t;
    t.table.showNormal();
    t.doubleClick(t.design(400, 16));
    EXPECT_TRUE(t.table.isMaximized());
    t.doubleClick(t.design(400, 16));
    EXPECT_FALSE(t.table.isMaximized());
    EXPECT_EQ(t.table.size(), QSize(800, 600));
    EXPECT_TRUE(t.table.routed.empty());
}

TEST(WindowFrame, DoubleClickOnTheFeltIsTwoPressesForTheGame) {
    Framed t;
    Control& tile = t.f.PedrasEm[3];
    tile.Visible = true;
    t.doubleClick(t.at(tile.Left + 30, tile.Top + 30));
    EXPECT_FALSE(t.table.isMaximized());
    int downs = 0;
    for (const Routed& r : t.table.routed)
        downs += r.kind == MouseKind::Down;
    EXPECT_EQ(downs, 2);
}

TEST(WindowFrame, MinimiseButtonMinimisesTheWindow) {
    Framed t;
    QPointF centre = art::kMinimiseButton.center();
    t.press(t.design(centre.x(), centre.y()));
    t.release(t.design(centre.x(), centre.y()));
    EXPECT_TRUE(t.table.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(t.table.routed.empty());
}

TEST(WindowFrame, MinimiseButtonIsDrawnBesideTheHelpButton) {
    Framed t;
    QImage shot = t.shot();
    QPointF centre = art::kMinimiseButton.center();
    QRgb button = shot.pixel(t.design(centre.x() - 5, centre.y() - 4).toPoint());
    QRgb frame = shot.pixel(t.design(centre.x() - 16, centre.y()).toPoint());
    // A gold button on the wooden frame.
    EXPECT_GT(qGreen(button), qGreen(frame) + 40);
}

}  // namespace
}  // namespace dv::test
