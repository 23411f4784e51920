// Reads a PCM wave file whole: its format and its sample bytes, ready for the
// sound server.
#pragma once

#include <optional>
#include <string>

namespace dv {

struct Wave {
    int rate = 0;
    int channels = 0;
    int bits = 0;  // 8 or 16
    std::string data;
};

// Nothing for a missing file or one that is not 8- or 16-bit PCM.
std::optional<Wave> readWave(const std::string& path);

}  // namespace dv
