// The seeded generator and its reseed from the time of day.
#include "platform/Random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace dv {

// The local hour, minute and second are combined with the fraction of the current second, found as
// the epoch time minus t.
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
    // Seed 0 is never used: it is overwritten at once.
    Random r(0, true);
    r.reseedFromTimeOfDay();
    return r;
}

void Random::reseedNow() {
    // The double's bit pattern becomes the state, so any change in the fraction gives a different
    // sequence.
    state_ = std::bit_cast<std::uint64_t>(secondsSinceMidnight());
}

}  // namespace dv
