// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dv::sim {

struct SimArgs {
    long hands = 100;
    std::uint64_t seed = 1;
    int speed = 15;
    std::string log;  // "" none, "-" standard output
    bool check = false;
    std::optional<double> closeAt;
    bool help = false;
};

// One line: every option.
extern const char* const kUsage;

// Parses argv; on a bad argument sets error to a one-line message.
std::optional<SimArgs> parseArgs(int argc, char** argv, std::string& error);

}  // namespace dv::sim
