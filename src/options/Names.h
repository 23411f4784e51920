// Player names: the capitalised form the game shows, and the form that is safe
// to store on one line of the settings file.
#pragma once

#include <string>
#include <string_view>

namespace dv {

// Longest name the game keeps, in characters (a letter with its combining
// accents counts as one).
inline constexpr int kNomeMaximo = 11;
// Accents the game keeps on one letter; enough for any language's names, and
// a bound on the bytes a name takes.
inline constexpr int kMarcasPorLetra = 2;

// Lower case throughout, then the first character in upper case, cut to
// kNomeMaximo characters of at most kMarcasPorLetra accents each: "joÃO" -> "João".
std::string normalizaNome(std::string_view nome);

// Valid UTF-8 with no control characters or line separators (each becomes a
// blank) and no blanks at either end.
std::string limpaTexto(std::string_view texto);

}  // namespace dv
