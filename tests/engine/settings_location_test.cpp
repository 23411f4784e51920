// Where the settings land: never in another user's file, never through a link
// to anything but the user's own file, never in an installed copy's folder;
// and the temporary files that a killed save leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "Fixture.h"
#include "SettingsBytes.h"
#include "game/Shell.h"
#include "options/SettingsLocation.h"

using namespace dv;
namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

namespace {

constexpr uid_t kNobody = 65534;

void giveTo(const fs::path& p, uid_t uid) {
    ASSERT_EQ(::lchown(p.c_str(), uid, uid), 0) << p;
}

// Folders made read-only by a case open again, so the next run can clear them.
void unlock(const fs::path& tree) {
    ::chmod(tree.c_str(), 0755);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(tree)) {
        if (e.is_directory() && !e.is_symlink())
            ::chmod(e.path().c_str(), 0755);
    }
}

uid_t ownerOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_uid;
}

// Every entry under root, links not followed: kind, owner, mode, and the
// bytes of a file or the target of a link.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " ";
        if (S_ISLNK(st.st_mode))
            what += "-> " + fs::read_symlink(e.path()).string();
        else if (S_ISREG(st.st_mode))
            what += readBytes(e.path());
        out[e.path().string()] = what;
    }
    return out;
}

// The game's folder and another user's folder, side by side in tree, and the
// configuration home apart from them.
struct Place {
    fs::path tree, prog, other, config;
    uid_t player, otherUser;
};

Place makePlace(const fs::path& base, uid_t player, uid_t otherUser) {
    Place p{base / "tree", base / "tree/prog", base / "tree/other", base / "config",
            player,        otherUser};
    for (const fs::path& dir : {p.prog, p.other, p.config})
        fs::create_directories(dir);
    for (const fs::path& dir : {p.tree, p.prog, p.config})
        giveTo(dir, player);
    // Only root can hand a folder to someone else; an ordinary user's run
    // skips the cases that need another user's files.
    if (::geteuid() == 0)
        giveTo(p.other, otherUser);
    return p;
}

void startGame(const Place& p) {
    HeadlessPlatform plat;
    Random rnd = Random::fixed(1);
    Frmmain f(plat, rnd, p.prog.string());
    CarregaFrmmain(f);
}

// The start-up as p.player: here, or in a child that has given up root.
void startGameAs(const Place& p) {
    if (p.player == ::geteuid()) {
        test::ScopedConfigHome home(p.config.string());
        startGame(p);
        return;
    }
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(p.player) != 0 || ::setuid(p.player) != 0)
            ::_exit(3);
        ::setenv("XDG_CONFIG_HOME", p.config.c_str(), 1);
        startGame(p);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

struct Case {
    const char* what;
    bool needsOtherUser;
    bool rootWritesThere;  // root may write into any folder: not a case for root
    void (*arrange)(const Place&);
};

const Case kCases[] = {
    {"a link to another user's file", true, false,
     [](const Place& p) {
         writeBytes(p.other / "theirs.ini", "[keep]\na=1\n");
         ::chmod((p.other / "theirs.ini").c_str(), 0666);
         giveTo(p.other / "theirs.ini", p.otherUser);
         fs::create_symlink(p.other / "theirs.ini", p.prog / "Settings.ini");
         giveTo(p.prog / "Settings.ini", p.player);
     }},
    {"another user's file, writable by all", true, false,
     [](const Place& p) {
         writeBytes(p.prog / "Settings.ini", "[keep]\na=1\n");
         ::chmod((p.prog / "Settings.ini").c_str(), 0666);
         giveTo(p.prog / "Settings.ini", p.otherUser);
     }},
    {"a dangling link", false, false,
     [](const Place& p) {
         fs::create_symlink(p.prog / "gone.ini", p.prog / "Settings.ini");
         giveTo(p.prog / "Settings.ini", p.player);
     }},
    {"a folder named Settings.ini", false, false,
     [](const Place& p) {
         fs::create_directory(p.prog / "Settings.ini");
         giveTo(p.prog / "Settings.ini", p.player);
     }},
    {"a write-only file", false, false,
     [](const Place& p) {
         writeBytes(p.prog / "Settings.ini", "[keep]\na=1\n");
         ::chmod((p.prog / "Settings.ini").c_str(), 0200);
         giveTo(p.prog / "Settings.ini", p.player);
     }},
    {"a link into an unwritable folder", false, true,
     [](const Place& p) {
         fs::create_directory(p.prog / "locked");
         writeBytes(p.prog / "locked/mine.ini", "[keep]\na=1\n");
         giveTo(p.prog / "locked/mine.ini", p.player);
         giveTo(p.prog / "locked", p.player);
         ::chmod((p.prog / "locked").c_str(), 0555);
         fs::create_symlink(p.prog / "locked/mine.ini", p.prog / "Settings.ini");
         giveTo(p.prog / "Settings.ini", p.player);
     }},
    {"an unwritable program folder", false, true,
     [](const Place& p) { ::chmod(p.prog.c_str(), 0555); }},
};

}  // namespace

