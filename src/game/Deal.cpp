// The shuffle of the 28 tiles into Monte, each drawn once.
#include "game/Deal.h"

#include <string_view>

#include "game/Frmmain.h"
#include "game/Texts.h"

namespace dv {

namespace {
constexpr std::string_view kTileSet[28] = {
    "00", "01", "02", "03", "04", "05", "06", "11", "12", "13", "14", "15", "16", "22",
    "23", "24", "25", "26", "33", "34", "35", "36", "44", "45", "46", "55", "56", "66"};
}

// Monte holds each tile once, so where a tile stands answers for all the
// positions before it at once.
bool JaSorteada(const Frmmain& f, int position, int candidate) {
    const int onde = f.g.PosicaoSorteada[candidate];
    return onde != 0 && onde < position;
}

void EmbaralhaPedras(Frmmain& f) {
    GameState& g = f.g;
    for (int i = 1; i <= 28; ++i)
        assignText(g.TileSet[i], kTileSet[i - 1]);
    g.PosicaoSorteada.fill(0);
    f.rnd.reseedFromTimeOfDay();
    for (int i = 1; i <= 28; ++i) {
        int r;
        do {
            f.plat.DoEvents();
            r = f.rnd.below(28) + 1;
        } while (JaSorteada(f, i, r));
        assignText(g.Monte[i], g.TileSet[r]);
        g.PosicaoSorteada[r] = static_cast<std::int8_t>(i);
    }
    for (int k = 1; k <= 7; ++k) {
        assignText(g.MaoJog[k], g.Monte[k]);
        assignText(g.MaoCom1[k], g.Monte[7 + k]);
        assignText(g.MaoCom2[k], g.Monte[14 + k]);
        assignText(g.MaoCom3[k], g.Monte[21 + k]);
    }
}

}  // namespace dv
