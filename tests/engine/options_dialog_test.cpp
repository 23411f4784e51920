// The options dialog: start-up, OK and Cancel, the speed handle and track,
// the back designs and what applying them changes on the table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "game/NewHand.h"
#include "game/Shell.h"
#include "options/Opcoes.h"

using namespace dv;

namespace {

// Counts deal notifications only; takes are ignored.
struct DealCounter : GameEvents {
    int deals = 0;
    void deal() override { ++deals; }
};

std::string fileText(const Frmmain& f) {
    // Binary mode keeps the line endings as written, so searches for newline-terminated keys match
    // exactly.
    std::ifstream in(f.programDir + "/Settings.ini", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts the played sounds whose path ends with the given tail, such as the open sound.
int soundsNamed(const HeadlessPlatform& p, const std::string& tail) {
    int n = 0;
    for (const auto& s : p.sounds)
        n += s.path.ends_with(tail);
    return n;
}

struct Started : test::Table {
    Started() {
        // The hook is set before CarregaFrmmain so that any deal the start-up triggers would be
        // counted. The counter member already exists when the constructor body runs.
        f.events = &counter;
        CarregaFrmmain(f);
    }
    DealCounter counter;
};

}  // namespace

TEST(OptionsDialog, ClicksLandOnTheControlUnderThePoint) {
    Opcoes o;
    struct Case {
        double x, y;
        const Control* expected;
    } cases[] = {
        {300, 900, &o.CmdB},          {1700, 900, &o.CmdJ},    {3100, 900, &o.CmdR},
        {5000, 1200, &o.CmdF},        {500, 600, &o.PicSeta},  {1000, 2100, &o.CmdBar},
        {3400, 2100, &o.PicBar},      {3400, 1990, &o.PicBar}, {300, 3700, &o.cNome[0]},
        {4400, 3700, &o.cNome[3]},    {250, 4300, &o.ChSom},   {600, 4300, &o.Label1},
        {2500, 4300, &o.CmdCancelar}, {5300, 4400, &o.CmdOk},  {2000, 3000, nullptr},
    };
    // hitTest gives the topmost visible control under the point, or nullptr where no control lies,
    // as at 2000,3000.
    for (const Case& c : cases)
        EXPECT_EQ(o.surface.hitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(o.surface.Width, 5580);
    EXPECT_EQ(o.surface.Height, 4680);
    EXPECT_EQ(o.Label1.Caption, "Tocar Som");
}

TEST(OptionsDialog, FirstStartShowsTheDefaultsAndTheFirstOkStartsAGame) {
    Started t;
    Opcoes& o = t.f.opcoes;
    EXPECT_TRUE(o.Visible);
    // The defaults put the arrow under design 1 at 420 and the speed handle at 3390, which reads
    // as speed 15.
    EXPECT_EQ(o.PicSeta.Left, 420);
    EXPECT_EQ(o.PicBar.Left, 3390);
    EXPECT_EQ(o.PedraVirada, 1);
    EXPECT_EQ(o.ChSomValue, 1);
    EXPECT_EQ(o.Veloc, 15);
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(o.botaoDesign(d).MousePointer, Cursor::Hand);
    EXPECT_EQ(t.f.LblCom2N.Caption, "Carla");
    EXPECT_EQ(t.counter.deals, 0);

    // Only the first OK deals. It also sets Primer and unloads the dialog, and the one open sound
    // heard so far is the one from start-up.
    CmdOk_Click(t.f);
    EXPECT_EQ(t.counter.deals, 1);
    EXPECT_TRUE(o.Primer);
    EXPECT_FALSE(o.Loaded);
    EXPECT_FALSE(o.Visible);
    EXPECT_EQ(soundsNamed(t.plat, "/abre.wav"), 1);
}

TEST(OptionsDialog, CancelAtStartUpStartsNothingAndTheNextOkDoes) {
    Started t;
    // Cancel at start-up deals nothing and unloads the dialog. Reopening with PicOpt and then
    // pressing OK deals, so the first deal waits for an OK.
    CmdCancelar_Click(t.f);
    EXPECT_EQ(t.counter.deals, 0);
    EXPECT_FALSE(t.f.opcoes.Loaded);
    EXPECT_EQ(soundsNamed(t.plat, "/abre.wav"), 1);

    PicOpt_Click(t.f);
    EXPECT_TRUE(t.f.opcoes.Visible);
    CmdOk_Click(t.f);
    EXPECT_EQ(t.counter.deals, 1);
}

TEST(OptionsDialog, ASecondOkAppliesWithoutANewGame) {
    Started t;
    CmdOk_Click(t.f);
    PicOpt_Click(t.f);
    t.f.opcoes.cNome[1].Caption = "mARIANA";
    CmdOk_Click(t.f);
    EXPECT_EQ(t.counter.deals, 1);
    // The second OK applies the capitalised name to the table and writes it to the settings file
    // without dealing.
    EXPECT_EQ(t.f.LblCom1N.Caption, "Mariana");
    EXPECT_NE(fileText(t.f).find("cNome1Text=Mariana\n"), std::string::npos);
}

TEST(OptionsDialog, NamesAreCapitalisedAndCutOnOk) {
    Started t;
    {
        // The file is rewritten before Cancel so that the next PicOpt reloads from it. An empty
        // stored name falls back to that seat's default.
        std::ofstream(t.f.programDir + "/Settings.ini")
            << "[opc]\ncNome3Text=MAXIMILIANO DA SILVA\ncNome2Text=\n";
    }
    CmdCancelar_Click(t.f);
    PicOpt_Click(t.f);
    Opcoes& o = t.f.opcoes;
    EXPECT_EQ(o.cNome[3].Caption, "MAXIMILIANO DA SILVA");
    EXPECT_EQ(o.cNome[2].Caption, "Carla");
    o.cNome[0].Caption = "joÃO";
    CmdOk_Click(t.f);
    EXPECT_EQ(t.f.LblJogN.Caption, "João");
    // The dialog shows the stored name raw, but OK cuts it to its first 11 characters and
    // capitalises it, both on the table and in the file.
    EXPECT_EQ(t.f.LblCom3N.Caption, "Maximiliano");
    EXPECT_NE(fileText(t.f).find("cNome3Text=Maximiliano\n"), std::string::npos);
}

TEST(OptionsDialog, DraggingTheHandleStaysStrictlyInsideItsLimits) {
    struct Case {
        int button;
        float dx;
        double left;
    } cases[] = {
        {1, 1000, 4390}, {1, 1814, 5204},  {1, 1815, 3390},  {1, 5000, 3390},
        {1, -3179, 211}, {1, -3180, 3390}, {1, -9000, 3390}, {2, 500, 3390},
    };
    for (const Case& c : cases) {
        test::Table t;
        CarregaOpcoes(t.f);
        // The handle starts at 3390 and follows the mouse by dx: 1000 gives 4390 and 1814 gives
        // 5204. A move that would reach 5205 or 210 (dx 1815 or -3180) is ignored rather than
        // clamped, leaving 3390. Button 2 never drags.
        PicBar_MouseDown(t.f, c.button, 0, 80, 100);
        PicBar_MouseMove(t.f, c.button, 0, 80 + c.dx, 100);
        EXPECT_EQ(t.f.opcoes.PicBar.Left, c.left) << c.dx;
    }
}

TEST(OptionsDialog, ClickingTheTrackAnimatesClampsAndSetsTheSpeed) {
    struct Case {
        float x;
        double left;
        int veloc;
    } cases[] = {
        {5144, 5205, 2},  // Veloc 1 raised to 2
        {0, 210, 39},
        {1000, 1170, 32},  // stops up to 29 twips right of X + 145
        {3245, 3390, 15},
    };
    for (const Case& c : cases) {
        test::Table t;
        CarregaOpcoes(t.f);
        double before = t.plat.now();
        // A track click slides the handle over 150 virtual ms with one bip and stops near X + 145,
        // held inside the limits: 3245 lands on 3390, 0 is held at 210 and 5144 at 5205. carregar
        // then copies the speed into Velocidade.
        CmdBar_MouseDown(t.f, 1, 0, c.x, 100);
        EXPECT_EQ(t.f.opcoes.PicBar.Left, c.left) << c.x;
        EXPECT_EQ(t.plat.now() - before, 150);
        EXPECT_EQ(soundsNamed(t.plat, "/bip.wav"), 1);
        carregar(t.f);
        EXPECT_EQ(t.f.g.Velocidade, c.veloc) << c.x;
    }
}

TEST(OptionsDialog, SpeedFollowsTheHandle) {
    struct Case {
        double left;
        int veloc;
    } cases[] = {{5205, 1},  {5200, 1}, {5199, 2}, {3390, 15}, {3380, 15},
                 {3379, 16}, {390, 38}, {389, 39}, {210, 39}};
    test::Table t;
    for (const Case& c : cases) {
        t.f.opcoes.PicBar.Left = c.left;
        // The speed bands are 130 wide: (5200 - 3380) / 14 = (3380 - 390) / 23 = 130. 5200 is the
        // last left giving 1, 3380 the last giving 15, and everything from 389 down to the 210
        // limit gives 39.
        CalculaVeloc(t.f);
        EXPECT_EQ(t.f.opcoes.Veloc, c.veloc) << c.left;
    }
}

TEST(OptionsDialog, ABackDesignWithCancelChangesNothing) {
    Started t;
    // Design 3 moves the arrow to 3285, sets PedraVirada and bips, but nothing reaches the table
    // or the file before OK.
    Opcoes_BackClick(t.f, 3);
    EXPECT_EQ(t.f.opcoes.PicSeta.Left, 3285);
    EXPECT_EQ(t.f.opcoes.PedraVirada, 3);
    EXPECT_EQ(soundsNamed(t.plat, "/bip.wav"), 1);
    PicBar_MouseDown(t.f, 1, 0, 0, 0);
    PicBar_MouseMove(t.f, 1, 0, 1000, 0);
    // Cancel drops both the design and the handle drag. The table back, the file and the reopened
    // dialog all still show design 1 and 3390.
    CmdCancelar_Click(t.f);
    EXPECT_EQ(t.f.PicViradaE.Picture, (Image{ImageKind::BackE, 1, 0}));
    EXPECT_NE(fileText(t.f).find("PedraVirada=1\n"), std::string::npos);
    EXPECT_NE(fileText(t.f).find("PicBarL=3390\n"), std::string::npos);
    PicOpt_Click(t.f);
    EXPECT_EQ(t.f.opcoes.PedraVirada, 1);
    EXPECT_EQ(t.f.opcoes.PicSeta.Left, 420);
}

TEST(OptionsDialog, OkTurnsTheComputerHandsAndTheTableButNotTheLine) {
    Started t;
    Frmmain& f = t.f;
    CmdOk_Click(f);  // the first OK deals; the second one only applies
    PicOpt_Click(f);
    // Com1[2], Com2[1] and Com3[1] stay in their seat rows. Com1[3] and Com2[4] are moved onto the
    // line with their faces showing.
    f.Com1[2].setPicture(faceD(12));
    f.Com1[2].move(kCom1Left, 3000);
    f.Com1[3].setPicture(faceD(34));
    f.Com1[3].move(5000, 4000);  // on the line
    f.Com2[1].move(4000, kCom2Top);
    f.Com3[1].move(kCom3Left, 2000);
    f.Com2[4].setPicture(faceE(55));
    f.Com2[4].move(4000, 4000);  // on the line

    Opcoes_BackClick(f, 4);
    // OK with design 4 repaints the table backs, the three plaques and every face-down table tile.
    // Tiles in a seat row take the new back, while tiles on the line keep their faces.
    CmdOk_Click(f);
    const Image e4{ImageKind::BackE, 4, 0}, d4{ImageKind::BackD, 4, 0};
    EXPECT_EQ(f.PicViradaE.Picture, e4);
    EXPECT_EQ(f.PicViradaD.Picture, d4);
    EXPECT_EQ(f.PicPassou1.Picture, (Image{ImageKind::Plaque, 4, 1}));
    EXPECT_EQ(f.PicPassou2.Picture, (Image{ImageKind::Plaque, 4, 2}));
    EXPECT_EQ(f.PicPassou3.Picture, (Image{ImageKind::Plaque, 4, 3}));
    EXPECT_EQ(f.Com1[2].Picture, d4);
    EXPECT_EQ(f.Com2[1].Picture, e4);
    EXPECT_EQ(f.Com3[1].Picture, d4);
    EXPECT_EQ(f.Com1[3].Picture, faceD(34));
    EXPECT_EQ(f.Com2[4].Picture, faceE(55));
    for (const Control& tile : f.PedrasEm)
        EXPECT_EQ(tile.Picture, e4);
}

TEST(OptionsDialog, TheClickSoundFollowsTheCheckBox) {
    test::Table t;
    CarregaOpcoes(t.f);
    t.f.opcoes.ChSomValue = 0;
    // The bip plays only while ChSomValue is 1, so exactly one sound is recorded.
    TocaSomB(t.f);
    t.f.opcoes.ChSomValue = 1;
    TocaSomB(t.f);
    ASSERT_EQ(t.plat.sounds.size(), 1u);
    EXPECT_EQ(t.plat.sounds[0].path, t.f.programDir + "/bip.wav");
}

TEST(OptionsDialog, ReadingTheSoundSwitchLoadsTheDialogHidden) {
    test::Table t;
    { std::ofstream(t.f.programDir + "/Settings.ini") << "[opc]\nChSomV=0\n"; }
    // somLigado reads the switch by loading the dialog from the file without showing it. With
    // ChSomV=0 the open sound stays silent.
    EXPECT_FALSE(t.f.somLigado());
    EXPECT_TRUE(t.f.opcoes.Loaded);
    EXPECT_FALSE(t.f.opcoes.Visible);
    TocaSomAbre(t.f);
    EXPECT_TRUE(t.plat.sounds.empty());
}

TEST(OptionsDialog, TheFirstOkKeepsAMatchStartedAfterCancel) {
    Started t;
    // Cancel leaves Primer unset. A match started from PicNovoJogo deals once, and the human then
    // takes the whole hand.
    CmdCancelar_Click(t.f);
    PicNovoJogo_Click(t.f);
    ASSERT_EQ(t.counter.deals, 1);
    for (int i = 1; i <= 7; ++i)
        t.f.Jog[i].Visible = true;  // the human has taken the hand
    for (Control& tile : t.f.PedrasEm)
        tile.Visible = false;
    PicOpt_Click(t.f);
    // With that match running, the first OK only sets Primer and does not deal again.
    CmdOk_Click(t.f);
    EXPECT_EQ(t.counter.deals, 1);
    EXPECT_TRUE(t.f.opcoes.Primer);
}
