// The settings file as bytes, for the tests that compare it to the letter.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dv::test {

// What a first start writes: the defaults, in the keys' own order.
inline const char* const kDefaultSettingsFile =
    "[opc]\n"
    "PicBarL=3390\n"
    "PicSetaL=420\n"
    "cNome0Text=Jogador\n"
    "cNome1Text=Bruno\n"
    "cNome2Text=Carla\n"
    "cNome3Text=Renato\n"
    "ChSomV=1\n"
    "PedraVirada=1\n";

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace dv::test
