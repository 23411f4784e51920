/*
 * Covers the start of a hand through IniciaMao and the human's pass. TemBuchasDemais calls for a
 * redeal when a hand holds more than four doubles. Otherwise the holder of the double six opens
 * while nobody has points, and the last winner opens once somebody has. Start and move times are
 * stamped by test::Recorder on the platform clock, and later tests follow the pass button from
 * VerificaPassa through PicPassa_Click, including clicks during another seat's turn or after a new
 * game.
 */
#include <gtest/gtest.h>

#include "Seating.h"
#include "game/HandStart.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "players/Computer.h"
#include "players/Human.h"

using namespace dv;

namespace {

class HandStart : public ::testing::Test {
  protected:
    // rec.clock lets the recorder stamp start and move times; Velocidade 2 makes each slide two 5
    // ms steps.
    void SetUp() override {
        test::nameSeats(f);
        rec.clock = &t.plat;
        f.events = &rec;
        f.g.Velocidade = 2;
        f.g.SaidaVencedor = true;
        f.g.PrimeiraPedra = true;
        f.g.RumoDireito = "Leste";
        f.g.RumoEsquerdo = "Oeste";
    }
    test::Table t;
    Frmmain& f = t.f;
    test::Recorder rec;
};

struct DoublesCase {
    std::array<const char*, 7> hand;
    bool tooMany;
};

class Doubles : public ::testing::TestWithParam<DoublesCase> {};

// Five doubles is too many and four is not: 00 11 22 33 44 gives true, while 00 11 22 33 with 01
// 02 03 gives false.
TEST_P(Doubles, MoreThanFourMeansARedeal) {
    Hand h;
    for (int i = 1; i <= 7; ++i)
        h[i] = GetParam().hand[i - 1];
    EXPECT_EQ(TemBuchasDemais(h), GetParam().tooMany);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Doubles,
    ::testing::Values(DoublesCase{{"00", "11", "22", "33", "01", "02", "03"}, false},
                      DoublesCase{{"00", "11", "22", "33", "44", "02", "03"}, true},
                      DoublesCase{{"01", "11", "22", "33", "44", "55", "66"}, true},
                      DoublesCase{{"01", "02", "03", "04", "05", "06", "12"}, false}));

constexpr std::array<const char*, 7> kFiveDoubles = {"00", "11", "22", "33", "44", "01", "02"};

class Redeal : public HandStart, public ::testing::WithParamInterface<Seat> {};

// Any seat with five doubles stops the hand: a box names the seat and asks for a reshuffle, no
// start, move or hand end is recorded, Vez stays empty and Com1's points survive. The computers'
// tiles are shown, Com2's as FaceE and Com1's and Com3's as FaceD.
TEST_P(Redeal, NamesTheSeatShowsTheTilesAndStartsNothing) {
    const Seat s = GetParam();
    test::seatHands(f, test::handsWith(s, kFiveDoubles));
    f.g.PontosCom1 = 2;
    f.g.Vencedor = "Com1";
    IniciaMao(f);
    EXPECT_EQ(f.FrmBox1.LblMess.Caption,
              f.nomeLabel(s).Caption +
                  " saiu com mais de 4 buchas, clique em ok para embaralhar as peças.");
    EXPECT_TRUE(f.FrmBox1.Visible);
    EXPECT_EQ(rec.starts, 0);
    EXPECT_TRUE(rec.moves.empty());
    EXPECT_TRUE(rec.handEnds.empty());
    EXPECT_EQ(f.g.Vez, "");
    EXPECT_EQ(f.Com1[1].Picture.kind, ImageKind::FaceD);
    EXPECT_EQ(f.Com2[1].Picture.kind, ImageKind::FaceE);
    EXPECT_EQ(f.Com3[1].Picture.kind, ImageKind::FaceD);
    EXPECT_EQ(f.g.PontosCom1, 2);
}

INSTANTIATE_TEST_SUITE_P(Seats, Redeal,
                         ::testing::Values(Seat::Jog, Seat::Com1, Seat::Com2, Seat::Com3));

// Exactly four doubles in Com2's hand: no box, and the hand starts once.
TEST_F(HandStart, FourDoublesArePlayed) {
    test::seatHands(f, test::handsWith(Seat::Com2, {"00", "11", "22", "33", "01", "02", "03"}));
    IniciaMao(f);
    EXPECT_FALSE(f.FrmBox1.Visible);
    EXPECT_EQ(rec.starts, 1);
}

// First hand of a match (or any hand while nobody has points): the holder of 66 opens.
class DoubleSixOpens : public HandStart, public ::testing::WithParamInterface<Seat> {};

// The clock stands at 1000 before IniciaMao, so the start is stamped at 1000. If Jog holds 66,
// SaidaDuploSeis stays set and Jog waits with no time spent; otherwise that seat lays 66 at 1000 +
// 500 + 900 + 10 = 2410 ms.
TEST_P(DoubleSixOpens, FiveHundredMillisecondsAfterTheLastTile) {
    const Seat s = GetParam();
    test::seatHands(f, test::handsWith(s, {"01", "12", "66", "23", "34", "45", "56"}));
    t.plat.Sleep(1000);
    IniciaMao(f);
    EXPECT_TRUE(f.g.SaidaDuploSeis == (s == Seat::Jog));
    ASSERT_EQ(rec.startTimes, std::vector<double>{1000});
    if (s == Seat::Jog) {
        EXPECT_EQ(f.g.Vez, "Jog");
        EXPECT_TRUE(rec.moves.empty());
        EXPECT_EQ(t.plat.now(), 1000);
        return;
    }
    ASSERT_FALSE(rec.moves.empty());
    EXPECT_EQ(rec.moves[0].seat, s);
    EXPECT_EQ(rec.moves[0].code, "66");
    // 500 ms before the turn, 900 ms before the slide, two 5 ms steps.
    EXPECT_EQ(rec.moveTimes[0], 1000 + 500 + 900 + 10);
    EXPECT_EQ(f.g.Vez, "Jog");
}

INSTANTIATE_TEST_SUITE_P(Seats, DoubleSixOpens,
                         ::testing::Values(Seat::Jog, Seat::Com1, Seat::Com2, Seat::Com3));

struct WinnerCase {
    const char* vencedor;
    Seat withPoints;
    const char* vez;  // who opens
};

class LastWinnerOpens : public HandStart, public ::testing::WithParamInterface<WinnerCase> {};

// With points on the table, the last winner opens even though Com3 holds 66, and the double-six
// flag is off; points on a seat other than the winner change nothing.
TEST_P(LastWinnerOpens, WhoeverHoldsTheDoubleSix) {
    const WinnerCase& c = GetParam();
    test::seatHands(f, test::setOrderHands());  // Com3 holds 66
    f.g.Vencedor = c.vencedor;
    f.g.pontos(c.withPoints) = 1;
    IniciaMao(f);
    EXPECT_FALSE(f.g.SaidaDuploSeis);
    if (std::string(c.vez) == "Jog") {
        EXPECT_TRUE(rec.moves.empty());
        EXPECT_EQ(f.g.Vez, "Jog");
        return;
    }
    ASSERT_FALSE(rec.moves.empty());
    EXPECT_EQ(seatId(rec.moves[0].seat), c.vez);
}

INSTANTIATE_TEST_SUITE_P(
    Winners, LastWinnerOpens,
    ::testing::Values(WinnerCase{"Jog", Seat::Jog, "Jog"}, WinnerCase{"Com1", Seat::Com3, "Com1"},
                      WinnerCase{"Com2", Seat::Com2, "Com2"},
                      // Points belong to an earlier winner; the last winner opens.
                      WinnerCase{"Com2", Seat::Jog, "Com2"}));

// No winner and no points: Com3, holding 66, opens with it.
TEST_F(HandStart, TiedBlockedHandWithNobodyScoredGoesBackToTheDoubleSix) {
    test::seatHands(f, test::setOrderHands());
    f.g.Vencedor = "";
    IniciaMao(f);
    EXPECT_EQ(rec.moves.at(0).seat, Seat::Com3);
    EXPECT_EQ(rec.moves.at(0).code, "66");
}

// A winner holding all seven sixes finds no opening and passes on the empty line;
// so do the next seats. The human then lays any tile: no pass button.
TEST_F(HandStart, AllSixesOpeningPassesAndTheHumanMayLayAnything) {
    test::seatHands(f, test::handsWith(Seat::Com1, {"06", "16", "26", "36", "46", "56", "66"}));
    f.g.Vencedor = "Com1";
    f.g.PontosCom1 = 1;
    IniciaMao(f);
    EXPECT_EQ(rec.passes, (std::vector<Seat>{Seat::Com1, Seat::Com2, Seat::Com3}));
    EXPECT_TRUE(rec.moves.empty());
    EXPECT_FALSE(f.PicPassa.Visible);
    EXPECT_EQ(f.g.Vez, "Jog");
    EXPECT_TRUE(f.PicNovoJogo.Enabled);
    EXPECT_FALSE(f.g.SaidaVencedor);

    // Nothing lies on the line and SaidaVencedor is off, so the human's 02 from slot 3 is expected
    // to be accepted.
    f.g.Lado = "Esquerdo";
    JogMover(f, 3);  // 02
    ASSERT_FALSE(rec.moves.empty());
    EXPECT_EQ(rec.moves[0].seat, Seat::Jog);
    EXPECT_TRUE(rec.moves[0].accepted);
    EXPECT_NE(f.g.Linha.find("02"), std::string::npos);
}

class PassButton : public ::testing::TestWithParam<test::PassButtonCase> {};

// VerificaPassa alone must set the button from the human's hand and the line.
TEST_P(PassButton, ShownOnlyWhenTheHumanHoldsNeitherEnd) {
    const test::PassButtonCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    auto hands = test::setOrderHands();
    hands[0] = c.human;
    test::seatHands(f, hands);
    test::layLine(f, c.line);
    VerificaPassa(f);
    EXPECT_EQ(f.PicPassa.Visible, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, PassButton, ::testing::ValuesIn(test::kPassButtonCases));

// After the swap the human holds 11..16 and 22, none matching the 00 line, so the button shows.
TEST_F(HandStart, HumanPassHandsTheTurnToCom1AndShutsTheHandOut) {
    auto hands = test::setOrderHands();
    std::swap(hands[0], hands[1]);  // Com1 holds 00..06
    test::seatHands(f, hands);
    test::layLine(f, "00");
    f.g.Vez = "Jog";
    VerificaPassa(f);
    ASSERT_TRUE(f.PicPassa.Visible);

    struct Seen {
        std::string vez;
        bool novoJogo, passa;
        double tileTop;
    };
    std::vector<Seen> during;
    // 1 ms into the pass Com1 holds the turn: New game is disabled, the button hidden, and a drag
    // on the human's slot 2 leaves it at kJogTop.
    t.plat.after(1, [&] {
        Jog_MouseDown(f, 2, 1, 0, 100, 100);
        Jog_MouseMove(f, 2, 1, 0, 100, -900);
        during.push_back({f.g.Vez, f.PicNovoJogo.Enabled, f.PicPassa.Visible, f.Jog[2].Top});
    });
    // The pass is logged first, Com1 moves, and play comes back to Jog with New game enabled
    // again.
    PicPassa_Click(f);
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].vez, "Com1");
    EXPECT_FALSE(during[0].novoJogo);
    EXPECT_FALSE(during[0].passa);
    EXPECT_EQ(during[0].tileTop, kJogTop);
    EXPECT_EQ(rec.log.at(0), "pass Jog");
    ASSERT_FALSE(rec.moves.empty());
    EXPECT_EQ(rec.moves[0].seat, Seat::Com1);
    EXPECT_EQ(f.g.Vez, "Jog");
    EXPECT_TRUE(f.PicNovoJogo.Enabled);
}

