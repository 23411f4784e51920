// The ten placement steps that lay an accepted tile on the line, and the
// choice among them by the chosen end and the arms' direction words.
#pragma once

#include "game/Frmmain.h"

namespace dv {

void PoeLeste(Frmmain& f, int Index, TileRow& Pedras);
void PoeOeste(Frmmain& f, int Index, TileRow& Pedras);
void PoeSul(Frmmain& f, int Index, TileRow& Pedras);
void PoeNorte(Frmmain& f, int Index, TileRow& Pedras);
void PoeLesteB(Frmmain& f, int Index, TileRow& Pedras);
void PoeOesteT(Frmmain& f, int Index, TileRow& Pedras);
void DobraSul(Frmmain& f, int Index, TileRow& Pedras);
void DobraOeste(Frmmain& f, int Index, TileRow& Pedras);
void DobraNorte(Frmmain& f, int Index, TileRow& Pedras);
void DobraLeste(Frmmain& f, int Index, TileRow& Pedras);

// Runs the step that Lado and the direction words select and returns its
// name ("PoeLeste", ...), or "" when no step matches and nothing is placed.
const char* ColocaPedra(Frmmain& f, int Index, TileRow& Pedras);

}  // namespace dv
