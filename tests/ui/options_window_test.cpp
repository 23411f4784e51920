// The options window: it follows its model, its name boxes and check box
// write to the model, and its clickable images reach the dialog's handlers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include "UiFixture.h"
#include "game/Shell.h"
#include "ui/OpcoesWindow.h"

namespace dv::test {
namespace {

// Counts the game's deal() calls, so a test can tell a dialog button that goes on to deal the next
// hand (OK, one deal) from one that only closes (Cancelar, none).
struct DealCounter : GameEvents {
    int deals = 0;
    void deal() override { ++deals; }
};

struct UiOptions : UiTable {
    // The dialog is built with the table as its parent, which the first test checks. The body runs
    // in order: the saved Settings.ini is removed so loading starts from the model's own values,
    // the window is registered with the table, deals are routed to the counter, and only then does
    // CarregaFrmmain run inside plat.dispatch, as game code would.
    UiOptions() : opcoes(f, plat, &table) {
        std::filesystem::remove(f.programDir + "/Settings.ini");
        table.addWindow(&opcoes);
        f.events = &counter;
        plat.dispatch([&] { CarregaFrmmain(f); });
    }

    // Gives the pixel at a control's centre, shifted dx twips to the right. A zero-size rectangle
    // goes through toPixels, so its top-left corner is the converted point.
    QPointF pixel(const Control& c, double dx = 0) const {
        return opcoes.toPixels(c.Left + c.Width / 2 + dx, c.Top + c.Height / 2, 0, 0).topLeft();
    }
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held) {
        // Sets both the local and the global position. sendEvent delivers the event at once, so
        // the model has changed by the next line of the test.
        QMouseEvent e(type, p, opcoes.mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&opcoes, &e);
    }
    void click(const Control& c) {
        mouse(QEvent::MouseButtonPress, pixel(c), Qt::LeftButton, Qt::LeftButton);
        // The release reports no buttons held, because none are once it is done.
        mouse(QEvent::MouseButtonRelease, pixel(c), Qt::LeftButton, Qt::NoButton);
    }
    void type(QLineEdit* box, const QString& text) {
        for (QChar ch : text) {
            // Key code 0 with the character as its text makes the line edit insert that character.
            // The box's own maxLength decides what is kept.
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(box, &e);
        }
    }

