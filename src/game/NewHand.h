// A new hand: the table laid with 28 face-down tiles, the deal, and the
// seats taking their tiles one seat after another.
#pragma once

#include "game/Frmmain.h"

namespace dv {

void NovaMao(Frmmain& f, bool novo);
void ArrumaMaos(Frmmain& f);
void EscondeMaos(Frmmain& f);
void PoemPedras(Frmmain& f);
// Com1Pega, Com2Pega, Com3Pega.
void ComPega(Frmmain& f, Seat s);
// one: PedrasEm(index) onto the single slot; else seven random table tiles.
void PegaPedras(Frmmain& f, Seat s, int slot, int index, bool one);
void DeslizaPedra(Frmmain& f, Control& slot, Control& tile);

void PedrasEm_Click(Frmmain& f, int index);

// A new match can start: no face-down tile on the table and nothing running.
bool PodeComecarJogo(const Frmmain& f);
// The new-game action, shared by the button, the end-of-match yes and the
// first OK of the options: a new match when one can start.
void ComecaJogo(Frmmain& f);
// A click on the new-game button.
void PicNovoJogo_Click(Frmmain& f);

}  // namespace dv
