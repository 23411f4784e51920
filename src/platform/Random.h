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

    // splitmix64: portable, so a seed gives the same deal on every machine.
    double next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // Read at every sound and draw: only the generator that reseeds leaves here.
    void reseedFromTimeOfDay() {
        if (reseeds_)
            reseedNow();
    }
    // floor(next() * n): 0 .. n-1
    int below(int n) { return static_cast<int>(next() * n); }

  private:
    void reseedNow();
    Random(std::uint64_t seed, bool reseeds) : state_(seed), reseeds_(reseeds) {}
    std::uint64_t state_;
    bool reseeds_;
};

double secondsSinceMidnight();

}  // namespace dv
