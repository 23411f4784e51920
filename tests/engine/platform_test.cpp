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

// A timer that rests after each tick, and when it ticked.
struct RestingTimer {
    explicit RestingTimer(HeadlessPlatform& p)
        : t(p, 100, [this, &p] {
              ticks.push_back(p.now());
              t.rest();
          }) {
        t.setEnabled(true);
    }
    std::vector<double> ticks;
    Timer t;
};

// A timer that rests after each tick: off while the idle loop waits, back on
// the beat it had at the next input; inside a running chain it keeps ticking.
TEST(HeadlessPlatform, ARestingTimerKeepsItsBeatUntilTheNextInput) {
    HeadlessPlatform p;
    RestingTimer r(p);
    p.runUntil(1000);
    EXPECT_EQ(r.ticks, std::vector<double>{100});
    EXPECT_TRUE(p.armedTimers().empty());

    // The input at 1050 wakes it, due at 1100 as if it had ticked all along;
    // that tick falls inside the input's yields, so it goes on to 1200.
    p.schedule(1050, [&] {
        for (int i = 0; i < 12; ++i) {
            p.Sleep(10);
            p.DoEvents();
        }
    });
    p.runUntil(2000);
    EXPECT_EQ(r.ticks, (std::vector<double>{100, 1100, 1200}));
    EXPECT_TRUE(p.armedTimers().empty());
}

// Rested inside a running chain, a timer keeps its beat without ticking: a
// quiet stretch runs past its due times, and a wake brings it back on that
// beat. The idle loop then lets it rest as before.
TEST(HeadlessPlatform, ATimerRestedInAChainKeepsItsBeatWithoutTicking) {
    HeadlessPlatform p;
    RestingTimer r(p);
    long quiet = 0;
    p.schedule(50, [&] {
        for (int i = 0; i < 6; ++i) {
            p.Sleep(10);
            p.DoEvents();
        }
        quiet = p.passQuietRounds(5, 40);
        EXPECT_EQ(p.now(), 310);
        r.t.wake();
        for (int i = 0; i < 10; ++i) {
            p.Sleep(10);
            p.DoEvents();
        }
    });
    p.runUntil(1000);
    EXPECT_EQ(quiet, 40);
    // 100 in the chain; 200 and 300 passed asleep; 400 on the kept beat
    // after the wake (not 410); 500 in the idle loop, where it rests.
    EXPECT_EQ(r.ticks, (std::vector<double>{100, 400, 500}));
    EXPECT_TRUE(p.armedTimers().empty());
}

TEST(HeadlessPlatform, ArmedTimersComeInDueOrder) {
    HeadlessPlatform p;
    std::vector<int> order;
    Timer slow(p, 300, [&] { order.push_back(300); });
    Timer fast(p, 100, [&] { order.push_back(100); });
    slow.setEnabled(true);
    fast.setEnabled(true);
    ASSERT_EQ(p.armedTimers().size(), 2u);
    EXPECT_EQ(p.armedTimers().front(), &fast);
    p.runUntil(300);
    // Both due at 300: the one armed first fires first.
    EXPECT_EQ(order, (std::vector<int>{100, 100, 300, 100}));
    fast.setEnabled(false);
    EXPECT_EQ(p.armedTimers(), std::vector<Timer*>{&slow});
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
