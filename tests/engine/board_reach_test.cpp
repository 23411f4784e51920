// How far random lines reach: off the table picture, over the hand rows and
// over the pass signs. Prints its figures; asserts none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board_helpers.h"

using namespace dv;
using test::Laid;
using test::Rect;

namespace {

struct Reach {
    int lines = 0, tiles = 0, longest = 0;
    int offTable = 0;
    int overRow[4] = {};                // a seat's row of seven resting places
    int overLiveHand = 0;               // a tile still in some seat's hand at that moment
    int overSign[4] = {};               // PicPassou1..3, the pass button
    Rect extent{1e9, 1e9, -2e9, -2e9};  // L, T, then R and B kept in W and H
};

bool offTable(const Rect& r) {
    return r.L < 0 || r.R() > kMesaLargura || r.T < 0 || r.B() > kMesaAltura;
}

template <class Pred>
bool any(const std::vector<Laid>& laid, Pred p) {
    return std::any_of(laid.begin(), laid.end(), [&](const Laid& t) { return p(t.at); });
}

// One table deals hand after hand; each line picks its tiles by its own seed.
void measure(Reach& m, test::Table& t, int seed, bool pastGoingOut) {
    Frmmain& f = t.f;
    Random pick = Random::fixed(seed * 7919ULL);
    bool overLive = false;
    const auto seeLive = [&](const Laid& l) {
        for (Seat s : kSeats) {
            for (int i = 1; i <= 7; ++i) {
                if (f.naMao(s, i) && test::overlaps(l.at, test::rectOf(f.row(s)[i])))
                    overLive = true;
            }
        }
    };
    const std::vector<Laid> laid = test::playRandomLine(f, pick, pastGoingOut, seeLive);
    const std::vector<Rect> signs = {test::rectOf(f.PicPassou1), test::rectOf(f.PicPassou2),
                                     test::rectOf(f.PicPassou3), test::rectOf(f.PicPassa)};
    ++m.lines;
    m.tiles += static_cast<int>(laid.size());
    m.longest = std::max(m.longest, static_cast<int>(laid.size()));
    m.offTable += any(laid, offTable);
    for (Seat s : kSeats) {
        m.overRow[seatIndex(s)] += any(laid, [&](const Rect& r) {
            for (int i = 1; i <= 7; ++i) {
                if (test::overlaps(r, test::restingPlace(s, i)))
                    return true;
            }
            return false;
        });
    }
    m.overLiveHand += overLive;
    for (std::size_t k = 0; k < signs.size(); ++k)
        m.overSign[k] += any(laid, [&](const Rect& r) { return test::overlaps(r, signs[k]); });
    for (const Laid& l : laid) {
        m.extent.L = std::min(m.extent.L, l.at.L);
        m.extent.T = std::min(m.extent.T, l.at.T);
        m.extent.W = std::max(m.extent.W, l.at.R());
        m.extent.H = std::max(m.extent.H, l.at.B());
    }
}

void report(const char* what, const std::string& key, const Reach& m) {
    const auto pct = [&](int n) { return 100.0 * n / m.lines; };
    std::printf("%s: %d lines, %.1f tiles on average, longest %d\n", what, m.lines,
                double(m.tiles) / m.lines, m.longest);
    std::printf("  off the table picture: %d (%.2f%%)\n", m.offTable, pct(m.offTable));
    const char* rows[4] = {"Jog", "Com1", "Com2", "Com3"};
    for (int k = 0; k < 4; ++k)
        std::printf("  over %s's row at rest: %d (%.2f%%)\n", rows[k], m.overRow[k],
                    pct(m.overRow[k]));
    std::printf("  over a tile still in a hand: %d (%.2f%%)\n", m.overLiveHand,
                pct(m.overLiveHand));
    const char* signs[4] = {"PicPassou1", "PicPassou2", "PicPassou3", "PicPassa"};
    for (int k = 0; k < 4; ++k)
        std::printf("  over %s: %d (%.2f%%)\n", signs[k], m.overSign[k], pct(m.overSign[k]));
    std::printf("  extent: x %.0f..%.0f, y %.0f..%.0f\n", m.extent.L, m.extent.W, m.extent.T,
                m.extent.H);
    ::testing::Test::RecordProperty(key + "_offTable", m.offTable);
    ::testing::Test::RecordProperty(key + "_overLiveHand", m.overLiveHand);
    ::testing::Test::RecordProperty(key + "_overPicPassou2", m.overSign[1]);
}

}  // namespace

TEST(LineReach, RandomLinesOverManySeeds) {
    constexpr int kSeeds = 2000;
    test::Table a(1), b(2);
    for (test::Table* t : {&a, &b}) {
        t->f.g.Velocidade = 2;
        t->plat.recordSounds = false;
    }
    Reach hands, longest;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        measure(hands, a, seed, false);
        measure(longest, b, seed, true);
    }
    report("hands (until a seat goes out or the line blocks)", "hands", hands);
    report("lines (seats play on after going out)", "lines", longest);
}
