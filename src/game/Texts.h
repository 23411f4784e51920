// The text primitives every rule is written with: counting, trimming,
// deleting a code from a hand text and building hand texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/GameState.h"

namespace dv {

// Occurrences of part in text, from the left, not overlapping. An empty text
// gives -1 and an empty part 0.
int ContaOcorrencias(std::string_view text, std::string_view part);

// ContaOcorrencias(text, d) for the seven digits "0" to "6", in one pass.
std::array<int, 7> ContaDigitos(std::string_view text);

// Nothing but blanks, or nothing at all: a hand text with no tile left.
bool soBrancos(std::string_view s);

// Blanks removed from both ends: a view into s.
std::string_view trim(std::string_view s);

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

// a == b, compared in place: the rules compare short words and codes at
// every move, where a library call costs more than the comparison.
inline bool mesmoTexto(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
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
