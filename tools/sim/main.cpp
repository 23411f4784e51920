// dorvanto-sim: plays hands headless and reports what happened.
#include <fstream>
#include <iostream>
#include <vector>

#include "SimArgs.h"
#include "Simulator.h"

int main(int argc, char** argv) {
    std::string error;
    auto args = dv::sim::parseArgs(argc, argv, error);
    if (!args) {
        std::cerr << "dorvanto-sim: " << error << "\n" << dv::sim::kUsage << "\n";
        return 2;
    }
    if (args->help) {
        std::cout << dv::sim::kUsage << "\n";
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file;
    // Large writes: the log runs to hundreds of megabytes, and every write
    // call of the default small buffer costs a system call.
    std::vector<char> buffer(1 << 20);
    file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    std::ostream* log = nullptr;
    if (args->log == "-") {
        log = &std::cout;
    } else if (!args->log.empty()) {
        file.open(args->log);
        if (!file) {
            std::cerr << "dorvanto-sim: cannot write " << args->log << "\n";
            return 2;
        }
        log = &file;
    }
    std::ostream& summary = log == &std::cout ? std::cerr : std::cout;
    auto result = dv::sim::runSimulation(*args, log, summary);
    if (!result.error.empty())
        std::cerr << "dorvanto-sim: " << result.error << "\n";
    return result.exitStatus;
}
