// A whole hand by keys alone, the focus ring, the hint, what a screen reader
// is told and what it hears.
#include <gtest/gtest.h>

#include <algorithm>

#include "KeyTable.h"
#include "access/Acessivel.h"
#include "access/Anunciador.h"
#include "game/Shell.h"
#include "keyboard/Vez.h"
#include "players/Computer.h"

using namespace dv;
using test::KeyTable;

namespace {

// Plays the human seat with keys chosen from what the table shows.
void pressNextKey(Frmmain& f, Teclado& kb) {
    // Refreshing the focus first lets it follow whatever panel or tile became visible since the
    // previous key, so the checks below read the current ring.
    kb.foco().sincroniza();
    // A shown box, end-of-match question or options dialog is answered with Enter before anything
    // else, so play never waits behind a panel.
    if (f.FrmBox1.Visible || f.FrmFim.Visible || f.opcoes.Visible) {
        kb.tecla(Tecla::Enter);
        return;
    }
    if (f.PicPassa.Visible) {
        kb.tecla(Tecla::P);
        return;
    }
    // While the focus sits on the face-down tiles, Down moves within them and Space takes one.
    Control* c = kb.foco().atual();
    if (c && c->name == "PedrasEm") {
        kb.tecla(Tecla::Baixo);
        kb.tecla(Tecla::Espaco);
        return;
    }
    // The first held slot that Cabe accepts is the tile to lay; the assert stops this helper, and
    // the loop in the test then ends, when the human's turn offers neither a fitting tile nor a
    // pass.
    const std::vector<int> mao = SlotsNaMao(f);
    const auto fits = std::find_if(mao.begin(), mao.end(), [&f](int i) { return Cabe(f, i); });
    ASSERT_NE(fits, mao.end());
    // One Tab is expected to bring the focus from elsewhere onto the hand row.
    if (!c || c->name != "Jog")
        kb.tecla(Tecla::Tab);
    // Home is followed by one Right for each held slot before the fitting one: with held slots {1,
    // 3, 6} and slot 6 fitting, that is two Rights, then Enter lays it.
    kb.tecla(Tecla::Home);
    for (auto it = mao.begin(); it != fits; ++it)
        kb.tecla(Tecla::Direita);
    kb.tecla(Tecla::Enter);
}

// Each of three seeds plays one hand to its end with nothing but pressNextKey; every human move
// must be accepted, and the human must have laid or passed at least once.
TEST(KeyboardHand, AWholeHandIsPlayedByKeysAlone) {
    for (std::uint64_t seed : {1u, 2u, 7u}) {
        SCOPED_TRACE(seed);
        test::Table t(seed);
        test::Recorder rec;
        t.f.events = &rec;
        Teclado kb(t.f);
        CarregaOpcoes(t.f);
        t.f.opcoes.ChSomValue = 0;  // sounds reseed the generator from the clock
        CarregaFrmmain(t.f);
        // The loop ends at 400 keys, at the first hand end, or after a fatal assertion in
        // pressNextKey, because an ASSERT there returns only from that helper.
        for (int k = 0; k < 400 && rec.handEnds.empty() && !HasFatalFailure(); ++k)
            pressNextKey(t.f, kb);
        ASSERT_EQ(rec.handEnds.size(), 1u);
        int human = 0;
        for (const MoveEvent& m : rec.moves) {
            if (m.seat == Seat::Jog) {
                EXPECT_TRUE(m.accepted) << m.code;
                ++human;
            }
        }
        EXPECT_GT(
            human + static_cast<int>(std::count(rec.passes.begin(), rec.passes.end(), Seat::Jog)),
            0);
        // The box's OK deals the next hand.
        kb.tecla(Tecla::Esc);
        // Esc on the box must close it, and a face-down tile showing again proves that a new deal
        // began.
        EXPECT_FALSE(t.f.FrmBox1.Visible);
        EXPECT_TRUE(std::any_of(t.f.PedrasEm.begin(), t.f.PedrasEm.end(),
                                [](const Control& c) { return c.Visible; }));
    }
}

// Five Tabs from Jog must come back to Jog through the three shown buttons, with the disabled
// new-game button left out of the ring.
TEST(KeyboardFocus, TabCyclesTheTableOneStopPerRowAndSkipsWhatTheMouseCannotReach) {
    KeyTable t;
    t.f.PicNovoJogo.Enabled = false;  // a disabled button is no stop
    t.kb.foco().sincroniza();
    std::vector<std::string> stops;
    for (int k = 0; k < 5; ++k) {
        stops.push_back(t.kb.foco().atual()->name);
        t.kb.tecla(Tecla::Tab);
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"Jog", "PicOpt", "Image4", "Image1", "Jog"}));
    // The loop leaves the focus on PicOpt, so two Tabs with the first flag set step back through
    // Jog to Image1.
    t.kb.tecla(Tecla::Tab, {true, false});
    t.kb.tecla(Tecla::Tab, {true, false});
    EXPECT_EQ(t.kb.foco().atual(), &t.f.Image1);
    // A button that hides gives the focus away.
    t.f.Image1.Visible = false;
    t.kb.foco().sincroniza();
    EXPECT_NE(t.kb.foco().atual(), &t.f.Image1);
}

