// The options panel: it opens centred over the table and not modal, its name
// boxes and check box write to the model, its clickable images reach the
// dialog's handlers at every scale, and the whole scene keeps its proportions
// from 1080p to 4K.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "UiFixture.h"
#include "game/Shell.h"
#include "ui/OpcoesPanel.h"

namespace dv::test {
namespace {

struct DealCounter : GameEvents {
    int deals = 0;
    void deal() override { ++deals; }
};

struct UiOptions : UiTable {
    explicit UiOptions(int width = 800, int height = 600)
        : UiTable(width, height), opcoes(f, plat, table) {
        std::filesystem::remove(f.programDir + "/Settings.ini");
        table.addPanel(opcoes);
        f.events = &counter;
        plat.dispatch([&] { CarregaFrmmain(f); });
    }

    QPointF pixel(const Control& c, double dx = 0) const {
        return at(opcoes.pos.x() + c.Left + c.Width / 2 + dx,
                  opcoes.pos.y() + c.Top + c.Height / 2);
    }
    void click(const Control& c) { UiTable::click(opcoes, c); }
    void type(QLineEdit* field, const QString& text) {
        for (QChar ch : text) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(field, &e);
        }
    }

    OpcoesPanel opcoes;
    DealCounter counter;
};

TEST(OptionsPanel, OpensAtStartUpCentredOnTheTableWithTheModelsValues) {
    UiOptions t;
    EXPECT_TRUE(t.opcoes.visible);
    EXPECT_EQ(t.opcoes.rect(), QRectF((12000 - 5580) / 2.0, (9000 - 4680) / 2.0, 5580, 4680));
    EXPECT_EQ(t.opcoes.nameBox(0)->parentWidget(), &t.table);
    const char* names[4] = {"Jogador", "Bruno", "Carla", "Renato"};
    QPoint corner = t.table.toPixels(t.opcoes.rect()).topLeft().toPoint();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(t.opcoes.nameBox(k)->isVisible());
        EXPECT_EQ(t.opcoes.nameBox(k)->text().toStdString(), names[k]);
        EXPECT_EQ(t.opcoes.nameBox(k)->maxLength(), 9);
        EXPECT_EQ(t.opcoes.nameBox(k)->geometry(),
                  QRect(corner + QPoint(17 + 90 * k, 241), QSize(70, 15)));
    }
    EXPECT_TRUE(t.opcoes.soundBox()->isChecked());
}

// A focused name box blinks its text cursor, and every blink wakes the program.
TEST(OptionsPanel, NoNameBoxTakesTheKeyboardUntilClickedOrTabbedInto) {
    UiOptions t;
    // Activated again while the boxes show, as when the player comes back to
    // the window from another.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&t.table);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.table.isActiveWindow());
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(t.opcoes.nameBox(k)->hasFocus()) << k;

    QTest::keyClick(&t.table, Qt::Key_Tab);
    EXPECT_TRUE(t.opcoes.nameBox(0)->hasFocus());
    QTest::mouseClick(t.opcoes.nameBox(2), Qt::LeftButton);
    EXPECT_TRUE(t.opcoes.nameBox(2)->hasFocus());
}

TEST(OptionsPanel, IsNotModalTheTableTakesClicksAroundIt) {
    UiOptions t;
    t.table.forward = false;
    t.UiTable::click(t.f.Image4);
    ASSERT_EQ(t.table.routed.size(), 3u);
    EXPECT_EQ(t.table.routed[2].name, "Image4");
}

class OptionsAtScale : public ::testing::TestWithParam<int> {};

TEST_P(OptionsAtScale, TypedNamesReachTheModelAtMostNineCharacters) {
    const int k = GetParam();
    UiOptions t(800 * k, 600 * k);
    QLineEdit* box = t.opcoes.nameBox(1);
    EXPECT_EQ(box->geometry().size(), QSize(70 * k, 15 * k));
    EXPECT_EQ(box->font().pixelSize(), 10 * k);
    box->selectAll();
    t.type(box, QStringLiteral("JOÃOZINHO DA SILVA"));
    EXPECT_EQ(t.f.opcoes.cNome[1].Caption, "JOÃOZINHO");
    t.click(t.f.opcoes.CmdOk);
    EXPECT_EQ(t.f.LblCom1N.Caption, "Joãozinho");
    EXPECT_FALSE(t.opcoes.visible);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(t.counter.deals, 1);
}

