#include <gtest/gtest.h>

#include "Seating.h"
#include "game/HandStart.h"
#include "game/Invariants.h"
#include "game/LineEnds.h"
#include "game/MessageBoxes.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Shell.h"
#include "players/Computer.h"
#include "players/Human.h"

using namespace dv;

namespace {

// Checks the table after every move and the turn order between moves.
struct Watcher : test::Recorder {
    Frmmain* f = nullptr;
    std::vector<std::string> faults;
    std::optional<Seat> last;  // the seat that moved last in this hand
    int hands = 0;

    // The seat after seat index 3 is index 0, so a move by any other seat than the one after the
    // previous mover is recorded as a fault.
    void turn(Seat s) {
        if (last && seatIndex(s) != (seatIndex(*last) + 1) % 4)
            faults.push_back(std::string(seatId(s)) + " moved after " + std::string(seatId(*last)));
        last = s;
    }
    void move(const MoveEvent& e) override {
        test::Recorder::move(e);
        if (!e.accepted)
            faults.push_back("refused move of " + std::string(seatId(e.seat)) + " " + e.code);
        turn(e.seat);
        // VerificaInvariantes returns an empty string when the table is whole; any other text is
        // the fault.
        if (std::string bad = VerificaInvariantes(*f); !bad.empty())
            faults.push_back(bad);
    }
    void pass(Seat s) override {
        test::Recorder::pass(s);
        turn(s);
    }
    // Clearing the last mover at each deal keeps the first move of a hand from being checked
    // against the previous hand.
    void deal() override { last.reset(); }
    void handEnd(const std::string& m) override {
        test::Recorder::handEnd(m);
        ++hands;
        if (!f->FrmBox1.Visible)
            faults.push_back("hand ended without the message box");
    }
};

// The human's stand-in: passes when offered, else lays the first tile that
// fits (the double six first while it must open). False when stuck.
bool humanTurn(Frmmain& f) {
    if (f.PicPassa.Visible) {
        PicPassa_Click(f);
        return true;
    }
    // No ends means an empty line, so the first allowed tile goes right; otherwise the right end
    // is tried before the left, so 25 on ends 3 and 5 goes right.
    const std::optional<Pontas> p = PontasDaLinha(f.g.Linha);
    const bool deveSair66 = JogDeveSairComDuploSeis(f.g);
    for (int i = 1; i <= 7; ++i) {
        const std::string& c = f.g.MaoJog[i];
        if (!f.naMao(Seat::Jog, i) || (deveSair66 && c != "66"))
            continue;
        if (!p || c.find(p->direita) != std::string::npos) {
            f.g.Lado = "Direito";
        } else if (c.find(p->esquerda) != std::string::npos) {
            f.g.Lado = "Esquerdo";
        } else {
            continue;
        }
        JogMover(f, i);
        return true;
    }
    return false;
}

void takeOneTile(Frmmain& f) {
    for (int i = 0; i < 28; ++i) {
        // Clicks the first face-down tile on the table, passing over the one at UltimaPedraMesa
        // unless that one is index 0.
        if (f.PedrasEm[i].Visible && (i != f.g.UltimaPedraMesa || i == 0)) {
            PedrasEm_Click(f, i);
            return;
        }
    }
}

// Plays until the match ends: OK on every message box, the human's clicks on
// the table, the human's turns. Returns false when the human was stuck.
bool playMatch(Frmmain& f) {
    PicNovoJogo_Click(f);
    // The guard caps the run at 20000 steps. Each step answers a box, takes a tile, or plays the
    // human's turn, and the loop ends as soon as the end-of-match question shows.
    for (int guard = 0; guard < 20000 && !f.FrmFim.Visible; ++guard) {
        bool onTable = false;
        for (const Control& t : f.PedrasEm)
            onTable = onTable || t.Visible;
        if (f.FrmBox1.Visible) {
            PicOK_Click(f);
        } else if (onTable) {
            takeOneTile(f);
        } else if (f.g.Vez != "Jog" || !humanTurn(f)) {
            return false;
        }
    }
    return f.FrmFim.Visible;
}

class WholeMatch : public ::testing::TestWithParam<int> {};

TEST_P(WholeMatch, EveryMoveKeepsTheTableWholeAndTheTurnOrder) {
    test::Table t(GetParam());
    Frmmain& f = t.f;
    test::nameSeats(f);
    f.g.Velocidade = 2;
    t.plat.recordSounds = false;
    for (Control& c : f.PedrasEm)
        c.MousePointer = Cursor::Hand;
    Watcher w;
    w.f = &f;
    f.events = &w;

    ASSERT_TRUE(playMatch(f)) << "stuck with Vez " << f.g.Vez << " line " << f.g.Linha;
    for (const std::string& fault : w.faults)
        ADD_FAILURE() << fault;
    EXPECT_GE(w.hands, 1);
    int winners = 0;
    for (Seat s : kSeats) {
        // A seat at 4 or more points is a winner; exactly one is allowed, and the end text must
        // name its label and its score.
        if (f.g.pontos(s) >= 4) {
            ++winners;
            EXPECT_EQ(f.FrmFim.LblMess.Caption, "Fim de jogo o vencedor foi " +
                                                    f.nomeLabel(s).Caption + " com " +
                                                    std::to_string(f.g.pontos(s)) + " Pontos.");
        }
    }
    EXPECT_EQ(winners, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, ::testing::Range(1, 13));

class Flow : public ::testing::Test {
  protected:
    void SetUp() override {
        test::nameSeats(f);
        f.g.Velocidade = 2;
        rec.clock = &t.plat;
        f.events = &rec;
    }
    test::Table t;
    Frmmain& f = t.f;
    test::Recorder rec;
};

TEST_F(Flow, ComputerTurnsRunInOrderWithTheNewGameButtonOff) {
    test::seatHands(f, test::setOrderHands());
    test::layLine(f, "16");
    std::vector<bool> novoJogo;
    for (int ms = 1; ms < 5000; ms += 50)
        t.plat.schedule(ms, [&] { novoJogo.push_back(f.PicNovoJogo.Enabled); });
    f.PicNovoJogo.Enabled = false;
    ComJoga(f, Seat::Com1);
    std::vector<std::string> seats;
    for (const std::string& l : rec.log)
        seats.push_back(l.substr(l.find(' ') + 1, 4));
    EXPECT_EQ(seats, (std::vector<std::string>{"Com1", "Com2", "Com3"}));
    ASSERT_FALSE(novoJogo.empty());
    for (bool on : novoJogo)
        EXPECT_FALSE(on);
    EXPECT_EQ(f.g.Vez, "Jog");
    EXPECT_TRUE(f.PicNovoJogo.Enabled);
}

TEST_F(Flow, BlockingMoveShowsTheBoxAndStartsNoFurtherTurn) {
    test::seatHands(f, {{{"01", "12", "02", "16", "24", "25", "26"},
                         {"06", "11", "13", "14", "15", "22", "23"},
                         {"00", "03", "34", "33", "35", "36", "44"},
                         {"04", "05", "56", "45", "46", "55", "66"}}});
    test::layLine(f, "01 12 20 00 03 34 40 05 56");
    // Com1 lays 06 as 60, which leaves 0 at both ends with all seven zero tiles laid, so the hand
    // closes. The fewest pips left, Com1's 26, earns 1 point, and no further seat moves.
    ComJoga(f, Seat::Com1);
    EXPECT_EQ(f.g.Linha, "01 12 20 00 03 34 40 05 56 60");
    EXPECT_TRUE(f.FrmBox1.Visible);
    EXPECT_FALSE(f.g.JogoFechado);
    EXPECT_EQ(f.g.Vez, "Com2");
    EXPECT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.handEnds, std::vector<std::string>{f.FrmBox1.LblMess.Caption});
    // Pips left: Jog 28, Com1 26, Com2 31, Com3 41.
    EXPECT_EQ(f.FrmBox1.LblMess.Caption, "Fechou no natural e Beto ganhou na contagen de pontos");
    EXPECT_EQ(f.g.PontosCom1, 1);
}

TEST_F(Flow, GoingOutEndsTheChainAtTheMover) {
    // Com2 goes out by laying 66 on the 6 end, which is worth 2 points; the turn stays with Com2
    // and the chain goes no further.
    test::seatHands(f, test::handsWith(Seat::Com2, {"01", "12", "23", "34", "45", "56", "66"}));
    test::layLine(f, "01 12 23 34 45 56");
    f.g.Vez = "Com2";
    ComJoga(f, Seat::Com2);
    EXPECT_EQ(f.FrmBox1.LblMess.Caption, "Caio Bateu com bucha e Ganhou 2 Pontos");
    EXPECT_EQ(f.g.PontosCom2, 2);
    EXPECT_EQ(f.g.Vez, "Com2");
    EXPECT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.handEnds.size(), 1u);
}

TEST_F(Flow, CloseDuringTheOpeningTurnUnwindsOutOfTheHandStart) {
    test::seatHands(f, test::setOrderHands());  // Com3 holds 66
    f.g.RumoDireito = "Leste";
    f.g.RumoEsquerdo = "Oeste";
    f.g.PrimeiraPedra = true;
    // A click on Image1 1401 virtual ms into IniciaMao must surface as ProgramClosing before any
    // move is made, with the turn left at Com3, the holder of 66.
    t.plat.after(1401, [&] { Image1_Click(f); });
    EXPECT_THROW(IniciaMao(f), ProgramClosing);
    EXPECT_TRUE(rec.moves.empty());
    EXPECT_EQ(f.g.Vez, "Com3");
    EXPECT_TRUE(t.plat.closing());
}

}  // namespace