// Each case as the user running the tests and, when that is root, once more
// as an ordinary user: the other files stay exactly as they were and the
// settings land in the user's configuration folder.
TEST(SettingsLocation, FilesThatAreNotOursAreLeftAloneAndTheSettingsGoToTheConfigFolder) {
    const bool root = ::geteuid() == 0;
    std::vector<uid_t> players = {::geteuid()};
    if (root)
        players.push_back(kNobody);
    const std::string base = test::scratchDir();
    int run = 0;
    for (uid_t player : players) {
        for (const Case& c : kCases) {
            if ((c.needsOtherUser && !root) || (c.rootWritesThere && player == 0))
                continue;
            SCOPED_TRACE(std::string(c.what) + " as uid " + std::to_string(player));
            Place p =
                makePlace(base + "/" + std::to_string(run++), player, player == 0 ? kNobody : 0);
            c.arrange(p);
            auto before = snapshot(p.tree);
            startGameAs(p);
            EXPECT_EQ(snapshot(p.tree), before);
            fs::path own = p.config / "dorvanto/Settings.ini";
            EXPECT_EQ(readBytes(own), test::kDefaultSettingsFile);
            EXPECT_EQ(ownerOf(own), player);
            unlock(p.tree);
        }
    }
}

TEST(SettingsLocation, AnInstalledCopyWritesNothingUnderItsShareFolder) {
    test::Table t;
    fs::path usr = fs::path(t.f.programDir) / "usr";
    fs::create_directories(usr / "games");
    fs::path share = usr / "share/dorvanto";
    fs::create_directories(share);
    writeBytes(share / "abre.wav", "RIFF");
    writeBytes(share / "Settings.ini", "[opc]\nPicBarL=4000\n");  // read, never written
    auto before = snapshot(share);
    // As the program in usr/games finds its data.
    t.f.programDir = (usr / "games/../share/dorvanto").lexically_normal().string();
    test::ScopedConfigHome home(t.f.programDir + "/../../../config");
    CarregaFrmmain(t.f);
    EXPECT_EQ(snapshot(share), before);
    std::string own = readBytes(fs::path(t.f.programDir) / "../../../config/dorvanto/Settings.ini");
    EXPECT_EQ(own.substr(0, 19), "[opc]\nPicBarL=4000\n");
}

TEST(SettingsLocation, AFolderOfThatNameThatIsNoInstallationIsWrittenBeside) {
    test::Table t;
    fs::path prog = fs::path(t.f.programDir) / "unpacked/dorvanto";
    fs::create_directories(prog);
    t.f.programDir = prog.string();
    test::ScopedConfigHome home((prog / "config").string());
    CarregaFrmmain(t.f);
    EXPECT_EQ(readBytes(prog / "Settings.ini"), test::kDefaultSettingsFile);
}

TEST(SettingsLocation, StaleTemporaryFilesAreRemovedAndOnlyThose) {
    test::Table t;
    test::ScopedConfigHome home(t.f.programDir + "/config");
    const fs::path prog = t.f.programDir;
    const std::vector<std::string> stale = {"Settings.ini.dorvanto-Ab12Cd",
                                            "Settings.ini.dorvanto-000000"};
    std::vector<std::string> kept = {"Settings.ini.dorvanto-Ab12C",
                                     "Settings.ini.dorvanto-Ab12Cd7",
                                     "Settings.ini.dorvanto-Ab_2Cd",
                                     "Settings.ini.backup",
                                     "Settings.ini.AbC123",
                                     "Other.ini.dorvanto-Ab12Cd",
                                     "Settings.ini",
                                     "Settings.ini.dorvanto-Lnk000",
                                     "Settings.ini.dorvanto-Dir000",
                                     "target"};
    for (const std::string& name : stale)
        writeBytes(prog / name, std::string(1000, 'x'));
    for (const std::string& name : kept) {
        if (name.ends_with("Lnk000"))
            fs::create_symlink(prog / "target", prog / name);
        else if (name.ends_with("Dir000"))
            fs::create_directory(prog / name);
        else
            writeBytes(prog / name, "[keep]\n");
    }
    if (::geteuid() == 0) {
        kept.push_back("Settings.ini.dorvanto-Nob000");  // another user's
        writeBytes(prog / kept.back(), "x");
        giveTo(prog / kept.back(), kNobody);
    }
    CarregaFrmmain(t.f);
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(prog))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}
