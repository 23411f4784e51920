/*
 * Checks how a computer seat picks its tile and end. EscolheJogada runs on table-driven cases:
 * free openings of the last winner, the double-six opening, passing on an empty line, and choices
 * against a laid line. ComJoga runs whole turns, whose effects are read through a recording event
 * sink and the game state. seatOne builds each position from the set-order hands with one seat's
 * hand replaced and sets the opening flags, then test::layLine lays the line.
 */
#include <gtest/gtest.h>

#include "Seating.h"
#include "game/Scoring.h"
#include "players/ComChoice.h"
#include "players/Computer.h"

using namespace dv;

namespace {

// Free makes the seat the last winner opening freely, DoubleSix marks a match's first hand, and
// Plain is an ordinary turn; for DoubleSix and Plain, Jog is recorded as winner.
enum class Start { Free, DoubleSix, Plain };

struct ChoiceCase {
    const char* name;
    Seat seat;
    std::array<const char*, 7> hand;
    const char* line;
    Start start;
    int slot;  // 0: pass
    // Expected end, "Esquerdo" or "Direito", or empty where the case expects no end to be named.
    const char* lado;
};

// SaidaVencedor is always set, but only with Start::Free is the seat itself the recorded winner,
// so other seats do not open as winner.
void seatOne(Frmmain& f, Seat s, const std::array<const char*, 7>& hand, Start start) {
    auto hands = test::setOrderHands();
    hands[seatIndex(s)] = hand;
    test::seatHands(f, hands);
    f.g.SaidaVencedor = true;
    f.g.Vencedor = start == Start::Free ? std::string(seatId(s)) : "Jog";
    f.g.SaidaDuploSeis = start == Start::DoubleSix;
}

// Lets gtest print a failing case by its name and seat instead of raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name << " " << seatId(c.seat);
}

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, PicksTheSlotAndEnd) {
    const ChoiceCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    seatOne(f, c.seat, c.hand, c.start);
    test::layLine(f, c.line);
    const Jogada j = EscolheJogada(f, c.seat);
    // A pass must show both as passa and as slot 0, and a play as a nonzero slot with passa false.
    EXPECT_EQ(j.passa, c.slot == 0);
    EXPECT_EQ(j.slot, c.slot);
    EXPECT_EQ(j.lado, c.lado);
}

// Names repeat across seats (ScarceTwo, DoubleFirst), so the seat id is appended to keep each
// instantiated test name unique.
std::string caseName(const ::testing::TestParamInfo<ChoiceCase>& i) {
    return std::string(i.param.name) + "_" + std::string(seatId(i.param.seat));
}

// Against kLine, 12 in slot 2 fits both ends and 13 in slot 3 only the 1 end; the other tiles fit
// neither.
constexpr std::array<const char*, 7> kScarce = {"03", "12", "13", "35", "44", "55", "66"};
// 11 in slot 2 fits the 1 end; every seat is expected to lay it.
constexpr std::array<const char*, 7> kDoubleFirst = {"03", "11", "12", "13", "35", "55", "66"};
constexpr std::array<const char*, 7> kLeftScarce = {"00", "01", "04", "11", "14", "35", "44"};
// Left end 2, right end 1.
constexpr const char* kLine = "22 24 45 56 61";

