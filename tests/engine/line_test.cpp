#include <gtest/gtest.h>

#include "Fixture.h"
#include "game/Line.h"
#include "players/EndChoice.h"

using namespace dv;

namespace {

// Joins code at lado as a mover does: PedraAtual = blank + code.
bool join(Frmmain& f, const std::string& code, const std::string& lado) {
    f.g.PedraAtual = " " + code;
    f.g.Lado = lado;
    std::string hand = code + " ";
    AtualizaLinha(f, code, hand, code);
    return !f.g.JogadaInvalida;
}

}  // namespace

TEST(AtualizaLinha, JoinsAtBothEndsWithTouchingDigits) {
    test::Table t;
    Frmmain& f = t.f;
    EXPECT_TRUE(join(f, "45", "Direito"));
    EXPECT_EQ(f.g.Linha, " 45");
    EXPECT_TRUE(join(f, "56", "Direito"));
    EXPECT_EQ(f.g.PedraAtual, " 56");
    EXPECT_TRUE(join(f, "34", "Esquerdo"));
    EXPECT_EQ(f.g.PedraAtual, "34 ");
    EXPECT_EQ(f.g.Linha, "34 45 56");
    EXPECT_TRUE(join(f, "26", "Direito"));
    EXPECT_EQ(f.g.PedraAtual, " 62");
    EXPECT_EQ(f.g.Linha, "34 45 56 62");
    EXPECT_TRUE(join(f, "13", "Esquerdo"));
    EXPECT_EQ(f.g.Linha, "13 34 45 56 62");
}

TEST(AtualizaLinha, RefusesATileThatDoesNotFitAndLeavesTheLine) {
    test::Table t;
    Frmmain& f = t.f;
    join(f, "34", "Direito");
    EXPECT_FALSE(join(f, "12", "Direito"));
    EXPECT_FALSE(join(f, "56", "Esquerdo"));
    EXPECT_EQ(f.g.Linha, " 34");
    EXPECT_TRUE(f.g.JogadaInvalida);
}

TEST(AtualizaLinha, FlippedCodeJoinsLikeTheOriginal) {
    test::Table a, b;
    join(a.f, "34", "Direito");
    join(b.f, "34", "Direito");
    join(a.f, "25", "Esquerdo");
    join(b.f, "52", "Esquerdo");
    EXPECT_TRUE(join(a.f, "46", "Direito"));
    EXPECT_TRUE(join(b.f, "64", "Direito"));
    EXPECT_EQ(a.f.g.Linha, b.f.g.Linha);
}

TEST(LadaDE, SendsATileToTheOnlyEndItFits) {
    struct Case {
        const char* linha;
        const char* tile;
        const char* before;
        const char* after;
    } cases[] = {
        {"", "34", "Esquerdo", "Direito"},          {"34 45 56", "26", "Esquerdo", "Direito"},
        {"34 45 56", "62", "Esquerdo", "Direito"},  {"34 45 56", "13", "Direito", "Esquerdo"},
        {"34 45 56", "36", "Esquerdo", "Esquerdo"}, {"34 45 56", "63", "Direito", "Direito"},
        {"34 45 56", "12", "Direito", "Direito"},   {"53 35", "15", "Esquerdo", "Esquerdo"},
        {"53 35", "12", "Direito", "Direito"},      {"34 45 56", "33", "Direito", "Esquerdo"},
    };
    for (const Case& c : cases) {
        test::Table t;
        t.f.g.Linha = c.linha;
        t.f.g.Lado = c.before;
        LadaDE(t.f, c.tile);
        EXPECT_EQ(t.f.g.Lado, c.after) << c.linha << " + " << c.tile;
        if (*c.linha) {
            EXPECT_EQ(t.f.g.PontaEsquerda, std::string(1, c.linha[0]));
            EXPECT_EQ(t.f.g.PontaDireita, std::string(1, std::string(c.linha).back()));
        } else {
            EXPECT_EQ(t.f.g.PontaDireita, "");
        }
    }
}
