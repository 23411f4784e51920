// The settings file: the first file written, the keys read back, broken and
// foreign files kept byte for byte, and atomic replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "SettingsBytes.h"
#include "game/Shell.h"
#include "options/Opcoes.h"
#include "options/Settings.h"
#include "text/TextFile.h"

using namespace dv;
namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

namespace {

// Builds the path of the settings file in the frame's program folder. Every test in this file
// writes its input and reads the result through this one path.
std::string iniPath(const Frmmain& f) {
    return f.programDir + "/Settings.ini";
}

}  // namespace

// With no settings file present, loading the main frame must create it byte-equal to
// kDefaultSettingsFile. Both the options speed and the game speed then come out as 15.
TEST(SettingsFile, FirstStartWritesEveryKeyWithItsDefault) {
    test::Table t;
    CarregaFrmmain(t.f);
    EXPECT_EQ(readBytes(iniPath(t.f)), test::kDefaultSettingsFile);
    EXPECT_EQ(t.f.opcoes.Veloc, 15);
    EXPECT_EQ(t.f.g.Velocidade, 15);
    // Nothing but the file itself is left in the folder.
    int entries = 0;
    // A temporary or backup file left behind by the save would raise this count above 1.
    for ([[maybe_unused]] auto& e : fs::directory_iterator(t.f.programDir))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// Values are set on the options object and saved with carregar. The test then checks lines in the
// written file, unloads and loads again, and expects the same values back.
TEST(SettingsFile, SavedValuesAreReadBackAtTheNextLoad) {
    test::Table t;
    CarregaOpcoes(t.f);
    Opcoes& o = t.f.opcoes;
    // A fractional position must be written as 3390.5, not rounded, so that it can be read back
    // exactly.
    o.PicBar.Left = 3390.5;
    o.PicSeta.Left = 3285;
    // The saved line and the reloaded caption both show the name with its case normalised, not
    // stored as typed.
    o.cNome[0].Caption = "joÃO";
    o.cNome[3].Caption = "";
    o.ChSomValue = 0;
    o.PedraVirada = 3;
    // carregar saves the options, so the file read just after already holds the new values.
    carregar(t.f);
    std::string file = readBytes(iniPath(t.f));
    EXPECT_NE(file.find("PicBarL=3390.5\n"), std::string::npos);
    EXPECT_NE(file.find("cNome0Text=Jo\xC3\xA3o\n"), std::string::npos);
    EXPECT_NE(file.find("cNome3Text=\n"), std::string::npos);

    // Unloading first means the checks below see only what came from the file, not fields still
    // holding the values set above.
    DescarregaOpcoes(t.f);
    CarregaOpcoes(t.f);
    EXPECT_EQ(o.PicBar.Left, 3390.5);
    EXPECT_EQ(o.PicSeta.Left, 3285);
    EXPECT_EQ(o.cNome[0].Caption, "João");
    EXPECT_EQ(o.cNome[3].Caption, "Renato");  // empty in the file: the box's own text
    EXPECT_EQ(o.ChSomValue, 0);
    EXPECT_EQ(o.PedraVirada, 3);
}

// The file is written by hand and single keys are queried with ReadIniKey. The cases are a missing
// key, an empty value, blanks only, an embedded NUL, an over-long value and a file that does not
// exist.
TEST(SettingsFile, ReadIniKeyGivesTheDefaultForMissingOrEmptyKeys) {
    test::Table t;
    std::string longValue;
    for (int k = 0; k < 300; ++k)
        longValue += "ã";
    writeBytes(iniPath(t.f), "[opc]\nempty=\nblank=   \nnul=ab" + std::string(1, '\0') +
                                 "cd\nlong=" + longValue + "\n");
    const std::string p = iniPath(t.f);
    EXPECT_EQ(ReadIniKey("opc", "missing", p, "dflt"), "dflt");
    EXPECT_EQ(ReadIniKey("opc", "empty", p, "dflt"), "dflt");
    EXPECT_EQ(ReadIniKey("opc", "blank", p, "dflt"), "dflt");
    // The NUL byte ends the value, so only "ab" is returned.
    EXPECT_EQ(ReadIniKey("opc", "nul", p, "dflt"), "ab");
    // Upper-case section and key names still find "[opc]" and "long".
    EXPECT_EQ(ReadIniKey("OPC", "LONG", p, "dflt"), longValue.substr(0, 254 * 2));
    // A file that does not exist gives the default, just as a missing key does.
    EXPECT_EQ(ReadIniKey("opc", "x", p + ".none", "dflt"), "dflt");
}

// Each broken or unusual file: the game loads without a crash, reads what can
// be read, and the save that follows keeps what is not ours.
TEST(SettingsFile, BrokenFilesGiveSensibleValuesAndKeepForeignContent) {
    // A binary-looking prefix and tail surround a valid "[opc]" section. The table below expects
    // that section's PicBarL=4000 to be read.
    static const char kBinary[] =
        "\x7F"
        "ELF\x02\x01\x01\0\0\n[opc]\nPicBarL=4000\n\xFF\xFE\0\x01";
    // Subtracting one drops only the literal's final NUL; constructing from a plain const char*
    // would stop at the first embedded NUL.
    const std::string binary(kBinary, sizeof kBinary - 1);
    // The file is made 100 bytes over kMaiorArquivoTexto. The "huge" case expects defaults even
    // though its first line holds PicBarL=4000, and expects the file left as it was.
    std::string huge(kMaiorArquivoTexto + 100, 'x');
    // Replacing 20 bytes with a 19-byte header leaves the file still 99 bytes over the limit.
    huge.replace(0, 20, "[opc]\nPicBarL=4000\n");
    // The table implies these rules. Bar positions clamp to 210..5205 (40 gives 210, 99999 gives
    // 5205). Non-numbers fall back to defaults. A decimal comma is accepted, and integers round
    // (0.2 gives 0, 2.6 gives 3). Only the first matching key in [opc] counts, whatever its case
    // or spacing. The arrow follows the design: 420 for 1, 3285 for 3.
    struct Case {
        const char* what;
        std::string bytes;
        double bar;
        double seta;
        const char* nome0;
        const char* nome2;
        int som;
        int design;
        const char* keptLine;  // a foreign line that must survive the save
    } cases[] = {
        {"empty", "", 3390, 420, "Jogador", "Carla", 1, 1, nullptr},
        {"truncated key", "[opc]\nPicBarL=40", 210, 420, "Jogador", "Carla", 1, 1, nullptr},
        {"truncated section", "[other]\nk=v\n[op", 3390, 420, "Jogador", "Carla", 1, 1, "k=v"},
        {"binary", binary, 4000, 420, "Jogador", "Carla", 1, 1, nullptr},
        {"huge", huge, 3390, 420, "Jogador", "Carla", 1, 1, nullptr},
        {"windows-1252 and CRLF", "[opc]\r\ncNome0Text=Jo\xE3o\r\nFor=\xE9t\xE9\r\n", 3390, 420,
         "Jo\xC3\xA3o", "Carla", 1, 1, "For=\xE9t\xE9"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[opc]\ncNome0Text=Zoë\n", 3390, 420, "Zoë", "Carla", 1, 1,
         nullptr},
        {"duplicates, case, blanks",
         "[Other]\nPicBarL=5000\n[OPC]\n  picbarl =  4000 \nPicBarL=4500\nCNOME2TEXT = Lia\n", 4000,
         420, "Jogador", "Lia", 1, 1, "PicBarL=4500"},
        {"out of range", "[opc]\nPicBarL=99999\nPicSetaL=-5\nChSomV=7\nPedraVirada=9\n", 5205, 420,
         "Jogador", "Carla", 1, 1, nullptr},
        {"below range", "[opc]\nPicBarL=-1e30\nPicSetaL=1e30\nChSomV=-1\nPedraVirada=0\n", 210, 420,
         "Jogador", "Carla", 1, 1, nullptr},
        {"not numbers", "[opc]\nPicBarL=rápido\nPicSetaL=nan\nChSomV=sim\nPedraVirada=inf\n", 3390,
         420, "Jogador", "Carla", 1, 1, nullptr},
        {"decimal comma and rounding", "[opc]\nPicBarL=3390,5\nChSomV=0.2\nPedraVirada=2.6\n",
         3390.5, 3285, "Jogador", "Carla", 0, 3, nullptr},
        {"empty name", "[opc]\ncNome2Text=\ncNome0Text=  \n", 3390, 420, "Jogador", "Carla", 1, 1,
         nullptr},
        {"name with control characters",
         "[opc]\ncNome0Text=A\x01"
         "B\tC\n",
         3390, 420, "A b c", "Carla", 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Table t;
        // The user's configuration home is pointed inside the test folder, so a save that goes to
        // a user file stays in scratch space.
        test::ScopedConfigHome home(t.f.programDir + "/config");
        writeBytes(iniPath(t.f), c.bytes);
        // Loading the main frame both reads the file and saves it, which is what the checks on
        // "after" below inspect.
        CarregaFrmmain(t.f);
        Opcoes& o = t.f.opcoes;
        EXPECT_EQ(o.PicBar.Left, c.bar);
        EXPECT_EQ(o.PicSeta.Left, c.seta);
        EXPECT_EQ(o.cNome[0].Caption, c.nome0);
        EXPECT_EQ(o.cNome[2].Caption, c.nome2);
        EXPECT_EQ(o.ChSomValue, c.som);
        EXPECT_EQ(o.PedraVirada, c.design);
        EXPECT_GE(t.f.g.Velocidade, 2);
        EXPECT_LE(t.f.g.Velocidade, 39);

        std::string after = readBytes(iniPath(t.f));
        // An oversized file is never rewritten, so it must match its input byte for byte. The
        // read-back checks do not apply to it.
        if (c.what == std::string("huge")) {
            EXPECT_TRUE(after == c.bytes);  // not ours to rewrite
            continue;
        }
        if (c.keptLine) {
            EXPECT_NE(after.find(c.keptLine), std::string::npos) << after;
        }
        // What was saved reads back unchanged.
        double bar = o.PicBar.Left;
        std::string nome0 = o.cNome[0].Caption;
        DescarregaOpcoes(t.f);
        CarregaOpcoes(t.f);
        EXPECT_EQ(o.PicBar.Left, bar);
        EXPECT_EQ(o.cNome[0].Caption, nome0);
        EXPECT_EQ(o.PedraVirada, c.design);
    }
}

// Writes a byte order mark, then each UTF-16 unit as two bytes, high byte first when bigEndian. A
// character outside the 16-bit range arrives here as two surrogate units and is written as four
// bytes.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : text) {
        char hi = static_cast<char>(u >> 8);
        char lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k)
        out += s;
    return out;
}

