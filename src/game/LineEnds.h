// The two open ends of the line of play, read from the line's text.
#pragma once

#include <optional>
#include <string_view>

namespace dv {

struct GameState;

struct Pontas {
    char esquerda;
    char direita;
};

// The digits at the line's two ends; none while the line holds no tile.
// Inline, read at every turn: called, its answer is put together in memory a
// byte at a time and read back as one word, which stalls the processor.
inline std::optional<Pontas> PontasDaLinha(std::string_view linha) {
    const std::size_t first = linha.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    return Pontas{linha[first], linha[linha.find_last_not_of(' ')]};
}
// PontaEsquerda and PontaDireita from Linha, both empty while it is.
void RecalculaPontas(GameState& g);

}  // namespace dv
