// The end of the line a tile fits, read from the line's two ends.
#include "players/EndChoice.h"

#include "game/Frmmain.h"
#include "game/LineEnds.h"
#include "game/Texts.h"

namespace dv {

void LadaDE(Frmmain& f, std::string_view lPedra) {
    GameState& g = f.g;
    const std::optional<Pontas> p = PontasDaLinha(g.Linha);
    if (!p) {
        assignText(g.Lado, "Direito");
        return;
    }
    const char a = lPedra[0], b = lPedra[1];
    const char R = p->direita, L = p->esquerda;
    RecalculaPontas(g);
    if ((a == L && b == R) || (a == R && b == L) || L == R)
        return;
    if (a == R || b == R)
        assignText(g.Lado, "Direito");
    if (a == L || b == L)
        assignText(g.Lado, "Esquerdo");
}

}  // namespace dv