// The button appears inside Com3's pass, before Com3's turn is over: a click
// then must not start Com1's turn nested inside Com3's.
TEST_F(HandStart, PassClickBeforeCom3HasHandedOverIsIgnored) {
    auto hands = test::setOrderHands();
    std::swap(hands[0], hands[1]);  // Com1 holds 00..06, the human none
    test::seatHands(f, hands);
    test::layLine(f, "00");
    std::vector<std::string> vez;
    // At 200 ms Com3 is still passing; the click must find Vez "Com3" and do nothing, so only
    // Com3's pass is logged and the button stays shown.
    t.plat.after(200, [&] {
        vez.push_back(f.g.Vez);
        PicPassa_Click(f);
    });
    f.g.Vez = "Com3";
    ComJoga(f, Seat::Com3);
    ASSERT_EQ(vez, std::vector<std::string>{"Com3"});
    EXPECT_EQ(rec.log, std::vector<std::string>{"pass Com3"});
    EXPECT_TRUE(f.PicPassa.Visible);
    EXPECT_EQ(f.g.Vez, "Jog");
}

// After a new game shows PedrasEm again, the stale visible button must record no pass and leave
// Vez empty.
TEST_F(HandStart, PassButtonLeftByANewGameDoesNothing) {
    for (Control& c : f.PedrasEm)
        c.MousePointer = Cursor::Hand;
    f.PicPassa.Visible = true;
    f.g.Vez = "Jog";
    PicNovoJogo_Click(f);
    ASSERT_TRUE(f.PedrasEm[0].Visible);
    PicPassa_Click(f);
    EXPECT_TRUE(rec.passes.empty());
    EXPECT_EQ(f.g.Vez, "");
}

}  // namespace
