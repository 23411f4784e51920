// The table's and the panels' buttons with handler and text, and the lookup by control.
#include "keyboard/Botoes.h"

#include "game/HandStart.h"
#include "game/MessageBoxes.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Shell.h"

namespace dv {

// Builds the list afresh on each call from f's own controls, so every entry points into f and
// lasts only as long as f. Hand tiles, table tiles and back designs have no entry, so BotaoDe
// returns nullptr for them.
std::vector<Botao> Botoes(Frmmain& f) {
    return {
        {&f.PicPassa, PicPassa_Click, "Passar"},
        {&f.PicNovoJogo, PicNovoJogo_Click, "Novo Jogo"},
        {&f.PicOpt, PicOpt_Click, "Opções"},
        {&f.Image4, Image4_Click, "Ajuda"},
        {&f.Image1, Image1_Click, "Fechar"},
        {&f.opcoes.CmdCancelar, CmdCancelar_Click, "Cancelar"},
        {&f.opcoes.CmdOk, CmdOk_Click, "OK"},
        {&f.FrmBox1.PicOK, PicOK_Click, "OK"},
        {&f.FrmFim.CmdSim, CmdSim_Click, "Sim"},
        {&f.FrmFim.CmdNao, CmdNao_Click, "Não"},
    };
}

// Controls are matched by address, not by text, so the three buttons that all show "OK" stay
// distinct. The pointer returned points into botoes and is valid only while that vector lives.
const Botao* BotaoDe(const std::vector<Botao>& botoes, const Control& c) {
    for (const Botao& b : botoes) {
        if (b.controle == &c)
            return &b;
    }
    return nullptr;
}

}  // namespace dv
