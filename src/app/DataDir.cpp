// The data folder is told apart by the sound the program plays first.
#include "DataDir.h"

namespace dv {

namespace fs = std::filesystem;

std::string dataDir(const fs::path& programFolder) {
    std::error_code ec;
    if (fs::is_regular_file(programFolder / "abre.wav", ec))
        return programFolder.string();
    const fs::path installed = (programFolder / ".." / "share" / "dorvanto").lexically_normal();
    if (fs::is_directory(installed, ec))
        return installed.string();
    return programFolder.string();
}

}  // namespace dv
