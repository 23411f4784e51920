// Closing the gap in a seat's hand row after it has played a tile.
#include <gtest/gtest.h>

#include "board_helpers.h"
#include "players/ClosingUp.h"

using namespace dv;
using test::restingPlace;

namespace {

// Seven resting tiles, all "12", fill the seat's row, and Velocidade (15 unless given) sets how
// many steps each slide takes; f and plat come from the test::Table base.
struct Row : test::Table {
    explicit Row(Seat s, int velocidade = 15) : seat(s) {
        f.g.Velocidade = static_cast<std::int16_t>(velocidade);
        for (int i = 1; i <= 7; ++i)
            test::restInHand(f, s, i, "12");
    }
    // Slot i goes onto the line and the row closes up behind it.
    void play(int i) {
        // JuntaPedras reads the played slot from the seat's index, so the index is set before the
        // call, after the tile has left its row for (6000, 4500).
        f.row(seat)[i].move(6000, 4500);
        f.indice(seat) = static_cast<std::int16_t>(i);
        JuntaPedras(f, seat);
    }
    // True when slot i's top-left corner matches resting place `place`; only L and T are compared,
    // never the size.
    bool at(int i, int place) {
        return test::rectOf(f.row(seat)[i]).L == restingPlace(seat, place).L &&
               test::rectOf(f.row(seat)[i]).T == restingPlace(seat, place).T;
    }
    Seat seat;
};

}  // namespace

// Playing slot 1 slides each of slots 2..7 one place: 6 slides × 15 steps = 90 yields, and the
// clock reading 6 × 15 × 5 = 450 means each step takes 5 ms.
TEST(JuntaPedras, SlotOnePlayedMovesTheOthersOneByOneInOrder) {
    for (Seat s : kSeats) {
        SCOPED_TRACE(seatId(s));
        Row h(s);
        h.play(1);
        for (int i = 2; i <= 7; ++i)
            EXPECT_TRUE(h.at(i, i - 1)) << "slot " << i;
        EXPECT_EQ(h.plat.yields, 6 * 15);
        EXPECT_EQ(h.plat.now(), 6 * 15 * 5);
        // Each slide brings its tile to the front: the last six are 2..7.
        const auto& z = h.f.PicCenter.zOrder();
        // z.size() - 8 + i runs from z.size() - 6 to z.size() - 1, so slot 7 must end on top and
        // slot 2 sixth from the top, the order in which they slid.
        for (int i = 2; i <= 7; ++i)
            EXPECT_EQ(z[z.size() - 8 + i], &h.f.row(s)[i]);
    }
}

// Slot 7 has no slot behind it, so no slide runs and not one yield happens.
TEST(JuntaPedras, SlotSevenPlayedMovesNothing) {
    Row h(Seat::Jog);
    h.play(7);
    EXPECT_EQ(h.plat.yields, 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(h.at(i, i));
}

TEST(JuntaPedras, TilesOnTheLineAreSkippedAndTheRestStayPacked) {
    // Plays in this order; where each slot remaining rests afterwards (0 = on the line).
    struct Case {
        std::vector<int> plays;
        // Indexed by slot 1..7 with entry 0 unused; a 0 marks a tile on the line, whose position
        // is not checked.
        int place[8];
        long long slides;
    } cases[] = {
        {{3}, {0, 1, 2, 0, 3, 4, 5, 6}, 4},
        {{3, 5}, {0, 1, 2, 0, 3, 0, 4, 5}, 4 + 2},
        {{3, 5, 1}, {0, 0, 1, 0, 2, 0, 3, 4}, 4 + 2 + 4},
    };
    // Case {3, 5, 1}: after 3, slots 4..7 rest at places 3..6; playing 5 (at place 4) moves 6 and
    // 7 to 4 and 5; playing 1 moves 2, 4, 6 and 7 one place each, skipping 3 and 5 on the line: 4
    // + 2 + 4 slides.
    for (Seat s : kSeats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(seatId(s)) + " plays " + std::to_string(c.plays.size()));
            Row h(s);
            for (int i : c.plays)
                h.play(i);
            for (int i = 1; i <= 7; ++i) {
                if (c.place[i]) {
                    EXPECT_TRUE(h.at(i, c.place[i])) << "slot " << i;
                }
            }
            // Each slide costs Velocidade (15) yields, summed over all plays.
            EXPECT_EQ(h.plat.yields, c.slides * 15);
        }
    }
}

