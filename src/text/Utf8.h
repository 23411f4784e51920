// UTF-8 text handled one code point at a time, the reading of 8-bit text
// written on Windows (code page 1252), and UTF-16 in either byte order.
#pragma once

#include <string>
#include <string_view>

namespace dv {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Decodes the code point at pos and advances pos past it. A byte that does not
// start a well-formed sequence yields kReplacement and advances one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);
// Whether nextCodePoint would never have to substitute.
bool isValidUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t c);
// The bytes taken by the first count code points of valid UTF-8 text.
std::size_t prefixBytes(std::string_view text, std::size_t count);
// Every byte 0x80..0x9F is mapped as Windows does, undefined ones to the C1
// control of the same number, so the conversion loses nothing.
std::string windows1252ToUtf8(std::string_view text);
// A line of an 8-bit file: UTF-8 when it is valid, Windows-1252 otherwise.
std::string lineToUtf8(std::string_view bytes);

// The code unit at byte i of UTF-16 text.
char16_t utf16UnitAt(std::string_view bytes, std::size_t i, bool bigEndian);
// UTF-16 code units, two bytes each in the given order; an unpaired surrogate
// or a lone last byte becomes kReplacement.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);
std::string utf8ToUtf16(std::string_view text, bool bigEndian);

}  // namespace dv
