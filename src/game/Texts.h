// The text primitives every rule is written with: counting, trimming,
// deleting a code from a hand text and building hand texts.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "game/GameState.h"

namespace dv {

// Occurrences of part in text, from the left, not overlapping. An empty text
// gives -1 and an empty part 0.
int ContaOcorrencias(std::string_view text, std::string_view part);

// ContaOcorrencias of a code and of the code turned end for end, in one pass
// for a code of two different characters.
std::array<int, 2> ContaNosDoisSentidos(std::string_view text, std::string_view code);

// ContaOcorrencias(text, d) for the seven digits "0" to "6", in one pass.
std::array<int, 7> ContaDigitos(std::string_view text);

// Nothing but blanks, or nothing at all: a hand text with no tile left.
bool soBrancos(std::string_view s);

// Blanks removed from both ends: a view into s, or an empty view of nothing
// when s is all blanks. Inline: the rules trim the line and the tile at
// every move, and the texts are short.
inline std::string_view trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    if (b == e)
        return {};
    while (s[e - 1] == ' ')
        --e;
    return {s.data() + b, e - b};
}

// s = v. When the lengths agree the characters are copied over s's own, so
// the codes and words assigned again and again skip the library's general
// replace; v may lie inside s.
inline void assignText(std::string& s, std::string_view v) {
    if (s.size() != v.size()) {
        s.assign(v);
    } else if (v.size() == 2) {
        const char a = v[0], b = v[1];
        s[0] = a;
        s[1] = b;
    } else {
        std::char_traits<char>::move(s.data(), v.data(), v.size());
    }
}

// s == the word w. Its length is known here, so the comparison is made in
// place; the rules compare their words at every move.
template <std::size_t N>
bool eh(std::string_view s, const char (&w)[N]) {
    return s.size() == N - 1 && std::memcmp(s.data(), w, N - 1) == 0;
}

// s = " " + code, or " " + code turned end for end; code may lie inside s.
// Written over s's own characters when the length allows: the tile being
// placed is named so at every move.
inline void pedraComBranco(std::string& s, std::string_view code, bool virada = false) {
    char novo[16];
    if (code.size() + 1 > sizeof novo) {
        s = " " + (virada ? std::string(code.rbegin(), code.rend()) : std::string(code));
        return;
    }
    novo[0] = ' ';
    for (std::size_t i = 0; i < code.size(); ++i)
        novo[i + 1] = virada ? code[code.size() - 1 - i] : code[i];
    if (s.size() != code.size() + 1) {
        s.assign(novo, code.size() + 1);
        return;
    }
    for (std::size_t i = 0; i <= code.size(); ++i)
        s[i] = novo[i];
}

// Every occurrence of from replaced by to.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// The same with an empty to, in place; part must not lie inside s.
void removeAll(std::string& s, std::string_view part);

// The seven codes of the slots, each followed by one blank.
void MontaTextoMao(const Hand& slots, std::string& text);

// Numeric value of a two-digit code: "06" -> 6, "60" -> 60.
int codeValue(std::string_view code);

}  // namespace dv
