// Whole lines laid from real deals: each arm stays joined pip to pip, no tile
// lies over another, and a long line winds round both corners of both arms.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_helpers.h"

using namespace dv;
using test::Laid;
using test::Rect;

namespace {

struct Half {
    Rect at;
    int pips;
};

// A face shows digit a on its upper (standing) or left (lying) half.
std::vector<Half> halves(const Laid& t) {
    const int a = t.face.index / 10, b = t.face.index % 10;
    const Rect& r = t.at;
    if (t.face.kind == ImageKind::FaceE)
        return {{{r.L, r.T, r.W, r.H / 2}, a}, {{r.L, r.T + r.H / 2, r.W, r.H / 2}, b}};
    return {{{r.L, r.T, r.W / 2, r.H}, a}, {{r.L + r.W / 2, r.T, r.W / 2, r.H}, b}};
}

// The two tiles share an edge, and wherever their halves meet the pips agree.
void expectJoined(const Laid& before, const Laid& next) {
    ASSERT_TRUE(test::touches(before.at, next.at)) << before.at << " then " << next.at;
    int meetings = 0;
    for (const Half& p : halves(before)) {
        for (const Half& q : halves(next)) {
            if (test::touches(p.at, q.at)) {
                ++meetings;
                EXPECT_EQ(p.pips, q.pips) << before.at << " then " << next.step << " " << next.at;
            }
        }
    }
    EXPECT_GT(meetings, 0);
}

// The tiles of one arm in the order laid, starting from the first tile.
std::vector<Laid> arm(const std::vector<Laid>& laid, const std::string& lado) {
    std::vector<Laid> out{laid.front()};
    for (std::size_t i = 1; i < laid.size(); ++i) {
        if (laid[i].lado == lado)
            out.push_back(laid[i]);
    }
    return out;
}

std::vector<Laid> playSeed(int seed) {
    test::Table t(seed);
    t.f.g.Velocidade = 2;
    Random pick = Random::fixed(seed * 7919ULL);
    return test::playRandomLine(t.f, pick, true);
}

}  // namespace

TEST(LineFromADeal, ArmsStayJoinedAndNoTileCoversAnother) {
    std::set<std::string> steps;
    for (int seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<Laid> laid = playSeed(seed);
        ASSERT_FALSE(laid.empty());
        for (std::size_t i = 0; i < laid.size(); ++i) {
            EXPECT_NE(laid[i].step, "");
            steps.insert(laid[i].step);
            for (std::size_t j = i + 1; j < laid.size(); ++j)
                EXPECT_FALSE(test::overlaps(laid[i].at, laid[j].at)) << i << " and " << j;
        }
        for (const char* lado : {"Direito", "Esquerdo"}) {
            const std::vector<Laid> a = arm(laid, lado);
            for (std::size_t i = 1; i < a.size(); ++i)
                expectJoined(a[i - 1], a[i]);
        }
    }
    EXPECT_EQ(steps.size(), 10u);
}

TEST(LineFromADeal, LongLineTurnsBothCornersOnBothArms) {
    // Seed 1 lays 26 tiles.
    const std::vector<Laid> laid = playSeed(1);
    ASSERT_EQ(laid.size(), 26u);
    struct Expect {
        const char* lado;
        std::vector<std::string> order;  // each step's first appearance on the arm
    } arms[] = {
        {"Direito", {"PoeLeste", "DobraSul", "PoeSul", "DobraOeste", "PoeLesteB"}},
        {"Esquerdo", {"PoeOeste", "DobraNorte", "PoeNorte", "DobraLeste", "PoeOesteT"}},
    };
    for (const Expect& e : arms) {
        SCOPED_TRACE(e.lado);
        std::vector<std::string> order;
        const std::vector<Laid> a = arm(laid, e.lado);
        for (std::size_t i = 1; i < a.size(); ++i) {
            if (order.empty() || order.back() != a[i].step)
                order.push_back(a[i].step);
        }
        // One step per run, and each corner exactly once.
        EXPECT_EQ(order, e.order);
    }
}
