#include "game/Deal.h"

#include "game/Frmmain.h"

namespace dv {

namespace {
constexpr const char* kTileSet[28] = {"00", "01", "02", "03", "04", "05", "06", "11", "12", "13",
                                      "14", "15", "16", "22", "23", "24", "25", "26", "33", "34",
                                      "35", "36", "44", "45", "46", "55", "56", "66"};
}

bool JaSorteada(const Frmmain& f, int position, int candidate) {
    for (int j = 1; j < position; ++j) {
        if (f.g.Monte[j] == f.g.TileSet[candidate])
            return true;
    }
    return false;
}

void EmbaralhaPedras(Frmmain& f) {
    GameState& g = f.g;
    for (int i = 1; i <= 28; ++i)
        g.TileSet[i] = kTileSet[i - 1];
    f.rnd.reseedFromTimeOfDay();
    for (int i = 1; i <= 28; ++i) {
        int r;
        do {
            f.plat.DoEvents();
            r = f.rnd.below(28) + 1;
        } while (JaSorteada(f, i, r));
        g.Monte[i] = g.TileSet[r];
    }
    for (int k = 1; k <= 7; ++k) {
        g.MaoJog[k] = g.Monte[k];
        g.MaoCom1[k] = g.Monte[7 + k];
        g.MaoCom2[k] = g.Monte[14 + k];
        g.MaoCom3[k] = g.Monte[21 + k];
    }
}

}  // namespace dv
