// A table in the middle of a hand, reached by playing a seeded match headless
// through the same handlers as the window, for benchmarks that need a real
// position.
#pragma once

#include "game/Frmmain.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Random.h"

namespace dv::bench {

struct MidHand {
    // Plays from a new match until the line holds at least tiles tiles, or
    // the first hand ends. Sounds are off.
    MidHand(std::uint64_t seed, int tiles);

    HeadlessPlatform plat;
    Random rnd;
    Frmmain f;
};

// How many tiles the line of play holds.
int tilesOnLine(const Frmmain& f);

}  // namespace dv::bench
