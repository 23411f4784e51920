// How far random lines reach: never over a tile still in a hand, and over the
// hand rows, the pass signs and the table's edge only as often as known.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board_helpers.h"

using namespace dv;
using test::Laid;
using test::Rect;

namespace {

// How many lines lay at least one tile off the table picture, over a seat's
// row of resting places (Jog, Com1, Com2, Com3) or over a sign (PicPassou1..3,
// the pass button).
struct Reach {
    int tiles = 0;
    int offTable = 0;
    int overRow[4] = {};
    int overSign[4] = {};
};

// Tiles laid over a tile still in some seat's hand at that moment.
struct Measured {
    Reach reach;
    int overLiveHand = 0;
};

bool offTable(const Rect& r) {
    return r.L < 0 || r.R() > kMesaLargura || r.T < 0 || r.B() > kMesaAltura;
}

template <class Pred>
bool any(const std::vector<Laid>& laid, Pred p) {
    return std::any_of(laid.begin(), laid.end(), [&](const Laid& t) { return p(t.at); });
}

// One table deals hand after hand; each line picks its tiles by its own seed.
void measure(Measured& m, test::Table& t, int seed, bool pastGoingOut) {
    Frmmain& f = t.f;
    Random pick = Random::fixed(seed * 7919ULL);
    const auto seeLive = [&](const Laid& l) {
        for (Seat s : kSeats) {
            for (int i = 1; i <= 7; ++i) {
                if (f.naMao(s, i) && test::overlaps(l.at, test::rectOf(f.row(s)[i])))
                    ++m.overLiveHand;
            }
        }
    };
    const std::vector<Laid> laid = test::playRandomLine(f, pick, pastGoingOut, seeLive);
    const std::vector<Rect> signs = {test::rectOf(f.PicPassou1), test::rectOf(f.PicPassou2),
                                     test::rectOf(f.PicPassou3), test::rectOf(f.PicPassa)};
    Reach& r = m.reach;
    r.tiles += static_cast<int>(laid.size());
    r.offTable += any(laid, offTable);
    for (Seat s : kSeats) {
        r.overRow[seatIndex(s)] += any(laid, [&](const Rect& at) {
            for (int i = 1; i <= 7; ++i) {
                if (test::overlaps(at, test::restingPlace(s, i)))
                    return true;
            }
            return false;
        });
    }
    for (std::size_t k = 0; k < signs.size(); ++k)
        r.overSign[k] += any(laid, [&](const Rect& at) { return test::overlaps(at, signs[k]); });
}

// A figure may drift by a tenth and two lines, so that a change of deal keeps
// passing while a layout that reaches much further, or a driver that stops
// laying tiles, fails.
void expectNear(const char* what, int got, int known) {
    EXPECT_NEAR(got, known, known / 10 + 2) << what;
}

void expectReach(const Reach& got, const Reach& known) {
    expectNear("tiles laid", got.tiles, known.tiles);
    expectNear("off the table", got.offTable, known.offTable);
    const char* rows[4] = {"over Jog's row", "over Com1's row", "over Com2's row",
                           "over Com3's row"};
    const char* signs[4] = {"over PicPassou1", "over PicPassou2", "over PicPassou3",
                            "over PicPassa"};
    for (int k = 0; k < 4; ++k) {
        expectNear(rows[k], got.overRow[k], known.overRow[k]);
        expectNear(signs[k], got.overSign[k], known.overSign[k]);
    }
}

}  // namespace

TEST(LineReach, RandomLinesOverManySeeds) {
    constexpr int kSeeds = 2000;
    test::Table a(1), b(2);
    for (test::Table* t : {&a, &b}) {
        t->f.g.Velocidade = 2;
        t->plat.recordSounds = false;
    }
    Measured hands, lines;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        measure(hands, a, seed, false);
        measure(lines, b, seed, true);
    }
    EXPECT_EQ(hands.overLiveHand, 0);
    EXPECT_EQ(lines.overLiveHand, 0);
    {
        SCOPED_TRACE("hands: until a seat goes out or the line blocks");
        expectReach(
            hands.reach,
            {.tiles = 44712, .offTable = 1, .overRow = {0, 2, 0, 2}, .overSign = {3, 158, 2, 0}});
    }
    {
        SCOPED_TRACE("lines: seats play on after going out");
        expectReach(lines.reach, {.tiles = 48175,
                                  .offTable = 2,
                                  .overRow = {0, 8, 0, 11},
                                  .overSign = {16, 203, 12, 0}});
    }
}
