// The line's two open ends: its first and last digit, past the spaces.
#include "game/LineEnds.h"

#include <string>

#include "game/GameState.h"

namespace dv {

namespace {

// end = the digit c, or empty when the line has none. Written over end's own
// character when it has one: the two ends are read again at every move. The
// digit is passed by value, not through a text built on the stack, whose
// bytes stored one by one and read back as a word stall the processor.
void poeFim(std::string& end, bool tem, char c) {
    if (!tem)
        end.clear();
    else if (end.size() == 1)
        end[0] = c;
    else
        end.assign(1, c);
}

}  // namespace

void RecalculaPontas(GameState& g) {
    const std::optional<Pontas> p = PontasDaLinha(g.Linha);
    poeFim(g.PontaEsquerda, p.has_value(), p ? p->esquerda : ' ');
    poeFim(g.PontaDireita, p.has_value(), p ? p->direita : ' ');
}

}  // namespace dv
