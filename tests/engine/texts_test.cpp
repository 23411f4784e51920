/*
 * Tests the helpers that handle hand text, where each two-digit tile code is followed by a blank.
 * ContaOcorrencias counts matches from left to right without overlap and gives -1 for empty text.
 * The small reference counter contaSimples checks it, and the two-way and per-digit counters,
 * across every prefix length of a long line. The other tests cover writing a tile with its blank,
 * spotting a hand with no tiles left, removing codes and reading a code as a number.
 */
#include <gtest/gtest.h>

#include "game/Texts.h"

using namespace dv;

// An empty text gives -1 even for an empty part, while an empty part in non-empty text gives 0.
// "555" with "55" counts 1 because the search resumes after each match.
TEST(ContaOcorrencias, CountsWithoutOverlapAndMarksTheEmptyText) {
    struct Case {
        const char* text;
        const char* part;
        int count;
    } cases[] = {
        {"34 45 56", "5", 2},
        {"34 45 56", "54", 0},
        {"34 45 56", "45", 1},
        {"", "5", -1},
        {"", "", -1},
        {"34", "", 0},
        {"555", "55", 1},
        {"06 13 ", "06", 1},
        {"5555", "55", 2},
        {"5", "55", 0},
        {"aaaa", "aa ", 0},
        {"a a a a", "a a", 2},
        // A line longer than 8 characters, hits at its start, middle and end.
        {"01 12 20 00 03 36 60 04 45 50", "0", 8},
        {"01 12 20 00 03 36 60 04 45 50", "01", 1},
        {"01 12 20 00 03 36 60 04 45 50", "60", 1},
        {"01 12 20 00 03 36 60 04 45 50", "50", 1},
        {"01 12 20 00 03 36 60 04 45 50", "00", 1},
        {"01 12 20 00 03 36 60 04 45 50", "02", 0},
        {"12 12 12 12 12 12 12 12 12 12", "12", 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContaOcorrencias(c.text, c.part), c.count) << c.text << " / " << c.part;
    }
}

// 40 repeats of the 9-character "01 12 20 " make 360 characters. "0" occurs twice per repeat (80
// in all), "12" and "0 " once each (40), and "21" never, even across the joins "20 01".
TEST(ContaOcorrencias, ALongTextCountsAsAShortOne) {
    // Past a few hundred characters the count takes another path.
    std::string longo;
    for (int k = 0; k < 40; ++k)
        longo += "01 12 20 ";
    EXPECT_EQ(ContaOcorrencias(longo, "0"), 80);
    EXPECT_EQ(ContaOcorrencias(longo, "12"), 40);
    EXPECT_EQ(ContaOcorrencias(longo, "21"), 0);
    EXPECT_EQ(ContaOcorrencias(longo, "0 "), 40);
}

