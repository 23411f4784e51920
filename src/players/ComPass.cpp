// A computer seat shows its pass: a hand tile slides out to the pass sign,
// the sign blinks twice, and the tile slides back.
#include "board/Slide.h"
#include "game/HandStart.h"
#include "players/ComSeats.h"
#include "players/Computer.h"

namespace dv {

namespace {

// Velocidade steps of a whole-twip distance.
void DeslizaNoEixo(Frmmain& f, Control& pedra, double Control::*eixo, double alvo) {
    slideAlong(f.plat, pedra, eixo, alvo, f.g.Velocidade, StepRounding::WholeDistance);
}

void PiscaPlaca(Frmmain& f, Control& placa) {
    for (int k = 0; k < 2; ++k) {
        f.PicCenter.toFront(placa);
        placa.Visible = true;
        f.plat.refresh();
        f.plat.Sleep(170);
        f.plat.DoEvents();
        placa.Visible = false;
        f.plat.refresh();
        if (f.somLigado())
            f.plat.playSound(f.programDir + "/passou.wav");
        f.plat.Sleep(170);
    }
}

}  // namespace

void ComPassa(Frmmain& f, Seat s) {
    const ComSeat& c = comSeat(s);
    int slot = 7;
    while (slot >= 1 && !f.naMao(s, slot))
        --slot;
    if (slot < 1)
        return;
    f.events->pass(s);
    Control& pedra = f.row(s)[slot];
    const double origem = pedra.*c.eixo;
    f.PicCenter.toFront(pedra);
    DeslizaNoEixo(f, pedra, c.eixo, c.alvoPassa);
    if (c.atrasAposSaida)
        f.PicCenter.toBack(pedra);
    PiscaPlaca(f, f.*c.placa);
    f.PicCenter.toFront(pedra);
    DeslizaNoEixo(f, pedra, c.eixo, origem);
    // The hand row stays exact for the closing-up that measures from it.
    pedra.*c.eixo = origem;
    if (c.verificaPassaAoFim)
        VerificaPassa(f);
}

}  // namespace dv
