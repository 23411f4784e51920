// Random input anywhere, at random virtual times, while the stand-in plays
// whole hands: the hand must stay whole, no deal or play may start inside
// another chain, and every hand must end with its message box.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Fixture.h"
#include "StandIn.h"
#include "Stats.h"
#include "game/HandStart.h"
#include "game/MessageBoxes.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Shell.h"
#include "players/Computer.h"
#include "players/Human.h"

using namespace dv;

namespace {

// Only a control that is both shown and enabled can take a click.
bool live(const Control& c) {
    return c.Visible && c.Enabled;
}

// Watches the events for the two nestings that must never happen and for
// hands that end without their message box.
class Watch : public sim::Stats {
  public:
    Watch(Frmmain& f, HeadlessPlatform& p) : Stats(f, nullptr, true), f_(f), p_(p) {}

    void deal() override {
        // An input depth above 1, or Ocupado above 1, means this deal began inside another running
        // chain.
        if (p_.inputDepth() > 1 || f_.Ocupado > 1)
            fail("a deal started inside another chain");
        // A deal over an open hand is allowed only when the running input asks for a new match or
        // the last new-game click reported a start.
        if (handOpen_ && !newGameInput && !newGameStarted_)
            fail("a hand was dealt over without its message box");
        handOpen_ = true;
        newGameStarted_ = false;
        Stats::deal();
    }
    void move(const MoveEvent& m) override {
        if (m.seat == Seat::Jog && p_.inputDepth() > 1)
            fail("a play ran inside another chain");
        Stats::move(m);
    }
    void pass(Seat s) override {
        // A pass is a fault while PedrasJog is empty.
        if (f_.g.PedrasJog.empty())
            fail("pass on empty " + std::string(seatId(s)));
        Stats::pass(s);
    }
    // The stand-in's own clicks on the new-game button may end a hand too.
    void newGame(bool started) override {
        newGameStarted_ = started;
        Stats::newGame(started);
    }
    void handEnd(const std::string& m) override {
        // The message box at a hand's end closes the hand, so the next deal is not a deal over.
        handOpen_ = false;
        Stats::handEnd(m);
    }
    void redeal(Seat s, const std::string& m) override {
        // A redeal also closes the hand.
        handOpen_ = false;
        Stats::redeal(s, m);
    }

    bool newGameInput = false;  // the input now running asks for a new match
    std::vector<std::string> problems;

  private:
    void fail(const std::string& what) { problems.push_back(what); }

    Frmmain& f_;
    HeadlessPlatform& p_;
    bool handOpen_ = false;
    bool newGameStarted_ = false;
};

class Monkey {
  public:
    // The input stream is seeded with seed * 7919 + 13, so seed 1 uses 7932.
    Monkey(Frmmain& f, HeadlessPlatform& p, Watch& w, const sim::StandIn& human, std::uint64_t seed)
        : f_(f), p_(p), w_(w), human_(human), rnd_(Random::fixed(seed * 7919 + 13)) {}

    // Schedules random input over the next span of virtual time.
    void scatter(double span, bool mayClose) {
        // Inputs fall 20 to 620 virtual ms apart, from now until now + span.
        for (double t = p_.now(); t < p_.now() + span; t += 20 + rnd_.next() * 600) {
            // When closing is allowed, each input has a 0.2% chance of being a close click
            // instead.
            schedule(t, mayClose && rnd_.next() < 0.002);
        }
    }

