/*
 * Exercises a computer seat's moves and passes on a seated table. ComMover lays a given slot,
 * choosing the face it shows and the end it joins, then closes up the row. ComPassa slides a held
 * tile out to the seat's pass sign, blinks the sign twice with a sound and slides back.
 * Com_MouseDown only records a tile's spot, and closing the program mid-slide ends ComJoga with an
 * exception. Timing comes from the headless platform's clock and scheduled callbacks, effects from
 * the recorder's events and the game state.
 */
#include <gtest/gtest.h>

#include "Seating.h"
#include "game/Shell.h"
#include "options/Opcoes.h"
#include "players/Computer.h"

using namespace dv;

namespace {

// What a picture looked like at the yields of a running procedure.
struct Sample {
    // Clock time in ms; a later callback at the same time adds no new sample.
    double at;
    double left, top;
    Image picture;
    bool signVisible;
    // Tile's depth in PicCenter; only whether it is 0 is checked, during the blink.
    int depth;
};

class Position : public ::testing::Test {
  protected:
    // Names seats, deals the set-order hands and routes events into rec; Com1 then holds 11 12 13
    // 14 15 16 22.
    void SetUp() override {
        test::nameSeats(f);
        test::seatHands(f, test::setOrderHands());
        f.events = &rec;
    }
    test::Table t;
    Frmmain& f = t.f;
    test::Recorder rec;
};

struct FaceCase {
    Seat seat;
    int slot;  // holds 36
    Image face;
};

class ReversedFace : public ::testing::TestWithParam<FaceCase> {};

// 36 laid with its 6 against the right end 6 flies as 63.
TEST_P(ReversedFace, ShowsTheFaceOfTheTileAsItLies) {
    const FaceCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    auto hands = test::setOrderHands();
    // Swaps the 36 held first by Com3 (hands[3][0]) into the chosen slot; for Com3 slot 1 it swaps
    // with itself.
    std::swap(hands[seatIndex(c.seat)][c.slot - 1], hands[3][0]);
    test::seatHands(f, hands);
    test::layLine(f, "56");
    Image during;
    // 901 ms is just past the 900 ms wait before the slide, so the picture is read while the tile
    // is in flight.
    t.plat.after(901, [&] { during = f.row(c.seat)[c.slot].Picture; });
    ComMover(f, c.seat, c.slot);
    EXPECT_EQ(f.g.Linha, "56 63");
    // Com2's face is FaceE, Com1's and Com3's FaceD, each showing 63.
    EXPECT_EQ(during, c.face);
    EXPECT_FALSE(f.naMao(c.seat, c.slot));
}

INSTANTIATE_TEST_SUITE_P(Seats, ReversedFace,
                         ::testing::Values(FaceCase{Seat::Com1, 3, faceD(63)},
                                           FaceCase{Seat::Com2, 7, faceE(63)},
                                           FaceCase{Seat::Com3, 1, faceD(63)}));

struct EndCase {
    const char* tile;
    const char* ladoBefore;
    const char* line;
};

class EndOfMove : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfMove, BothEndsFollowLadoOneEndWins) {
    const EndCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    auto hands = test::setOrderHands();
    hands[1] = {"11", "12", "13", "14", "15", "16", c.tile};
    test::seatHands(f, hands);
    test::layLine(f, "34 45 56");
    f.g.Lado = c.ladoBefore;
    ComMover(f, Seat::Com1, 7);
    EXPECT_EQ(f.g.Linha, c.line);
}

INSTANTIATE_TEST_SUITE_P(Line345656, EndOfMove,
                         ::testing::Values(EndCase{"36", "Esquerdo", "63 34 45 56"},
                                           EndCase{"36", "Direito", "34 45 56 63"},
                                           EndCase{"26", "Esquerdo", "34 45 56 62"},
                                           EndCase{"13", "Direito", "13 34 45 56"}));

