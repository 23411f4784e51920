// Reading and writing the eight option keys.
#include "options/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "game/Frmmain.h"
#include "options/Names.h"
#include "options/SettingsLocation.h"
#include "text/IniFile.h"
#include "text/TextFile.h"
#include "text/Utf8.h"

namespace dv {

namespace {

namespace fs = std::filesystem;

// What a 255-character buffer holds, its last place taken by the NUL.
constexpr std::size_t kMaiorValor = 254;

// k = 2 gives "cNome2Text".
std::string chaveNome(int k) {
    return "cNome" + std::to_string(k) + "Text";
}

// A decimal number as typed by hand or written by a Portuguese-language
// system ("3390,5"); nullopt for anything else, infinities and NaN included.
std::optional<double> numero(std::string_view text) {
    std::string s(text);
    // A comma becomes the point only when no '.' is present, and only the first one: "3390,5"
    // reads as 3390.5, while "1,234.5" fails.
    if (s.find('.') == std::string::npos) {
        std::size_t comma = s.find(',');
        if (comma != std::string::npos)
            s[comma] = '.';
    }
    std::string_view v = s;
    // from_chars takes no leading '+', so one is dropped; "+-3" keeps it and fails.
    if (v.size() > 1 && v[0] == '+' && v[1] != '-')
        v.remove_prefix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text must be a number: "12abc" gives nullopt.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

double posicao(const IniFile& ini, std::string_view key, double atual, double menor, double maior) {
    std::optional<double> n = numero(ReadIniKey(ini, kSecaoOpcoes, key, ""));
    if (!n)
        return atual;
    // Clamped to the bounds, then rounded to single precision, the same precision textoSingle
    // writes.
    return static_cast<float>(std::clamp(*n, menor, maior));
}

template <typename Int>
Int inteiro(const IniFile& ini, std::string_view key, Int atual, int menor, int maior) {
    std::optional<double> n = numero(ReadIniKey(ini, kSecaoOpcoes, key, ""));
    if (!n)
        return atual;
    // Rounded under the current rounding mode; a result outside the range keeps the current value,
    // so PedraVirada "7" changes nothing and "3,6" gives 4.
    double r = std::nearbyint(*n);
    return r >= menor && r <= maior ? static_cast<Int>(r) : atual;
}

// Single precision, fixed notation, as few digits as give the number back.
std::string textoSingle(double v) {
    char buf[64];
    // The shortest fixed form that reads back as the same float: 3390.5 gives "3390.5". Any
    // failure writes "0".
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

}  // namespace

std::string ReadIniKey(const IniFile& ini, std::string_view Section, std::string_view Key,
                       std::string_view Default) {
    // A missing key reads as empty and, like an empty value, yields Default.
    std::string value = ini.get(Section, Key).value_or("");
    value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
    value.resize(prefixBytes(value, kMaiorValor));
    return value.empty() ? std::string(Default) : value;
}

std::string ReadIniKey(std::string_view Section, std::string_view Key, const std::string& Filename,
                       std::string_view Default) {
    return ReadIniKey(IniFile::parse(readRegularFile(Filename).bytes), Section, Key, Default);
}

void GetSettings(Frmmain& f, const std::string& Filename) {
    IniFile ini = IniFile::parse(readRegularFile(Filename).bytes);
    Opcoes& o = f.opcoes;
    // The position is held inside the track even if the file says otherwise.
    o.PicBar.Left = posicao(ini, "PicBarL", o.PicBar.Left, kBarMinimo, kBarMaximo);
    for (int k = 0; k < 4; ++k) {
        Control& nome = o.cNome[k];
        // The current caption is the default; a name read from the file is cleaned before it is
        // shown.
        nome.Caption = limpaTexto(ReadIniKey(ini, kSecaoOpcoes, chaveNome(k), nome.Caption));
    }
    o.ChSomValue = inteiro(ini, "ChSomV", o.ChSomValue, 0, 1);
    o.PedraVirada = inteiro(ini, "PedraVirada", o.PedraVirada, 1, 4);
    // "PicSetaL" is written for older copies but not read: the arrow stands
    // under the design the game uses, whatever the file says.
    o.PicSeta.Left = kSetaLeft[std::clamp<int>(o.PedraVirada, 1, 4)];
}

void SaveSettings(Frmmain& f, const std::string& Filename) {
    std::error_code ec;
    // A failure here is ignored; writableSettingsFile decides below whether the file may be
    // written.
    fs::create_directories(fs::path(Filename).parent_path(), ec);
    std::optional<std::string> target = writableSettingsFile(Filename);
    if (!target)
        return;
    FileRead file = readRegularFile(*target);
    // Saving over an unreadable file would lose its other lines, so it is left alone.
    if (file.status == ReadStatus::Unreadable)
        return;
    IniFile ini = IniFile::parse(file.bytes);
    const Opcoes& o = f.opcoes;
    // Each set rewrites only its own line, or adds one, so the rest of the file keeps its text.
    ini.set(kSecaoOpcoes, "PicBarL", textoSingle(o.PicBar.Left));
    ini.set(kSecaoOpcoes, "PicSetaL", textoSingle(o.PicSeta.Left));
    for (int k = 0; k < 4; ++k)
        ini.set(kSecaoOpcoes, chaveNome(k), limpaTexto(o.cNome[k].Caption));
    ini.set(kSecaoOpcoes, "ChSomV", std::to_string(o.ChSomValue));
    ini.set(kSecaoOpcoes, "PedraVirada", std::to_string(o.PedraVirada));
    // The whole text is written in one replacement; no error is reported.
    replaceFileAtomically(*target, ini.text());
}

}  // namespace dv
