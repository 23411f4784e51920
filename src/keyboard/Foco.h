// Which control has the keyboard focus. Panels shown over the table stack in
// the order they appeared; Tab cycles the controls of the front one, or of the
// table when none is shown. A row of tiles or of back designs is one stop,
// walked with the arrows, and the focus follows the model when controls hide.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/Frmmain.h"

namespace dv {

enum class Painel { Mesa, Opcoes, FrmBox1, FrmFim };

class Foco {
  public:
    explicit Foco(Frmmain& f) : f_(f) {}

    // Panels shown since the last call come to the front, hidden ones leave,
    // and the focus moves off any control that can no longer take it.
    void sincroniza();
    // A click on a panel raises it above the others.
    void trazAFrente(Painel p);
    Painel painelDaFrente() const;
    // The focused control of the front panel; nullptr when none can take it.
    Control* atual() const { return atual_[indice(painelDaFrente())]; }
    // Tab (voltar = Shift+Tab).
    void proximo(bool voltar);
    // c must be one of the focusable controls of the front panel.
    void poe(Control& c);
    // The controls of a panel that can take the focus now, in Tab order.
    std::vector<Control*> focaveis(Painel p) const;

  private:
    static int indice(Painel p) { return static_cast<int>(p); }
    // Tiles of the table, of the hand, and the back designs form groups.
    std::string grupo(const Control& c) const;
    Control* entradaDoGrupo(const std::vector<Control*>& membros, const std::string& g) const;
    Control* substituto(const std::vector<Control*>& membros, const Control* antigo) const;
    void valida(Painel p);

    Frmmain& f_;
    std::vector<Painel> pilha_;  // shown panels, back to front
    std::array<Control*, 4> atual_{};
    std::map<std::string, Control*> ultimoDoGrupo_;
};

}  // namespace dv
