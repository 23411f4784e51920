// Mouse input on the drawn table reaches the control under it, in that
// control's own twips, at any scale; capture, disabled controls and routes.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace dv::test {
namespace {

// The window's size in pixels and the table scale that size must give.
struct Scale {
    int width, height;
    double scale;
};

class TableAtScale : public ::testing::TestWithParam<Scale> {};

TEST_P(TableAtScale, PressDragAndReleaseReachTheTileInItsOwnTwips) {
    UiTable t(GetParam().width, GetParam().height);
    ASSERT_DOUBLE_EQ(t.table.scale(), GetParam().scale);
    Control& tile = t.f.Jog[3];
    tile.Visible = true;
    // The events below are pressed at 120 and 300 twips inside this tile and dragged to 180 and
    // 600. The routed coordinates must be those same offsets at every scale.
    tile.move(5250, 7595);

    t.press(t.at(5250 + 120, 7595 + 300));
    t.move(t.at(5250 + 180, 7595 + 600));
    t.release(t.at(5250 + 180, 7595 + 600));

    ASSERT_EQ(t.table.routed.size(), 4u);
    // Click follows Up only because the release happens over the control that was pressed.
    const MouseKind kinds[] = {MouseKind::Down, MouseKind::Move, MouseKind::Up, MouseKind::Click};
    const float xs[] = {120, 180, 180, 180}, ys[] = {300, 600, 600, 600};
    for (int k = 0; k < 4; ++k) {
        const Routed& r = t.table.routed[k];
        EXPECT_EQ(r.name, "Jog");
        EXPECT_EQ(r.index, 3);
        EXPECT_EQ(r.kind, kinds[k]);
        EXPECT_EQ(r.button, 1);
        EXPECT_FLOAT_EQ(r.x, xs[k]) << k;
        EXPECT_FLOAT_EQ(r.y, ys[k]) << k;
    }
}

// The scale is the smaller of width/800 and height/600: 1000x600 stays at 1 because the height
// decides, and 1200x1200 gives 1.5 because the width does.
INSTANTIATE_TEST_SUITE_P(Sizes, TableAtScale,
                         ::testing::Values(Scale{800, 600, 1.0}, Scale{1600, 1200, 2.0},
                                           Scale{1000, 600, 1.0}, Scale{1200, 1200, 1.5}));

TEST(TableMouse, WindowSizeIsGivenToTheGameInTableTwips) {
    // At 1600x1000 the scale is min(2, 5/3). The width is then 960 table pixels, times 15 = 14400
    // twips, and the height is 600 × 15 = 9000.
    UiTable t(1600, 1000);
    // Scale 5/3: the height decides, the width has room to spare.
    EXPECT_DOUBLE_EQ(t.f.Width, 1600 / (5.0 / 3) * 15);
    EXPECT_DOUBLE_EQ(t.f.Height, 9000);
}

TEST(TableMouse, RightButtonIsButtonTwoAndMakesNoClick) {
    UiTable t;
    Control& tile = t.f.PedrasEm[5];
    tile.Visible = true;
    QPointF p = t.at(tile.Left + 30, tile.Top + 30);
    // The right button is reported as button 2, and only Down and Up are routed, with no Click.
    t.press(p, Qt::RightButton);
    t.release(p, Qt::RightButton);
    ASSERT_EQ(t.table.routed.size(), 2u);
    EXPECT_EQ(t.table.routed[0].button, 2);
    EXPECT_EQ(t.table.routed[1].kind, MouseKind::Up);
}

TEST(TableMouse, DisabledControlIgnoresTheMouse) {
    UiTable t;
    Control& tile = t.f.PedrasEm[5];
    tile.Visible = true;
    tile.Enabled = false;
    t.click(tile);
    // Neither the click nor a hover with no button reaches a disabled control.
    t.move(t.at(tile.Left + 10, tile.Top + 10), Qt::NoButton);
    EXPECT_TRUE(t.table.routed.empty());
}

TEST(TableMouse, HiddenControlGetsNothing) {
    UiTable t;
    // Hidden until the human must pass.
    t.click(t.f.PicPassa);  // hidden until the human must pass
    EXPECT_TRUE(t.table.routed.empty());
}

TEST(TableMouse, PressedControlKeepsTheMouseUntilRelease) {
    UiTable t;
    for (int i : {1, 2}) {
        t.f.Jog[i].Visible = true;
        // The two tiles are 555 twips apart, at 4140 and 4695.
        t.f.Jog[i].move(4140 + 555 * (i - 1), 7595);
    }
    t.press(t.at(4140 + 100, 7595 + 100));
    QPointF overSecond = t.at(4695 + 100, 7595 + 100);
    t.move(overSecond);
    t.release(overSecond);

    ASSERT_EQ(t.table.routed.size(), 3u);
    for (const Routed& r : t.table.routed)
        EXPECT_EQ(r.index, 1);
    // Released over another tile: no click for the pressed one.
    EXPECT_EQ(t.table.routed.back().kind, MouseKind::Up);
    // The release lies at 4695 + 100 − 4140 = 655 twips, measured in the pressed tile's frame.
    EXPECT_FLOAT_EQ(t.table.routed.back().x, 655);
}

TEST(TableMouse, HoverSendsMovesWithNoButtonAndShowsTheHandCursor) {
    UiTable t;
    Control& tile = t.f.PedrasEm[0];
    tile.Visible = true;
    tile.MousePointer = Cursor::Hand;
    QPointF p = t.at(tile.Left + 15, tile.Top + 15);
    // Puts the real cursor over the tile so that the cursor shape is set there. A move with no
    // button routes button 0, and Cursor::Hand becomes PointingHandCursor.
    QCursor::setPos(t.table.mapToGlobal(p.toPoint()));
    t.move(p, Qt::NoButton);
    ASSERT_EQ(t.table.routed.size(), 1u);
    EXPECT_EQ(t.table.routed[0].button, 0);
    EXPECT_EQ(t.table.cursor().shape(), Qt::PointingHandCursor);
}

TEST(TableRoutes, CloseButtonEndsTheProgram) {
    UiTable t;
    // forward lets routed clicks reach the game's handlers; without it they are only recorded.
    t.table.forward = true;
    t.click(t.f.Image1);
    // Closing sets Fechando, and after that DoEvents throws ProgramClosing.
    EXPECT_TRUE(t.f.g.Fechando);
    EXPECT_TRUE(t.plat.closing());
    EXPECT_THROW(t.plat.DoEvents(), ProgramClosing);
}

TEST(TableRoutes, HelpButtonOpensTheHelpBesideTheProgram) {
    UiTable t;
    t.table.forward = true;
    t.click(t.f.Image4);
    ASSERT_EQ(t.plat.documents.size(), 1u);
    // The help file is opened from the program's own folder.
    EXPECT_EQ(t.plat.documents[0], t.f.programDir + "/ajudadomino.chm");
}

TEST(TableRoutes, OptionsTabShowsTheOptionsWithTheOpeningSound) {
    UiTable t;
    t.table.forward = true;
    t.click(t.f.PicOpt);
    EXPECT_TRUE(t.f.opcoes.Visible);
    ASSERT_FALSE(t.plat.sounds.empty());
    // The opening sound is the first one played.
    EXPECT_EQ(t.plat.sounds[0], t.f.programDir + "/abre.wav");
}

TEST(TableRoutes, WindowManagerCloseEndsTheProgram) {
    UiTable t;
    // A close from the window manager ends the game the same way as the close button.
    t.table.close();
    EXPECT_TRUE(t.f.g.Fechando);
    EXPECT_TRUE(t.plat.closing());
    // The window stays until the event loop ends.
    EXPECT_TRUE(t.table.isVisible());
}

}  // namespace
}  // namespace dv::test
