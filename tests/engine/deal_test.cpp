/*
 * Checks EmbaralhaPedras. The 28 tiles of the 1-based TileSet, 00 to 66, must land in Monte as a
 * permutation, dealt in blocks of seven to Jog, Com1, Com2 and Com3. The same seed gives the same
 * deal, and a golden deal pins seed 1. JaSorteada searches only the positions before the one it is
 * given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Fixture.h"
#include "game/Deal.h"

using namespace dv;

TEST(Deal, IsAPermutationOfTheSetDealtByPosition) {
    test::Table t(7);
    EmbaralhaPedras(t.f);
    const GameState& g = t.f.g;
    std::multiset<std::string> dealt;
    for (Seat s : kSeats) {
        for (int k = 1; k <= 7; ++k)
            dealt.insert(t.f.g.mao(s)[k]);
    }
    std::multiset<std::string> set(g.TileSet.begin() + 1, g.TileSet.end());
    EXPECT_EQ(dealt, set);
    EXPECT_EQ(g.TileSet[1], "00");
    EXPECT_EQ(g.TileSet[28], "66");
    EXPECT_EQ(g.Monte[1], g.MaoJog[1]);
    EXPECT_EQ(g.Monte[8], g.MaoCom1[1]);
    EXPECT_EQ(g.Monte[15], g.MaoCom2[1]);
    EXPECT_EQ(g.Monte[28], g.MaoCom3[7]);
}

TEST(Deal, YieldsOncePerDrawAndIsFixedBySeed) {
    test::Table a(42), b(42);
    EmbaralhaPedras(a.f);
    EmbaralhaPedras(b.f);
    EXPECT_EQ(a.f.g.Monte, b.f.g.Monte);
    // Rejection draws: at least one yield per position, more for repeats.
    EXPECT_GE(a.plat.yields, 28);
}

TEST(Deal, GoldenDealForSeedOne) {
    test::Table t(1);
    EmbaralhaPedras(t.f);
    std::string monte;
    for (int i = 1; i <= 28; ++i)
        monte += t.f.g.Monte[i] + " ";
    // Pins the generator and the draw: a change here changes every recorded game.
    EXPECT_EQ(
        monte,
        "24 35 66 16 36 46 23 11 44 15 25 04 33 34 01 02 22 03 12 06 45 13 55 56 00 26 14 05 ");
}

TEST(Deal, JaSorteadaLooksOnlyBeforeThePosition) {
    test::Table t;
    EmbaralhaPedras(t.f);
    const GameState& g = t.f.g;
    // r is the TileSet index of the tile drawn at position 5: checking up to 5 must not find it,
    // up to 6 must.
    int r = static_cast<int>(std::find(g.TileSet.begin() + 1, g.TileSet.end(), g.Monte[5]) -
                             g.TileSet.begin());
    EXPECT_FALSE(JaSorteada(t.f, 5, r));
    EXPECT_TRUE(JaSorteada(t.f, 6, r));
}
