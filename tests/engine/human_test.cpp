/*
 * Tests how the human seat handles its tiles: dropping them on the line, rearranging them in the
 * hand, flipping them with a right press, and the refusals and hand endings that follow. Each test
 * builds a HumanTable, which seats the set-order hands with the human to move past the opening of
 * the match. It can lay a line with its drop markers through line(), then sends pointer events
 * through drop(). Results are read from the recorder's moves, the hand codes in MaoJog and
 * PedrasJog, and control positions. Effects that wait on time, such as clearing a message, are
 * checked by advancing the platform clock with runUntil.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "Seating.h"
#include "board/Markers.h"
#include "players/Human.h"

using namespace dv;

namespace {

// Hands in set order: the human holds 00..06 in slots 1..7.
struct HumanTable : test::Table {
    // Collects every move event, including those of the computer seats that play after the human;
    // humanMoves filters it by seat.
    test::Recorder rec;
    HumanTable() {
        f.events = &rec;
        f.opcoes.Loaded = true;
        test::seatHands(f, test::setOrderHands());
        f.g.Vez = "Jog";
        f.g.PontosCom1 = 1;  // past the opening of the match
    }
    // A line whose arms lie on the middle row, with the drop markers beside them.
    void line(const std::string& text, double leftEdge, double rightEdge) {
        test::layLine(f, text);
        f.g.RumoDireito = "Leste";
        f.g.RumoEsquerdo = "Oeste";
        // MarcaEsquerda gets leftEdge as is, while MarcaDireita gets rightEdge - 840 because, as
        // the idle-timer test shows, it places Ld 840 (plus 100) to the right of the value it is
        // given.
        MarcaEsquerda(f, 4290, static_cast<int>(leftEdge), 420, 840);
        MarcaDireita(f, 4290, static_cast<int>(rightEdge) - 840, 420, 840);
        AtualizaMarcadores(f);
    }
    // Press, drag so that the tile's corner lands on (left, top), release.
    void drop(int slot, double left, double top) {
        // Taken by reference, so the Left and Top read in the move call are the tile's position at
        // that moment.
        Control& t = f.Jog[slot];
        // The press lands at (100, 100) inside the tile, and the move keeps that grip. Moving by
        // left - t.Left and top - t.Top shifts the tile's corner onto the target. Example: a tile
        // at Left 4140 dropped at 5000 gets a move x of 100 + 860 = 960.
        Jog_MouseDown(f, slot, 1, 0, 100, 100);
        Jog_MouseMove(f, slot, 1, 0, static_cast<float>(100 + left - t.Left),
                      static_cast<float>(100 + top - t.Top));
        Jog_MouseUp(f, slot, 1, 0, 100, 100);
    }
    // Counts only Seat::Jog moves, so computer replies after a play do not inflate the count.
    int humanMoves() const {
        int n = 0;
        for (const MoveEvent& m : rec.moves)
            n += m.seat == Seat::Jog;
        return n;
    }
};

}  // namespace

// Top 7200 is the edge between line and hand. At exactly 7200 the drop plays 03 on the line; at
// 7200.5 it is treated as a rearrangement, and slot 4 returns to kJogTop at its home 4140 + 3 *
// 555 (slots are 555 apart from 4140).
TEST(HumanDrop, AtTop7200ItPlaysAndJustBelowItRearranges) {
    for (double top : {7200.0, 7200.5}) {
        HumanTable t;
        t.line("34 45 56", 3600, 6120);
        t.drop(4, 5000, top);  // 03 fits the left end
        EXPECT_EQ(t.humanMoves(), top == 7200.0 ? 1 : 0) << top;
        if (top > 7200) {
            EXPECT_EQ(t.f.Jog[4].Top, kJogTop);
            EXPECT_EQ(t.f.Jog[4].Left, 4140 + 3 * 555);
        }
    }
}

TEST(HumanDrop, MidwayBetweenTheMarkersChoosesTheLeftEnd) {
    HumanTable t;
    // MontaTextosMaos is rerun after the slot is changed directly, so the derived hand texts match
    // the new code.
    t.f.g.MaoJog[7] = "36";  // fits both ends of 34 45 56
    MontaTextosMaos(t.f);
    t.line("34 45 56", 3600, 6120);
    // A point the same distance from both markers; the tie must go to the left end.
    const double mid = (t.f.Ld.Left + t.f.Le.Left) / 2;
    t.drop(7, mid, 4290);
    ASSERT_EQ(t.humanMoves(), 1);
    EXPECT_EQ(t.rec.moves[0].lado, "Esquerdo");
    // The computer seats move after it; the human's tile stays where it went.
    EXPECT_NE(t.f.g.Linha.find("63 34 45 56"), std::string::npos);
}

TEST(HumanDrop, ATileThatFitsOneEndGoesThereWhereverDropped) {
    HumanTable t;
    t.line("34 45 56", 3600, 6120);
    // Dropped right on the left marker, yet 06 can only join the right end, so it goes there.
    t.drop(7, t.f.Le.Left, t.f.Le.Top);  // 06 fits only the right end
    ASSERT_FALSE(t.rec.moves.empty());
    EXPECT_EQ(t.rec.moves[0].lado, "Direito");
    EXPECT_NE(t.f.g.Linha.find("34 45 56 60"), std::string::npos);
}

// Distances are rounded half to even before comparison, and a swap needs a rounded distance under
// 300. So 298.5 rounds to 298 and swaps, 299.5 rounds to 300 and does not, and +300 swaps nothing.
// At -300, slot 7 is out of range but slot 6 is only 555 - 300 = 255 away, so slot 6 is the
// partner.
TEST(HumanDrop, SwapWindowAroundAnotherHandTile) {
    // Slot 1 dropped beside slot 7 (06); slot 6 (05) lies 555 further left.
    struct Case {
        double offset;
        int partner;  // 0: no swap
    } cases[] = {{299, 7}, {-299, 7}, {300, 0}, {-300, 6}, {298.5, 7}, {299.5, 0}};
    for (const Case& c : cases) {
        HumanTable t;
        t.drop(1, t.f.Jog[7].Left + c.offset, 7400);
        // Slot n starts with "0" followed by n - 1, so slot 7 holds "06"; with no swap, slot 1
        // keeps "00".
        const std::string partnerCode = c.partner ? "0" + std::to_string(c.partner - 1) : "00";
        EXPECT_EQ(t.f.g.MaoJog[1], partnerCode) << c.offset;
        if (c.partner) {
            EXPECT_EQ(t.f.g.MaoJog[c.partner], "00") << c.offset;
        }
        EXPECT_EQ(t.f.Jog[1].Picture, faceE(codeValue(partnerCode))) << c.offset;
        EXPECT_EQ(t.f.Jog[1].Left, 4140);  // flown home either way
        // A swap reorders slots only; the PedrasJog text keeps its original order.
        EXPECT_EQ(t.f.g.PedrasJog, "00 01 02 03 04 05 06 ");
    }
}

TEST(HumanDrop, NearTwoTilesTheHigherSlotIsTaken) {
    HumanTable t;
    // 277.5 is exactly half of 555, which ties slots 3 and 4; slot 4 takes the swap and slot 3
    // keeps 02.
    t.drop(1, t.f.Jog[3].Left + 277.5, 7400);
    EXPECT_EQ(t.f.g.MaoJog[4], "00");
    EXPECT_EQ(t.f.g.MaoJog[1], "03");
    EXPECT_EQ(t.f.g.MaoJog[3], "02");
}

TEST(HumanDrop, OntoItsOwnPlaceChangesNothing) {
    HumanTable t;
    // Dropped 10 units from its own slot: the code, the home Left of 4140 + 555 and the enabled
    // state all stay as they were.
    t.drop(2, t.f.Jog[2].Left + 10, kJogTop);
    EXPECT_EQ(t.f.g.MaoJog[2], "01");
    EXPECT_EQ(t.f.Jog[2].Left, 4140 + 555);
    EXPECT_TRUE(t.f.Jog[2].Enabled);
}

// Button 2 turns "02" into "20" in MaoJog and in place within PedrasJog, changes the picture and
// plays the pick-up sound.
TEST(HumanFlip, RightPressTurnsTheTileEndForEnd) {
    HumanTable t;
    Jog_MouseDown(t.f, 3, 2, 0, 10, 10);
    EXPECT_EQ(t.f.g.MaoJog[3], "20");
    EXPECT_EQ(t.f.Jog[3].Picture, faceE(20));
    EXPECT_EQ(t.f.g.PedrasJog, "00 01 20 03 04 05 06 ");
    ASSERT_EQ(t.plat.sounds.size(), 1u);
    EXPECT_NE(t.plat.sounds[0].path.find("/pega"), std::string::npos);

    Jog_MouseDown(t.f, 1, 2, 0, 10, 10);  // a double only clicks
    EXPECT_EQ(t.f.g.MaoJog[1], "00");
    EXPECT_EQ(t.plat.sounds.size(), 2u);
}

// When it is not the human's turn, the press only raises the tile to the top of PicCenter's
// z-order (depth equals size - 1). It does not flip the tile or play a sound, and a following drag
// leaves it at kJogTop.
TEST(HumanFlip, DuringAComputerTurnAPressOnlyBringsTheTileToFront) {
    HumanTable t;
    t.f.g.Vez = "Com2";
    Jog_MouseDown(t.f, 3, 2, 0, 10, 10);
    EXPECT_EQ(t.f.g.MaoJog[3], "02");
    EXPECT_TRUE(t.plat.sounds.empty());
    EXPECT_EQ(t.f.PicCenter.depth(t.f.Jog[3]), static_cast<int>(t.f.PicCenter.zOrder().size()) - 1);
    Jog_MouseMove(t.f, 3, 1, 0, 500, 500);
    EXPECT_EQ(t.f.Jog[3].Top, kJogTop);
}

// Whether 06 was flipped to 60 or not, the engine orients it so that the line reads "56 60".
TEST(HumanPlay, AFlippedTileJoinsLikeTheOriginal) {
    for (bool flipped : {false, true}) {
        HumanTable t;
        t.line("34 45 56", 3600, 6120);
        if (flipped)
            Jog_MouseDown(t.f, 7, 2, 0, 10, 10);
        t.drop(7, t.f.Ld.Left, t.f.Ld.Top);
        EXPECT_NE(t.f.g.Linha.find("34 45 56 60"), std::string::npos) << flipped;
    }
}

// PontosCom1 = 0 marks the opening of the match. With 66 in hand, a fitting 03 is refused, the
// tile returns to kJogTop, the line is unchanged, and Timer4 clears the message after 2000 ms.
TEST(HumanPlay, TheOpeningRuleRefusesAnythingButDoubleSix) {
    HumanTable t;
    t.f.g.PontosCom1 = 0;
    t.f.g.MaoJog[7] = "66";
    MontaTextosMaos(t.f);
    t.line("34 45 56", 3600, 6120);
    t.drop(4, t.f.Le.Left, t.f.Le.Top);  // 03 fits, but 66 must open
    ASSERT_EQ(t.humanMoves(), 1);
    EXPECT_FALSE(t.rec.moves[0].accepted);
    EXPECT_EQ(t.rec.moves[0].message, "Jogada invalida");
    EXPECT_EQ(t.f.LblMessM.Caption, "Jogada invalida");
    EXPECT_EQ(t.f.Jog[4].Top, kJogTop);
    EXPECT_EQ(trim(t.f.g.Linha), "34 45 56");
    t.plat.runUntil(t.plat.now() + 2000);
    EXPECT_EQ(t.f.LblMessM.Caption, "");
}

// A refused tile flies back to its slot. The turn stays with the human, and all seven hand tiles
// end up enabled again.
TEST(HumanPlay, AMisfitIsRefusedAndFliesHome) {
    HumanTable t;
    t.line("34 45 56", 3600, 6120);
    t.drop(2, t.f.Ld.Left, t.f.Ld.Top);  // 01 fits neither end
    ASSERT_EQ(t.humanMoves(), 1);
    EXPECT_FALSE(t.rec.moves[0].accepted);
    EXPECT_EQ(t.f.LblMessM.Caption, "Jogada invalida");
    EXPECT_EQ(t.f.Jog[2].Left, 4140 + 555);
    EXPECT_EQ(t.f.Jog[2].Top, kJogTop);
    EXPECT_EQ(t.f.g.Vez, "Jog");
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(t.f.Jog[i].Enabled);
}

// On an empty line with PrimeiraPedra set, the preset Lado "Esquerdo" is overridden. The first
// tile is recorded on the right end and placed at (5580, 4290), whatever the drop point.
TEST(HumanPlay, TheFirstTileGoesRightWhereverDropped) {
    HumanTable t;
    t.f.g.Linha.clear();
    t.f.g.PrimeiraPedra = true;
    t.f.g.RumoDireito = "Leste";
    t.f.g.RumoEsquerdo = "Oeste";
    t.f.g.Lado = "Esquerdo";
    t.drop(5, 1000, 1000);
    ASSERT_FALSE(t.rec.moves.empty());
    EXPECT_EQ(t.rec.moves[0].lado, "Direito");
    EXPECT_EQ(t.f.Jog[5].Left, 5580);
    EXPECT_EQ(t.f.Jog[5].Top, 4290);
}

TEST(HumanPlay, TheLastTileEndsTheHandWithoutHandingOn) {
    HumanTable t;
    // Six of the human's tiles already lie in the line; 06 goes out at the right.
    t.line("10 00 02 20", 3600, 6120);
    for (int i : {3, 4, 5, 6}) {
        t.f.g.PedrasJog = replaceAll(t.f.g.PedrasJog, t.f.g.MaoJog[i], "");
        // Moved away from the hand row so that these tiles stand apart from the hand tiles still
        // held.
        t.f.Jog[i].move(100, 100);
    }
    t.f.g.PedrasJog = replaceAll(t.f.g.PedrasJog, "03", "");
    t.f.g.PedrasJog = replaceAll(t.f.g.PedrasJog, "04", "");
    t.f.g.PedrasJog = replaceAll(t.f.g.PedrasJog, "05", "");
    ASSERT_EQ(trim(t.f.g.PedrasJog), "06");
    // Playing the last tile shows the end box and names Jog the winner. The turn is not handed on,
    // so the recorder holds only the human's move.
    t.drop(7, t.f.Ld.Left, t.f.Ld.Top);
    EXPECT_TRUE(t.f.FrmBox1.Visible);
    EXPECT_EQ(t.f.g.Vencedor, "Jog");
    EXPECT_EQ(t.f.g.Vez, "Jog");
    EXPECT_EQ(t.humanMoves(), 1);
    EXPECT_EQ(t.rec.moves.size(), 1u);  // no computer moved
}

TEST(HumanPlay, ABlockingPlayClosesUpAndShowsTheResult) {
    HumanTable t;
    // With 05 laid at the right, all eight zero halves are on the line and both ends show 0.
    test::seatHands(t.f, {{{"05", "11", "13", "14", "15", "16", "22"},
                           {"01", "12", "02", "00", "03", "36", "23"},
                           {"06", "04", "45", "24", "25", "26", "33"},
                           {"34", "35", "44", "46", "55", "56", "66"}}});
    // Each name label gets the seat id so that the result text names "Com1".
    for (Seat s : kSeats)
        t.f.nomeLabel(s).Caption = std::string(seatId(s));
    t.f.g.Vez = "Jog";
    // The line ends in 0 at the left and 5 at the right; 05 played from slot 1 makes both ends 0
    // and blocks the game.
    t.line("01 12 20 00 03 36 60 04 45", 3600, 6120);
    t.drop(1, t.f.Ld.Left, t.f.Ld.Top);
    EXPECT_EQ(trim(t.f.g.Linha), "01 12 20 00 03 36 60 04 45 50");
    EXPECT_TRUE(t.f.FrmBox1.Visible);
    EXPECT_EQ(t.f.FrmBox1.LblMess.Caption, "Fechou no natural e Com1 ganhou na contagen de pontos");
    EXPECT_EQ(t.f.g.Vez, "Com1");
    EXPECT_FALSE(t.f.g.JogoFechado);
    // After the block the remaining hand closes up: slot 2 moves to 4140 and slot 7 to 4140 + 5 *
    // 555.
    EXPECT_EQ(t.f.Jog[2].Left, 4140);  // closed up
    EXPECT_EQ(t.f.Jog[7].Left, 4140 + 5 * 555);
    EXPECT_EQ(t.rec.moves.size(), 1u);  // Com1 never moved
}

TEST(HumanPlay, NoSecondPlayStartsWhileThePlacedTileSlides) {
    HumanTable t;
    t.line("34 45 56", 3600, 6120);
    // During the slide of the first play another tile is dragged and dropped.
    t.plat.after(10, [&] { t.drop(4, t.f.Le.Left, t.f.Le.Top); });
    t.drop(7, t.f.Ld.Left, t.f.Ld.Top);
    EXPECT_EQ(t.humanMoves(), 1);
    EXPECT_EQ(t.f.Jog[4].Top, kJogTop);
    EXPECT_FALSE(t.f.JogadaEmCurso);
}

TEST(HumanPlay, ATileOnTheLineIgnoresThePointer) {
    HumanTable t;
    t.line("34 45 56", 3600, 6120);
    t.drop(7, t.f.Ld.Left, t.f.Ld.Top);
    const double left = t.f.Jog[7].Left, top = t.f.Jog[7].Top;
    // Vez is reset to Jog so that the ignored drag and press can only be put down to the tile
    // lying on the line, not to the turn.
    t.f.g.Vez = "Jog";
    t.drop(7, 100, 100);
    Jog_MouseDown(t.f, 7, 2, 0, 10, 10);
    EXPECT_EQ(t.f.Jog[7].Left, left);
    EXPECT_EQ(t.f.Jog[7].Top, top);
    EXPECT_EQ(t.f.g.MaoJog[7], "06");
}

TEST(HumanDistances, TaPertoRoundsHalvesToEvenAndDistanciaIsEuclidean) {
    Control a, b;
    a.Left = 300.5;
    b.Left = 0;
    // TaPerto gives the rounded horizontal gap, rounding halves to even: 300.5 gives 300, 301.5
    // gives 302 and -299.5 gives -300. Distancia(0, 0, 3, 4) is the 3-4-5 triangle.
    EXPECT_EQ(TaPerto(a, b), 300);
    a.Left = 301.5;
    EXPECT_EQ(TaPerto(a, b), 302);
    a.Left = -299.5;
    EXPECT_EQ(TaPerto(a, b), -300);
    EXPECT_DOUBLE_EQ(Distancia(0, 0, 3, 4), 5);
}
