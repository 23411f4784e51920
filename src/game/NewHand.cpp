#include "game/NewHand.h"

namespace dv {

void NovaMao(Frmmain&, bool) {}
void ArrumaMaos(Frmmain&) {}
void EscondeMaos(Frmmain&) {}
void PoemPedras(Frmmain&) {}
void ComPega(Frmmain&, Seat) {}
void PegaPedras(Frmmain&, Seat, int, int, bool) {}
void DeslizaPedra(Frmmain&, Control&, Control&) {}
void PedrasEm_Click(Frmmain&, int) {}
void PicNovoJogo_Click(Frmmain&) {}

}  // namespace dv
