// Nothing ticks while the game waits for the player: in every waiting state a
// timer is armed only where something on the table is about to change.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Fixture.h"
#include "StandIn.h"
#include "board/Markers.h"
#include "game/NewHand.h"
#include "game/Shell.h"

using namespace dv;

namespace {

// What the game waits for; "" while it waits for nothing the stand-in knows.
std::string waitingFor(const Frmmain& f) {
    if (f.FrmFim.Visible)
        return "end-of-match question";
    if (f.FrmBox1.Visible)
        return "message box";
    if (f.opcoes.Visible)
        return "options panel";
    if (f.g.Vez == "Jog" && f.PicPassa.Visible)
        return "human's pass";
    if (f.g.Vez == "Jog" && f.g.MaosServidas == 4)
        return "human's move";
    return "human's take";
}

// The one timer allowed: Timer4, while "Jogada invalida" waits to be cleared.
void expectNothingArmed(const test::Table& t, const std::string& state) {
    for (const Timer* armed : t.plat.armedTimers()) {
        EXPECT_TRUE(armed == &t.f.Timer4 && !t.f.LblMessM.Caption.empty())
            << state << " at " << t.plat.now() << " ms";
    }
}

}  // namespace

TEST(IdleTimers, NoneArmedWhileTheGameWaits) {
    test::Table t(3);
    t.f.opcoes.Loaded = true;
    PicOpt_Click(t.f);
    t.plat.runUntil(1000);
    EXPECT_EQ(waitingFor(t.f), "options panel");
    expectNothingArmed(t, "options panel");
    t.f.opcoes.Visible = false;
    for (Control& c : t.f.PedrasEm)
        c.MousePointer = Cursor::Hand;  // as the start-up gives them

    sim::StandIn human(t.f, t.plat, 3);
    std::set<std::string> seen;
    PicNovoJogo_Click(t.f);
    for (int step = 0; step < 2000 && !seen.count("end-of-match question"); ++step) {
        // Well past the 100 ms that the drop markers may still be following an end.
        t.plat.runUntil(t.plat.now() + 1000);
        const std::string state = waitingFor(t.f);
        seen.insert(state);
        expectNothingArmed(t, state);
        ASSERT_TRUE(human.planNext()) << state;
        t.plat.runUntil(human.lastInputAt());
    }
    for (const char* s : {"end-of-match question", "message box", "human's move", "human's take"})
        EXPECT_TRUE(seen.count(s)) << s;
}

TEST(IdleTimers, AMovedEndWakesTheMarkersOnceThenTheyRest) {
    test::Table t;
    t.plat.runUntil(1000);
    ASSERT_TRUE(t.plat.armedTimers().empty());

    MarcaDireita(t.f, 4290, 6000, 420, 840);
    EXPECT_EQ(t.plat.armedTimers(), std::vector<Timer*>{&t.f.Timer1});
    t.plat.runUntil(t.plat.now() + 100);
    EXPECT_EQ(t.f.Ld.Left, 6000 + 840 + 100);
    EXPECT_EQ(t.f.Ld.Top, 4290);
    EXPECT_TRUE(t.plat.armedTimers().empty());
}
