// The message box that closes every hand, the end of the match and the
// end-of-match dialog's answers.
#include "game/MessageBoxes.h"

#include <string>

#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Shell.h"

namespace dv {

namespace {

// FrmFim is unloaded after every answer, so each match end loads it afresh.
void CarregaFrmFim(Frmmain& f) {
    if (f.FrmFim.Loaded)
        return;
    f.FrmFim.Loaded = true;
    TocaSomAbre(f);
    ZeraVar(f);
}

void DescarregaFrmFim(Frmmain& f) {
    f.FrmFim.Visible = false;
    f.FrmFim.Loaded = false;
}

}  // namespace

void ExibeFrmBox1(Frmmain& f) {
    // No hand is being played from here on: the new-game button must work
    // even when a computer seat, which turns it off for its turn, moved last.
    f.PicNovoJogo.Enabled = true;
    if (!f.FrmBox1.Loaded) {
        f.FrmBox1.Loaded = true;
        TocaSomAbre(f);
    }
    f.FrmBox1.Visible = true;
}

void MostraFrmBox1(Frmmain& f) {
    ExibeFrmBox1(f);
    f.events->handEnd(f.FrmBox1.LblMess.Caption);
}

bool VerificaFimDeJogo(Frmmain& f) {
    for (Seat s : kSeats) {
        const std::int16_t pontos = f.g.pontos(s);
        if (pontos < 4)
            continue;
        CarregaFrmFim(f);
        f.FrmFim.LblMess.Caption = "Fim de jogo o vencedor foi " + f.nomeLabel(s).Caption +
                                   " com " + std::to_string(pontos) + " Pontos.";
        f.FrmFim.Visible = true;
        f.events->matchEnd(s, f.FrmFim.LblMess.Caption);
        return true;
    }
    return false;
}

void PicOK_Click(Frmmain& f) {
    f.FrmBox1.Visible = false;
    TocaSomAbre(f);
    if (VerificaFimDeJogo(f))
        return;
    f.g.CasaPegaJog = 0;
    for (Control& t : f.PedrasEm)
        t.Enabled = true;
    NovaMao(f, false);
}

void CmdSim_Click(Frmmain& f) {
    f.events->answer(true);
    f.FrmFim.Visible = false;
    TocaSomAbre(f);
    ComecaJogo(f);
    DescarregaFrmFim(f);
}

void CmdNao_Click(Frmmain& f) {
    f.events->answer(false);
    f.FrmFim.Visible = false;
    TocaSomAbre(f);
    DescarregaFrmFim(f);
}

}  // namespace dv
