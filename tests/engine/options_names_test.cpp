// Player names: capitalisation over UTF-8, the 11-character cut, and cleaning
// before a name is stored.
#include <gtest/gtest.h>

#include "options/Names.h"
#include "text/LatinCase.h"

using namespace dv;

TEST(OptionsNames, CapitalisesTheFirstCharacterOnly) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"jogador", "Jogador"},
        {"bRUNO", "Bruno"},
        {"joÃO", "João"},
        {"ÉRICA", "Érica"},
        {"ÇÃÕÂÊÔÀÜ", "Çãõâêôàü"},
        {"ana maria", "Ana maria"},
        {"ŁUKASZ", "Łukasz"},
        {"ĳsselmeer", "Ĳsselmeer"},
        {"ÿVES", "Ÿves"},
        {"ÐÞØ", "Ðþø"},
        {"NGUYỄN", "Nguyễn"},
        {"ƠN", "Ơn"},
        {"ΣΟΦΊΑ", "Σοφία"},
        {"ИВАН", "Иван"},
        {"x×÷", "X×÷"},
        {"1abc", "1abc"},
        {"", ""},
        {"Maximiliano Jr", "Maximiliano"},
        {"ÁÁÁÁÁÁÁÁÁÁÁÁÁ", "Ááááááááááá"},
        {"😀SMILE", "😀smile"},
    };
    // The first character is upper-cased and the rest lower-cased, across Latin, Greek and
    // Cyrillic letters. Digits, signs and emoji stay as they are, and the result is cut to 11
    // characters, so 13 accented letters keep 11.
    for (const Case& c : cases)
        EXPECT_EQ(normalizaNome(c.typed), c.shown) << c.typed;
}

TEST(OptionsNames, CutsAfterElevenCharactersNeverInsideOne) {
    // Decomposed accents: each letter with its combining mark is one character.
    std::string decomposed;
    // Twelve letters, each carrying a combining accent, must be cut to eleven whole
    // letter-and-accent pairs, never by bytes.
    for (int k = 0; k < 12; ++k)
        decomposed += "e\xCC\x81";
    std::string expected = "E\xCC\x81";
    for (int k = 1; k < 11; ++k)
        expected += "e\xCC\x81";
    EXPECT_EQ(normalizaNome(decomposed), expected);
    // Each ç takes two bytes in UTF-8, yet the cut counts characters: 13 give 11.
    EXPECT_EQ(normalizaNome("ççççççççççççç"), "Ççççççççççç");
}

TEST(OptionsNames, CaseMappingRoundTripsEveryPairedLetter) {
    int pairs = 0;
    // Every code point below 0x2000 whose lower-case form differs counts as a pair and must map
    // back, apart from the listed one-way letters. More than 400 such pairs must exist.
    for (char32_t c = 0; c < 0x2000; ++c) {
        char32_t lower = toLowerLetter(c);
        if (lower == c)
            continue;
        ++pairs;
        if (c == 0x130 || c == 0x1E9E || c == 0x1C5 || c == 0x1C8 || c == 0x1CB || c == 0x1F2)
            continue;  // one-way letters
        EXPECT_EQ(toUpperLetter(lower), c) << std::hex << unsigned(c);
    }
    EXPECT_GT(pairs, 400);
    EXPECT_EQ(toLowerLetter(U'İ'), U'i');
    EXPECT_EQ(toUpperLetter(U'ı'), U'I');
    EXPECT_EQ(toUpperLetter(U'ß'), U'ß');
    EXPECT_EQ(toUpperLetter(U'ς'), U'Σ');
}

TEST(OptionsNames, CleaningKeepsANameOnOneLine) {
    struct Case {
        std::string raw;
        std::string clean;
    } cases[] = {
        {"Ana", "Ana"},
        {"Ana\nMaria", "Ana Maria"},
        {"Ana\r\n[opc]\r\nPicBarL=1", "Ana  [opc]  PicBarL=1"},
        {std::string("A\0B", 3), "A B"},
        {"\tZé\x7F", "Zé"},
        {"x\xC2\x85y\xE2\x80\xA8z", "x y z"},
        {"bad\xFF\xFEutf8", "bad\xEF\xBF\xBD\xEF\xBF\xBDutf8"},
        {"  ", ""},
    };
    for (const Case& c : cases) {
        std::string out = limpaTexto(c.raw);
        EXPECT_EQ(out, c.clean);
        // No carriage return or line feed may survive, so a name stored in the settings file can
        // never start a new line. Breaks and control characters become spaces, blanks at either
        // end are dropped, and each stray byte gets its own replacement.
        EXPECT_EQ(out.find_first_of("\r\n"), std::string::npos);
    }
}
