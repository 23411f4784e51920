// A main window on the headless platform with a fixed seed, for engine tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/Frmmain.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Random.h"

namespace dv::test {

// A fresh scratch folder per test and user, used as the program's directory:
// another user's leftovers, or a test running beside it, never get in the way.
inline std::string scratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "x";
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    auto dir = std::filesystem::temp_directory_path() /
               ("dorvanto-tests-" + std::to_string(::getuid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Points XDG_CONFIG_HOME at dir for the test's lifetime, so that settings
// that fall back to the user's folder never reach the real one.
class ScopedConfigHome {
  public:
    explicit ScopedConfigHome(const std::string& dir) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            old_ = old;
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    ~ScopedConfigHome() {
        if (old_)
            ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

  private:
    std::optional<std::string> old_;
};

struct Table {
    explicit Table(std::uint64_t seed = 1) : rnd(Random::fixed(seed)), f(plat, rnd, scratchDir()) {
        f.g.Velocidade = 15;
    }
    HeadlessPlatform plat;
    Random rnd;
    Frmmain f;
};

// Sets the line and the hands directly: hands are seven codes each, "" for none.
inline void setHand(Frmmain& f, Seat s, std::initializer_list<const char*> codes) {
    int i = 1;
    for (const char* c : codes)
        f.g.mao(s)[i++] = c;
}

}  // namespace dv::test
