// The accessible tree built from the table's controls and the keyboard's state.
#include "access/Acessivel.h"

#include <algorithm>
#include <cmath>

#include "game/LineEnds.h"
#include "game/Texts.h"
#include "keyboard/Botoes.h"
#include "keyboard/Vez.h"

namespace dv {

namespace {

// 1..39 as the handle's place is read when the options are applied.
int passoDaVelocidade(double left) {
    // Maps the handle's left edge to a step. For example, 5200 or more gives ceil(0 or less) + 1,
    // clamped to 1; 5070 gives 1 + 1 = 2; 260 gives 38 + 1 = 39, and anything further left also
    // stays at 39.
    const int passo = static_cast<int>(std::ceil((5200 - left) / 130)) + 1;
    return std::clamp(passo, 1, 39);
}

// Gathers nodes into nos in the order its methods are called; ArvoreAcessivel fixes that order.
class Arvore {
  public:
    Arvore(Frmmain& f, const Teclado& t) : f_(f), t_(t), botoes_(Botoes(f)) {}

    void mesa();
    void opcoes();
    void mensagem(Painel p, const MessageWindow& w, std::initializer_list<Control*> extras);
    std::vector<NoAcessivel> nos;

  private:
    NoAcessivel& no(Painel p, const Control* c, Papel papel, std::string nome);
    void botao(Painel p, Control& c);
    void placar(Seat s);
    void ponta(const Control& marca, const char* nome, char numero);