TEST_P(OptionsAtScale, TheCheckBoxIsTheSoundSwitch) {
    const int k = GetParam();
    UiOptions t(800 * k, 600 * k);
    t.opcoes.soundBox()->click();
    EXPECT_EQ(t.f.opcoes.ChSomValue, 0);
    t.plat.sounds.clear();
    t.click(t.f.opcoes.CmdCancelar);
    EXPECT_TRUE(t.plat.sounds.empty());
    EXPECT_FALSE(t.opcoes.visible);
    EXPECT_EQ(t.counter.deals, 0);
}

TEST_P(OptionsAtScale, BackSamplesAndTheHandleReachTheirHandlers) {
    const int k = GetParam();
    UiOptions t(800 * k, 600 * k);
    Opcoes& o = t.f.opcoes;
    QImage before = t.shot();
    t.click(o.CmdF);
    EXPECT_EQ(o.PedraVirada, 4);
    EXPECT_EQ(o.PicSeta.Left, 4725);
    QPoint arrow = t.pixel(o.PicSeta).toPoint();
    EXPECT_NE(before.pixel(arrow), t.shot().pixel(arrow));

    t.press(t.pixel(o.PicBar));
    t.move(t.pixel(o.PicBar, 600));
    t.release(t.pixel(o.PicBar));
    EXPECT_NEAR(o.PicBar.Left, 3990, 15);

    t.press(t.pixel(o.CmdBar, 2560));
    t.release(t.pixel(o.CmdBar, 2560));
    EXPECT_EQ(o.PicBar.Left, 5205);
    t.click(o.CmdOk);
    EXPECT_EQ(t.f.g.Velocidade, 2);
    EXPECT_EQ(t.f.PicViradaE.Picture, (Image{ImageKind::BackE, 4, 0}));
}

INSTANTIATE_TEST_SUITE_P(Scales, OptionsAtScale, ::testing::Values(1, 2));

TEST(OptionsPanel, DraggingTheBackgroundMovesThePanelAndItsBoxes) {
    UiOptions t;
    QPointF start = t.opcoes.pos;
    QPoint box = t.opcoes.nameBox(0)->pos();
    QPointF p = t.at(start.x() + 4500, start.y() + 300);  // beside the title
    t.press(p);
    t.move(p + QPointF(30, 40));
    t.release(p + QPointF(30, 40));
    EXPECT_EQ(t.opcoes.pos, start + QPointF(450, 600));
    EXPECT_EQ(t.opcoes.nameBox(0)->pos(), box + QPoint(30, 40));
}

// A screenshot at 3840 x 2160, halved, is the one at 1920 x 1080: the table,
// the options panel and the message box keep their places and proportions.
// The 1080p scene is saved beside the tests for a look.
TEST(OptionsPanel, FourKHalvedMatchesFullHd) {
    auto scene = [](int w, int h) {
        UiOptions t(w, h);
        t.plat.dispatch([&] {
            t.f.FrmBox1.LblMess.Caption = "Você ganhou 1 ponto";
            t.f.FrmBox1.Visible = true;
        });
        return t.shot();
    };
    QImage hd = scene(1920, 1080).convertToFormat(QImage::Format_RGB32);
    QImage uhd = scene(3840, 2160)
                     .scaled(1920, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(hd.size(), uhd.size());
    EXPECT_TRUE(hd.save(QCoreApplication::applicationDirPath() + "/panels-1080p.png"));
    double sum = 0;
    int far = 0;
    for (int y = 0; y < hd.height(); ++y) {
        for (int x = 0; x < hd.width(); ++x) {
            QRgb a = hd.pixel(x, y), b = uhd.pixel(x, y);
            int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
            sum += d;
            far += d > 120;
        }
    }
    double pixels = hd.width() * hd.height();
    // Edges and glyphs differ a little in their antialiasing, nothing more.
    EXPECT_LT(sum / pixels, 3.0);
    EXPECT_LT(far / pixels, 0.005);
}

}  // namespace
}  // namespace dv::test
