// The line's two open ends: its first and last digit, past the spaces.
#include "game/LineEnds.h"

#include <string>

#include "game/GameState.h"
#include "game/Texts.h"

namespace dv {

std::optional<Pontas> PontasDaLinha(std::string_view linha) {
    const std::size_t first = linha.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    return Pontas{linha[first], linha[linha.find_last_not_of(' ')]};
}

void RecalculaPontas(GameState& g) {
    const std::optional<Pontas> p = PontasDaLinha(g.Linha);
    // Assigned in place: the two ends are read again at every move.
    const char fim[2] = {p ? p->esquerda : ' ', p ? p->direita : ' '};
    assignText(g.PontaEsquerda, std::string_view(fim, p ? 1 : 0));
    assignText(g.PontaDireita, std::string_view(fim + 1, p ? 1 : 0));
}

}  // namespace dv
