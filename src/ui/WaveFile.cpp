// Walks the RIFF chunks for "fmt " and "data"; other chunks are skipped.
#include "ui/WaveFile.h"

#include <cstdint>

#include "text/TextFile.h"

namespace dv {
namespace {

// A sound goes whole into the server's cache; the game's own are a few kilobytes.
constexpr std::size_t kMaiorSom = 16 << 20;

// Reads a little-endian number: the loop starts from the highest byte, so the first byte ends up
// lowest. Bytes 10 00 give 16.
std::uint32_t le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace

std::optional<Wave> readWave(const std::string& path) {
    const FileRead read = readRegularFile(path, kMaiorSom);
    if (read.status != ReadStatus::Read)
        return std::nullopt;
    const std::string& file = read.bytes;
    // A file shorter than the 12-byte RIFF/WAVE header is refused before any compare reads past
    // its end.
    if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wave w;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::string id = file.substr(at, 4);
        const std::size_t size = le(file, at + 4, 4);
        const std::size_t body = at + 8;
        // The test is written as a subtraction, so body + size is never computed where it could
        // wrap. Any chunk that claims more bytes than remain fails the whole file.
        if (size > file.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            // A format tag other than 1 (PCM) is refused.
            if (le(file, body, 2) != 1)
                return std::nullopt;
            w.channels = static_cast<int>(le(file, body + 2, 2));
            w.rate = static_cast<int>(le(file, body + 4, 4));
            w.bits = static_cast<int>(le(file, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            w.data = file.substr(body, size);
            const bool known = (w.bits == 8 || w.bits == 16) && w.channels > 0 && w.rate > 0;
            return known ? std::optional<Wave>(std::move(w)) : std::nullopt;
        }
        // RIFF pads an odd-sized chunk with one byte, so a chunk of size 5 moves on 14 bytes from
        // its start.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace dv
