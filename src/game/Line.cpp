// A played tile joined at the end Lado names, or refused.
#include "game/Line.h"

#include "game/Frmmain.h"
#include "game/LineEnds.h"
#include "game/Scoring.h"
#include "game/Texts.h"

namespace dv {

namespace {

// Linha without its blanks at either end, in its own buffer.
void aparaLinha(std::string& linha) {
    const std::string_view aparada = trim(linha);
    if (aparada.empty()) {
        linha.clear();
        return;
    }
    const std::size_t inicio = static_cast<std::size_t>(aparada.data() - linha.data());
    linha.resize(inicio + aparada.size());
    linha.erase(0, inicio);
}

}  // namespace

// tile is a copy of the code, never a view into the state this changes.
void AtualizaLinha(Frmmain& f, std::string_view tile, std::string& /*handText*/,
                   const std::string& /*slotCode*/) {
    GameState& g = f.g;
    const bool linhaVazia = trim(g.Linha).empty();
    RecalculaPontas(g);
    const std::string_view d1 = tile.substr(0, 1), d2 = tile.substr(1, 1);

    bool accepted = false;
    if (eh(g.Lado, "Direito")) {
        if (g.Linha.empty()) {
            g.Linha = g.PedraAtual;
            accepted = true;
        } else if (g.PontaDireita == d1 || g.PontaDireita == d2) {
            const bool direto = g.PontaDireita == d1;
            g.PedraAtual.assign(" ").append(direto ? d1 : d2).append(direto ? d2 : d1);
            aparaLinha(g.Linha);
            g.Linha += g.PedraAtual;
            accepted = true;
        }
    } else if (eh(g.Lado, "Esquerdo") && !linhaVazia) {
        if (g.PontaEsquerda == d1 || g.PontaEsquerda == d2) {
            const bool direto = g.PontaEsquerda == d1;
            g.PedraAtual.assign(direto ? d2 : d1).append(direto ? d1 : d2).append(" ");
            aparaLinha(g.Linha);
            g.Linha.insert(0, g.PedraAtual);
            accepted = true;
        }
    }
    g.JogadaInvalida = !accepted;
    TestaJogoFechado(f, tile);
}

}  // namespace dv