// In DoublesTiedAtFour the 1s and 2s each appear four times among the pips (11, 13, 15 and 22, 24,
// 26), and slot 1 is expected, the earlier of the tied doubles.
INSTANTIATE_TEST_SUITE_P(
    Rules, Choice,
    ::testing::Values(
        // Free openings of the last winner.
        ChoiceCase{"DoublesTiedAtFour",
                   Seat::Com1,
                   {"11", "13", "15", "22", "24", "26", "34"},
                   "",
                   Start::Free,
                   1,
                   ""},
        ChoiceCase{"DoublesTiedAtThree",
                   Seat::Com2,
                   {"01", "02", "03", "45", "46", "55", "66"},
                   "",
                   Start::Free,
                   6,
                   ""},
        ChoiceCase{"NoDoubleEveryDigitTwice",
                   Seat::Com3,
                   {"01", "12", "23", "34", "45", "56", "06"},
                   "",
                   Start::Free,
                   1,
                   ""},
        ChoiceCase{"DoubleZeroCountsEight",
                   Seat::Com1,
                   {"00", "01", "02", "03", "04", "05", "06"},
                   "",
                   Start::Free,
                   2,
                   ""},
        ChoiceCase{"AllSixesFindNothingAndPass",
                   Seat::Com2,
                   {"06", "16", "26", "36", "46", "56", "66"},
                   "",
                   Start::Free,
                   0,
                   ""},
        // The first hand of a match: the double six wherever it lies.
        ChoiceCase{"DoubleSix",
                   Seat::Com3,
                   {"01", "02", "03", "45", "66", "55", "46"},
                   "",
                   Start::DoubleSix,
                   5,
                   ""},
        // Anybody else on an empty line passes.
        ChoiceCase{"EmptyLinePasses",
                   Seat::Com1,
                   {"01", "02", "03", "45", "46", "55", "66"},
                   "",
                   Start::Plain,
                   0,
                   ""},
        // Line 22 24 45 56 61: ends 2 and 1.
        ChoiceCase{"ScarceTwo", Seat::Com1, kScarce, kLine, Start::Plain, 2, "Direito"},
        ChoiceCase{"ScarceTwo", Seat::Com2, kScarce, kLine, Start::Plain, 2, "Direito"},
        ChoiceCase{"StrongThree", Seat::Com3, kScarce, kLine, Start::Plain, 3, ""},
        ChoiceCase{"DoubleFirst", Seat::Com1, kDoubleFirst, kLine, Start::Plain, 2, ""},
        ChoiceCase{"DoubleFirst", Seat::Com2, kDoubleFirst, kLine, Start::Plain, 2, ""},
        ChoiceCase{"DoubleFirst", Seat::Com3, kDoubleFirst, kLine, Start::Plain, 2, ""},
        ChoiceCase{"NeitherEnd",
                   Seat::Com2,
                   {"03", "33", "34", "35", "44", "55", "66"},
                   kLine,
                   Start::Plain,
                   0,
                   ""},
        // Line 56 63 33 32: ends 5 and 2, four 3s down; 35 goes left for 5,4,3 seats.
        ChoiceCase{"ScarceLeft", Seat::Com1, kLeftScarce, "56 63 33 32", Start::Plain, 6,
                   "Esquerdo"},
        ChoiceCase{"StrongOnly", Seat::Com3, kLeftScarce, "56 63 33 32", Start::Plain, 6, ""}),
    caseName);

// The winner's free opening is tried once: holding only sixes, Com3 passes, SaidaVencedor is
// cleared and the turn reaches Jog. PontosCom3 = 1 means somebody already has points.
TEST(ComTurn, FreeOpeningIsOfferedOnceEvenWhenItFindsNothing) {
    test::Table t;
    Frmmain& f = t.f;
    seatOne(f, Seat::Com3, {"06", "16", "26", "36", "46", "56", "66"}, Start::Free);
    test::Recorder r;
    f.events = &r;
    f.g.PontosCom3 = 1;
    ComJoga(f, Seat::Com3);
    EXPECT_FALSE(f.g.SaidaVencedor);
    EXPECT_EQ(r.passes, std::vector<Seat>{Seat::Com3});
    EXPECT_EQ(f.g.Vez, "Jog");
    // Nothing lies on the line yet: the human lays any tile, no pass button.
    EXPECT_FALSE(f.PicPassa.Visible);
}

// 66 lies in slot 5; laying it must clear SaidaDuploSeis, leave the trimmed line as just 66 and
// re-enable the New game control.
TEST(ComTurn, DoubleSixIsLaidAndTheFlagCleared) {
    test::Table t;
    Frmmain& f = t.f;
    seatOne(f, Seat::Com3, {"01", "02", "03", "45", "66", "55", "46"}, Start::DoubleSix);
    test::Recorder r;
    f.events = &r;
    ComJoga(f, Seat::Com3);
    ASSERT_EQ(r.moves.size(), 1u);
    EXPECT_EQ(r.moves[0].code, "66");
    EXPECT_TRUE(r.moves[0].accepted);
    EXPECT_FALSE(f.g.SaidaDuploSeis);
    EXPECT_EQ(trim(f.g.Linha), "66");
    EXPECT_EQ(f.g.Vez, "Jog");
    EXPECT_TRUE(f.PicNovoJogo.Enabled);
}

// 12 fits both ends; Com1 lays it Direito, so the line gains 12 on the right and both ends read 2.
// Only the first 17 characters are compared.
TEST(ComTurn, ScarceChoiceSetsLadoAndBothEndsShowTwo) {
    test::Table t;
    Frmmain& f = t.f;
    seatOne(f, Seat::Com1, kScarce, Start::Plain);
    test::layLine(f, kLine);
    test::Recorder r;
    f.events = &r;
    ComJoga(f, Seat::Com1);
    ASSERT_FALSE(r.moves.empty());
    EXPECT_EQ(r.moves[0].seat, Seat::Com1);
    EXPECT_EQ(r.moves[0].slot, 2);
    EXPECT_EQ(r.moves[0].lado, "Direito");
    EXPECT_EQ(f.g.Linha.substr(0, 17), "22 24 45 56 61 12");
}

}  // namespace
