// Where the settings file is read and written, and which existing file the
// game may replace: never one that belongs to someone else, never through a
// link to anything but the user's own regular file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// Where an installed copy keeps its data, relative to the folder above the
// program's (as the program looks for it at start); a package's folder that
// the game never writes into.
inline constexpr std::string_view kPastaDeDadosInstalada = "share/dorvanto";

// The files read, in order (a later one overrides an earlier one), and the one
// written, empty when there is none. Beside the program when the game may
// write its file there; otherwise <config home>/dorvanto/Settings.ini, read
// after the program folder's file. An installed copy always takes the latter.
struct SettingsLocation {
    std::vector<std::string> reads;
    std::string write;
};
SettingsLocation settingsLocation(const std::string& programDir, const std::string& configHome);
// The location for this user: the config home from XDG_CONFIG_HOME or HOME.
SettingsLocation settingsLocation(const std::string& programDir);

// The regular file a save to path replaces: path itself, or the target of a
// link at path. It must be this user's own file, readable and writable, of a
// size the game reads, in a folder where a temporary file can be made; a
// missing path may be created when its folder allows. nullopt otherwise.
std::optional<std::string> writableSettingsFile(const std::string& path);

}  // namespace dv
