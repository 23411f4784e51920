// What a screen reader is told about each control of the table and of the
// panels in front of it: a role, a pt-BR name, a value and a state. The front
// end exposes these through its accessibility bridge.
#pragma once

#include <string>
#include <vector>

#include "keyboard/Teclado.h"

namespace dv {

enum class Papel { Painel, Botao, Pedra, Rotulo, Placar, Escolha, Deslizante, CampoDeTexto, Caixa };

struct NoAcessivel {
    const Control* controle = nullptr;  // nullptr for a panel itself
    Painel painel = Painel::Mesa;
    Papel papel = Papel::Rotulo;
    std::string nome;
    std::string valor;
    bool focavel = false;
    bool focado = false;
    bool ativo = true;
    bool marcado = false;  // chosen back, ticked box, hinted tile, seat whose turn it is
};

// Every shown control: the table's, then those of each panel shown over it.
std::vector<NoAcessivel> ArvoreAcessivel(Frmmain& f, const Teclado& t);
// "Pedra 3 e 5", or "Pedra virada" for a tile showing its back.
std::string NomeDaPedra(const Control& pedra);

}  // namespace dv
