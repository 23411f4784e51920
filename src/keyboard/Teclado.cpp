// Keys turned into the clicks, drags and drops of the mouse.
#include "keyboard/Teclado.h"

#include <algorithm>
#include <cmath>

#include "game/NewHand.h"
#include "keyboard/Botoes.h"
#include "keyboard/Vez.h"
#include "options/Opcoes.h"
#include "players/Human.h"

namespace dv {

namespace {

// One speed step of the handle, as the speed is read from its place.
constexpr double kPassoVeloc = 130;
// A drop this far above the hand's row lands on a neighbour, not on the line.
constexpr double kAcimaDaMao = 150;
// Drops land no lower than this, above the hand's row.
constexpr double kLimiteDaLinha = 7200;

// These are the keys that are also typed characters. Tab, the arrows, Enter and Esc still act
// while a name box has the focus.
bool letra(Tecla t) {
    return t == Tecla::N || t == Tecla::O || t == Tecla::P || t == Tecla::V || t == Tecla::H ||
           t == Tecla::Q || t == Tecla::Espaco;
}

// Returns 0 for any key that is not an arrow, and callers use that 0 to refuse the key.
int sentido(Tecla t) {
    switch (t) {
        case Tecla::Esquerda:
        case Tecla::Cima:
            return -1;
        case Tecla::Direita:
        case Tecla::Baixo:
            return 1;
        default:
            return 0;
    }
}

// The nearest live tile in the arrow's direction, the table's tiles read as a grid.
Control* vizinhaNaGrade(Frmmain& f, const Control& de, Tecla t) {
    const bool horizontal = t == Tecla::Esquerda || t == Tecla::Direita;
    Control* melhor = nullptr;
    double melhorNota = 0;
    for (Control& c : f.PedrasEm) {
        if (&c == &de || !vivo(c))
            continue;
        const double dx = c.Left - de.Left, dy = c.Top - de.Top;
        // frente is the distance along the arrow and is positive only ahead of de; lado is the
        // sideways offset.
        const double frente = sentido(t) * (horizontal ? dx : dy);
        const double lado = std::abs(horizontal ? dy : dx);
        if (frente <= 0)
            continue;
        // The sideways offset weighs three times as much, so a tile in line beats a nearer one off
        // to the side. For example, 400 ahead in line scores 400, while 100 ahead and 200 aside
        // scores 700.
        const double nota = frente + 3 * lado;
        if (!melhor || nota < melhorNota) {
            melhor = &c;
            melhorNota = nota;
        }
    }
    return melhor;
}

}  // namespace

// The focus is synchronised before the key, so it reflects panels shown or hidden since the last
// key. It is synchronised again after, since a click may open a panel or hide a tile. Shortcuts
// come first, then Tab, then the front panel's keys, and only on the table the focused control's
// own keys.
bool Teclado::tecla(Tecla t, Modificadores m) {
    foco_.sincroniza();
    Control* c = foco_.atual();
    // Letters typed into a name box are the box's own.
    if (c && c->name == "cNome" && !m.ctrl && letra(t))
        return false;
    bool feito = atalho(t, m);
    if (!feito && t == Tecla::Tab) {
        foco_.proximo(m.shift);
        // Tab counts as handled only when some control ends up focused.
        feito = foco_.atual() != nullptr;
    } else if (!feito && foco_.painelDaFrente() != Painel::Mesa) {
        feito = noPainel(t, m, c);
    } else if (!feito && c) {
        feito = naMesa(t, m, *c);
    }
    foco_.sincroniza();
    return feito;
}

// Each shortcut goes through clica. A hidden or disabled button therefore leaves the key
// unhandled, and it falls through to the focused control.
bool Teclado::atalho(Tecla t, Modificadores m) {
    switch (t) {
        case Tecla::Q:
            return m.ctrl && clica(f_.Image1);
        case Tecla::N:
            return clica(f_.PicNovoJogo);
        case Tecla::O:
            return !m.ctrl && clica(f_.PicOpt);
        case Tecla::P:
            return !m.ctrl && clica(f_.PicPassa);
        case Tecla::F1:
            return clica(f_.Image4);
        case Tecla::H:
            return dica_.mostra();
        default:
            return false;
    }
}

// Runs the same handler a mouse click runs. The key is refused for a control with no button entry
// or one that is hidden or disabled.
bool Teclado::clica(Control& c) {
    const std::vector<Botao> botoes = Botoes(f_);
    const Botao* b = BotaoDe(botoes, c);
    if (!b || !vivo(c))
        return false;
    b->clique(f_);
    return true;
}

bool Teclado::naMesa(Tecla t, Modificadores m, Control& c) {
    if (c.name == seatId(Seat::Jog))
        return naMao(t, m, c.index);
    if (c.name == "PedrasEm")
        return naMesaDePedras(t, c);
    return (t == Tecla::Enter || t == Tecla::Espaco) && clica(c);
}

bool Teclado::naMesaDePedras(Tecla t, Control& c) {
    if (t == Tecla::Enter || t == Tecla::Espaco) {
        if (!vivo(c))
            return false;
        PedrasEm_Click(f_, c.index);
        return true;
    }
    if (sentido(t) == 0)
        return false;
    Control* alvo = vizinhaNaGrade(f_, c, t);
    if (alvo)
        foco_.poe(*alvo);
    return alvo != nullptr;
}

// Home and End step seven places, which vizinhaNaMao clamps to the first or last tile. Shift+Enter
// plays to the left end and plain Enter to the right.
bool Teclado::naMao(Tecla t, Modificadores m, int slot) {
    switch (t) {
        case Tecla::Esquerda:
        case Tecla::Direita:
            return m.ctrl ? trocaNaMao(slot, sentido(t)) : vizinhaNaMao(slot, sentido(t));
        case Tecla::Home:
            return vizinhaNaMao(slot, -7);
        case Tecla::End:
            return vizinhaNaMao(slot, 7);
        case Tecla::Enter:
            return joga(slot, m.shift);
        case Tecla::V:
            return !m.ctrl && vira(slot);
        default:
            return false;
    }
}

bool Teclado::vizinhaNaMao(int slot, int passo) {
    const std::vector<int> mao = SlotsNaMao(f_);
    const auto aqui = std::find(mao.begin(), mao.end(), slot);
    if (aqui == mao.end())
        return false;
    // For example, with five tiles and the focus on the second (index 1), Home gives 1-7 = -6,
    // clamped to 0, the first tile. The call returns false when the focus cannot move.
    const int k = std::clamp(static_cast<int>(aqui - mao.begin()) + passo, 0,
                             static_cast<int>(mao.size()) - 1);
    foco_.poe(f_.Jog[mao[k]]);
    return mao[k] != slot;
}

// Simulates a left-button drag. It presses at the tile's centre, then moves by the offset that
// brings the tile's corner to (left, top); the move's coordinates are relative to the tile, hence
// X + left - tile.Left.
void Teclado::arrasta(int slot, double left, double top) {
    Control& tile = f_.Jog[slot];
    const float X = static_cast<float>(tile.Width / 2), Y = static_cast<float>(tile.Height / 2);
    Jog_MouseDown(f_, slot, 1, 0, X, Y);
    Jog_MouseMove(f_, slot, 1, 0, static_cast<float>(X + left - tile.Left),
                  static_cast<float>(Y + top - tile.Top));
    Jog_MouseUp(f_, slot, 1, 0, X, Y);
}

bool Teclado::trocaNaMao(int slot, int passo) {
    const std::vector<int> mao = SlotsNaMao(f_);
    const auto aqui = std::find(mao.begin(), mao.end(), slot);
    const int k = static_cast<int>(aqui - mao.begin()) + passo;
    if (aqui == mao.end() || k < 0 || k >= static_cast<int>(mao.size()) || !vivo(f_.Jog[slot]))
        return false;
    const int vizinha = mao[k];
    const std::string code = f_.g.MaoJog[slot];
    // Aimed kAcimaDaMao above the hand's row at the neighbour's column, so the drop lands on the
    // neighbour and not on the line.
    arrasta(slot, f_.Jog[vizinha].Left, kJogTop - kAcimaDaMao);
    // The tile now lies in the neighbour's slot; the focus goes with it.
    if (f_.g.MaoJog[vizinha] == code && f_.g.MaoJog[slot] != code)
        foco_.poe(f_.Jog[vizinha]);
    return true;
}

bool Teclado::joga(int slot, bool esquerda) {
    if (!vivo(f_.Jog[slot]))
        return false;
    // Dropped on an end's marker: the end it fits wins, as for a drop anywhere near.
    const Control& marca = esquerda ? f_.Le : f_.Ld;
    // The top is capped at kLimiteDaLinha, so a marker lying lower still yields a drop above the
    // hand's row.
    arrasta(slot, marca.Left, std::min(marca.Top, kLimiteDaLinha));
    return true;
}

bool Teclado::vira(int slot) {
    if (!vivo(f_.Jog[slot]))
        return false;
    // A button-2 press and release, as the mouse sends to turn a tile.
    Jog_MouseDown(f_, slot, 2, 0, 0, 0);
    Jog_MouseUp(f_, slot, 2, 0, 0, 0);
    return true;
}

bool Teclado::noPainel(Tecla t, Modificadores m, Control* c) {
    const Painel p = foco_.painelDaFrente();
    const std::vector<Botao> botoes = Botoes(f_);
    const bool botao = c && BotaoDe(botoes, *c);
    // Esc answers with the cancelling choice: Cancelar in the options, Não at the end of a game,
    // and OK in the message box.
    if (t == Tecla::Esc) {
        if (p == Painel::Opcoes)
            return clica(f_.opcoes.CmdCancelar);
        return clica(p == Painel::FrmFim ? f_.FrmFim.CmdNao : f_.FrmBox1.PicOK);
    }
    // Enter presses the focused button if there is one; otherwise it presses the panel's accepting
    // choice.
    if (t == Tecla::Enter && !m.ctrl) {
        if (botao)
            return clica(*c);
        if (p == Painel::Opcoes)
            return clica(f_.opcoes.CmdOk);
        return clica(p == Painel::FrmFim ? f_.FrmFim.CmdSim : f_.FrmBox1.PicOK);
    }
    if (!c)
        return false;
    if (t == Tecla::Espaco && botao)
        return clica(*c);
    return p == Painel::Opcoes && nasOpcoes(t, *c);
}

bool Teclado::nasOpcoes(Tecla t, Control& c) {
    Opcoes& o = f_.opcoes;
    if (&c == &o.ChSom && t == Tecla::Espaco) {
        // Toggles the check box; any value other than 1 becomes 1.
        o.ChSomValue = o.ChSomValue == 1 ? 0 : 1;
        return true;
    }
    if (const int d = o.designDe(c); d != 0) {
        // Space picks the focused design, and an arrow moves to the neighbouring design and picks
        // it. For example, Right on design 2 picks 3, while Left on design 1 gives 0 and is
        // refused.
        const int alvo = t == Tecla::Espaco ? d : d + sentido(t);
        if ((t != Tecla::Espaco && sentido(t) == 0) || alvo < 1 || alvo > 4 ||
            !vivo(o.botaoDesign(alvo)))
            return false;
        foco_.poe(o.botaoDesign(alvo));
        Opcoes_BackClick(f_, alvo);
        return true;
    }
    if (&c == &o.PicBar && sentido(t) != 0) {
        // A drag of the handle by one step; a drag never reaches the track's ends.
        const double alvo =
            std::clamp(c.Left + sentido(t) * kPassoVeloc, kBarMinimo + 1.0, kBarMaximo - 1.0);
        const float X = static_cast<float>(c.Width / 2);
        // Only a press and a move are sent. The move's X is relative to the handle, so X + alvo -
        // c.Left shifts the handle by exactly one clamped step.
        PicBar_MouseDown(f_, 1, 0, X, 0);
        PicBar_MouseMove(f_, 1, 0, static_cast<float>(X + alvo - c.Left), 0);
        return true;
    }
    return false;
}

}  // namespace dv
