// The slide's steps on the virtual clock and the return of a tile to the hand.
#include <gtest/gtest.h>

#include "board/Slide.h"
#include "board_helpers.h"

using namespace dv;

TEST(Desliza, TakesVelocidadeStepsOfFiveMsAndOneYieldEach) {
    // From the human's slot 1 towards the first tile's place: the step to the
    // right rounds away from zero, the step upwards towards it.
    struct Case {
        int N;
        double left, top;
    } cases[] = {
        {2, 5580, 4291},   // -720 and 1652.5 -> 1652
        {15, 5580, 4295},  // -96 and 220.33 -> 220
        {39, 5583, 4319},  // -36.9 -> -37 and 84.7 -> 84
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        test::Table t;
        Frmmain& f = t.f;
        f.g.Velocidade = static_cast<std::int16_t>(c.N);
        Control& tile = test::restInHand(f, Seat::Jog, 1, "34");
        std::vector<double> lefts;
        for (int k = 1; k <= c.N; ++k)
            t.plat.after(5 * k, [&] { lefts.push_back(tile.Left); });

        Desliza(f, tile, 5580, 4290);

        EXPECT_EQ(t.plat.yields, c.N);
        EXPECT_EQ(t.plat.now(), 5 * c.N);
        EXPECT_EQ(tile.Left, c.left);
        EXPECT_EQ(tile.Top, c.top);
        // One step before each yield, none after the last.
        ASSERT_EQ(lefts.size(), static_cast<std::size_t>(c.N));
        const double dx = (c.left - 4140) / c.N;
        for (int k = 1; k <= c.N; ++k)
            EXPECT_EQ(lefts[k - 1], 4140 + k * dx);
        EXPECT_EQ(f.PicCenter.depth(tile), static_cast<int>(f.PicCenter.zOrder().size()) - 1);
    }
}

TEST(Slide, EachRoundingStopsAtItsOwnPlace) {
    // A distance of -1000.5 and 1000.5 twips (Left, Top) from (5000.5, 3000.5).
    struct Case {
        double steps;
        StepRounding r;
        int moves;
        double left, top;
    } cases[] = {
        {15, StepRounding::WholeStep, 15, 6005.5, 2010.5},        // -67 and 66 a step
        {15, StepRounding::WholeDistance, 15, 6001.5, 2000.5},    // -1001/15 and 1000/15
        {7.5, StepRounding::WholeDistance, 7, 5934.77, 2067.17},  // seven of -1001/7.5, 1000/7.5
        {30, StepRounding::WholeStep, 30, 6020.5, 2010.5},        // -34 and 33 a step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        test::Table t;
        Control tile;
        tile.move(5000.5, 3000.5);
        slide(t.plat, tile, 6001, 2000, c.steps, c.r);
        EXPECT_EQ(t.plat.yields, c.moves);
        EXPECT_EQ(t.plat.now(), 5 * c.moves);
        EXPECT_NEAR(tile.Left, c.left, 0.01);
        EXPECT_NEAR(tile.Top, c.top, 0.01);
    }
}

TEST(Slide, AlongOneAxisLeavesTheOtherAlone) {
    test::Table t;
    Control tile;
    tile.move(100.5, 200.5);
    slideAlong(t.plat, tile, &Control::Top, 300, 10, StepRounding::WholeDistance);
    EXPECT_EQ(tile.Left, 100.5);
    EXPECT_EQ(tile.Top, 300.5);  // floor(-99.5) / 10, ten times
}

namespace {

// The human's slot 3 dropped on the table, away from its home.
struct Dropped : test::Table {
    Dropped() {
        f.opcoes.Loaded = true;
        f.opcoes.ChSomValue = 1;
        for (int i = 1; i <= 7; ++i)
            test::restInHand(f, Seat::Jog, i, "12");
        f.g.OrigemLeft = 5250;
        f.g.OrigemTop = 7595;
        f.Jog[3].move(6000, 4000);
    }
};

}  // namespace

TEST(VoltaPedra, SendsTheTileHomeInFrontOrBehind) {
    for (bool atras : {false, true}) {
        SCOPED_TRACE(atras);
        Dropped t;
        Frmmain& f = t.f;
        VoltaPedra(f, 3, f.Jog, atras);
        EXPECT_EQ(f.Jog[3].Left, 5250);
        EXPECT_EQ(f.Jog[3].Top, 7595);
        EXPECT_EQ(t.plat.yields, f.g.Velocidade);
        const int top = static_cast<int>(f.PicCenter.zOrder().size()) - 1;
        EXPECT_EQ(f.PicCenter.depth(f.Jog[3]), atras ? 0 : top);
        ASSERT_EQ(t.plat.sounds.size(), 1u);
        EXPECT_NE(t.plat.sounds[0].path.find("/pega"), std::string::npos);
    }
}

TEST(VoltaPedra, HumansTilesIgnoreTheMouseUntilTheTileIsHome) {
    // Whatever row flies home, it is the human's tiles that are shut out.
    for (Seat s : {Seat::Jog, Seat::Com1}) {
        SCOPED_TRACE(seatId(s));
        Dropped t;
        Frmmain& f = t.f;
        test::restInHand(f, Seat::Com1, 2, "12");
        std::vector<bool> enabledMidSlide;
        t.plat.after(5, [&] {
            for (int i = 1; i <= 7; ++i)
                enabledMidSlide.push_back(f.Jog[i].Enabled);
        });
        VoltaPedra(f, s == Seat::Jog ? 3 : 2, f.row(s));
        EXPECT_EQ(enabledMidSlide, std::vector<bool>(7, false));
        for (int i = 1; i <= 7; ++i)
            EXPECT_TRUE(f.Jog[i].Enabled) << i;
    }
}
