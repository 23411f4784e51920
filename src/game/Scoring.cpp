#include "game/Scoring.h"

namespace dv {

int SomaPontos(const std::string&) {
    return 0;
}
void TestaJogoFechado(Frmmain&, const std::string&) {}
bool VerificaBatida(Frmmain&) {
    return false;
}
void MostraPedras(Frmmain&) {}
bool VerificaFimDeJogo(Frmmain&) {
    return false;
}
void MostraFrmBox1(Frmmain&) {}
void PicOK_Click(Frmmain&) {}
void CmdSim_Click(Frmmain&) {}
void CmdNao_Click(Frmmain&) {}

}  // namespace dv
