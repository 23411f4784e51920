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
std::optional<Pontas> PontasDaLinha(std::string_view linha);
// PontaEsquerda and PontaDireita from Linha, both empty while it is.
void RecalculaPontas(GameState& g);

}  // namespace dv
