// The table's sounds, the start-up, and the close, help and options buttons.
#include "game/Shell.h"

#include <array>
#include <string>

namespace dv {

namespace {

// The table's wave files in the program's folder, built once rather than at
// every sound; [n] is the file numbered n.
struct Sons {
    std::string pasta;
    std::string embaralha;
    std::array<std::string, 5> joga, pega;
};

// Once per folder: kept out of the way of the check made at every sound.
[[gnu::cold]] void monta(Sons& s, const std::string& pasta) {
    s.pasta = pasta;
    s.embaralha = pasta + "/embaralha.wav";
    for (int n = 1; n <= 4; ++n) {
        s.joga[n] = pasta + "/joga" + std::to_string(n) + ".wav";
        s.pega[n] = pasta + "/pega" + std::to_string(n) + ".wav";
    }
}

const Sons& sons(const std::string& pasta) {
    static Sons s;
    if (s.embaralha.empty() || s.pasta != pasta)
        monta(s, pasta);
    return s;
}

}  // namespace

void TocaSom(Frmmain& f, bool embaralha, bool joga, bool pega) {
    if (!f.somLigado())
        return;
    f.rnd.reseedFromTimeOfDay();
    int n = f.rnd.below(4) + 1;
    if (embaralha) {
        f.plat.playSound(sons(f.programDir).embaralha);
    } else if (joga) {
        f.plat.playSound(sons(f.programDir).joga[n]);
    } else if (pega) {
        f.plat.playSound(sons(f.programDir).pega[n]);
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
