// Which of the ten placement steps lays the tile: the chosen end's pending
// turn first, then its heading.
#include "board/Placement.h"

#include <cstdint>
#include <string_view>

#include "game/Texts.h"

namespace dv {

namespace {

// A turn or heading word as one number, its length then its letters, so that
// the ten steps are told apart by comparing numbers. No word of the table is
// longer than 7 letters; a longer one gets a number none of them has.
constexpr std::uint64_t palavra(std::string_view w) {
    if (w.size() > 7)
        return ~std::uint64_t{0};
    std::uint64_t n = w.size();
    for (char c : w)
        n = n << 8 | static_cast<unsigned char>(c);
    return n << 8 * (7 - w.size());
}

struct Choice {
    bool curva;  // the end's pending turn, else its heading
    std::uint64_t value;
    void (*step)(Frmmain&, int, TileRow&);
    const char* name;
};

// Each end's steps; pending turns stand before headings, so a set turn always wins.
const Choice kDireito[] = {
    {true, palavra("Sul"), DobraSul, "DobraSul"},
    {true, palavra("Oeste"), DobraOeste, "DobraOeste"},
    {false, palavra("Leste"), PoeLeste, "PoeLeste"},
    {false, palavra("Sul"), PoeSul, "PoeSul"},
    {false, palavra("LesteB"), PoeLesteB, "PoeLesteB"},
};
const Choice kEsquerdo[] = {
    {true, palavra("Norte"), DobraNorte, "DobraNorte"},
    {true, palavra("Leste"), DobraLeste, "DobraLeste"},
    {false, palavra("Oeste"), PoeOeste, "PoeOeste"},
    {false, palavra("Norte"), PoeNorte, "PoeNorte"},
    {false, palavra("OesteT"), PoeOesteT, "PoeOesteT"},
};

}  // namespace

const char* ColocaPedra(Frmmain& f, int Index, TileRow& Pedras) {
    const GameState& g = f.g;
    const bool direito = eh(g.Lado, "Direito");
    if (!direito && !eh(g.Lado, "Esquerdo"))
        return "";
    const std::uint64_t curva = palavra(direito ? g.CurvaDireita : g.CurvaEsquerda);
    const std::uint64_t rumo = palavra(direito ? g.RumoDireito : g.RumoEsquerdo);
    for (const Choice& c : direito ? kDireito : kEsquerdo) {
        if ((c.curva ? curva : rumo) == c.value) {
            c.step(f, Index, Pedras);
            return c.name;
        }
    }
    return "";
}

}  // namespace dv
