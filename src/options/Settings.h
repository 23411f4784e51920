// The settings file: the eight keys of section "opc" read into the options
// dialog's controls and written back from them, and where the file lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dv {

class Frmmain;
class IniFile;

inline constexpr std::string_view kSecaoOpcoes = "opc";
inline constexpr std::string_view kArquivoOpcoes = "Settings.ini";

// The value of Key, or Default when the key is missing or empty. A value is
// cut at a NUL character and to 254 characters, as a 255-character buffer would.
std::string ReadIniKey(std::string_view Section, std::string_view Key, const std::string& Filename,
                       std::string_view Default);
std::string ReadIniKey(const IniFile& ini, std::string_view Section, std::string_view Key,
                       std::string_view Default);

// Each key's default is what its control holds now. Numbers are read leniently
// (a decimal comma is accepted); text that is not a number keeps the default,
// positions are held inside their tracks, and switches outside their values
// keep the default.
void GetSettings(Frmmain& f, const std::string& Filename);
// Writes the eight keys, keeping everything else in the file. A file that
// could not be read is left alone; a failed write is ignored.
void SaveSettings(Frmmain& f, const std::string& Filename);

// The files read, in order (a later one overrides an earlier one), and the one
// written. Beside the program when its folder is writable; otherwise
// <config home>/dorvanto/Settings.ini, read after the program folder's file.
struct SettingsLocation {
    std::vector<std::string> reads;
    std::string write;
};
SettingsLocation settingsLocation(const std::string& programDir, bool programDirWritable,
                                  const std::string& configHome);
// The location for this machine: probes the program folder, and takes the
// config home from XDG_CONFIG_HOME or HOME.
SettingsLocation settingsLocation(const std::string& programDir);

}  // namespace dv
