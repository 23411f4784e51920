// Where the program looks for its sounds, help and settings: beside itself in
// a build tree, in ../share/dorvanto once installed (in usr/bin or usr/games).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "DataDir.h"

namespace fs = std::filesystem;

namespace {

struct Layout {
    const char* name;
    const char* programFolder;  // relative to the scratch root
    bool soundsBeside;
    bool shareFolder;
    const char* expected;  // relative to the scratch root
};

void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.name;
}

const Layout kLayouts[] = {
    {"BuildTree", "usr/bin", true, false, "usr/bin"},
    {"Installed", "usr/bin", false, true, "usr/share/dorvanto"},
    {"InstalledAsAGame", "usr/games", false, true, "usr/share/dorvanto"},
    {"SoundsBesideWinOverAnInstalledCopy", "usr/bin", true, true, "usr/bin"},
    {"NothingAnywhere", "usr/games", false, false, "usr/games"},
};

class DataDirTest : public ::testing::TestWithParam<Layout> {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / "dorvanto-datadir" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = root_.lexically_normal();
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(DataDirTest, FindsTheDataFolder) {
    const Layout& l = GetParam();
    const fs::path program = root_ / l.programFolder;
    fs::create_directories(program);
    if (l.soundsBeside)
        std::ofstream(program / "abre.wav") << "RIFF";
    if (l.shareFolder)
        fs::create_directories(root_ / "usr/share/dorvanto");
    EXPECT_EQ(dv::dataDir(program), (root_ / l.expected).string());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DataDirTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& test) { return std::string(test.param.name); });

// A folder that only bears the sound's name does not make a build tree.
TEST(DataDir, AFolderNamedLikeTheSoundIsNotTheSound) {
    fs::path root = fs::temp_directory_path() / "dorvanto-datadir" / "folder-named-abre";
    fs::remove_all(root);
    fs::create_directories(root / "usr/bin/abre.wav");
    fs::create_directories(root / "usr/share/dorvanto");
    EXPECT_EQ(dv::dataDir(root / "usr/bin"), (root / "usr/share/dorvanto").string());
    fs::remove_all(root);
}

}  // namespace
