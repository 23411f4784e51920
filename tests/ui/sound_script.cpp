// Plays the game's sounds at the game's pace through the real sound path and
// prints when each play was asked for ("<seconds since the epoch> <file>"), for
// sound.sh to compare with what the sink received. Exits with status 3 when
// the machine was too busy to keep the pace: such a run proves nothing.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "ui/SoundPlayer.h"

namespace {

using namespace std::chrono;

struct Play {
    int atMs;
    std::string file;
};

std::vector<Play> schedule() {
    std::vector<Play> plays{{0, "abre.wav"}};
    // One file again and again, as the human's takes.
    for (int k = 0; k < 10; ++k)
        plays.push_back({1000 + 700 * k, "pega1.wav"});
    // The computers' takes: each ends the one before.
    for (int k = 0; k < 20; ++k)
        plays.push_back({8000 + 65 * k, "pega" + std::to_string(k % 4 + 1) + ".wav"});
    // A tile laid at once after one taken.
    plays.push_back({10000, "pega2.wav"});
    plays.push_back({10000, "joga3.wav"});
    return plays;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of the sounds>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    constexpr auto kSlack = milliseconds(15);
    dv::SoundPlayer player;
    bool paced = true;
    const auto start = steady_clock::now();
    for (const Play& p : schedule()) {
        const auto due = start + milliseconds(p.atMs);
        std::this_thread::sleep_until(due);
        paced = paced && steady_clock::now() - due < kSlack;
        const double at = duration<double>(system_clock::now().time_since_epoch()).count();
        player.play(dir + "/" + p.file);
        std::printf("%.6f %s\n", at, p.file.c_str());
    }
    std::this_thread::sleep_for(seconds(1));
    if (!paced)
        std::fprintf(stderr, "the machine was too busy to keep the pace\n");
    return paced ? 0 : 3;
}
