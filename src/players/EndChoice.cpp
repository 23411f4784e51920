#include "players/EndChoice.h"

#include "game/Frmmain.h"
#include "game/Texts.h"

namespace dv {

void LadaDE(Frmmain& f, std::string_view lPedra) {
    GameState& g = f.g;
    if (g.Linha.empty()) {
        g.Lado = "Direito";
        return;
    }
    const char a = lPedra[0], b = lPedra[1];
    const std::string linha = trim(g.Linha);
    const char R = linha.back(), L = linha.front();
    g.PontaDireita = std::string(1, R);
    g.PontaEsquerda = std::string(1, L);
    if ((a == L && b == R) || (a == R && b == L) || L == R)
        return;
    if (a == R || b == R)
        g.Lado = "Direito";
    if (a == L || b == L)
        g.Lado = "Esquerdo";
}

}  // namespace dv
