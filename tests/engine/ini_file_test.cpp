// The INI text model: lookups and updates as the platform's profile functions
// make them, and arbitrary bytes that never break it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>

#include "options/Names.h"
#include "text/IniFile.h"

using namespace dv;

// Section and key names match without regard to case, and blanks are trimmed around keys, values
// and section names. Text after the closing bracket is ignored. Among duplicate keys the first
// wins, and a repeated section name is never read. Lines starting with ';', lines without '=', and
// keys placed before any section header are never found.
TEST(IniFile, LooksUpKeysTheWayProfileFunctionsDo) {
    IniFile ini = IniFile::parse(
        "stray=before any section\n"
        "[Other]\n"
        "PicBarL=1\n"
        "[ OPC ]  ; comment\n"
        "; PicSetaL=2\n"
        "picbarl  =  4000  \n"
        "PicBarL=5000\n"
        "empty=\n"
        "noequals\n"
        "[opc]\n"
        "only=second section\n");
    // An optional value tells an absent key (nullopt) apart from a key whose value is empty ("").
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"opc", "PicBarL", "4000"},         // other case, blanks trimmed, first one wins
        {"opc", "PicSetaL", std::nullopt},  // commented out
        {"opc", "empty", ""},
        {"opc", "noequals", std::nullopt},
        {"opc", "only", std::nullopt},  // a repeated section is never read
        {"other", "picBARl", "1"},
        {"opc", "stray", std::nullopt},
        {"missing", "PicBarL", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.get(c.section, c.key), c.value) << c.section << "/" << c.key;
}

// set rewrites an existing key's line in place, using the caller's spelling and "=" with no
// blanks, so "PICBARL = 1" becomes "PicBarL=3390". A missing key goes after the section's last
// non-blank line, which puts ChSomV before the blank line. A missing section is appended after a
// blank separator line.
TEST(IniFile, UpdatesInPlaceAndAppendsWhatIsMissing) {
    IniFile ini = IniFile::parse(
        "[opc]\n"
        "PICBARL = 1\n"
        "Foreign=x\n"
        "\n"
        "[Later]\n"
        "k=v\n");
    ini.set("opc", "PicBarL", "3390");
    ini.set("opc", "ChSomV", "1");
    ini.set("Later", "k2", "v2");
    ini.set("new", "a", "b");
    EXPECT_EQ(ini.text(),
              "[opc]\n"
              "PicBarL=3390\n"
              "Foreign=x\n"
              "ChSomV=1\n"
              "\n"
              "[Later]\n"
              "k=v\n"
              "k2=v2\n"
              "\n"
              "[new]\n"
              "a=b\n");
}

// Appended lines copy the file's existing line ending (CRLF here). An empty file starts with LF,
// and a last line with no newline gets one before anything is appended after it.
TEST(IniFile, KeepsCrlfAndStartsAnEmptyFile) {
    IniFile crlf = IniFile::parse("[a]\r\nx=1\r\n");
    crlf.set("a", "y", "2");
    EXPECT_EQ(crlf.text(), "[a]\r\nx=1\r\ny=2\r\n");

    IniFile empty = IniFile::parse("");
    empty.set("opc", "PicBarL", "3390");
    EXPECT_EQ(empty.text(), "[opc]\nPicBarL=3390\n");

    IniFile noNewline = IniFile::parse("[opc]\nPicBarL=33");
    noNewline.set("opc", "PicSetaL", "420");
    EXPECT_EQ(noNewline.text(), "[opc]\nPicBarL=33\nPicSetaL=420\n");
}

// Each CR and LF in a saved value turns into a space, so "\r\n" becomes two spaces and the
// injected section header and key stay inside cNome0Text.
TEST(IniFile, AValueCannotReachAnotherLine) {
    IniFile ini = IniFile::parse("[opc]\nPicBarL=3390\n");
    ini.set("opc", "cNome0Text", "Ana\r\n[opc]\nPicBarL=1");
    IniFile back = IniFile::parse(ini.text());
    EXPECT_EQ(back.get("opc", "PicBarL"), "3390");
    EXPECT_EQ(back.get("opc", "cNome0Text"), "Ana  [opc] PicBarL=1");
}