    OpcoesWindow opcoes;
    DealCounter counter;
};

TEST(OptionsWindow, ShowsAtStartUpWithTheModelsValues) {
    UiOptions t;
    EXPECT_TRUE(t.opcoes.isVisible());
    EXPECT_EQ(t.opcoes.size(), QSize(372, 312));
    EXPECT_TRUE(t.opcoes.windowFlags() & Qt::FramelessWindowHint);
    // The mask drops the hint bits, such as the frameless one, so only the window type is compared
    // with Qt::Tool.
    EXPECT_EQ(t.opcoes.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(t.opcoes.parentWidget(), &t.table);
    const char* names[4] = {"Jogador", "Bruno", "Carla", "Renato"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t.opcoes.nameBox(k)->text().toStdString(), names[k]);
        EXPECT_EQ(t.opcoes.nameBox(k)->maxLength(), 9);
        // The boxes are 90 pixels apart: box 2 starts at x 17 + 180 = 197.
        EXPECT_EQ(t.opcoes.nameBox(k)->geometry(), QRect(17 + 90 * k, 241, 70, 15));
    }
    EXPECT_TRUE(t.opcoes.soundBox()->isChecked());
}

TEST(OptionsWindow, TypedNamesReachTheModelAtMostNineCharacters) {
    UiOptions t;
    QLineEdit* box = t.opcoes.nameBox(1);
    // Selecting all first makes the typed text replace "Bruno" rather than add to it.
    box->selectAll();
    // This string has 18 characters; maxLength 9 keeps "JOÃOZINHO", and the model receives it as
    // typed.
    t.type(box, QStringLiteral("JOÃOZINHO DA SILVA"));
    EXPECT_EQ(t.f.opcoes.cNome[1].Caption, "JOÃOZINHO");
    t.click(t.f.opcoes.CmdOk);
    // After OK the table's label shows the name with only its first letter in capitals.
    EXPECT_EQ(t.f.LblCom1N.Caption, "Joãozinho");
    EXPECT_FALSE(t.opcoes.isVisible());
    EXPECT_EQ(t.counter.deals, 1);
}

TEST(OptionsWindow, ALongerNameFromTheFileIsShownWhole) {
    UiOptions t;
    // The caption is set inside dispatch, as the game sets it. maxLength limits only typing, so
    // all 11 characters show.
    t.plat.dispatch([&] { t.f.opcoes.cNome[3].Caption = "Maximiliano"; });
    EXPECT_EQ(t.opcoes.nameBox(3)->text(), QStringLiteral("Maximiliano"));
}

TEST(OptionsWindow, TheCheckBoxIsTheSoundSwitch) {
    UiOptions t;
    t.opcoes.soundBox()->click();
    EXPECT_EQ(t.f.opcoes.ChSomValue, 0);
    // Clearing here means the check that follows sees only sounds played by Cancelar, and with
    // sound off it plays none.
    t.plat.sounds.clear();
    t.click(t.f.opcoes.CmdCancelar);
    EXPECT_TRUE(t.plat.sounds.empty());
    EXPECT_FALSE(t.opcoes.isVisible());
    EXPECT_EQ(t.counter.deals, 0);
}

TEST(OptionsWindow, BackSamplesAndTheHandleReachTheirHandlers) {
    UiOptions t;
    Opcoes& o = t.f.opcoes;
    QImage before = t.opcoes.grab().toImage();
    t.click(o.CmdF);
    EXPECT_EQ(o.PedraVirada, 4);
    EXPECT_EQ(o.PicSeta.Left, 4725);
    QImage after = t.opcoes.grab().toImage();
    // The arrow has moved to Left 4725, so the pixel at its new centre must differ between the two
    // grabs.
    QPoint arrow = t.pixel(o.PicSeta).toPoint();
    EXPECT_NE(before.pixel(arrow), after.pixel(arrow));

    t.mouse(QEvent::MouseButtonPress, t.pixel(o.PicBar), Qt::LeftButton, Qt::LeftButton);
    // Drags the handle 600 twips to the right. The ±15 allowed at the next check covers the
    // rounding between pixels and twips.
    t.mouse(QEvent::MouseMove, t.pixel(o.PicBar, 600), Qt::NoButton, Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, t.pixel(o.PicBar), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(o.PicBar.Left, 3990, 15);

    // A press on the bar 2560 twips right of its centre makes the handle jump, to Left 5205.
    t.mouse(QEvent::MouseButtonPress, t.pixel(o.CmdBar, 2560), Qt::LeftButton, Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, t.pixel(o.CmdBar, 2560), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(o.PicBar.Left, 5205);
    // OK commits the choices: speed 2 and back sample 4 on the table's pictures.
    t.click(o.CmdOk);
    EXPECT_EQ(t.f.g.Velocidade, 2);
    EXPECT_EQ(t.f.PicViradaE.Picture, (Image{ImageKind::BackE, 4, 0}));
}

TEST(OptionsWindow, DraggingTheBackgroundMovesTheWindow) {
    UiOptions t;
    QPoint start = t.opcoes.pos();
    // The window moves by the same 30, 40 pixels as the mouse.
    QPointF p(300, 20);  // beside the title, over no control
    t.mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    t.mouse(QEvent::MouseMove, p + QPointF(30, 40), Qt::NoButton, Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, p + QPointF(30, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t.opcoes.pos(), start + QPoint(30, 40));
}

// Qt asks every window before it quits: a refusal once the program is ending
// would leave it running with no way out.
TEST(OptionsWindow, RefusesToCloseUntilTheProgramEnds) {
    UiOptions t;
    // A close from the user is refused until f.Unload() has run; after that it is accepted.
    QCloseEvent byUser;
    QCoreApplication::sendEvent(&t.opcoes, &byUser);
    EXPECT_FALSE(byUser.isAccepted());
    t.f.Unload();
    QCloseEvent atQuit;
    QCoreApplication::sendEvent(&t.opcoes, &atQuit);
    EXPECT_TRUE(atQuit.isAccepted());
}

}  // namespace
}  // namespace dv::test
