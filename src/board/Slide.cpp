#include "board/Slide.h"

namespace dv {

void Desliza(Frmmain&, Control&, double, double) {}
void VoltaPedra(Frmmain&, int, TileRow&, bool) {}
bool EhBucha(const Frmmain&) {
    return false;
}

}  // namespace dv
