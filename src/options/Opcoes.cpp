#include "options/Opcoes.h"

#include "game/Frmmain.h"

namespace dv {

Opcoes::Opcoes() {
    surface.Width = 5580;
    surface.Height = 4680;
}

void CarregaOpcoes(Frmmain& f) {
    f.opcoes.Loaded = true;
}
void carregar(Frmmain& f) {
    f.g.Velocidade = f.opcoes.Veloc;
}
void CalculaVeloc(Frmmain&) {}
void AnimeSeta(Frmmain&, int) {}
void AnimeBar(Frmmain&, Control&, int) {}
void TocaSomB(Frmmain&) {}
void MostraOpcoes(Frmmain& f) {
    f.opcoes.Visible = true;
}
void Opcoes_BackClick(Frmmain&, int) {}
void PicBar_MouseDown(Frmmain&, int, int, float, float) {}
void PicBar_MouseMove(Frmmain&, int, int, float, float) {}
void CmdBar_MouseDown(Frmmain&, int, int, float, float) {}
void CmdOk_Click(Frmmain&) {}
void CmdCancelar_Click(Frmmain&) {}

}  // namespace dv
