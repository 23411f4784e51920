// Where the program looks for its sounds, help and settings: beside itself in
// a build tree, in ../share/dorvanto once installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataDir.h"

namespace fs = std::filesystem;

namespace {

struct Layout {
    const char* what;
    bool soundsBeside;
    bool shareFolder;
    const char* expected;  // relative to the scratch root
};

// The program always sits in <root>/usr/bin.
const Layout kLayouts[] = {
    {"build tree", true, false, "usr/bin"},
    {"installed", false, true, "usr/share/dorvanto"},
    {"sounds beside win over an installed copy", true, true, "usr/bin"},
    {"nothing anywhere", false, false, "usr/bin"},
};

class DataDirTest : public ::testing::TestWithParam<Layout> {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / "dorvanto-datadir" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = root_.lexically_normal();
        fs::remove_all(root_);
        fs::create_directories(root_ / "usr/bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(DataDirTest, FindsTheDataFolder) {
    const Layout& l = GetParam();
    if (l.soundsBeside)
        std::ofstream(root_ / "usr/bin/abre.wav") << "RIFF";
    if (l.shareFolder)
        fs::create_directories(root_ / "usr/share/dorvanto");
    EXPECT_EQ(dv::dataDir(root_ / "usr/bin"), (root_ / l.expected).string()) << l.what;
}

INSTANTIATE_TEST_SUITE_P(Layouts, DataDirTest, ::testing::ValuesIn(kLayouts));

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
