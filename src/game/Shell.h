// The frame around the game: sounds, the close, help and options buttons.
#pragma once

#include "game/Frmmain.h"

namespace dv {

void TocaSom(Frmmain& f, bool embaralha, bool joga, bool pega);
// The table's sounds by name: a shuffle, a tile laid, a tile taken or sent home.
void TocaSomEmbaralha(Frmmain& f);
void TocaSomJoga(Frmmain& f);
void TocaSomPega(Frmmain& f);
void TocaSomAbre(Frmmain& f);
// Start-up once the main window is loaded: options read and applied, hand cursors.
void CarregaFrmmain(Frmmain& f);

// Shown in LblMessM for two seconds when the desktop cannot open the help.
inline constexpr const char* kAjudaIndisponivel = "Não foi possível abrir a ajuda";

void Image1_Click(Frmmain& f);
void Image4_Click(Frmmain& f);
void PicOpt_Click(Frmmain& f);

}  // namespace dv
