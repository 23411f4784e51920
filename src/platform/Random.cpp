// The seeded generator and its reseed from the time of day.
#include "platform/Random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace dv {

double secondsSinceMidnight() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac = duration<double>(now.time_since_epoch()).count();
    frac -= static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

Random Random::fromTimeOfDay() {
    Random r(0, true);
    r.reseedFromTimeOfDay();
    return r;
}

void Random::reseedFromTimeOfDay() {
    if (!reseeds_)
        return;
    state_ = std::bit_cast<std::uint64_t>(secondsSinceMidnight());
}

double Random::next() {
    // splitmix64: portable, so a seed gives the same deal on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace dv