TEST_F(Position, AcceptedMoveWaitsLaysAndClosesUp) {
    test::layLine(f, "16");
    const double t0 = t.plat.now();
    ComMover(f, Seat::Com1, 1);  // 11
    ASSERT_EQ(rec.moves.size(), 1u);
    const MoveEvent& m = rec.moves[0];
    EXPECT_TRUE(m.accepted);
    EXPECT_EQ(m.code, "11");
    EXPECT_EQ(m.lado, "Esquerdo");
    EXPECT_STREQ(m.step, "PoeOeste");
    EXPECT_EQ(m.tile, &f.Com1[1]);
    EXPECT_EQ(f.g.Linha, "11 16");
    EXPECT_EQ(f.g.PedrasCom1, " 12 13 14 15  22 ");
    EXPECT_EQ(f.IndiceCom1, 1);
    EXPECT_GE(t.plat.now() - t0, 900);
    // Slots 2..5 and 7 moved one pitch towards slot 1; 6 lies on the line.
    for (int i : {2, 3, 4, 5})
        EXPECT_EQ(f.Com1[i].Top, 5940 - kPitch * (i - 2)) << i;
    // Slot 7 still rests at place 7 and moves only one pitch, to place 6.
    EXPECT_EQ(f.Com1[7].Top, 5940 - kPitch * 5);
    EXPECT_FALSE(f.naMao(Seat::Com1, 1));
}

TEST_F(Position, RefusedMoveChangesNothing) {
    test::layLine(f, "56");
    const Image before = f.Com1[1].Picture;
    // A refused move leaves the hand string, picture and index untouched and spends no time; Linha
    // stays as layLine left it, " 56".
    ComMover(f, Seat::Com1, 1);  // 11 fits neither end
    ASSERT_EQ(rec.moves.size(), 1u);
    EXPECT_FALSE(rec.moves[0].accepted);
    EXPECT_EQ(f.g.Linha, " 56");
    EXPECT_EQ(f.g.PedrasCom1, "11 12 13 14 15 16 22 ");
    EXPECT_EQ(f.Com1[1].Picture, before);
    EXPECT_TRUE(f.naMao(Seat::Com1, 1));
    EXPECT_EQ(f.IndiceCom1, 0);
    EXPECT_EQ(t.plat.now(), 0);
}

struct PassCase {
    Seat seat;
    // Member pointer to the axis this seat's pass slides along, used both to pick a sample field
    // and to check the final position.
    double Control::*axis;
    double home;    // slot 7 on the axis
    double target;  // the sign's spot
    // Only Com2's tile is expected at depth 0 during the blink.
    bool behindDuringBlink;
};

class Pass : public ::testing::TestWithParam<PassCase> {};

TEST_P(Pass, SlidesOutBlinksTwiceAndComesBack) {
    const PassCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    test::seatHands(f, test::setOrderHands());
    // Velocidade 2 makes each leg of the slide two 5 ms steps.
    f.g.Velocidade = 2;
    const Control& tile = f.row(c.seat)[7];
    const Control& sign = c.seat == Seat::Com1   ? f.PicPassou1
                          : c.seat == Seat::Com2 ? f.PicPassou2
                                                 : f.PicPassou3;
    std::vector<Sample> seen;
    // A callback each ms from 0 to 700 samples state only when the clock has moved, giving one
    // sample per point where ComPassa yields.
    for (int ms = 0; ms <= 700; ++ms) {
        t.plat.schedule(ms, [&] {
            if (seen.empty() || seen.back().at != t.plat.now())
                seen.push_back({t.plat.now(), tile.Left, tile.Top, tile.Picture, sign.Visible,
                                f.PicCenter.depth(tile)});
        });
    }
    ComPassa(f, c.seat);

    ASSERT_EQ(seen.size(), 6u);
    const double step = (c.home - c.target) / 2;
    // Out in two steps of (home - target) / 2 by 10 ms, a blink at 180 and 520 ms with the sign
    // visible and a sound each, then back in two steps by 700: six samples.
    const double expected[6] = {c.home - step, c.target, c.target, c.target, c.home - step, c.home};
    const double at[6] = {5, 10, 180, 520, 695, 700};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(seen[k].at, at[k]) << k;
        EXPECT_EQ(seen[k].*(c.axis == &Control::Left ? &Sample::left : &Sample::top), expected[k])
            << k;
        EXPECT_EQ(seen[k].signVisible, k == 2 || k == 3) << k;
    }
    EXPECT_EQ(seen[2].depth == 0, c.behindDuringBlink);
    EXPECT_EQ(tile.*c.axis, c.home);
    EXPECT_TRUE(f.naMao(c.seat, 7));
    EXPECT_FALSE(sign.Visible);
    ASSERT_EQ(t.plat.sounds.size(), 2u);
    EXPECT_EQ(t.plat.sounds[0].path, f.programDir + "/passou.wav");
    EXPECT_EQ(t.plat.sounds[0].at, 180);
    EXPECT_EQ(t.plat.sounds[1].at, 520);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, Pass,
    ::testing::Values(PassCase{Seat::Com1, &Control::Top, 5940 - 6 * kPitch, 2070, false},
                      PassCase{Seat::Com2, &Control::Left, 7440 - 6 * kPitch, 3570, true},
                      PassCase{Seat::Com3, &Control::Top, 2640 + 6 * kPitch, 6510, false}));

