// The line's two open ends: its first and last digit, past the spaces.
#include "game/LineEnds.h"

#include <string>

#include "game/GameState.h"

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
    g.PontaEsquerda.assign(p ? 1 : 0, p ? p->esquerda : ' ');
    g.PontaDireita.assign(p ? 1 : 0, p ? p->direita : ' ');
}

}  // namespace dv
