/*
 * Checks how a hand ends: VerificaBatida scoring a seat that goes out, AtualizaLinha closing the
 * line and counting pips, the result box, and the end of the match at four points. Each test fills
 * the game state directly. Hands are tile codes separated by blanks, and a hand of blanks only
 * counts as empty; the line is space-separated tile codes. A going-out check reads LinhaAnterior,
 * the line before the last tile, to judge the kind of finish, then scores, names the winner and
 * shows the box. PicOK_Click afterwards either deals the next hand or opens the end-of-match
 * dialog.
 */
#include <gtest/gtest.h>

#include "Seating.h"
#include "game/Line.h"
#include "game/MessageBoxes.h"
#include "game/Scoring.h"

using namespace dv;

namespace {

// A seat plays its last tile: the line before it, the tile as it lies, the line after.
struct OutCase {
    Seat seat;
    const char* before;
    // A leading blank means the tile went on the right end. A trailing blank means it went on the
    // left end, where it lies reversed: "25 " makes the line start with 52.
    const char* pedraAtual;
    const char* after;
    // The TipoBatida text, blanks included, which the message embeds.
    const char* tipo;
    int points;
    const char* message;
};

class GoingOut : public ::testing::TestWithParam<OutCase> {};

TEST_P(GoingOut, ScoresTheKindAndShowsTheBox) {
    const OutCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    test::nameSeats(f);
    // Every other seat holds 13, so only c.seat has an empty hand. That seat starts on 1 point so
    // the test sees points added rather than set.
    for (Seat s : kSeats)
        f.g.pedras(s) = "13 ";
    f.g.pedras(c.seat) = "      ";
    f.g.pontos(c.seat) = 1;
    f.g.LinhaAnterior = c.before;
    f.g.PedraAtual = c.pedraAtual;
    f.g.Linha = c.after;

    EXPECT_TRUE(VerificaBatida(f));
    EXPECT_EQ(f.g.TipoBatida, c.tipo);
    EXPECT_EQ(f.g.pontos(c.seat), 1 + c.points);
    EXPECT_EQ(f.pontosLabel(c.seat).Caption, std::to_string(1 + c.points) + " pts");
    EXPECT_EQ(f.g.Vencedor, seatId(c.seat));
    EXPECT_EQ(f.FrmBox1.LblMess.Caption, c.message);
    EXPECT_TRUE(f.FrmBox1.Visible);
    // When someone goes out, LinhaAnterior is left as it was before the last tile.
    EXPECT_EQ(f.g.LinhaAnterior, c.before);
}

// The points depend on the line before the tile. Going out on the line's third tile gives 1, a
// double on two equal ends gives 4, a tile matching two different ends gives 2, and a double on
// one end gives 2. For example, 53 34 45 has ends 5 and 5, so 55 scores 4.
INSTANTIATE_TEST_SUITE_P(
    FourKinds, GoingOut,
    ::testing::Values(
        // Third tile of the line: one point whatever the tile.
        OutCase{Seat::Com1, "34 45", " 56", "34 45 56", " Bateu e ", 1,
                "Beto Bateu e Ganhou 1 Ponto"},
        OutCase{Seat::Com1, "34 45", " 55", "34 45 55", " Bateu e ", 1,
                "Beto Bateu e Ganhou 1 Ponto"},
        OutCase{Seat::Com2, "53 35", " 55", "53 35 55", " Bateu e ", 1,
                "Caio Bateu e Ganhou 1 Ponto"},
        OutCase{Seat::Com3, "24 45", " 52", "24 45 52", " Bateu e ", 1,
                "Duda Bateu e Ganhou 1 Ponto"},
        // 55 on ends 5 and 5 with three tiles down.
        OutCase{Seat::Com2, "53 34 45", " 55", "53 34 45 55", " Bateu com bucha nas duas pontas e ",
                4, "Caio Bateu com bucha nas duas pontas e Ganhou 4 Pontos"},
        // 25 on ends 2 and 5, in either order and either orientation.
        OutCase{Seat::Com3, "23 34 45", " 52", "23 34 45 52", " Bateu com as duas pontas e ", 2,
                "Duda Bateu com as duas pontas e Ganhou 2 Pontos"},
        OutCase{Seat::Com3, "54 43 32", " 25", "54 43 32 25", " Bateu com as duas pontas e ", 2,
                "Duda Bateu com as duas pontas e Ganhou 2 Pontos"},
        OutCase{Seat::Com1, "23 34 45", "25 ", "52 23 34 45", " Bateu com as duas pontas e ", 2,
                "Beto Bateu com as duas pontas e Ganhou 2 Pontos"},
        // 55 on ends 5 and 3.
        OutCase{Seat::Com1, "54 41 13", "55 ", "55 54 41 13", " Bateu com bucha e ", 2,
                "Beto Bateu com bucha e Ganhou 2 Pontos"},
        // The human's message: two blanks after "Você".
        OutCase{Seat::Jog, "34 45", " 56", "34 45 56", " Bateu e ", 1,
                "Ana, Você  Bateu e Ganhou 1 Ponto"},
        OutCase{Seat::Jog, "53 34 45", " 55", "53 34 45 55", " Bateu com bucha nas duas pontas e ",
                4, "Ana, Você  Bateu com bucha nas duas pontas e Ganhou 4 Pontos"}));

TEST(GoingOut, NobodyOutKeepsTheLineOneMoveBehind) {
    test::Table t;
    Frmmain& f = t.f;
    for (Seat s : kSeats)
        f.g.pedras(s) = "13    ";
    f.g.Linha = "34 45 56";
    EXPECT_FALSE(VerificaBatida(f));
    // With nobody out, LinhaAnterior catches up with Linha, so the next check reads the line one
    // move behind. There is no winner and no box.
    EXPECT_EQ(f.g.LinhaAnterior, "34 45 56");
    EXPECT_FALSE(f.FrmBox1.Visible);
    EXPECT_EQ(f.g.Vencedor, "");
}

TEST(GoingOut, FirstEmptyHandInSeatOrderScores) {
    test::Table t;
    Frmmain& f = t.f;
    for (Seat s : kSeats)
        f.g.pedras(s) = "13 ";
    f.g.pedras(Seat::Com2) = "   ";
    f.g.pedras(Seat::Com3) = "   ";
    f.g.Linha = "34 45 56";
    f.g.PedraAtual = " 56";
    EXPECT_TRUE(VerificaBatida(f));
    // Seats are checked in the order Jog, Com1, Com2, Com3, and only the first empty hand scores,
    // so Com2 wins and Com3 gets nothing.
    EXPECT_EQ(f.g.Vencedor, "Com2");
    EXPECT_EQ(f.g.PontosCom3, 0);
}

TEST(SomaPontos, AddsThePipsOfTheTilesHeld) {
    // Each tile adds its two digits and blank cells add nothing: 66 and 00 make 6 + 6 + 0 + 0 =
    // 12.
    EXPECT_EQ(SomaPontos("14 "), 5);
    EXPECT_EQ(SomaPontos("66   00 "), 12);
    EXPECT_EQ(SomaPontos("      "), 0);
}

// Every 0 on the line: "06" laid at the right end blocks it.
constexpr const char* kBeforeBlock = "01 12 20 00 03 34 40 05 56";

struct BlockCase {
    std::array<const char*, 4> hands;  // what each seat holds besides; Com3 also holds 06
    // Seat id with the lowest pip total, or empty on a tie.
    const char* winner;
    const char* message;
};

class Blocked : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Blocked, CountsPipsAndLeavesTheBoxToTheMover) {
    const BlockCase& c = GetParam();
    test::Table t;
    Frmmain& f = t.f;
    test::nameSeats(f);
    for (Seat s : kSeats)
        f.g.pedras(s) = c.hands[seatIndex(s)];
    f.g.PedrasCom3 = "06 " + f.g.PedrasCom3;
    // Preset so the test can see that a tie leaves Vencedor unchanged.
    f.g.Vencedor = "Com1";
    f.g.Linha = kBeforeBlock;
    f.g.PedraAtual = " 06";
    f.g.Lado = "Direito";
    // 06 laid on the right end 6 goes in as 60, which leaves 0 at both ends and closes the line.
    AtualizaLinha(f, "06", f.g.PedrasCom3, "06");