  private:
    void schedule(double t, bool close) {
        Frmmain& f = f_;
        if (close) {
            p_.schedule(t, [&f] { Image1_Click(f); });
            return;
        }
        // Kinds 0 and 1 are both drags, so drags are twice as likely as any other kind. x falls in
        // [-1000, 1000), y in [-3000, 1000), and button 1 is chosen 80% of the time.
        const int kind = rnd_.below(11);
        const int i = rnd_.below(7) + 1;
        const int button = rnd_.next() < 0.8 ? 1 : 2;
        const float x = static_cast<float>(rnd_.next() * 2000 - 1000);
        const float y = static_cast<float>(rnd_.next() * 4000 - 3000);
        const int pedra = rnd_.below(28);
        // Only indexes 1 to 3 of kSeats are drawn.
        const Seat com = kSeats[rnd_.below(3) + 1];
        switch (kind) {
            case 0:
            case 1:  // a drag of a hand tile: press, move, release
                mouse(t, [&f, i, button, x, y] {
                    if (!live(f.Jog[i]))
                        return;
                    Jog_MouseDown(f, i, button, 0, 100, 100);
                    // Liveness is checked again before each step, because the previous handler may
                    // have hidden or disabled the tile.
                    if (live(f.Jog[i]))
                        Jog_MouseMove(f, i, button, 0, x, y);
                    if (live(f.Jog[i]))
                        Jog_MouseUp(f, i, button, 0, 100, 100);
                });
                break;
            case 2:
                mouse(t, [&f, com, i] {
                    if (live(f.row(com)[i]))
                        Com_MouseDown(f, com, i, 1, 0, 0, 0);
                });
                break;
            case 3:
                mouse(t, [&f, pedra] {
                    if (live(f.PedrasEm[pedra]))
                        PedrasEm_Click(f, pedra);
                });
                break;
            case 4:
                mouse(t, [&f] {
                    if (live(f.PicPassa))
                        PicPassa_Click(f);
                });
                break;
            case 5:
                mouse(
                    t,
                    [&f] {
                        if (live(f.PicNovoJogo))
                            PicNovoJogo_Click(f);
                    },
                    true);
                break;
            case 6:
                mouse(t, [&f] {
                    if (live(f.PicOpt))
                        PicOpt_Click(f);
                });
                break;
            case 7:
                mouse(
                    t,
                    [&f] {
                        if (f.opcoes.Visible)
                            CmdOk_Click(f);
                    },
                    true);
                break;
            case 8:
                mouse(t, [&f] {
                    if (f.opcoes.Visible)
                        CmdCancelar_Click(f);
                });
                break;
            case 9:
                mouse(t, [&f] {
                    if (f.FrmBox1.Visible)
                        PicOK_Click(f);
                });
                break;
            default:
                mouse(
                    t,
                    [&f, button] {
                        if (!f.FrmFim.Visible)
                            return;
                        // Button 1 answers yes, and button 2 answers no.
                        button == 1 ? CmdSim_Click(f) : CmdNao_Click(f);
                    },
                    true);
                break;
        }
    }

    // A click of the one mouse: nothing is clicked while the stand-in drags.
    // newGame marks the inputs that may deal a new match over a running hand.
    void mouse(double t, std::function<void()> input, bool newGame = false) {
        Watch* w = &w_;
        const sim::StandIn* human = &human_;
        p_.schedule(t, [w, human, input, newGame] {
            if (human->holding())
                return;
            // Saving and restoring the flag lets a nested input inherit the outer input's new-game
            // mark and hand it back afterwards.
            const bool outer = w->newGameInput;
            w->newGameInput = newGame || outer;
            input();
            w->newGameInput = outer;
        });
    }

    Frmmain& f_;
    HeadlessPlatform& p_;
    Watch& w_;
    const sim::StandIn& human_;
    Random rnd_;
};

struct Outcome {
    long hands = 0;
    bool closed = false;
    std::string failure;
    std::vector<std::string> problems;
};

// Runs one seed until the requested number of hands ends, the program closes, or play stalls, and
// returns what the Watch recorded along the way.
Outcome monkeyRun(std::uint64_t seed, long hands) {
    test::Table t(seed);
    Frmmain& f = t.f;
    t.plat.recordSounds = false;
    Watch watch(f, t.plat);
    f.events = &watch;
    sim::StandIn human(f, t.plat, seed);
    Monkey monkey(f, t.plat, watch, human, seed);
    Outcome out;
    try {
        CarregaFrmmain(f);
        CmdOk_Click(f);  // the first OK starts the match
        int idle = 0;
        while (watch.hands < hands) {
            const long before = watch.moves + watch.hands;
            if (t.plat.now() >= human.lastInputAt() && !human.planNext()) {
                t.plat.runUntil(t.plat.now() + 1000);
            }
            monkey.scatter(human.lastInputAt() - t.plat.now() + 50, seed % 3 == 0);
            t.plat.runUntil(human.lastInputAt());
            // Idle counts the rounds that added no move and no hand end; more than 300 in a row is
            // reported as stuck.
            idle = watch.moves + watch.hands == before ? idle + 1 : 0;
            if (t.plat.closing())
                throw ProgramClosing{};
            if (idle > 300)
                throw sim::CheckFailed("stuck with Vez " + f.g.Vez);
        }
    } catch (const ProgramClosing&) {
        out.closed = true;
    } catch (const sim::CheckFailed& e) {
        out.failure = e.what();
    }
    out.hands = watch.hands;
    out.problems = watch.problems;
    return out;
}

}  // namespace

// Twenty-four seeds of 25 hands each; every seed must finish cleanly or close, and together they
// must play more than 300 hands.
TEST(Monkey, RandomInputNeverBreaksAHand) {
    long total = 0;
    int closed = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Outcome o = monkeyRun(seed, 25);
        EXPECT_EQ(o.failure, "") << "seed " << seed;
        EXPECT_TRUE(o.problems.empty()) << "seed " << seed << ": " << o.problems.front();
        EXPECT_TRUE(o.closed || o.hands == 25) << "seed " << seed;
        total += o.hands;
        closed += o.closed;
    }
    EXPECT_GT(total, 300);
    RecordProperty("hands", static_cast<int>(total));
    RecordProperty("closed", closed);
}
