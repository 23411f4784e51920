// The keys the game answers, free of any toolkit: the front end maps its own
// key events onto these before calling the keyboard.
#pragma once

namespace dv {

enum class Tecla {
    Tab,
    Esquerda,
    Direita,
    Cima,
    Baixo,
    Home,
    End,
    Enter,
    Espaco,
    Esc,
    F1,
    N,  // novo jogo
    O,  // opções
    P,  // passar
    V,  // virar
    H,  // dica
    Q,  // only with Ctrl: close
};

struct Modificadores {
    bool shift = false;
    bool ctrl = false;
};

}  // namespace dv