    EXPECT_EQ(f.g.Linha, std::string(kBeforeBlock) + " 60");
    EXPECT_TRUE(f.g.JogoFechado);
    EXPECT_EQ(f.FrmBox1.LblMess.Caption, c.message);
    // The message is set, but the box stays hidden for the caller to show.
    EXPECT_FALSE(f.FrmBox1.Visible);
    EXPECT_EQ(f.g.Vencedor, c.winner[0] ? c.winner : "Com1");
    for (Seat s : kSeats) {
        const bool won = seatId(s) == c.winner;
        EXPECT_EQ(f.g.pontos(s), won ? 1 : 0);
        EXPECT_EQ(f.pontosLabel(s).Caption, won ? "1 pts" : "0 pts");
    }
    // The blocking tile leaves Com3's hand.
    EXPECT_EQ(f.g.PedrasCom3.find("06"), std::string::npos);
}

// The lowest pip total wins. In the first case Jog and Com2 both count 5 (14 and 23) against 9 and
// 12, which is a tie; changing one hand, such as Jog's to 13 (4), breaks it. Com3's 66 is what
// counts once its 06 is laid.
INSTANTIATE_TEST_SUITE_P(
    Results, Blocked,
    ::testing::Values(BlockCase{{"14 ", "45 ", "23 ", "66 "},
                                "",
                                "Fechou no natural e ouve empate na contagen de pontos"},
                      BlockCase{{"13 ", "45 ", "23 ", "66 "},
                                "Jog",
                                "Fechou no natural e Ana ganhou na contagen de pontos"},
                      BlockCase{{"14 ", "22 ", "23 ", "66 "},
                                "Com1",
                                "Fechou no natural e Beto ganhou na contagen de pontos"},
                      BlockCase{{"14 ", "45 ", "22 ", "66 "},
                                "Com2",
                                "Fechou no Natural e Caio ganhou na contagen de pontos"},
                      BlockCase{{"14 ", "45 ", "23 ", "11 "},
                                "Com3",
                                "Fechou no natural e Duda ganhou na contagen de pontos"}));

