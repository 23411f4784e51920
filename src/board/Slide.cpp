// The slide of a tile picture across the table, the return of a hand tile to
// where it was pressed, and the test for a double.
#include "board/Slide.h"

#include <cmath>

#include "game/Shell.h"
#include "game/Texts.h"

namespace dv {

namespace {

// The steps are whole twips rounded down, so the tile stops short of (or just
// past) the target; every caller sets the exact place afterwards.
void passos(Frmmain& f, Control& tile, double L, double T) {
    const int N = f.g.Velocidade;
    const double dx = std::floor((tile.Left - L) / N);
    const double dy = std::floor((tile.Top - T) / N);
    for (int k = 0; k < N; ++k) {
        tile.Left -= dx;
        tile.Top -= dy;
        f.plat.Sleep(5);
        f.plat.DoEvents();
    }
}

void habilitaJog(Frmmain& f, bool on) {
    for (int i = 1; i <= 7; ++i)
        f.Jog[i].Enabled = on;
}

}  // namespace

void Desliza(Frmmain& f, Control& tile, double L, double T) {
    f.PicCenter.toFront(tile);
    passos(f, tile, L, T);
}

void VoltaPedra(Frmmain& f, int Index, TileRow& Pedras, bool Atras) {
    Control& tile = Pedras[Index];
    // Whatever row the tile belongs to, only the human's tiles can be grabbed.
    habilitaJog(f, false);
    f.PicCenter.toFront(tile);
    if (Atras)
        f.PicCenter.toBack(tile);
    // Home is read once: a press on another tile during the flight rewrites
    // OrigemTop/OrigemLeft, and the tile must still land where it came from.
    const std::int16_t homeLeft = f.g.OrigemLeft, homeTop = f.g.OrigemTop;
    passos(f, tile, homeLeft, homeTop);
    tile.Top = homeTop;
    tile.Left = homeLeft;
    TocaSom(f, false, false, true);
    habilitaJog(f, true);
}

bool EhBucha(const Frmmain& f) {
    const std::string code = replaceAll(f.g.PedraAtual, " ", "");
    return code.size() >= 2 && code[0] == code[1];
}

}  // namespace dv
