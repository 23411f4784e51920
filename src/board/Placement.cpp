#include "board/Placement.h"

namespace dv {

void PoeLeste(Frmmain&, int, TileRow&) {}
void PoeOeste(Frmmain&, int, TileRow&) {}
void PoeSul(Frmmain&, int, TileRow&) {}
void PoeNorte(Frmmain&, int, TileRow&) {}
void PoeLesteB(Frmmain&, int, TileRow&) {}
void PoeOesteT(Frmmain&, int, TileRow&) {}
void DobraSul(Frmmain&, int, TileRow&) {}
void DobraOeste(Frmmain&, int, TileRow&) {}
void DobraNorte(Frmmain&, int, TileRow&) {}
void DobraLeste(Frmmain&, int, TileRow&) {}
const char* ColocaPedra(Frmmain&, int, TileRow&) {
    return "";
}

}  // namespace dv
