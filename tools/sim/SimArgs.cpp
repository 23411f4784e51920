// The simulator's options read from its command line.
#include "SimArgs.h"

#include <charconv>
#include <string_view>

namespace dv::sim {

namespace {

// Succeeds only when from_chars reads the whole text as a T: for "12x" it stops at 'x', end falls
// short and the result is false; empty text or an out-of-range value also fail.
template <typename T>
bool number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* const kUsage =
    "usage: dorvanto-sim [--hands N] [--seed S] [--speed V] [--log FILE] [--check] "
    "[--close-at MS] [--help]";

std::optional<SimArgs> parseArgs(int argc, char** argv, std::string& error) {
    SimArgs a;
    // Options may repeat; each later value overwrites the earlier one.
    for (int i = 1; i < argc; ++i) {
        std::string_view opt = argv[i];
        // These flags take no value, so they skip the value handling below.
        if (opt == "--check" || opt == "--help") {
            (opt == "--check" ? a.check : a.help) = true;
            continue;
        }
        // Every other option, known or not, needs a following argument, so an unknown option given
        // last reports a missing value.
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(opt);
            return std::nullopt;
        }
        std::string_view val = argv[++i];
        bool ok = true;
        if (opt == "--hands") {
            ok = number(val, a.hands) && a.hands >= 0;
        } else if (opt == "--seed") {
            ok = number(val, a.seed);
        } else if (opt == "--speed") {
            // Speed must lie in 2 to 39, both ends included.
            ok = number(val, a.speed) && a.speed >= 2 && a.speed <= 39;
        } else if (opt == "--log") {
            a.log = val;
            ok = !val.empty();
        } else if (opt == "--close-at") {
            double ms = 0;
            ok = number(val, ms) && ms >= 0;
            // Assigned before the check, but a bad value returns nullopt below, so it never leaves
            // this function.
            a.closeAt = ms;
        } else {
            error = "unknown option " + std::string(opt);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(opt) + ": " + std::string(val);
            return std::nullopt;
        }
    }
    return a;
}

}  // namespace dv::sim
