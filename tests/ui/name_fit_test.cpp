// Names fit their score boxes: the font shrinks to its floor, then the name is
// cut at its end, never at its start and never between a letter and its
// accent. Disabled table buttons are drawn dimmed.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <fstream>

#include "UiFixture.h"
#include "game/Shell.h"
#include "ui/FitText.h"
#include "ui/TableArt.h"

namespace dv::test {
namespace {

struct FitCase {
    const char* name;
    double scale;
    // True when the fitted text must end in an ellipsis.
    bool cut;
};

class NameFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(NameFit, ShrinksThenCutsAtTheEndOnAGraphemeBoundary) {
    const auto [name, s, cut] = GetParam();
    const QString text = QString::fromUtf8(name);
    // 1065 twips at 15 per pixel is 71 pixels at scale 1, multiplied by the scale.
    const double width = 1065 / 15.0 * s;  // LblJogN
    FittedText fit = fitText(text, art::labelFont(s), width, art::labelFloorPixels(s));
    EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(fit.text), width);
    EXPECT_GE(fit.font.pixelSize(), art::labelFloorPixels(s));
    EXPECT_LE(fit.font.pixelSize(), art::labelFont(s).pixelSize());
    // U+2026, the ellipsis, marks a cut name.
    ASSERT_EQ(fit.text.endsWith(QChar(0x2026)), cut) << fit.text.toStdString();
    QString kept = cut ? fit.text.chopped(1) : fit.text;
    ASSERT_FALSE(kept.isEmpty());
    // What remains must be a prefix of the name, so any cut is only at its end.
    EXPECT_TRUE(text.startsWith(kept)) << fit.text.toStdString();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    EXPECT_TRUE(graphemes.toNextBoundary() > 0 && [&] {
        // The kept length must fall on a grapheme boundary, so a letter is never split from its
        // combining accent.
        graphemes.setPosition(kept.size());
        return graphemes.isAtBoundary();
    }());
    if (cut) {
        // A cut is accepted only once the font has shrunk to its floor.
        EXPECT_EQ(fit.font.pixelSize(), art::labelFloorPixels(s));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameFit,
    ::testing::Values(FitCase{"Jogador", 1, false}, FitCase{"MMMMMMMMM", 1, true},
                      FitCase{"MMMMMMMMM", 2, true}, FitCase{"WWWWWWWWW", 1.8, true},
                      FitCase{"Maximiliano", 1, false}, FitCase{"Maximiliano", 3.6, false},
                      // Every letter carries a combining accent.
                      FitCase{"M\u0301M\u0301M\u0301M\u0301M\u0301M\u0301M\u0301M\u0301M\u0301", 1,
                              true},
                      FitCase{"Jose\u0301", 1, false}));

TEST(NameFit, ElevenCharactersFromTheFileKeepTheirFirstLetterOnTheTable) {
    UiTable t;
    std::ofstream(t.f.programDir + "/Settings.ini") << "[opc]\ncNome3Text=MAXIMILIANO\n";
    // The load and the OK click run through the platform's dispatch, as the game's handlers do.
    t.plat.dispatch([&] {
        CarregaFrmmain(t.f);
        CmdOk_Click(t.f);
    });
    // The capitalised name from the file comes back in title case, all eleven letters.
    ASSERT_EQ(t.f.LblCom3N.Caption, "Maximiliano");
    const Control& label = t.f.LblCom3N;
    FittedText fit = fitText(QString::fromStdString(label.Caption), art::labelFont(1),
                             label.Width / 15, art::labelFloorPixels(1));
    EXPECT_TRUE(fit.text.startsWith(QLatin1Char('M'))) << fit.text.toStdString();
    std::filesystem::remove(t.f.programDir + "/Settings.ini");
}

int brightness(QRgb c) {
    // Sum of the three channels, from 0 for black to 765 for white.
    return qRed(c) + qGreen(c) + qBlue(c);
}

TEST(DisabledButtons, PassAndNewGameAreDimmedWhileTheyTakeNoClick) {
    UiTable t;
    for (Control* c : {&t.f.PicPassa, &t.f.PicNovoJogo}) {
        c->Visible = true;
        // Beside the caption, on the button's face.
        QPoint face = t.at(c->Left + c->Width / 10, c->Top + c->Height / 2).toPoint();
        // Each change goes through dispatch before the window is grabbed.
        t.plat.dispatch([&] { c->Enabled = true; });
        int lit = brightness(t.shot().pixel(face));
        t.plat.dispatch([&] { c->Enabled = false; });
        int dim = brightness(t.shot().pixel(face));
        // The disabled face must be darker by more than 90 channel levels at the same pixel.
        EXPECT_LT(dim, lit - 90) << c->name;
    }
}

}  // namespace
}  // namespace dv::test
