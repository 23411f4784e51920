// The focus stack of panels and the stops of each.
#include "keyboard/Foco.h"

#include <algorithm>
#include <cmath>

#include "keyboard/Botoes.h"
#include "keyboard/Vez.h"

namespace dv {

namespace {

// The table always counts as shown. sincroniza pushes only the three panels, so the table never
// enters the stack and is what painelDaFrente returns when the stack is empty.
bool visivel(const Frmmain& f, Painel p) {
    switch (p) {
        case Painel::Mesa:
            return true;
        case Painel::Opcoes:
            return f.opcoes.Visible;
        case Painel::FrmBox1:
            return f.FrmBox1.Visible;
        case Painel::FrmFim:
            return f.FrmFim.Visible;
    }
    return false;
}

// Every control of a panel in Tab order, whether shown or not. For the table this is all table
// tiles, then the hand tiles in SlotsNaMao's order, then the five buttons. valida uses this
// unfiltered list to tell a member that is disabled for a moment from a control that has left.
std::vector<Control*> controlesDe(Frmmain& f, Painel p) {
    switch (p) {
        case Painel::Mesa: {
            std::vector<Control*> v;
            for (Control& t : f.PedrasEm)
                v.push_back(&t);
            for (int i : SlotsNaMao(f))
                v.push_back(&f.Jog[i]);
            for (Control* c : {&f.PicPassa, &f.PicNovoJogo, &f.PicOpt, &f.Image4, &f.Image1})
                v.push_back(c);
            return v;
        }
        case Painel::Opcoes: {
            Opcoes& o = f.opcoes;
            return {&o.CmdB,     &o.CmdJ,     &o.CmdR,     &o.CmdF,  &o.PicBar,      &o.cNome[0],
                    &o.cNome[1], &o.cNome[2], &o.cNome[3], &o.ChSom, &o.CmdCancelar, &o.CmdOk};
        }
        case Painel::FrmBox1:
            return {&f.FrmBox1.PicOK};
        case Painel::FrmFim:
            return {&f.FrmFim.CmdSim, &f.FrmFim.CmdNao};
    }
    return {};
}

bool estaNaLista(const std::vector<Control*>& v, const Control* c) {
    return std::find(v.begin(), v.end(), c) != v.end();
}

// Measured between top-left corners. For example, corners 300 apart across and 400 apart down give
// 500.
double distancia(const Control& a, const Control& b) {
    return std::hypot(a.Left - b.Left, a.Top - b.Top);
}

}  // namespace

std::vector<Control*> Foco::focaveis(Painel p) const {
    std::vector<Control*> v = controlesDe(f_, p);
    std::erase_if(v, [](const Control* c) { return !vivo(*c); });
    return v;
}

// Back-design buttons share the key "Verso". Table tiles and hand tiles use their control name, so
// each row shares one key. Every other control gets an empty string, meaning it is a stop of its
// own.
std::string Foco::grupo(const Control& c) const {
    if (f_.opcoes.designDe(c) != 0)
        return "Verso";
    if (c.name == "PedrasEm" || c.name == seatId(Seat::Jog))
        return c.name;
    return {};
}

Painel Foco::painelDaFrente() const {
    return pilha_.empty() ? Painel::Mesa : pilha_.back();
}

// Hidden panels leave first and the rest keep their order. Panels that newly appear go on top in
// the fixed order Opcoes, FrmBox1, FrmFim, which decides the front one when two appear in the same
// step.
void Foco::sincroniza() {
    std::erase_if(pilha_, [this](Painel p) { return !visivel(f_, p); });
    for (Painel p : {Painel::Opcoes, Painel::FrmBox1, Painel::FrmFim}) {
        if (visivel(f_, p) && std::find(pilha_.begin(), pilha_.end(), p) == pilha_.end()) {
            atual_[indice(p)] = nullptr;  // a panel opens on its first control
            pilha_.push_back(p);
        }
    }
    // The table is checked too, so its focus is already valid when the last panel closes.
    valida(Painel::Mesa);
    for (Painel p : pilha_)
        valida(p);
}

// A panel that is not in the stack is ignored, so this never brings a hidden panel forward.
void Foco::trazAFrente(Painel p) {
    auto it = std::find(pilha_.begin(), pilha_.end(), p);
    if (it == pilha_.end())
        return;
    pilha_.erase(it);
    pilha_.push_back(p);
}

// Remembering c as its group's last member lets Tab come back to the same tile of a row rather
// than to the row's first tile.
void Foco::poe(Control& c) {
    atual_[indice(painelDaFrente())] = &c;
    if (std::string g = grupo(c); !g.empty())
        ultimoDoGrupo_[g] = &c;
}

// The design row is always entered on the chosen design. Any other row is entered on its last
// focused tile if that tile can still take the focus, else on the first member of the group;
// nullptr when no member is left.
Control* Foco::entradaDoGrupo(const std::vector<Control*>& membros, const std::string& g) const {
    if (g == "Verso")
        return &f_.opcoes.botaoDesign(f_.opcoes.PedraVirada);
    auto it = ultimoDoGrupo_.find(g);
    if (it != ultimoDoGrupo_.end() &&
        std::find(membros.begin(), membros.end(), it->second) != membros.end())
        return it->second;
    for (Control* c : membros) {
        if (grupo(*c) == g)
            return c;
    }
    return nullptr;
}

void Foco::proximo(bool voltar) {
    const Painel p = painelDaFrente();
    const std::vector<Control*> membros = focaveis(p);
    // One stop per group: its first member stands for it.
    std::vector<Control*> paradas;
    std::vector<std::string> vistos;
    for (Control* c : membros) {
        const std::string g = grupo(*c);
        if (g.empty() || std::find(vistos.begin(), vistos.end(), g) == vistos.end()) {
            paradas.push_back(c);
            vistos.push_back(g);
        }
    }
    if (paradas.empty())
        return;
    const int n = static_cast<int>(paradas.size());
    // Going forward, aqui starts one before stop 0; going back, it starts at stop 0. So with
    // nothing focused, Tab lands on the first stop and Shift+Tab on the last. With n = 4: (-1+1)%4
    // = 0 and (0+3)%4 = 3.
    int aqui = voltar ? 0 : -1;
    if (const Control* c = atual()) {
        for (int k = 0; k < n; ++k) {
            // A control inside a group matches its group's stop, so focus on any hand tile counts
            // as being at the hand's stop.
            if (paradas[k] == c || (!grupo(*c).empty() && grupo(*paradas[k]) == grupo(*c)))
                aqui = k;
        }
    }
    // Adding n-1 instead of subtracting 1 keeps the operand of % from going negative.
    Control* alvo = paradas[(aqui + (voltar ? n - 1 : 1)) % n];
    if (std::string g = grupo(*alvo); !g.empty())
        alvo = entradaDoGrupo(membros, g);
    poe(*alvo);
}

// With no same-group tile left, the focus goes to the first focusable control, entering its row if
// it heads one. It is nullptr only when nothing in the panel can take the focus.
Control* Foco::substituto(const std::vector<Control*>& membros, const Control* antigo) const {
    // A tile that leaves its row hands the focus to the nearest tile left in it.
    if (antigo && !grupo(*antigo).empty()) {
        Control* perto = nullptr;
        for (Control* c : membros) {
            if (grupo(*c) == grupo(*antigo) &&
                (!perto || distancia(*c, *antigo) < distancia(*perto, *antigo)))
                perto = c;
        }
        if (perto)
            return perto;
    }
    if (membros.empty())
        return nullptr;
    if (const std::string g = grupo(*membros.front()); !g.empty())
        return entradaDoGrupo(membros, g);
    return membros.front();
}

void Foco::valida(Painel p) {
    const std::vector<Control*> membros = focaveis(p);
    Control*& c = atual_[indice(p)];
    if (c && std::find(membros.begin(), membros.end(), c) != membros.end())
        return;
    // A hand tile disabled for a moment (flying home, closing up) keeps the
    // focus: handing it on would leave the next Enter to whatever came next,
    // such as "Novo Jogo". Its keys are refused until it is enabled again.
    if (c && c->Visible && estaNaLista(controlesDe(f_, p), c) && !grupo(*c).empty())
        return;
    // The substitute also becomes its group's remembered member, so a later Tab into the row lands
    // where the focus was moved.
    c = substituto(membros, c);
    if (c && !grupo(*c).empty())
        ultimoDoGrupo_[grupo(*c)] = c;
}

}  // namespace dv
