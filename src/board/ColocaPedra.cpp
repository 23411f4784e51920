// Which of the ten placement steps lays the tile: the chosen end's pending
// turn first, then its heading.
#include "board/Placement.h"

#include <string>
#include <string_view>

namespace dv {

namespace {

// Views, so that each comparison starts from the lengths.
struct Choice {
    std::string_view lado;
    std::string GameState::*word;
    std::string_view value;
    void (*step)(Frmmain&, int, TileRow&);
    const char* name;
};

// Pending turns stand before headings, so a set turn always wins.
const Choice kChoices[] = {
    {"Direito", &GameState::CurvaDireita, "Sul", DobraSul, "DobraSul"},
    {"Direito", &GameState::CurvaDireita, "Oeste", DobraOeste, "DobraOeste"},
    {"Direito", &GameState::RumoDireito, "Leste", PoeLeste, "PoeLeste"},
    {"Direito", &GameState::RumoDireito, "Sul", PoeSul, "PoeSul"},
    {"Direito", &GameState::RumoDireito, "LesteB", PoeLesteB, "PoeLesteB"},
    {"Esquerdo", &GameState::CurvaEsquerda, "Norte", DobraNorte, "DobraNorte"},
    {"Esquerdo", &GameState::CurvaEsquerda, "Leste", DobraLeste, "DobraLeste"},
    {"Esquerdo", &GameState::RumoEsquerdo, "Oeste", PoeOeste, "PoeOeste"},
    {"Esquerdo", &GameState::RumoEsquerdo, "Norte", PoeNorte, "PoeNorte"},
    {"Esquerdo", &GameState::RumoEsquerdo, "OesteT", PoeOesteT, "PoeOesteT"},
};

}  // namespace

const char* ColocaPedra(Frmmain& f, int Index, TileRow& Pedras) {
    for (const Choice& c : kChoices) {
        if (f.g.Lado == c.lado && f.g.*c.word == c.value) {
            c.step(f, Index, Pedras);
            return c.name;
        }
    }
    return "";
}

}  // namespace dv