// Lines split at CR, LF or CRLF, as the file model splits them.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A line ends at the next CR or LF; when neither remains, it ends at the end of the text.
        std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        out.push_back(text.substr(pos, end - pos));
        // A CRLF pair counts as one break and a lone CR or LF as one. A final break adds no empty
        // line, so "a\r\nb\n" yields "a" and "b".
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

// Arbitrary bytes as a file come back unchanged; then the eight keys saved with
// arbitrary values: reading gives back every value saved, and the only lines
// of the old file that are gone, or changed in any byte, are lines of those
// eight keys.
TEST(IniFile, ArbitraryBytesNeverBreakSaveThenRead) {
    // A fixed seed makes each failing round number reproducible.
    std::mt19937 rng(20261212);
    static const char kAlphabet[] = "[]=; \t\r\n\0abcOPCopc\xC3\xA3\xFF\x80";
    // Built with an explicit length so the embedded NUL stays in the alphabet; subtracting 1 drops
    // only the literal's terminator.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    const std::vector<std::string> keys = {"PicBarL",    "PicSetaL",   "cNome0Text", "cNome1Text",
                                           "cNome2Text", "cNome3Text", "ChSomV",     "PedraVirada"};
    // Structured text draws from the alphabet so that brackets, '=' and line breaks are frequent;
    // otherwise any byte value is used.
    auto randomText = [&](std::size_t n, bool structured) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += structured ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() & 0xFF);
        return s;
    };
    // Matches a line's key the way lookups do: blanks and tabs trimmed, compared without regard to
    // case.
    auto isOneOfTheKeys = [&](const std::string& line) {
        std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            return false;
        std::string k = line.substr(0, eq);
        k.erase(0, k.find_first_not_of(" \t"));
        k.erase(k.find_last_not_of(" \t") + 1);
        for (const std::string& key : keys) {
            if (key.size() == k.size() &&
                std::equal(k.begin(), k.end(), key.begin(),
                           [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
                return true;
        }
        return false;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = randomText(rng() % 400, round % 2 == 0);
        // Every third round ends with an opc section holding PicBarL, so set must also update a
        // key that already exists.
        if (round % 3 == 0)
            bytes += "\n[opc]\nPicBarL=" + randomText(rng() % 20, true);
        IniFile ini = IniFile::parse(bytes);
        ASSERT_EQ(ini.text(), bytes) << round;
        std::vector<std::string> before = linesOf(bytes);

        std::vector<std::string> saved;
        for (const std::string& key : keys) {
            // Values go through limpaTexto before saving, and the cleaned text is what reading
            // must give back.
            saved.push_back(limpaTexto(randomText(rng() % 30, round % 2 == 1)));
            ini.set("opc", key, saved.back());
        }
        std::string written = ini.text();
        IniFile back = IniFile::parse(written);
        for (std::size_t k = 0; k < saved.size(); ++k)
            ASSERT_EQ(back.get("opc", keys[k]).value_or("<missing>"), saved[k]) << round;
        EXPECT_EQ(back.text(), written);

        // A multiset, so each old line is matched only once; a duplicated old line needs two
        // copies in the new text.
        std::multiset<std::string> after;
        for (std::string& l : linesOf(written))
            after.insert(std::move(l));
        for (const std::string& l : before) {
            auto it = after.find(l);
            if (it != after.end())
                after.erase(it);
            else
                ASSERT_TRUE(isOneOfTheKeys(l)) << round << ": lost line '" << l << "'";
        }
    }
    // UTF-16 with unpaired surrogates and stray units comes back unchanged too.
    for (int round = 0; round < 500; ++round) {
        // A UTF-16 byte-order mark in either byte order, followed by an even number of random
        // bytes.
        std::string bytes = std::string(round % 2 == 0 ? "\xFF\xFE" : "\xFE\xFF") +
                            randomText(2 * (rng() % 200), round % 4 < 2);
        IniFile ini = IniFile::parse(bytes);
        ASSERT_EQ(ini.text(), bytes) << round;
        ini.set("opc", "cNome0Text", "Zoë");
        std::string written = ini.text();
        // The original bytes must stay a prefix: the new key is only appended, never mixed into
        // the old content.
        ASSERT_TRUE(written.starts_with(bytes)) << round;
        EXPECT_EQ(IniFile::parse(written).get("opc", "cNome0Text"), "Zoë") << round;
    }
}
