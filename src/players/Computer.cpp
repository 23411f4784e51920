#include "players/Computer.h"

namespace dv {

void ComJoga(Frmmain&, Seat) {}
void ComMover(Frmmain&, Seat, int) {}
void ComPassa(Frmmain&, Seat) {}
void Com_MouseDown(Frmmain&, Seat, int, int, int, float, float) {}

}  // namespace dv
