// The message box that closes every hand, the end of the match and the
// end-of-match dialog's answers.
#pragma once

#include "game/Frmmain.h"

namespace dv {

// Loads FrmBox1 at its first use, with the open sound, and shows it.
void ExibeFrmBox1(Frmmain& f);
// Shows FrmBox1 (not modal) at the end of a hand; loads it on first use.
void MostraFrmBox1(Frmmain& f);
bool VerificaFimDeJogo(Frmmain& f);

void PicOK_Click(Frmmain& f);
void CmdSim_Click(Frmmain& f);
void CmdNao_Click(Frmmain& f);

}  // namespace dv