TEST_F(Position, PassShowsTheHighestHeldSlotAndIsSilentWithSoundOff) {
    CarregaOpcoes(f);
    f.opcoes.ChSomValue = 0;
    test::layLine(f, "36 66");  // Com3's 7th and 1st tiles are on the line
    Image before = f.Com3[6].Picture;
    double top6 = f.Com3[6].Top;
    std::vector<double> tops;
    t.plat.after(5, [&] { tops.push_back(f.Com3[6].Top); });
    ComPassa(f, Seat::Com3);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_NE(tops[0], top6);
    EXPECT_EQ(f.Com3[6].Top, top6);
    EXPECT_EQ(f.Com3[6].Picture, before);
    EXPECT_TRUE(t.plat.sounds.empty());
    EXPECT_EQ(rec.passes, std::vector<Seat>{Seat::Com3});
}

class Com3PassOffersThePass : public ::testing::TestWithParam<test::PassButtonCase> {};

// After Com3's pass, the button's visibility must match the same cases VerificaPassa is tested
// with.
TEST_P(Com3PassOffersThePass, WhenTheHumanHoldsNeitherEnd) {
    const test::PassButtonCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    auto hands = test::setOrderHands();
    hands[0] = c.human;
    test::seatHands(f, hands);
    test::layLine(f, c.line);
    ComPassa(f, Seat::Com3);
    EXPECT_EQ(f.PicPassa.Visible, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, Com3PassOffersThePass, ::testing::ValuesIn(test::kPassButtonCases));

// The origin is rounded: 6123.6 gives 6124 and 4321.4 gives 4321, while the tile itself stays put.
// A second press with button 2 on Com1's slot 7 still records that slot's place; nothing is logged
// and the line is unchanged.
TEST_F(Position, PressOnAComputerTileOnlyRecordsWhereItLies) {
    f.Com2[3].move(6123.6, 4321.4);
    const std::string linha = f.g.Linha;
    Com_MouseDown(f, Seat::Com2, 3, 1, 0, 10, 10);
    EXPECT_EQ(f.g.OrigemLeft, 6124);
    EXPECT_EQ(f.g.OrigemTop, 4321);
    EXPECT_EQ(f.Com2[3].Left, 6123.6);
    Com_MouseDown(f, Seat::Com1, 7, 2, 0, 0, 0);
    EXPECT_EQ(f.g.OrigemLeft, kCom1Left);
    EXPECT_EQ(f.g.OrigemTop, 5940 - 6 * kPitch);
    EXPECT_EQ(f.g.Linha, linha);
    EXPECT_TRUE(rec.log.empty());
}

// Image1_Click at 910 ms lands inside the slide after the 900 ms wait; ComJoga then throws
// ProgramClosing, Fechando is set, Vez is cleared and no seat other than Com1 has moved.
TEST_F(Position, CloseDuringAComputerSlideEndsTheChain) {
    test::layLine(f, "16");
    t.plat.after(910, [&] { Image1_Click(f); });
    EXPECT_THROW(ComJoga(f, Seat::Com1), ProgramClosing);
    EXPECT_TRUE(f.g.Fechando);
    EXPECT_TRUE(t.plat.closing());
    EXPECT_EQ(f.g.Vez, "");
    for (const MoveEvent& m : rec.moves)
        EXPECT_EQ(m.seat, Seat::Com1);
}

}  // namespace
