// The table's sounds, the start-up, and the close, help and options buttons.
#include "game/Shell.h"

namespace dv {

void TocaSom(Frmmain& f, bool embaralha, bool joga, bool pega) {
    if (!f.somLigado())
        return;
    f.rnd.reseedFromTimeOfDay();
    int n = f.rnd.below(4) + 1;
    if (embaralha) {
        f.plat.playSound(f.programDir + "/embaralha.wav");
    } else if (joga) {
        f.plat.playSound(f.programDir + "/joga" + std::to_string(n) + ".wav");
    } else if (pega) {
        f.plat.playSound(f.programDir + "/pega" + std::to_string(n) + ".wav");
    }
}

void TocaSomEmbaralha(Frmmain& f) {
    TocaSom(f, true, false, false);
}

void TocaSomJoga(Frmmain& f) {
    TocaSom(f, false, true, false);
}

void TocaSomPega(Frmmain& f) {
    TocaSom(f, false, false, true);
}

void TocaSomAbre(Frmmain& f) {
    if (f.somLigado())
        f.plat.playSound(f.programDir + "/abre.wav");
}

void CarregaFrmmain(Frmmain& f) {
    CarregaOpcoes(f);
    carregar(f);
    MostraOpcoes(f);
    for (Control& t : f.PedrasEm)
        t.MousePointer = Cursor::Hand;
}

void Image1_Click(Frmmain& f) {
    f.g.Fechando = true;
    f.Unload();
}

void Image4_Click(Frmmain& f) {
    if (f.plat.openDocument(f.programDir + "/ajudadomino.chm"))
        return;
    // Nothing on this desktop opens it: say so where the table gives its news.
    f.LblMessM.Caption = kAjudaIndisponivel;
    f.Timer4.setEnabled(true);
}

void PicOpt_Click(Frmmain& f) {
    if (f.opcoes.Visible)
        return;
    TocaSomAbre(f);
    MostraOpcoes(f);
}

}  // namespace dv