// Each file is loaded and saved as at start-up; the whole file after the save
// is compared byte for byte. Lines the game does not own keep their bytes.
TEST(SettingsFile, UntouchedLinesKeepTheirBytes) {
    const std::string acute = "\xCC\x81";  // combining acute accent
    const std::string tilde = "\xCC\x83";  // combining tilde
    // Part of the file the game does not own, ending with the "[opc]" header. Both the input and
    // the expected save start with it.
    const std::u16string before16 = u"[other]\r\nnome=José ☃ \U0001F600\r\n[opc]\r\n";
    const std::u16string file16 = before16 + u"PedraVirada=3\r\ncNome0Text=zoË\r\n";
    // Keys already present keep their place, with the name normalised. The missing keys are
    // appended in a fixed order using the file's CRLF endings. PicSetaL=3285 follows from
    // PedraVirada=3.
    const std::u16string saved16 =
        before16 +
        u"PedraVirada=3\r\ncNome0Text=Zoë\r\nPicBarL=3390\r\nPicSetaL=3285\r\n"
        u"cNome1Text=Bruno\r\ncNome2Text=Carla\r\ncNome3Text=Renato\r\nChSomV=1\r\n";
    // The expected outputs show the save's rules. Missing keys follow the existing ones in the
    // order PicBarL, PicSetaL, cNome0..3, ChSomV, PedraVirada. Line endings copy the file's own. A
    // file without [opc] gets a blank line and a new section. A missing final line end is added. A
    // stored arrow is replaced by the one the design gives (2 gives 1860, 4 gives 4725). Runs of
    // combining marks are cut to two.
    struct Case {
        const char* what;
        std::string bytes;
        std::string saved;
    } cases[] = {
        {"one bad byte among UTF-8 lines",
         "[other]\nname=José Álvares ☃\nbad=\xFF\n[opc]\nPedraVirada=2\n",
         "[other]\nname=José Álvares ☃\nbad=\xFF\n[opc]\nPedraVirada=2\nPicBarL=3390\n"
         "PicSetaL=1860\ncNome0Text=Jogador\ncNome1Text=Bruno\ncNome2Text=Carla\n"
         "cNome3Text=Renato\nChSomV=1\n"},
        {"Windows-1252 lines, one of them ours",
         "; feito \xE0 m\xE3o\r\n[Jogo]\r\nRecorde=S\xE3o Paulo\r\n[opc]\r\ncNome0Text=Jo\xE3o\r\n",
         "; feito \xE0 m\xE3o\r\n[Jogo]\r\nRecorde=S\xE3o Paulo\r\n[opc]\r\n"
         "cNome0Text=Jo\xC3\xA3o\r\nPicBarL=3390\r\nPicSetaL=420\r\ncNome1Text=Bruno\r\n"
         "cNome2Text=Carla\r\ncNome3Text=Renato\r\nChSomV=1\r\nPedraVirada=1\r\n"},
        {"UTF-16 LE", utf16(file16, false), utf16(saved16, false)},
        {"UTF-16 BE", utf16(file16, true), utf16(saved16, true)},
        {"UTF-16 LE without our section", utf16(u"[x]\r\nk=ç\r\n", false),
         utf16(u"[x]\r\nk=ç\r\n\r\n[opc]\r\nPicBarL=3390\r\nPicSetaL=420\r\n"
               u"cNome0Text=Jogador\r\ncNome1Text=Bruno\r\ncNome2Text=Carla\r\n"
               u"cNome3Text=Renato\r\nChSomV=1\r\nPedraVirada=1\r\n",
               false)},
        {"CR only", "[x]\rk=v\r[opc]\rPicBarL=4000\rcNome1Text=Lia\rPedraVirada=4\r",
         "[x]\rk=v\r[opc]\rPicBarL=4000\rcNome1Text=Lia\rPedraVirada=4\rPicSetaL=4725\r"
         "cNome0Text=Jogador\rcNome2Text=Carla\rcNome3Text=Renato\rChSomV=1\r"},
        {"mixed line ends, last one missing", "[x]\r\na=1\rb=2\nc=3",
         "[x]\r\na=1\rb=2\nc=3\r\n\r\n[opc]\r\nPicBarL=3390\r\nPicSetaL=420\r\n"
         "cNome0Text=Jogador\r\ncNome1Text=Bruno\r\ncNome2Text=Carla\r\ncNome3Text=Renato\r\n"
         "ChSomV=1\r\nPedraVirada=1\r\n"},
        {"an arrow that disagrees with the back",
         "[opc]\nPicSetaL=2600\nPedraVirada=1\nExtra= x \n",
         "[opc]\nPicSetaL=420\nPedraVirada=1\nExtra= x \nPicBarL=3390\ncNome0Text=Jogador\n"
         "cNome1Text=Bruno\ncNome2Text=Carla\ncNome3Text=Renato\nChSomV=1\n"},
        {"names with runs of combining marks",
         "[opc]\ncNome1Text=a" + repeat(acute, 2000) + "\ncNome2Text=a" + repeat(acute, 5) + "na" +
             repeat(tilde, 3) + "\n",
         "[opc]\ncNome1Text=A" + repeat(acute, 2) + "\ncNome2Text=A" + repeat(acute, 2) + "na" +
             repeat(tilde, 2) +
             "\nPicBarL=3390\nPicSetaL=420\ncNome0Text=Jogador\ncNome3Text=Renato\nChSomV=1\n"
             "PedraVirada=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Table t;
        test::ScopedConfigHome home(t.f.programDir + "/config");
        writeBytes(iniPath(t.f), c.bytes);
        CarregaFrmmain(t.f);
        // The whole file is compared, so any change to an untouched byte, the key order or a line
        // ending fails the case.
        EXPECT_EQ(readBytes(iniPath(t.f)), c.saved);
    }
}

// Each CR and each LF in the name becomes a space, so "\r\n" gives two spaces. The name stays on
// one line and cannot add a key or a section; PicBarL keeps its default 3390.
TEST(SettingsFile, ANameCannotAddOrChangeKeys) {
    test::Table t;
    CarregaOpcoes(t.f);
    t.f.opcoes.cNome[1].Caption = "Bo\nPicBarL=210\r\n[x]";
    // SaveSettings is called directly with the path, so this test does not depend on the rest of
    // carregar.
    SaveSettings(t.f, iniPath(t.f));
    DescarregaOpcoes(t.f);
    CarregaOpcoes(t.f);
    EXPECT_EQ(t.f.opcoes.PicBar.Left, 3390);
    EXPECT_EQ(t.f.opcoes.cNome[1].Caption, "Bo PicBarL=210  [x]");
    EXPECT_EQ(readBytes(iniPath(t.f)).find("\n[x]"), std::string::npos);
}

TEST(SettingsFile, AFailedWriteIsIgnoredAndTheValuesStayInEffect) {
    test::Table t;
    // A program "folder" that is a file: nothing can be created under it.
    std::string notADir = t.f.programDir + "/file";
    writeBytes(notADir, "x");
    // Both the program folder and the configuration home lie under a regular file, so nothing can
    // be created for the save.
    t.f.programDir = notADir;
    test::ScopedConfigHome home(notADir + "/config");
    CarregaOpcoes(t.f);
    t.f.opcoes.cNome[0].Caption = "ana";
    t.f.opcoes.PicBar.Left = 5205;
    // Even though the save cannot be written, carregar still applies the values: the label shows
    // "Ana" and a bar of 5205 gives speed 2.
    carregar(t.f);
    EXPECT_EQ(t.f.LblJogN.Caption, "Ana");
    EXPECT_EQ(t.f.g.Velocidade, 2);
    EXPECT_EQ(readBytes(notADir), "x");
}

// The settings file is a symbolic link. The save must keep the link and write its target. The
// target's content stays first, then a blank line, then the default keys, and no configuration
// folder is created.
TEST(SettingsFile, ALinkedFileIsUpdatedThroughTheLink) {
    test::Table t;
    std::string real = t.f.programDir + "/real.ini";
    writeBytes(real, "[keep]\na=1\n");
    fs::create_symlink(real, iniPath(t.f));
    test::ScopedConfigHome home(t.f.programDir + "/config");
    CarregaFrmmain(t.f);
    EXPECT_TRUE(fs::is_symlink(iniPath(t.f)));
    EXPECT_EQ(readBytes(real), std::string("[keep]\na=1\n\n") + test::kDefaultSettingsFile);
    EXPECT_FALSE(fs::exists(t.f.programDir + "/config"));
}

// The user's file is read after the shipped one and overrides it key by key. PicBarL comes from
// the user's file (5000), cNome0 only from the shipped file, and cNome1 from neither, so it keeps
// its default "Bruno".
TEST(SettingsFile, TheUserFileOverridesTheProgramFolderFile) {
    test::Table t;
    // An installed copy reads the file shipped beside it, then the user's own.
    const fs::path usr = fs::path(t.f.programDir) / "usr";
    const fs::path share = usr / "share/dorvanto";
    const fs::path own = usr / "config/dorvanto";
    for (const fs::path& dir : {usr / "games", share, own})
        fs::create_directories(dir);
    writeBytes((share / "Settings.ini").string(), "[opc]\nPicBarL=4000\ncNome0Text=Ana\n");
    writeBytes((own / "Settings.ini").string(), "[opc]\nPicBarL=5000\n");
    t.f.programDir = share.string();
    test::ScopedConfigHome home((usr / "config").string());
    CarregaOpcoes(t.f);
    EXPECT_EQ(t.f.opcoes.PicBar.Left, 5000);
    EXPECT_EQ(t.f.opcoes.cNome[0].Caption, "Ana");
    EXPECT_EQ(t.f.opcoes.cNome[1].Caption, "Bruno");
}
