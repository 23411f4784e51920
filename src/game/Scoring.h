// The end of a hand: going out, the blocked line, the message box that closes
// every hand and the end of the match.
#pragma once

#include <string>

#include "game/Frmmain.h"

namespace dv {

int SomaPontos(const std::string& handText);
// The blocked-line test run inside AtualizaLinha after every join attempt.
void TestaJogoFechado(Frmmain& f, const std::string& tile);
bool VerificaBatida(Frmmain& f);
void MostraPedras(Frmmain& f);
bool VerificaFimDeJogo(Frmmain& f);
// Shows FrmBox1 (not modal) at the end of a hand; loads it on first use.
void MostraFrmBox1(Frmmain& f);

void PicOK_Click(Frmmain& f);
void CmdSim_Click(Frmmain& f);
void CmdNao_Click(Frmmain& f);

}  // namespace dv
