// The settings file: the eight keys of section "opc" read into the options
// dialog's controls and written back from them.
#pragma once

#include <string>
#include <string_view>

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
// keep the default. The arrow is put under the chosen back design.
void GetSettings(Frmmain& f, const std::string& Filename);
// Writes the eight keys, keeping every other line byte for byte. A file that
// is not the user's own, or could not be read, is left alone; a failed write
// is ignored.
void SaveSettings(Frmmain& f, const std::string& Filename);

}  // namespace dv
