// Moving a tile picture across the table in Velocidade steps, and sending a
// hand tile back to where it was pressed.
#pragma once

#include "game/Frmmain.h"

namespace dv {

// Brings the tile to the front and moves it towards (L, T) in Velocidade
// steps of 5 ms with one yield each; the caller sets the exact place after.
void Desliza(Frmmain& f, Control& tile, double L, double T);
// The refused or re-sorted hand tile flies back to (OrigemLeft, OrigemTop).
void VoltaPedra(Frmmain& f, int Index, TileRow& Pedras, bool Atras = false);
// The tile being placed is a double.
bool EhBucha(const Frmmain& f);

}  // namespace dv
