/*
 * Tests the line of laid tiles. join places a tile as a mover would and reads JogadaInvalida to
 * tell whether AtualizaLinha accepted it. LadaDE is checked for the end it gives a tile,
 * PontasDaLinha for reading the two outer digits, and JogPodeJogar for the opening rule and the
 * end match.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "game/HandStart.h"
#include "game/Line.h"
#include "game/LineEnds.h"
#include "players/EndChoice.h"

using namespace dv;

namespace {

// Joins code at lado as a mover does: PedraAtual = blank + code.
bool join(Frmmain& f, const std::string& code, const std::string& lado) {
    // The leading blank comes before the code, which is how the comment above says a mover passes
    // its tile.
    f.g.PedraAtual = " " + code;
    f.g.Lado = lado;
    std::string hand = code + " ";
    AtualizaLinha(f, code, hand, code);
    return !f.g.JogadaInvalida;
}

}  // namespace

// The line grows from " 45". When "26" joins at the right it is flipped to " 62" so that its 6
// touches the 6 of 56. When "34" and "13" join at the left they are stored as "34 " and kept in
// order, since their right digit already touches.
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

// Neither 12 nor 56 touches the 3 or the 4 of " 34", so both are refused, the line is left as it
// was and the flag stays set.
TEST(AtualizaLinha, RefusesATileThatDoesNotFitAndLeavesTheLine) {
    test::Table t;
    Frmmain& f = t.f;
    join(f, "34", "Direito");
    EXPECT_FALSE(join(f, "12", "Direito"));
    EXPECT_FALSE(join(f, "56", "Esquerdo"));
    EXPECT_EQ(f.g.Linha, " 34");
    EXPECT_TRUE(f.g.JogadaInvalida);
}

// A tile given in either digit order must produce the same line, here at both ends.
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

// On ends 3 and 6 a tile that fits only one end goes there: 26 goes right and 13 goes left. A tile
// fitting both ends, like 36, or neither end, like 12, keeps the Lado it had. The first tile on an
// empty line goes right.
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
        // PontaEsquerda and PontaDireita must hold the first and last characters of the line; an
        // empty line leaves PontaDireita empty.
        if (*c.linha) {
            EXPECT_EQ(t.f.g.PontaEsquerda, std::string(1, c.linha[0]));
            EXPECT_EQ(t.f.g.PontaDireita, std::string(1, std::string(c.linha).back()));
        } else {
            EXPECT_EQ(t.f.g.PontaDireita, "");
        }
    }
}

// A line of blanks has no ends, and blanks at either edge are skipped, so "12 23 " reads as 1 and
// 3.
TEST(PontasDaLinha, ReadsTheOuterDigitsPastTheSpaces) {
    struct Case {
        const char* linha;
        bool any;
        char esquerda, direita;
    } cases[] = {
        {"", false, 0, 0},         {"   ", false, 0, 0},       {" 45", true, '4', '5'},
        {"34 45", true, '3', '5'}, {"12 23 ", true, '1', '3'}, {" 66 ", true, '6', '6'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linha);
        const std::optional<Pontas> p = PontasDaLinha(c.linha);
        ASSERT_EQ(p.has_value(), c.any);
        if (p) {
            EXPECT_EQ(p->esquerda, c.esquerda);
            EXPECT_EQ(p->direita, c.direita);
        }
    }
}

// While PedrasJog holds 66 and PontosCom2 is 0, only 66 may open an empty line. With PontosCom2 at
// 2, 01 may open. Once the line exists, a tile must share a digit with one of its two ends.
TEST(JogPodeJogar, OpeningRuleFirstThenEitherEnd) {
    struct Case {
        const char* pedrasJog;
        int pontosCom2;
        const char* linha;
        const char* code;
        bool pode;
    } cases[] = {
        {"66 01", 0, "", "01", false},  // the double six must open
        {"66 01", 0, "", "66", true},
        {"66 01", 2, "", "01", true},         // someone scored: free opening
        {"01", 0, "", "01", true},            // empty line takes anything
        {"01 25", 0, " 13 35", "01", true},   // left end
        {"01 25", 0, " 13 35", "25", true},   // right end
        {"02 24", 0, " 13 35", "24", false},  // neither end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pedrasJog) + " / " + c.linha + " / " + c.code);
        GameState g;
        g.PedrasJog = c.pedrasJog;
        g.PontosCom2 = static_cast<std::int16_t>(c.pontosCom2);
        g.Linha = c.linha;
        EXPECT_EQ(JogPodeJogar(g, c.code), c.pode);
    }
}
