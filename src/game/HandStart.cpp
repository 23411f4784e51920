// The start of a hand: the redeal check, the opening seat and its first turn;
// and the human's pass.
#include "game/HandStart.h"

#include <algorithm>
#include <string>

#include "game/Busy.h"
#include "game/LineEnds.h"
#include "game/MessageBoxes.h"
#include "game/Scoring.h"
#include "game/Texts.h"
#include "players/Computer.h"

namespace dv {

namespace {

// The first seat dealt more than four doubles, announced and shown; nothing is scored.
bool AnunciaNovaDistribuicao(Frmmain& f) {
    for (Seat s : kSeats) {
        if (!TemBuchasDemais(f.g.mao(s)))
            continue;
        f.FrmBox1.LblMess.Caption = f.nomeLabel(s).Caption +
                                    " saiu com mais de 4 buchas, clique em ok para embaralhar "
                                    "as peças.";
        MostraPedras(f);
        ExibeFrmBox1(f);
        f.events->redeal(s, f.FrmBox1.LblMess.Caption);
        return true;
    }
    return false;
}

void EscolheQuemSai(Frmmain& f) {
    GameState& g = f.g;
    bool alguemPontuou = false;
    for (Seat s : kSeats)
        alguemPontuou = alguemPontuou || g.pontos(s) != 0;
    if (alguemPontuou) {
        g.Vez = g.Vencedor;
        return;
    }
    g.SaidaDuploSeis = true;
    for (Seat s : kSeats) {
        if (ContaOcorrencias(g.pedras(s), "66") > 0) {
            g.Vez = std::string(seatId(s));
            return;
        }
    }
}

}  // namespace

bool TemBuchasDemais(const Hand& hand) {
    int buchas = 0;
    for (int i = 1; i <= 7; ++i) {
        if (hand[i].size() == 2 && hand[i][0] == hand[i][1])
            ++buchas;
    }
    return buchas > 4;
}

bool JogDeveSairComDuploSeis(const GameState& g) {
    const bool semPontos =
        g.PontosJog == 0 && g.PontosCom1 == 0 && g.PontosCom2 == 0 && g.PontosCom3 == 0;
    return semPontos && ContaOcorrencias(g.PedrasJog, "66") == 1;
}

bool JogPodeJogar(const GameState& g, const std::string& code) {
    return JogadasDoJog(g).pode(code);
}

JogadasDoJog::JogadasDoJog(const GameState& g)
    : soDuploSeis_(JogDeveSairComDuploSeis(g)),
      pontas_(soDuploSeis_ ? std::nullopt : PontasDaLinha(g.Linha)) {}

bool JogadasDoJog::pode(const std::string& code) const {
    if (soDuploSeis_)
        return eh(code, "66");
    if (!pontas_)
        return true;
    // A code is two characters: looked at in place, not by a library call.
    const auto tem = [&code](char c) {
        return std::any_of(code.begin(), code.end(), [c](char x) { return x == c; });
    };
    return tem(pontas_->esquerda) || tem(pontas_->direita);
}

void IniciaMao(Frmmain& f) {
    if (AnunciaNovaDistribuicao(f))
        return;
    EscolheQuemSai(f);
    f.events->start();
    f.plat.DoEvents();
    // Once one computer turn has run, the chain has reached the human and Vez says so.
    for (Seat s : {Seat::Com3, Seat::Com2, Seat::Com1}) {
        if (f.g.Vez == seatId(s)) {
            f.plat.Sleep(500);
            ComJoga(f, s);
        }
    }
}

void VerificaPassa(Frmmain& f) {
    const std::optional<Pontas> p = PontasDaLinha(f.g.Linha);
    // On an empty line every tile can be laid: a pass there would only send
    // the computer seats round the empty line again.
    if (!p)
        return;
    const std::string R(1, p->direita), L(1, p->esquerda);
    if (ContaOcorrencias(f.g.PedrasJog, R) == 0 && ContaOcorrencias(f.g.PedrasJog, L) == 0)
        f.PicPassa.Visible = true;
}

void PicPassa_Click(Frmmain& f) {
    // Only on the human's own turn (Com3's pass shows the button before Com3's
    // turn is over), and not while a dropped tile still flies home.
    if (f.g.Vez != seatId(Seat::Jog) || f.Ocupado > 0)
        return;
    // The turns it starts yield while the new-game button is still enabled.
    Ocupado busy(f);
    f.PicPassa.Visible = false;
    f.plat.DoEvents();
    f.PicNovoJogo.Enabled = false;
    f.g.Vez = seatId(Seat::Com1);
    f.events->pass(Seat::Jog);
    ComJoga(f, Seat::Com1);
}

}  // namespace dv
