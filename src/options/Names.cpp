// Name capitalisation and cleaning over UTF-8 text.
#include "options/Names.h"

#include "text/LatinCase.h"
#include "text/Utf8.h"

namespace dv {

namespace {

// Code points in the Unicode combining diacritical blocks: the basic, extended and supplement
// blocks, those for symbols, and the half marks.
bool isCombiningMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

// C0 controls, DEL, C1 controls, and the line and paragraph separators.
bool isControlOrSeparator(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string normalizaNome(std::string_view nome) {
    std::string out;
    int characters = 0;
    int marks = 0;  // on the last letter, or before the first one
    std::size_t pos = 0;
    while (pos < nome.size()) {
        char32_t c = nextCodePoint(nome, pos);
        // Marks past kMarcasPorLetra on one letter are dropped; any other code point counts as a
        // character.
        if (isCombiningMark(c)) {
            if (++marks > kMarcasPorLetra)
                continue;
        } else {
            // The loop stops at the twelfth character, so marks following the eleventh are still
            // kept up to the limit.
            if (characters == kNomeMaximo)
                break;
            ++characters;
            marks = 0;
        }
        char32_t lower = toLowerLetter(c);
        // Only the first code point appended goes to upper case; everything else stays lower.
        appendUtf8(out, out.empty() ? toUpperLetter(lower) : lower);
    }
    return out;
}

std::string limpaTexto(std::string_view texto) {
    std::string out;
    std::size_t pos = 0;
    while (pos < texto.size()) {
        char32_t c = nextCodePoint(texto, pos);
        appendUtf8(out, isControlOrSeparator(c) ? U' ' : c);
    }
    // Trimming follows the replacement, so controls at either end go away as well.
    std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace dv
