// Each key against the click it stands for: the same position is played once
// by the key and once by the mouse, and both must leave the same game.
#include <gtest/gtest.h>

#include <functional>

#include "KeyTable.h"
#include "game/HandStart.h"
#include "game/NewHand.h"
#include "game/Shell.h"

using namespace dv;
using test::KeyTable;

namespace {

// One row of the key table. click replays the same action with the mouse; first is the expected
// first log entry; a lado of "" skips the move checks.
struct KeyCase {
    const char* name;
    const char* linha;
    const char* vez;
    bool passa;  // the pass button shown
    int slot;    // focused hand tile
    Tecla key;
    Modificadores mods;
    std::function<void(KeyTable&)> click;
    const char* first;  // first event, "" when refused
    const char* lado;   // end of the first move, when it is one
};

// The mouse equivalent of Enter is a drop on the right marker, even for a tile that fits only the
// left end, because such a tile goes to its one end wherever it is dropped.
void dropOnRight(KeyTable& t, int slot) {
    t.drop(slot, t.f.Ld.Left, t.f.Ld.Top);
}

// Modificadores is given as {shift, ctrl}. Enter plays to the right when both ends fit and
// Shift+Enter to the left. Ctrl+arrow swaps with the neighbouring slot, which by mouse is a drop
// on Jog[2] 150 above kJogTop. Cases with an empty click must leave the game exactly as it was.
const KeyCase kCases[] = {
    {"EnterFitsRightOnly",
     "35",
     "Jog",
     false,
     6,
     Tecla::Enter,
     {},
     [](KeyTable& t) { dropOnRight(t, 6); },
     "move Jog 05",
     "Direito"},
    {"EnterFitsLeftOnly",
     "35",
     "Jog",
     false,
     4,
     Tecla::Enter,
     {},
     [](KeyTable& t) { dropOnRight(t, 4); },
     "move Jog 03",
     "Esquerdo"},
    {"EnterFitsBothGoesRight",
     "33",
     "Jog",
     false,
     4,
     Tecla::Enter,
     {},
     [](KeyTable& t) { dropOnRight(t, 4); },
     "move Jog 03",
     "Direito"},
    {"ShiftEnterFitsBothGoesLeft",
     "33",
     "Jog",
     false,
     4,
     Tecla::Enter,
     {true, false},
     [](KeyTable& t) { t.drop(4, t.f.Le.Left, t.f.Le.Top); },
     "move Jog 03",
     "Esquerdo"},
    {"EnterMisfitRefused",
     "35",
     "Jog",
     false,
     2,
     Tecla::Enter,
     {},
     [](KeyTable& t) { dropOnRight(t, 2); },
     "move Jog 01",
     ""},
    {"EnterOutOfTurn",
     "35",
     "Com2",
     false,
     6,
     Tecla::Enter,
     {},
     [](KeyTable& t) { dropOnRight(t, 6); },
     "",
     ""},
    {"VFlips",
     "35",
     "Jog",
     false,
     3,
     Tecla::V,
     {},
     [](KeyTable& t) {
         // V matches a full right press and release on the focused tile.
         Jog_MouseDown(t.f, 3, 2, 0, 10, 10);
         Jog_MouseUp(t.f, 3, 2, 0, 10, 10);
     },
     "",
     ""},
    {"VOutOfTurn",
     "35",
     "Com1",
     false,
     3,
     Tecla::V,
     {},
     [](KeyTable& t) { Jog_MouseDown(t.f, 3, 2, 0, 10, 10); },
     "",
     ""},
    {"CtrlRightSwaps",
     "35",
     "Jog",
     false,
     1,
     Tecla::Direita,
     {false, true},
     [](KeyTable& t) { t.drop(1, t.f.Jog[2].Left, kJogTop - 150); },
     "",
     ""},
    {"CtrlLeftAtTheEnd",
     "35",
     "Jog",
     false,
     1,
     Tecla::Esquerda,
     {false, true},
     [](KeyTable&) {},
     "",
     ""},
    {"PPasses",
     "35",
     "Jog",
     true,
     1,
     Tecla::P,
     {},
     [](KeyTable& t) { PicPassa_Click(t.f); },
     "pass Jog",
     ""},
    {"PHiddenButton", "35", "Jog", false, 1, Tecla::P, {}, [](KeyTable&) {}, "", ""},
    {"PDuringComputerTurn",
     "35",
     "Com3",
     true,
     1,
     Tecla::P,
     {},
     [](KeyTable& t) { PicPassa_Click(t.f); },
     "",
     ""},
    {"F1OpensHelp",
     "35",
     "Jog",
     false,
     1,
     Tecla::F1,
     {},
     [](KeyTable& t) { Image4_Click(t.f); },
     "",
     ""},
    {"CtrlQCloses",
     "35",
     "Jog",
     false,
     1,
     Tecla::Q,
     {false, true},
     [](KeyTable& t) { Image1_Click(t.f); },
     "",
     ""},
    {"BareQDoesNothing", "35", "Jog", false, 1, Tecla::Q, {}, [](KeyTable&) {}, "", ""},
};

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, DoesWhatTheClickDoes) {
    const KeyCase& c = GetParam();
    auto setUp = [&c](KeyTable& t) {
        t.f.g.Vez = c.vez;
        t.f.PicPassa.Visible = c.passa;
    };
    // Two tables with the same hands and line: one gets the key, the other the click, and their
    // snapshots must match.
    KeyTable byKey(test::setOrderHands(), c.linha), byMouse(test::setOrderHands(), c.linha);
    setUp(byKey);
    setUp(byMouse);
    byKey.focus(byKey.f.Jog[c.slot]);
    byKey.kb.tecla(c.key, c.mods);
    c.click(byMouse);
    EXPECT_EQ(byKey.snapshot(), byMouse.snapshot());
    // The first log entry, or "" when nothing was logged, as in refused or non-move keys.
    EXPECT_EQ(byKey.rec.log.empty() ? "" : byKey.rec.log.front(), std::string(c.first));
    if (*c.lado) {
        ASSERT_FALSE(byKey.rec.moves.empty());
        EXPECT_TRUE(byKey.rec.moves.front().accepted);
        EXPECT_EQ(byKey.rec.moves.front().lado, c.lado);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMap, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Enter on 01 against a "35" line is recorded as a refused move. The tile stays in the hand, the
// message shows, and the turn stays with the human.
TEST(KeyMapRefusal, AMisfitByEnterIsRefusedAsADropIs) {
    KeyTable t;
    t.focus(t.f.Jog[2]);  // 01 fits neither 3 nor 5
    t.kb.tecla(Tecla::Enter);
    ASSERT_EQ(t.rec.moves.size(), 1u);
    EXPECT_FALSE(t.rec.moves[0].accepted);
    EXPECT_EQ(t.f.LblMessM.Caption, "Jogada invalida");
    EXPECT_TRUE(t.f.naMao(Seat::Jog, 2));
    EXPECT_EQ(t.f.g.Vez, "Jog");
}

TEST(KeyMapRefusal, TheFocusStaysOnAHandTileDisabledForAMoment) {
    KeyTable t;
    t.focus(t.f.Jog[2]);
    t.f.habilitaJog(false);  // as while a refused tile flies home
    // sincroniza runs after both the disable and the re-enable; the focus must still be on Jog[2]
    // and Enter must act on 01.
    t.kb.foco().sincroniza();
    t.f.habilitaJog(true);
    t.kb.foco().sincroniza();
    EXPECT_EQ(t.kb.foco().atual(), &t.f.Jog[2]);
    t.kb.tecla(Tecla::Enter);
    ASSERT_EQ(t.rec.moves.size(), 1u);
    EXPECT_EQ(t.rec.moves[0].code, "01");
    EXPECT_EQ(t.f.LblMessM.Caption, "Jogada invalida");
}

// During the opening, 03 in slot 2 is refused. Home moves the focus to slot 1 (66), which is
// accepted; ASSERT_GE allows for computer moves after it.
TEST(KeyMapRefusal, TheOpeningRuleRefusesAnythingButDoubleSix) {
    KeyTable t(test::handsWith(Seat::Jog, {"66", "03", "13", "22", "24", "45", "01"}), "");
    t.f.g.PontosCom1 = 0;
    t.focus(t.f.Jog[2]);
    t.kb.tecla(Tecla::Enter);
    ASSERT_EQ(t.rec.moves.size(), 1u);
    EXPECT_FALSE(t.rec.moves[0].accepted);
    t.kb.tecla(Tecla::Home);
    t.kb.tecla(Tecla::Enter);
    ASSERT_GE(t.rec.moves.size(), 2u);
    EXPECT_TRUE(t.rec.moves[1].accepted);
    EXPECT_EQ(t.rec.moves[1].code, "66");
}

TEST(KeyMapSwap, TheFocusFollowsTheMovedTile) {
    KeyTable t;
    t.focus(t.f.Jog[3]);
    // Ctrl+Right swaps slots 3 and 4, moving 02 into slot 4, and the focus moves with it.
    t.kb.tecla(Tecla::Direita, {false, true});
    EXPECT_EQ(t.f.g.MaoJog[4], "02");
    EXPECT_EQ(t.kb.foco().atual(), &t.f.Jog[4]);
}

TEST(KeyMapTable, NewGameOnlyWhenItsButtonWouldTakeTheClick) {
    KeyTable t;
    t.f.PicNovoJogo.Enabled = false;
    // With the button disabled, tecla returns false and nothing is logged.
    EXPECT_FALSE(t.kb.tecla(Tecla::N, {false, true}));
    EXPECT_TRUE(t.rec.log.empty());
    // Enabled, but tiles still lie face down on the table: the handler declines.
    t.f.PicNovoJogo.Enabled = true;
    t.f.PedrasEm[5].Visible = true;
    t.kb.tecla(Tecla::N);
    EXPECT_TRUE(t.rec.log.empty());
    // MaoJog[1] still holding "00" shows no new hand was dealt.
    EXPECT_EQ(t.f.g.MaoJog[1], "00");
}

TEST(KeyMapTable, OOpensTheOptionsPanelWhichTakesTheKeys) {
    KeyTable t;
    t.f.opcoes.Loaded = false;
    EXPECT_TRUE(t.kb.tecla(Tecla::O));
    EXPECT_TRUE(t.f.opcoes.Visible);
    // While the options panel is in front it takes the keys, and Esc closes it and gives the front
    // back to the table.
    EXPECT_EQ(t.kb.foco().painelDaFrente(), Painel::Opcoes);
    t.kb.tecla(Tecla::Esc);
    EXPECT_FALSE(t.f.opcoes.Visible);
    EXPECT_EQ(t.kb.foco().painelDaFrente(), Painel::Mesa);
}

// Taking tiles: arrows walk the face-down tiles as a grid, Enter takes.
TEST(KeyMapTaking, ArrowsWalkTheGridAndEnterTakes) {
    test::Table t(3);
    CarregaOpcoes(t.f);
    t.f.opcoes.ChSomValue = 0;  // sounds reseed the generator from the clock
    Teclado kb(t.f);
    CarregaFrmmain(t.f);
    // The options panel opens at start; Enter is its OK, which deals the first hand.
    kb.tecla(Tecla::Enter);
    ASSERT_FALSE(t.f.opcoes.Visible);
    // After the first deal the focus starts on a face-down tile.
    Control* first = kb.foco().atual();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->name, "PedrasEm");
    kb.tecla(Tecla::Direita);
    Control* right = kb.foco().atual();
    EXPECT_GT(right->Left, first->Left);
    // Right stays on the same grid row, within 1 unit of the same Top.
    EXPECT_NEAR(right->Top, first->Top, 1);
    kb.tecla(Tecla::Baixo);
    EXPECT_GT(kb.foco().atual()->Top, right->Top);
    kb.tecla(Tecla::Cima);
    EXPECT_EQ(kb.foco().atual(), right);
    // The index is saved before Enter, because taking the tile hides it and moves the focus away.
    const int taken = right->index;
    kb.tecla(Tecla::Enter);
    EXPECT_FALSE(t.f.PedrasEm[taken].Visible);
    EXPECT_TRUE(t.f.Jog[1].Visible);
    EXPECT_NE(kb.foco().atual(), right);  // the focus left the taken tile
}

}  // namespace
