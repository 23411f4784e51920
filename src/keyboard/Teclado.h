// Playing by keys: each key reaches the handler its mouse action reaches,
// through the same guards, so a key is refused wherever the click would be.
#pragma once

#include "game/Frmmain.h"
#include "keyboard/Dica.h"
#include "keyboard/Foco.h"
#include "keyboard/Tecla.h"

namespace dv {

class Teclado {
  public:
    explicit Teclado(Frmmain& f) : f_(f), foco_(f), dica_(f) {}

    // True when the key reached a live control or moved the focus; false when
    // it is not ours (a letter typed into a name box) or was refused.
    bool tecla(Tecla t, Modificadores m = {});

    Foco& foco() { return foco_; }
    const Foco& foco() const { return foco_; }
    const Dica& dica() const { return dica_; }

  private:
    bool atalho(Tecla t, Modificadores m);
    bool naMesa(Tecla t, Modificadores m, Control& c);
    bool naMao(Tecla t, Modificadores m, int slot);
    bool naMesaDePedras(Tecla t, Control& c);
    bool noPainel(Tecla t, Modificadores m, Control* c);
    bool nasOpcoes(Tecla t, Control& c);
    bool clica(Control& c);
    bool vizinhaNaMao(int slot, int passo);
    bool trocaNaMao(int slot, int passo);
    bool joga(int slot, bool esquerda);
    bool vira(int slot);
    void arrasta(int slot, double left, double top);

    Frmmain& f_;
    Foco foco_;
    Dica dica_;
};

}  // namespace dv