TEST(JuntaPedras, EverySlideTakesVelocidadeSteps) {
    // n = 2 gives a first step of 555 / 2 = 277.5; n = 39 does not divide 555 evenly, so the
    // expected first step stays fractional, about 14.23.
    for (int n : {2, 39}) {
        SCOPED_TRACE(n);
        Row h(Seat::Jog, n);
        std::vector<double> firstSteps;
        // Sampled at 5 ms, the end of the first step; Jog's row closes up by decreasing Left.
        h.plat.after(5, [&] { firstSteps.push_back(h.f.Jog[6].Left); });
        h.play(5);
        // Playing slot 5 leaves only slots 6 and 7 behind it, hence 2n yields of 5 ms each.
        EXPECT_EQ(h.plat.yields, 2 * n);
        EXPECT_EQ(h.plat.now(), 2 * n * 5);
        // The first step of slot 6: a fractional share of one pitch.
        ASSERT_EQ(firstSteps.size(), 1u);
        EXPECT_DOUBLE_EQ(firstSteps[0], restingPlace(Seat::Jog, 6).L - 555.0 / n);
        EXPECT_TRUE(h.at(6, 5));
        EXPECT_TRUE(h.at(7, 6));
    }
}

// The signed distance is floored before dividing by Velocidade: Jog from 4695.7 to 4140 floors
// 555.7 to 555 and steps 277.5; Com1 from 5384.5 to 5940 floors -555.5 to -556 and steps 278
// upward. The last step lands exactly on the target.
TEST(AjuntaPedra, FloorsTheDifferenceBeforeDividing) {
    struct Case {
        Seat seat;
        double from;
        int to;
        double afterOneStep;
    } cases[] = {
        {Seat::Jog, 4695.7, 4140, 4695.7 - 277.5},  // floor(555.7) / 2
        {Seat::Com1, 5384.5, 5940, 5384.5 + 278},   // floor(-555.5) / 2
        {Seat::Com2, 6884.5, 7440, 6884.5 + 278},
        {Seat::Com3, 3195.7, 2640, 3195.7 - 277.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seatId(c.seat));
        Row h(c.seat, 2);
        Control& tile = h.f.row(c.seat)[2];
        // Jog and Com2 rows slide along Left, Com1 and Com3 along Top.
        const bool alongLeft = c.seat == Seat::Jog || c.seat == Seat::Com2;
        double& axis = alongLeft ? tile.Left : tile.Top;
        axis = c.from;
        double seen = 0;
        h.plat.after(5, [&] { seen = axis; });
        AjuntaPedra(h.f, c.seat, tile, c.to);
        EXPECT_DOUBLE_EQ(seen, c.afterOneStep);
        EXPECT_EQ(axis, c.to);
    }
}

TEST(JuntaPedras, OnlyTheHumansRowIsShutOutWhileItSlides) {
    struct Case {
        Seat seat;
        bool jogEnabledMidSlide;
    } cases[] = {{Seat::Jog, false}, {Seat::Com1, true}, {Seat::Com2, true}, {Seat::Com3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(seatId(c.seat));
        Row h(c.seat);
        // For a computer seat the human's row is filled too, so its Enabled flags are read from
        // resting tiles.
        if (c.seat != Seat::Jog) {
            for (int i = 1; i <= 7; ++i)
                test::restInHand(h.f, Seat::Jog, i, "12");
        }
        std::vector<bool> mid;
        // At 5 ms the slide is under way: Jog's seven tiles are expected disabled only while Jog's
        // own row slides, and enabled again once it ends.
        h.plat.after(5, [&] {
            for (int i = 1; i <= 7; ++i)
                mid.push_back(h.f.Jog[i].Enabled);
        });
        h.play(6);
        EXPECT_EQ(mid, std::vector<bool>(7, c.jogEnabledMidSlide));
        for (int i = 1; i <= 7; ++i)
            EXPECT_TRUE(h.f.Jog[i].Enabled);
    }
}