TEST(Blocked, TotalsAreKeptAndTheComputerTilesTurnFaceUp) {
    test::Table t;
    Frmmain& f = t.f;
    test::seatHands(f, test::setOrderHands());
    test::layLine(f, kBeforeBlock);
    f.g.PedraAtual = " 06";
    f.g.Lado = "Direito";
    AtualizaLinha(f, "06", f.g.PedrasJog, "06");
    ASSERT_TRUE(f.g.JogoFechado);
    // The human's total is the lowest, so Jog wins the count.
    EXPECT_EQ(f.g.SomaJog, 0);
    EXPECT_EQ(f.g.SomaCom1, 2 + 4 + 5 + 6 + 7 + 4);
    EXPECT_EQ(f.g.SomaCom2, 5 + 6 + 7 + 8 + 6 + 8);
    EXPECT_EQ(f.g.SomaCom3, 9 + 8 + 9 + 10 + 10 + 12);
    EXPECT_EQ(f.g.Vencedor, "Jog");
    // Tiles still held by the computer seats turn face up: Com2's with E faces, Com1's and Com3's
    // with D faces.
    EXPECT_EQ(f.Com2[7].Picture, faceE(35));
    EXPECT_EQ(f.Com1[1].Picture, faceD(11));
    EXPECT_EQ(f.Com3[1].Picture, faceD(36));
    // Tiles on the line are left as they lie.
    EXPECT_EQ(f.Com1[2].Picture.kind, ImageKind::BackD);
    EXPECT_EQ(f.Com2[6].Picture.kind, ImageKind::BackE);
}

TEST(Blocked, ARefusedOrOpenJoinScoresNothing) {
    test::Table t;
    Frmmain& f = t.f;
    f.g.Linha = kBeforeBlock;
    f.g.PedrasCom3 = "06 66 ";
    f.g.PedraAtual = " 66";
    f.g.Lado = "Direito";
    // 66 on the right 6 leaves ends 0 and 6, so nothing closes and the hand string is unchanged.
    // On an empty line nothing closes either.
    AtualizaLinha(f, "66", f.g.PedrasCom3, "66");
    EXPECT_FALSE(f.g.JogoFechado);
    EXPECT_EQ(f.g.PedrasCom3, "06 66 ");
    f.g.Linha = "";
    f.g.PedraAtual = " 66";
    AtualizaLinha(f, "66", f.g.PedrasCom3, "66");
    EXPECT_FALSE(f.g.JogoFechado);
}

TEST(Blocked, LastTileThatBlocksScoresTwiceAndTheGoingOutMessageStays) {
    test::Table t;
    Frmmain& f = t.f;
    test::nameSeats(f);
    f.g.PedrasJog = "14   ";
    f.g.PedrasCom1 = "45 ";
    f.g.PedrasCom2 = "23 ";
    f.g.PedrasCom3 = "   06 ";
    f.g.Linha = kBeforeBlock;
    f.g.LinhaAnterior = kBeforeBlock;
    f.g.PedraAtual = " 06";
    f.g.Lado = "Direito";
    // Com3 blocks with its last tile, and the pip count gives it 1 point because its total is 0,
    // against 5, 9 and 5.
    AtualizaLinha(f, "06", f.g.PedrasCom3, "06");
    EXPECT_EQ(f.g.PontosCom3, 1);
    // VerificaBatida then scores the going-out against LinhaAnterior, whose ends were 0 and 6, and
    // its message replaces the blocking one.
    EXPECT_TRUE(VerificaBatida(f));
    // The tile fitted both ends as they were (0 and 6): two more points.
    EXPECT_EQ(f.g.PontosCom3, 3);
    EXPECT_EQ(f.LblCom3P.Caption, "3 pts");
    EXPECT_EQ(f.FrmBox1.LblMess.Caption, "Duda Bateu com as duas pontas e Ganhou 2 Pontos");
}