    Frmmain& f_;
    const Teclado& t_;
    std::vector<Botao> botoes_;
};

// Focus and enabled state are filled only when a control is given; a control counts as focused
// only if its panel is the front one. The returned reference points into nos, so callers must set
// fields before the next push_back can move it.
NoAcessivel& Arvore::no(Painel p, const Control* c, Papel papel, std::string nome) {
    NoAcessivel n;
    n.controle = c;
    n.painel = p;
    n.papel = papel;
    n.nome = std::move(nome);
    if (c) {
        n.ativo = c->Enabled;
        const std::vector<Control*> focaveis = t_.foco().focaveis(p);
        n.focavel = std::find(focaveis.begin(), focaveis.end(), c) != focaveis.end();
        n.focado = p == t_.foco().painelDaFrente() && t_.foco().atual() == c;
    }
    nos.push_back(std::move(n));
    return nos.back();
}

// Hidden buttons get no node. The control must be one of botoes_, because the lookup's result is
// used without a check.
void Arvore::botao(Painel p, Control& c) {
    if (c.Visible)
        no(p, &c, Papel::Botao, BotaoDe(botoes_, c)->texto);
}

// Points at the score label but is named after the seat's name label; it is marked while that seat
// has the turn.
void Arvore::placar(Seat s) {
    const Control& nome = f_.nomeLabel(s);
    NoAcessivel& n = no(Painel::Mesa, &f_.pontosLabel(s), Papel::Placar, nome.Caption);
    n.valor = f_.pontosLabel(s).Caption;
    n.marcado = SeatDaVez(f_) == s;
}

void Arvore::ponta(const Control& marca, const char* nome, char numero) {
    // Gives names such as "Ponta esquerda: " followed by the end's digit.
    no(Painel::Mesa, &marca, Papel::Rotulo, std::string(nome) + ": " + numero);
}

// Order: the panel node, the line's tiles, each seat's slots 1 to 7, the two ends (only when the
// line yields them), the four scores, a non-empty message, then the shown buttons.
void Arvore::mesa() {
    no(Painel::Mesa, nullptr, Papel::Painel, "Mesa");
    for (Control& t : f_.PedrasEm) {
        if (t.Visible)
            no(Painel::Mesa, &t, Papel::Pedra, NomeDaPedra(t));
    }
    for (Seat s : kSeats) {
        for (int i = 1; i <= 7; ++i) {
            const Control& t = f_.row(s)[i];
            if (!t.Visible)
                continue;
            NoAcessivel& n = no(Painel::Mesa, &t, Papel::Pedra, NomeDaPedra(t));
            // Only the human seat's slots can carry the hint mark.
            n.marcado = s == Seat::Jog && t_.dica().marcada(i);
        }
    }
    if (const std::optional<Pontas> p = PontasDaLinha(f_.g.Linha)) {
        ponta(f_.Le, "Ponta esquerda", p->esquerda);
        ponta(f_.Ld, "Ponta direita", p->direita);
    }
    for (Seat s : kSeats)
        placar(s);
    if (!f_.LblMessM.Caption.empty())
        no(Painel::Mesa, &f_.LblMessM, Papel::Rotulo, f_.LblMessM.Caption);
    for (Control* c : {&f_.PicPassa, &f_.PicNovoJogo, &f_.PicOpt, &f_.Image4, &f_.Image1})
        botao(Painel::Mesa, *c);
}

// Marks the chosen back among the four designs. The speed value is worked out from where the
// handle sits, and the sound box counts as ticked only when ChSomValue is 1.
void Arvore::opcoes() {
    Opcoes& o = f_.opcoes;
    no(Painel::Opcoes, nullptr, Papel::Painel, "Opções");
    for (int d = 1; d <= 4; ++d) {
        NoAcessivel& n =
            no(Painel::Opcoes, &o.botaoDesign(d), Papel::Escolha, "Verso " + std::to_string(d));
        n.marcado = o.PedraVirada == d;
    }
    NoAcessivel& veloc = no(Painel::Opcoes, &o.PicBar, Papel::Deslizante, "Velocidade");
    veloc.valor = std::to_string(passoDaVelocidade(o.PicBar.Left));
    const char* nomes[4] = {"Seu nome", "Nome do computador 1", "Nome do computador 2",
                            "Nome do computador 3"};
    for (int k = 0; k < 4; ++k)
        no(Painel::Opcoes, &o.cNome[k], Papel::CampoDeTexto, nomes[k]).valor = o.cNome[k].Caption;
    no(Painel::Opcoes, &o.ChSom, Papel::Caixa, o.Label1.Caption).marcado = o.ChSomValue == 1;
    botao(Painel::Opcoes, o.CmdCancelar);
    botao(Painel::Opcoes, o.CmdOk);
}

// Names the panel by its message. Extras whose name starts with "Lbl" become labels; every other
// extra is treated as a button.
void Arvore::mensagem(Painel p, const MessageWindow& w, std::initializer_list<Control*> extras) {
    no(p, nullptr, Papel::Painel, w.LblMess.Caption);
    no(p, &w.LblMess, Papel::Rotulo, w.LblMess.Caption);
    for (Control* c : extras) {
        if (c->name.starts_with("Lbl"))
            no(p, c, Papel::Rotulo, c->Caption);
        else
            botao(p, *c);
    }
}

}  // namespace

std::string NomeDaPedra(const Control& pedra) {
    const Image& img = pedra.Picture;
    if (img.kind != ImageKind::FaceE && img.kind != ImageKind::FaceD)
        return "Pedra virada";
    // The face index holds the two halves as tens and units.
    return "Pedra " + std::to_string(img.index / 10) + " e " + std::to_string(img.index % 10);
}

// Panels come after the table, always in this order: options, FrmBox1, FrmFim.
std::vector<NoAcessivel> ArvoreAcessivel(Frmmain& f, const Teclado& t) {
    Arvore a(f, t);
    a.mesa();
    if (f.opcoes.Visible)
        a.opcoes();
    if (f.FrmBox1.Visible)
        a.mensagem(Painel::FrmBox1, f.FrmBox1, {&f.FrmBox1.PicOK});
    if (f.FrmFim.Visible)
        a.mensagem(Painel::FrmFim, f.FrmFim,
                   {&f.FrmFim.LblPergunta, &f.FrmFim.CmdSim, &f.FrmFim.CmdNao});
    return std::move(a.nos);
}

}  // namespace dv
