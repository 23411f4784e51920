// Uniform numbers in [0, 1). The program reseeds from the time of day; tests and
// the simulator use a fixed seed and keep one sequence, so a seed gives one game.
#pragma once

#include <cstdint>

namespace dv {

class Random {
  public:
    // A generator that ignores reseeding: one deterministic sequence per seed.
    static Random fixed(std::uint64_t seed) { return Random(seed, false); }
    // A generator that reseeds from the wall clock's seconds since midnight.
    static Random fromTimeOfDay();

    double next();
    void reseedFromTimeOfDay();
    // floor(next() * n): 0 .. n-1
    int below(int n) { return static_cast<int>(next() * n); }

  private:
    Random(std::uint64_t seed, bool reseeds) : state_(seed), reseeds_(reseeds) {}
    std::uint64_t state_;
    bool reseeds_;
};

double secondsSinceMidnight();

}  // namespace dv
