// The game's texts are drawn without the OpenType shaper. Plain Portuguese
// text then differs from shaped text by its kerning alone, and a name typed
// with combining accents still gets them placed over its letters.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/ArtKit.h"
#include "ui/TextShaping.h"

namespace dv::test {
namespace {

QImage drawn(const QString& text, const QFont& font) {
    QImage img(font.pixelSize() * 30, font.pixelSize() * 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}

QFont shaped(QFont font, bool kerning = true) {
    font.setStyleStrategy(QFont::PreferDefault);
    font.setKerning(kerning);
    return font;
}

struct Sample {
    const char* text;
    double pixels;
    bool bold;
};

class PlainText : public ::testing::TestWithParam<Sample> {};

TEST_P(PlainText, DiffersFromShapedTextByItsKerningAlone) {
    const auto [text, pixels, bold] = GetParam();
    const QString t = QString::fromUtf8(text);
    QFont font = art::font(pixels, bold);
    EXPECT_EQ(drawn(t, font), drawn(t, shaped(font, false))) << text;
    EXPECT_EQ(drawn(t, shapedAsNeeded(font, t)), drawn(t, font)) << text;
}

// Kerning pairs (AV, Te, Vo), accented letters, digits, the pass plaque and
// the sound box's tick.
INSTANTIATE_TEST_SUITE_P(Texts, PlainText,
                         ::testing::Values(Sample{"AVATAR Tevo Vó", 11, true},
                                           Sample{"Jogada invalida", 11, true},
                                           Sample{"Você ganhou a partida!", 22, true},
                                           Sample{"Pontuação: 3 x 1", 19.8, false},
                                           Sample{"Passou", 40, true}, Sample{"✓", 18, false}));

TEST(TypedName, CombiningAccentsAreStillPlaced) {
    const QString typed = QString::fromUtf8("Jose\u0301 Conceic\u0327a\u0303o");
    const QString composed = QString::fromUtf8("José Conceição");
    QFont font = art::font(22);
    // The fault this guards against: unshaped, each accent lands beside its
    // letter instead of over it.
    ASSERT_NE(drawn(typed, font), drawn(composed, shaped(font)));
    EXPECT_EQ(drawn(typed, shapedAsNeeded(font, typed)), drawn(composed, shaped(font)));
}

}  // namespace
}  // namespace dv::test