TEST(MessageBox, FirstShowLoadsItWithTheOpenSoundOnly) {
    test::Table t;
    Frmmain& f = t.f;
    test::Recorder r;
    f.events = &r;
    f.FrmBox1.LblMess.Caption = "x";
    // The first show loads the box with the open sound, and showing it again after hiding plays
    // nothing. Each show reports the caption as a hand end.
    MostraFrmBox1(f);
    f.FrmBox1.Visible = false;
    MostraFrmBox1(f);
    EXPECT_TRUE(f.FrmBox1.Loaded);
    EXPECT_TRUE(f.FrmBox1.Visible);
    ASSERT_EQ(t.plat.sounds.size(), 1u);
    EXPECT_EQ(t.plat.sounds[0].path, f.programDir + "/abre.wav");
    EXPECT_EQ(r.handEnds, (std::vector<std::string>{"x", "x"}));
}

TEST(MatchEnd, FourPointsEndTheMatchAtTheNextOk) {
    test::Table t;
    Frmmain& f = t.f;
    test::nameSeats(f);
    test::Recorder r;
    f.events = &r;
    f.g.PontosCom2 = 3;
    f.g.PontosJog = 2;
    for (Seat s : kSeats)
        f.g.pedras(s) = "13 ";
    f.g.PedrasCom2 = "   ";
    f.g.Linha = "34 45 56";
    f.g.PedraAtual = " 56";
    // 3 + 1 reaches 4, but the end dialog waits for the OK.
    ASSERT_TRUE(VerificaBatida(f));
    EXPECT_EQ(f.g.PontosCom2, 4);
    EXPECT_FALSE(f.FrmFim.Visible);

    t.plat.sounds.clear();
    // OK hides the box, then loads and shows the end dialog with its final message and reports the
    // match end.
    PicOK_Click(f);
    EXPECT_FALSE(f.FrmBox1.Visible);
    EXPECT_TRUE(f.FrmFim.Visible);
    EXPECT_EQ(f.FrmFim.LblMess.Caption, "Fim de jogo o vencedor foi Caio com 4 Pontos.");
    // Loading the dialog reset the hand: texts and line emptied, points kept.
    EXPECT_EQ(f.g.Linha, "");
    EXPECT_EQ(f.g.PedrasJog, "");
    EXPECT_EQ(f.g.PontosCom2, 4);
    EXPECT_EQ(t.plat.sounds.size(), 2u);  // the OK, then the dialog's loading
    EXPECT_EQ(r.log.back(), "matchEnd Com2 Fim de jogo o vencedor foi Caio com 4 Pontos.");

    // No closes and unloads the end dialog with one more sound, and the points stay as they were.
    CmdNao_Click(f);
    EXPECT_FALSE(f.FrmFim.Visible);
    EXPECT_FALSE(f.FrmFim.Loaded);
    EXPECT_EQ(t.plat.sounds.size(), 3u);
    EXPECT_EQ(f.g.PontosCom2, 4);
}

TEST(MatchEnd, BelowFourTheOkDealsTheNextHand) {
    test::Table t;
    Frmmain& f = t.f;
    f.g.PontosCom1 = 3;
    f.g.Vencedor = "Jog";
    f.g.PontosJog = 1;
    f.g.CasaPegaJog = 5;
    f.PedrasEm[3].Enabled = false;
    f.FrmBox1.Visible = true;
    // Below four, OK deals at once: CasaPegaJog goes back to 0 and the disabled tile is enabled
    // again, while points and winner are kept.
    PicOK_Click(f);
    EXPECT_FALSE(f.FrmFim.Visible);
    EXPECT_EQ(f.g.CasaPegaJog, 0);
    EXPECT_TRUE(f.PedrasEm[3].Enabled);
    // The human won last, so the new table waits for the human's clicks.
    EXPECT_TRUE(f.PedrasEm[0].Visible);
    EXPECT_EQ(f.g.PontosCom1, 3);
    EXPECT_EQ(f.g.Vencedor, "Jog");
}

TEST(MatchEnd, YesStartsANewMatch) {
    test::Table t;
    Frmmain& f = t.f;
    f.g.PontosCom3 = 5;
    f.g.Vencedor = "Com3";
    // 5 is past four, so the match is over. Yes then closes the dialog, plays the open sound first
    // and starts a new match with scores and winner cleared.
    ASSERT_TRUE(VerificaFimDeJogo(f));
    t.plat.sounds.clear();
    CmdSim_Click(f);
    EXPECT_FALSE(f.FrmFim.Visible);
    EXPECT_FALSE(f.FrmFim.Loaded);
    EXPECT_EQ(t.plat.sounds.front().path, f.programDir + "/abre.wav");
    EXPECT_EQ(f.g.PontosCom3, 0);
    EXPECT_EQ(f.LblCom3P.Caption, "0 pts");
    EXPECT_EQ(f.g.Vencedor, "");
    EXPECT_TRUE(f.g.PodePegar);
}

}  // namespace
