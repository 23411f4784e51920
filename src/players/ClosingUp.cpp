#include "players/ClosingUp.h"

namespace dv {

void JuntaPedras(Frmmain&, Seat) {}
void AjuntaPedra(Frmmain&, Seat, Control&, int) {}

}  // namespace dv
