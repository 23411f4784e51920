// Where the program finds the files that lie beside it: sounds, help and settings.
#pragma once

#include <filesystem>
#include <string>

namespace dv {

// The folder of the program file itself when it holds the sounds (a build
// tree or an unpacked copy); otherwise <programFolder>/../share/dorvanto when
// that folder exists (an installed copy, whose settings are then kept in the
// user's configuration folder); otherwise the program's folder, so
// that missing files stay as silent as they are anywhere else.
std::string dataDir(const std::filesystem::path& programFolder);

}  // namespace dv