// Laying slot 6 with Enter removes it from the hand, and the focus must move to a slot that is
// still held rather than stay on the empty one.
TEST(KeyboardFocus, APlayedTileHandsTheFocusToTheHand) {
    KeyTable t;
    t.focus(t.f.Jog[6]);
    t.kb.tecla(Tecla::Enter);
    ASSERT_FALSE(t.f.naMao(Seat::Jog, 6));
    ASSERT_NE(t.kb.foco().atual(), nullptr);
    EXPECT_EQ(t.kb.foco().atual()->name, "Jog");
    EXPECT_TRUE(t.f.naMao(Seat::Jog, t.kb.foco().atual()->index));
}

// While FrmFim shows, the focus moves to CmdSim and Tab cycles between its two buttons only; Esc
// answers and closes it, and the focus returns to the tile it left.
TEST(KeyboardFocus, PanelsTakeTheFocusAndGiveItBack) {
    KeyTable t;
    t.focus(t.f.Jog[3]);
    t.f.FrmFim.Visible = true;
    t.kb.foco().sincroniza();
    EXPECT_EQ(t.kb.foco().atual(), &t.f.FrmFim.CmdSim);
    t.kb.tecla(Tecla::Tab);
    EXPECT_EQ(t.kb.foco().atual(), &t.f.FrmFim.CmdNao);
    t.kb.tecla(Tecla::Tab);
    EXPECT_EQ(t.kb.foco().atual(), &t.f.FrmFim.CmdSim);
    t.kb.tecla(Tecla::Esc);  // "Não"
    EXPECT_FALSE(t.f.FrmFim.Visible);
    EXPECT_EQ(t.kb.foco().atual(), &t.f.Jog[3]);
}

// With the options shown, the focus starts on the design button of the current back, and nine Tabs
// go once round the dialog back to that button.
TEST(KeyboardOptions, TabOrderArrowsAndNameBoxes) {
    KeyTable t;
    t.f.opcoes.Loaded = false;
    MostraOpcoes(t.f);
    Opcoes& o = t.f.opcoes;
    t.kb.foco().sincroniza();
    EXPECT_EQ(t.kb.foco().atual(), &o.botaoDesign(o.PedraVirada));
    std::vector<const Control*> order;
    for (int k = 0; k < 9; ++k) {
        t.kb.tecla(Tecla::Tab);
        order.push_back(t.kb.foco().atual());
    }
    EXPECT_EQ(order, (std::vector<const Control*>{&o.PicBar, &o.cNome[0], &o.cNome[1], &o.cNome[2],
                                                  &o.cNome[3], &o.ChSom, &o.CmdCancelar, &o.CmdOk,
                                                  &o.botaoDesign(o.PedraVirada)}));
    // Arrows choose the next back, as its click does.
    t.kb.tecla(Tecla::Direita);
    EXPECT_EQ(o.PedraVirada, 2);
    EXPECT_EQ(t.kb.foco().atual(), &o.CmdJ);
    // The handle steps along its track and stops inside its ends.
    t.kb.foco().poe(o.PicBar);
    const double before = o.PicBar.Left;
    t.kb.tecla(Tecla::Direita);
    // Each Right moves the handle 130 units; the 60 further presses overrun the track, so the
    // handle must stop at kBarMaximo - 1.
    EXPECT_EQ(o.PicBar.Left, before + 130);
    for (int k = 0; k < 60; ++k)
        t.kb.tecla(Tecla::Direita);
    EXPECT_EQ(o.PicBar.Left, kBarMaximo - 1);
    // Letters typed in a name box stay there: no new game, no pass.
    t.kb.foco().poe(o.cNome[0]);
    // tecla returns false here: N typed in a name box does not act as a shortcut.
    EXPECT_FALSE(t.kb.tecla(Tecla::N));
    t.kb.foco().poe(o.ChSom);
    const int som = o.ChSomValue;
    t.kb.tecla(Tecla::Espaco);
    // Space flips the 0/1 value: 0 becomes 1, and 1 becomes 0.
    EXPECT_EQ(o.ChSomValue, 1 - som);
    t.kb.tecla(Tecla::Enter);  // OK
    EXPECT_FALSE(o.Visible);
    EXPECT_EQ(t.f.g.Velocidade, 2);  // the handle at the right end is the fastest
}