// Counted left to right without overlap, the plain way.
int contaSimples(std::string_view text, std::string_view part) {
    // Empty text returns -1 before any search, matching the convention ContaOcorrencias is tested
    // for.
    if (text.empty())
        return -1;
    int n = 0;
    // Each search resumes at the end of the last match, so "5555" with "55" counts 2, not 3.
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(ContaOcorrencias, EveryLengthAroundTheBlocksCountsAsAPlainSearch) {
    // Texts are read in blocks of 16 with a masked tail: every length up to
    // a long line, hits at both ends of each block.
    const std::string linha =
        "12 21 11 12 31 21 12 22 13 12 21 11 12 31 21 12 22 13 12 21 11 12 31";
    // Starting at n = 0 includes the empty text, where both counters must give -1.
    for (std::size_t n = 0; n <= linha.size(); ++n) {
        const std::string_view text(linha.data(), n);
        for (const char* part : {"1", "12", "21", "11"}) {
            EXPECT_EQ(ContaOcorrencias(text, part), contaSimples(text, part))
                << '"' << text << "\" / " << part;
        }
        for (const char* code : {"12", "13", "11"}) {
            // The code with its two digits swapped, so "13" becomes "31". The second count
            // returned by ContaNosDoisSentidos must equal a plain count of it.
            const std::string virado{code[1], code[0]};
            const std::array<int, 2> n2 = ContaNosDoisSentidos(text, code);
            EXPECT_EQ(n2[0], contaSimples(text, code)) << '"' << text << "\" / " << code;
            EXPECT_EQ(n2[1], contaSimples(text, virado)) << '"' << text << "\" / " << code;
        }
    }
}

TEST(ContaDigitos, AgreesWithCountingEachDigit) {
    std::string longo;
    for (int k = 0; k < 30; ++k)
        longo += "01 12 23 34 45 56 66 ";
    for (const std::string& text : {std::string(), std::string("   "), std::string("66"),
                                    std::string("06 13 22 25 34 44 56 "), longo}) {
        // Each entry d must equal the count for the single digit d. For empty text that means
        // every entry is -1; for "   " every entry is 0.
        const std::array<int, 7> n = ContaDigitos(text);
        for (int d = 0; d < 7; ++d) {
            EXPECT_EQ(n[d], ContaOcorrencias(text, std::string(1, static_cast<char>('0' + d))))
                << '"' << text << "\" digit " << d;
        }
    }
}

TEST(PedraComBranco, NamesTheTileWithItsBlankWhateverWasThere) {
    struct Case {
        std::string before;
        const char* code;
        bool virada;
        const char* after;
    } cases[] = {
        {" 12", "34", false, " 34"},  // the same length, written in place
        {"", "34", false, " 34"},
        {" 1234", "56", true, " 65"},
        {" 66", "66", true, " 66"},
    };
    for (Case& c : cases) {
        // The result is always a blank followed by the code, reversed when virada, whatever length
        // the text had before: " 1234" with "56" reversed gives " 65".
        pedraComBranco(c.before, c.code, c.virada);
        EXPECT_EQ(c.before, c.after) << c.code;
    }
    // The code may be read from the text it replaces.
    std::string pedra = " 25";
    // The code passed in is taken from the very string being rewritten, so both are the same text.
    pedraComBranco(pedra, trim(pedra), true);
    EXPECT_EQ(pedra, " 52");
}

TEST(HandText, OnlyBlanksMeansNoTileLeft) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"       ", true},
        {"                     ", true},
        {"44", false},
        {"            44 ", false},
        {"06                   ", false},
        {"         x", false},
    };
    // Empty text and blanks only count as no tile left; any other character, even one not part of
    // a code, does not.
    for (const auto& [text, empty] : cases)
        EXPECT_EQ(soBrancos(text), empty) << '"' << text << '"';
}

TEST(HandText, RemovingACodeKeepsItsBlank) {
    std::string text = "13 25 00 ";
    // Only the code is removed, so its blank stays: "13 25 00 " becomes "13  00 " with two blanks.
    text = replaceAll(text, "25", "");
    EXPECT_EQ(text, "13  00 ");
    for (const char* c : {"13", "00"})
        text = replaceAll(text, c, "");
    EXPECT_EQ(trim(text), "");
}

TEST(HandText, RemovingInPlaceLeavesWhatReplacingWithNothingLeaves) {
    const char* cases[][2] = {
        {"13 25 00 ", "25"}, {"13 25 00 ", "13"}, {"13 25 00 ", "00 "}, {"13 25 00 ", "44"},
        {"25 25 25", "25"},  {"555", "55"},       {"", "25"},           {"13 25 ", ""},
    };
    for (const auto& [text, part] : cases) {
        std::string inPlace = text;
        removeAll(inPlace, part);
        // Removing in place must give the same text as replacing with nothing, including an
        // overlapping case ("555" with "55"), empty text and an empty part.
        EXPECT_EQ(inPlace, replaceAll(text, part, "")) << text << " / " << part;
    }
}

TEST(HandText, MontaTextoMaoWritesSevenCodesEachWithABlank) {
    // Slot 0 of the hand is not written; the seven codes from slot 1 on are, each with one blank,
    // giving 7 × 3 = 21 characters in place of the old text.
    Hand h = {"", "06", "13", "22", "25", "34", "44", "56"};
    std::string text = "old";
    MontaTextoMao(h, text);
    EXPECT_EQ(text, "06 13 22 25 34 44 56 ");
    EXPECT_EQ(text.size(), 21u);
}

TEST(CodeValue, ReadsTheCodeAsANumber) {
    // The two digits are read as a decimal number, so a leading zero drops: "06" gives 6.
    EXPECT_EQ(codeValue("06"), 6);
    EXPECT_EQ(codeValue("60"), 60);
    EXPECT_EQ(codeValue("55"), 55);
}
