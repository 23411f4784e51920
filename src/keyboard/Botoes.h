// The clickable buttons of the table and the panels, each with its handler
// and the text it shows, so that keys and screen readers reach what a click does.
#pragma once

#include <vector>

#include "game/Frmmain.h"

namespace dv {

struct Botao {
    Control* controle;
    void (*clique)(Frmmain&);
    const char* texto;
};

std::vector<Botao> Botoes(Frmmain& f);
// The button entry of c, or nullptr when c is not a button.
const Botao* BotaoDe(const std::vector<Botao>& botoes, const Control& c);
// Input reaches a control only while it is shown and enabled.
inline bool vivo(const Control& c) {
    return c.Visible && c.Enabled;
}

}  // namespace dv