// Only 03 and 05 fit the ends 3 and 5, in slots 4 and 6. H does nothing on Com2's turn. On Jog's
// turn it marks those two slots until kDicaMs has passed, so they are still marked 10 ms before
// that and cleared 10 ms after.
TEST(KeyboardHint, MarksTheFittingTilesForAMomentDuringTheHumansTurnOnly) {
    KeyTable t;  // line 3..5; the human holds 00..06
    EXPECT_FALSE(t.kb.dica().ativa());
    t.f.g.Vez = "Com2";
    EXPECT_FALSE(t.kb.tecla(Tecla::H));
    EXPECT_FALSE(t.kb.dica().ativa());
    t.f.g.Vez = "Jog";
    EXPECT_TRUE(t.kb.tecla(Tecla::H, {false, true}));
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(t.kb.dica().marcada(i), i == 4 || i == 6) << i;
    t.plat.runUntil(t.plat.now() + kDicaMs - 10);
    EXPECT_TRUE(t.kb.dica().marcada(4));
    t.plat.runUntil(t.plat.now() + 20);
    EXPECT_FALSE(t.kb.dica().marcada(4));
    EXPECT_FALSE(t.kb.dica().ativa());
}

// Returns the first node whose name matches, or null when there is none.
const NoAcessivel* find(const std::vector<NoAcessivel>& tree, const std::string& nome) {
    for (const NoAcessivel& n : tree) {
        if (n.nome == nome)
            return &n;
    }
    return nullptr;
}

// Hides Com1[2], gives the turn to Com2 and focuses Jog[6], then checks that the tree names each
// shown control and the line ends 3 and 5. Jog[6] must appear focused with the Pedra role, and
// Com2's score entry must carry "0 pts" and be the only one marked.
TEST(Accessibility, TheTableNamesItsControls) {
    KeyTable t;
    t.f.Com1[2].Visible = false;
    t.f.g.Vez = "Com2";
    t.focus(t.f.Jog[6]);
    const std::vector<NoAcessivel> tree = ArvoreAcessivel(t.f, t.kb);
    for (const char* nome : {"Fechar", "Ajuda", "Novo Jogo", "Opções", "Ponta esquerda: 3",
                             "Ponta direita: 5", "Pedra 0 e 3", "Pedra virada"})
        EXPECT_NE(find(tree, nome), nullptr) << nome;
    EXPECT_EQ(find(tree, "Passar"), nullptr);  // hidden
    const NoAcessivel* tile = find(tree, "Pedra 0 e 5");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->focado);
    EXPECT_EQ(tile->papel, Papel::Pedra);
    const NoAcessivel* score = find(tree, "Caio");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->valor, "0 pts");
    EXPECT_TRUE(score->marcado);  // whose turn it is
    EXPECT_FALSE(find(tree, "Ana")->marcado);
}

// The refused 02 is spoken first, then one line for each computer move or pass the recorder logs,
// so the count is 1 plus those log lines. Once the announcer's scope ends, f.events must point at
// the recorder again.
TEST(Accessibility, ComputerMovesAndRefusalsAreSpokenAndTheOldWatcherHearsAll) {
    KeyTable t(test::setOrderHands(), "16");
    std::vector<std::string> said;
    {
        Anunciador a(t.f, [&said](const std::string& s) { said.push_back(s); });
        t.focus(t.f.Jog[3]);  // 02 fits neither end
        t.kb.tecla(Tecla::Enter);
        t.f.g.Vez = "Com1";
        ComJoga(t.f, Seat::Com1);
    }
    EXPECT_EQ(t.f.events, &t.rec);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], "Jogada invalida");
    size_t spoken = 1;
    for (const std::string& l : t.rec.log) {
        if (l.starts_with("move Com") || l.starts_with("pass Com"))
            ++spoken;
    }
    EXPECT_EQ(said.size(), spoken);
    // Index 1 is the first computer move, because the refused human move is recorded at index 0.
    const MoveEvent& com1 = t.rec.moves.at(1);
    ASSERT_EQ(com1.seat, Seat::Com1);
    const std::string ponta = com1.lado == "Esquerdo" ? "esquerda" : "direita";
    EXPECT_EQ(said[1], std::string("Beto jogou ") + com1.code[0] + " e " + com1.code[1] +
                           " na ponta " + ponta);
}

}  // namespace
