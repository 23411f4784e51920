// Plays matches headless, through the same procedures and handlers as the
// window, until the number of hands is reached, the game closes or a check fails.
#pragma once

#include <ostream>
#include <string>

#include "SimArgs.h"

namespace dv::sim {

struct SimResult {
    int exitStatus = 0;
    std::string error;
};

// Writes the log to log (may be null) and the summary to summary.
SimResult runSimulation(const SimArgs& args, std::ostream* log, std::ostream& summary);

}  // namespace dv::sim
