// The hint's marks, set from the tiles that fit and cleared by its timer.
#include "keyboard/Dica.h"

#include "keyboard/Vez.h"

namespace dv {

Dica::Dica(Frmmain& f) : f_(f), timer_(f.plat, kDicaMs, [this] { apaga(); }) {}

bool Dica::mostra() {
    if (SeatDaVez(f_) != Seat::Jog || f_.JogadaEmCurso)
        return false;
    marcadas_ = {};
    for (int i : SlotsNaMao(f_))
        marcadas_[i] = Cabe(f_, i);
    // Enabling again restarts the interval, so a second press shows it afresh.
    timer_.setEnabled(true);
    return true;
}

void Dica::apaga() {
    marcadas_ = {};
    timer_.setEnabled(false);
}

}  // namespace dv
