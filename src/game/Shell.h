// The frame around the game: sounds, the close, help and options buttons.
#pragma once

#include "game/Frmmain.h"

namespace dv {

void TocaSom(Frmmain& f, bool embaralha, bool joga, bool pega);
void TocaSomAbre(Frmmain& f);
// Start-up once the main window is loaded: options read and applied, hand cursors.
void CarregaFrmmain(Frmmain& f);

void Image1_Click(Frmmain& f);
void Image4_Click(Frmmain& f);
void PicOpt_Click(Frmmain& f);

}  // namespace dv
