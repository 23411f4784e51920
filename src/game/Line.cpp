// A played tile joined at the end Lado names, or refused.
#include "game/Line.h"

#include "game/Frmmain.h"
#include "game/LineEnds.h"
#include "game/Scoring.h"
#include "game/Texts.h"

namespace dv {

void AtualizaLinha(Frmmain& f, const std::string& tile, std::string& /*handText*/,
                   const std::string& /*slotCode*/) {
    GameState& g = f.g;
    std::string linha = trim(g.Linha);
    RecalculaPontas(g);
    const std::string d1 = tile.substr(0, 1), d2 = tile.substr(1, 1);

    bool accepted = false;
    if (g.Lado == "Direito") {
        if (g.Linha.empty()) {
            g.Linha = g.PedraAtual;
            accepted = true;
        } else if (g.PontaDireita == d1 || g.PontaDireita == d2) {
            g.PedraAtual = g.PontaDireita == d1 ? " " + d1 + d2 : " " + d2 + d1;
            g.Linha = linha + g.PedraAtual;
            accepted = true;
        }
    } else if (g.Lado == "Esquerdo" && !linha.empty()) {
        if (g.PontaEsquerda == d1 || g.PontaEsquerda == d2) {
            g.PedraAtual = g.PontaEsquerda == d1 ? d2 + d1 + " " : d1 + d2 + " ";
            g.Linha = g.PedraAtual + linha;
            accepted = true;
        }
    }
    g.JogadaInvalida = !accepted;
    TestaJogoFechado(f, tile);
}

}  // namespace dv
