#include <gtest/gtest.h>

#include <vector>

#include "platform/Control.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Random.h"
#include "platform/Surface.h"

using namespace dv;

TEST(Control, AnImageGivesTheControlItsSize) {
    Control c;
    c.setPicture(faceE(25));
    EXPECT_EQ(c.Width, 420);
    EXPECT_EQ(c.Height, 840);
    c.setPicture(faceD(52));
    EXPECT_EQ(c.Width, 840);
    EXPECT_EQ(c.Height, 420);
}

TEST(Surface, ZOrderAndHitTesting) {
    Surface s;
    Control a, b, hidden;
    a.place(0, 0, 100, 100);
    b.place(50, 50, 100, 100);
    hidden.place(0, 0, 200, 200);
    hidden.Visible = false;
    s.add(a);
    s.add(b);
    s.add(hidden);
    EXPECT_EQ(s.hitTest(60, 60), &b);
    s.toFront(a);
    EXPECT_EQ(s.hitTest(60, 60), &a);
    s.toBack(a);
    EXPECT_EQ(s.depth(a), 0);
    EXPECT_EQ(s.hitTest(10, 10), &a);
    EXPECT_EQ(s.hitTest(170, 170), nullptr);
}

TEST(HeadlessPlatform, TimersAndInputRunInVirtualTime) {
    HeadlessPlatform p;
    std::vector<double> ticks, inputs;
    Timer t(p, 100, [&] { ticks.push_back(p.now()); });
    t.setEnabled(true);
    p.schedule(250, [&] { inputs.push_back(p.now()); });
    p.Sleep(90);
    p.DoEvents();
    EXPECT_TRUE(ticks.empty());
    p.Sleep(20);
    p.DoEvents();
    EXPECT_EQ(ticks, std::vector<double>{110});
    p.runUntil(300);
    EXPECT_EQ(inputs, std::vector<double>{250});
    EXPECT_EQ(ticks, (std::vector<double>{110, 210}));
}

TEST(HeadlessPlatform, SleepDoesNotDeliverInput) {
    HeadlessPlatform p;
    bool delivered = false;
    p.schedule(10, [&] { delivered = true; });
    p.Sleep(50);
    EXPECT_FALSE(delivered);
    p.DoEvents();
    EXPECT_TRUE(delivered);
}

TEST(HeadlessPlatform, ClosingUnwindsTheNextYield) {
    HeadlessPlatform p;
    p.schedule(5, [&] { p.requestClose(); });
    p.Sleep(10);
    EXPECT_THROW(p.DoEvents(), ProgramClosing);
    EXPECT_THROW(p.Sleep(1), ProgramClosing);
}

TEST(Random, FixedSeedRepeatsAndStaysInRange) {
    Random a = Random::fixed(3), b = Random::fixed(3);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        a.reseedFromTimeOfDay();  // ignored with a fixed seed
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}
