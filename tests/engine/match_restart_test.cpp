// Play can always start again: a new match after the end-of-match question
// whatever its answer and whoever moved last, one start per hand whatever
// clicks land in the taking, and the options dialog at any moment of a deal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Seating.h"
#include "eventlog/EventLog.h"
#include "game/MessageBoxes.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Shell.h"
#include "options/Opcoes.h"
#include "players/Computer.h"
#include "players/Human.h"

using namespace dv;

namespace {

// A click as the window delivers it: only to a control shown and enabled.
void click(Frmmain& f, const Control& c, void (*handler)(Frmmain&)) {
    if (c.Visible && c.Enabled)
        handler(f);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

struct Logged : test::Table {
    Logged() {
        test::nameSeats(f);
        f.g.Velocidade = 2;
        f.opcoes.Loaded = true;
        for (Control& t : f.PedrasEm)
            t.MousePointer = Cursor::Hand;
        f.events = &log;
    }
    // The seat goes out with 66 and reaches 5 points; OK ends the match.
    void lastMoveBy(Seat s) {
        test::seatHands(f, test::handsWith(s, {"01", "12", "23", "34", "45", "56", "66"}));
        test::layLine(f, "01 12 23 34 45 56");
        f.g.pontos(s) = 3;
        f.g.Vez = std::string(seatId(s));
        if (s == Seat::Jog) {
            f.g.Lado = "Direito";
            JogMover(f, 7);
        } else {
            f.PicNovoJogo.Enabled = false;  // as the human's hand-over leaves it
            ComJoga(f, s);
        }
        ASSERT_TRUE(f.FrmBox1.Visible);
        PicOK_Click(f);
        ASSERT_TRUE(f.FrmFim.Visible);
    }
    std::string lastLines(int n) {
        auto all = lines(out.str());
        std::string joined;
        for (std::size_t i = all.size() >= size_t(n) ? all.size() - n : 0; i < all.size(); ++i)
            joined += all[i].substr(0, all[i].find(",\"hands\"")) + "\n";
        return joined;
    }
    std::ostringstream out;
    EventLog log{f, out};
};

const char* kMatchTwoDeal =
    "{\"ev\":\"deal\",\"match\":1,\"hand\":1,\"points\":[0,0,0,0],"
    "\"vencedor\":\"\"\n";

class LastMove : public ::testing::TestWithParam<Seat> {};

TEST_P(LastMove, NoThenNewGameStartsAMatchFromZero) {
    Logged t;
    t.lastMoveBy(GetParam());
    CmdNao_Click(t.f);
    EXPECT_FALSE(t.f.FrmFim.Visible);
    click(t.f, t.f.PicNovoJogo, PicNovoJogo_Click);
    EXPECT_EQ(t.lastLines(3), std::string("{\"ev\":\"answer\",\"yes\":false}\n"
                                          "{\"ev\":\"newGame\",\"enabled\":true}\n") +
                                  kMatchTwoDeal);
    for (Seat s : kSeats)
        EXPECT_EQ(t.f.pontosLabel(s).Caption, "0 pts");
    EXPECT_TRUE(t.f.PedrasEm[0].Visible);
}

TEST_P(LastMove, YesStartsAMatchFromZero) {
    Logged t;
    t.lastMoveBy(GetParam());
    CmdSim_Click(t.f);
    EXPECT_EQ(t.lastLines(2), std::string("{\"ev\":\"answer\",\"yes\":true}\n") + kMatchTwoDeal);
    EXPECT_FALSE(t.f.FrmFim.Loaded);
}

TEST_P(LastMove, NewGameWhileTheQuestionIsShownStartsAMatch) {
    Logged t;
    t.lastMoveBy(GetParam());
    click(t.f, t.f.PicNovoJogo, PicNovoJogo_Click);
    EXPECT_EQ(t.lastLines(2),
              std::string("{\"ev\":\"newGame\",\"enabled\":true}\n") + kMatchTwoDeal);
    EXPECT_FALSE(t.f.FrmFim.Visible);
    EXPECT_FALSE(t.f.FrmFim.Loaded);  // the next match end loads it afresh
}

INSTANTIATE_TEST_SUITE_P(Seats, LastMove,
                         ::testing::Values(Seat::Jog, Seat::Com1, Seat::Com2, Seat::Com3));

TEST(NewGame, BlockedLastHandThenNoThenNewGame) {
    Logged t;
    Frmmain& f = t.f;
    test::seatHands(f, {{{"01", "12", "02", "16", "24", "25", "26"},
                         {"06", "11", "13", "14", "15", "22", "23"},
                         {"00", "03", "34", "33", "35", "36", "44"},
                         {"04", "05", "56", "45", "46", "55", "66"}}});
    test::layLine(f, "01 12 20 00 03 34 40 05 56");
    f.g.PontosCom1 = 3;
    f.PicNovoJogo.Enabled = false;
    ComJoga(f, Seat::Com1);
    PicOK_Click(f);
    ASSERT_TRUE(f.FrmFim.Visible);
    CmdNao_Click(f);
    click(f, f.PicNovoJogo, PicNovoJogo_Click);
    EXPECT_EQ(t.lastLines(1), kMatchTwoDeal);
}

TEST(NewGame, AfterCancelAtStartUpTheButtonStartsTheFirstMatch) {
    Logged t;
    CarregaFrmmain(t.f);
    CmdCancelar_Click(t.f);
    click(t.f, t.f.PicNovoJogo, PicNovoJogo_Click);
    EXPECT_EQ(t.lastLines(2),
              std::string("{\"ev\":\"newGame\",\"enabled\":true}\n") + kMatchTwoDeal);
}

TEST(NewGame, AClickThatCannotStartAMatchIsLoggedAsSuch) {
    Logged t;
    ComecaJogo(t.f);  // the human is to take: tiles lie on the table
    PicNovoJogo_Click(t.f);
    EXPECT_EQ(t.lastLines(1), "{\"ev\":\"newGame\",\"enabled\":false}\n");
}

// Counts what shows that a hand started: the starts and each seat's take.
struct Starts : GameEvents {
    int starts = 0, redeals = 0;
    std::array<int, 4> takes{};
    void start() override { ++starts; }
    void redeal(Seat, const std::string&) override { ++redeals; }
    void take(Seat s) override { ++takes[seatIndex(s)]; }
};

class AfterWinOf : public ::testing::TestWithParam<Seat> {};

TEST_P(AfterWinOf, ClicksInEveryYieldOfTheTakingStartTheHandOnce) {
    test::Table t(3);
    Frmmain& f = t.f;
    f.opcoes.Loaded = true;
    for (Control& c : f.PedrasEm)
        c.MousePointer = Cursor::Hand;
    Starts seen;
    f.events = &seen;
    f.g.Vencedor = std::string(seatId(GetParam()));
    f.g.pontos(GetParam()) = 1;
    // A click on a face-down tile every virtual millisecond reaches every yield.
    for (int ms = 0; ms < 30000; ++ms) {
        t.plat.schedule(ms, [&f] {
            for (int i = 0; i < 28; ++i) {
                if (f.PedrasEm[i].Visible && f.PedrasEm[i].Enabled && i != f.g.UltimaPedraMesa) {
                    PedrasEm_Click(f, i);
                    return;
                }
            }
        });
    }
    NovaMao(f, false);
    t.plat.runInputs();
    ASSERT_EQ(seen.redeals, 0) << "choose a seed without a redeal";
    EXPECT_EQ(seen.starts, 1);
    EXPECT_EQ(seen.takes, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(f.g.MaosServidas, 4);
}

INSTANTIATE_TEST_SUITE_P(Seats, AfterWinOf,
                         ::testing::Values(Seat::Jog, Seat::Com1, Seat::Com2, Seat::Com3));

// The options button clicked at a moment of a deal.
struct OptionsAt {
    const char* deal;
    double ms;
};

class OptionsDuringADeal : public ::testing::TestWithParam<OptionsAt> {};

TEST_P(OptionsDuringADeal, OpensTheDialogAndItStaysOpen) {
    test::Table t;
    Frmmain& f = t.f;
    CarregaFrmmain(f);
    t.plat.after(GetParam().ms, [&f] { click(f, f.PicOpt, PicOpt_Click); });
    if (std::string(GetParam().deal) == "first") {
        CmdOk_Click(f);  // the first OK deals the first match
    } else {
        CmdCancelar_Click(f);
        f.g.Vencedor = "Com1";  // all three computer seats take first
        f.g.PontosCom1 = 1;
        NovaMao(f, false);
    }
    t.plat.runInputs();
    EXPECT_TRUE(f.opcoes.Visible);
    EXPECT_TRUE(f.opcoes.Loaded);
}

// Laying the tiles, the shuffle, each computer seat's take, the opening turns.
INSTANTIATE_TEST_SUITE_P(Phases, OptionsDuringADeal,
                         ::testing::Values(OptionsAt{"first", 0}, OptionsAt{"first", 1},
                                           OptionsAt{"first", 400}, OptionsAt{"first", 839},
                                           OptionsAt{"first", 841}, OptionsAt{"next", 1},
                                           OptionsAt{"next", 600}, OptionsAt{"next", 1000},
                                           OptionsAt{"next", 1400}, OptionsAt{"next", 1800},
                                           OptionsAt{"next", 2500}, OptionsAt{"next", 4000}));

TEST(OptionsButton, DoesNothingWhileTheDialogIsShown) {
    test::Table t;
    CarregaFrmmain(t.f);
    const auto sounds = t.plat.sounds.size();
    click(t.f, t.f.PicOpt, PicOpt_Click);
    EXPECT_EQ(t.plat.sounds.size(), sounds);
    EXPECT_TRUE(t.f.opcoes.Visible);
}

}  // namespace
