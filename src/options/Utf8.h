// UTF-8 text handled one code point at a time, and the reading of 8-bit text
// written on Windows (code page 1252).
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

}  // namespace dv
