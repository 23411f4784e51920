// Scoring a hand: the blocked line counted by pips, and going out with its
// four kinds.
#include "game/Scoring.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/MessageBoxes.h"
#include "game/Texts.h"
#include "platform/Image.h"

namespace dv {

namespace {

std::string_view firstChar(std::string_view s) {
    return s.substr(0, 1);
}

// The guard keeps size() - 1 from wrapping on an empty view. firstChar needs none, because
// substr(0, 1) of an empty view is empty.
std::string_view lastChar(std::string_view s) {
    return s.empty() ? s : s.substr(s.size() - 1);
}

// Recording the seat in Vencedor is what lets the next hand open with this seat once anyone has
// scored.
void ganhaPontos(Frmmain& f, Seat s, int a) {
    std::int16_t& pontos = f.g.pontos(s);
    pontos = static_cast<std::int16_t>(pontos + a);
    f.pontosLabel(s).Caption = std::to_string(pontos) + " pts";
    f.g.Vencedor = std::string(seatId(s));
}

// The seat whose total is below every other seat's; none on a shared lowest.
std::optional<Seat> menorSoma(const Frmmain& f) {
    // A seat wins only when it is strictly below every other seat. With sums 5, 5, 9 and 12 no
    // seat qualifies, and the result is a tie.
    for (Seat s : kSeats) {
        bool menor = true;
        for (Seat o : kSeats) {
            if (o != s && f.g.soma(s) >= f.g.soma(o))
                menor = false;
        }
        if (menor)
            return s;
    }
    return std::nullopt;
}

struct Batida {
    std::string_view tipo;
    int pontos;
};

// Compares the last tile laid with the ends of the line before it. With LinhaAnterior running from
// 3 to 5 and the tile "35", both ends match for 2 points. The double on two equal ends, worth 4,
// is tested first.
Batida tipoDeBatida(const GameState& g) {
    const std::string_view anterior = trim(g.LinhaAnterior), pedra = trim(g.PedraAtual);
    const std::string_view PL = firstChar(anterior), PR = lastChar(anterior);
    const std::string_view TL = firstChar(pedra), TR = lastChar(pedra);
    const bool longa = g.Linha.size() >= 11;
    if (TL == TR && PL == PR && longa)
        return {" Bateu com bucha nas duas pontas e ", 4};
    if (TL == TR && longa)
        return {" Bateu com bucha e ", 2};
    if (((PL == TR && PR == TL) || (PR == TR && PL == TL)) && longa)
        return {" Bateu com as duas pontas e ", 2};
    return {" Bateu e ", 1};
}

}  // namespace

// Each digit d adds d per occurrence, and zero adds nothing: "12 34 " sums to 1+2+3+4 = 10.
int SomaPontos(const std::string& handText) {
    int soma = 0;
    for (int d = 1; d <= 6; ++d)
        soma += d * ContaOcorrencias(handText, std::to_string(d));
    return soma;
}

// Each digit is on 8 halves of the set, so 8 at both ends means no tile can still join. The laid
// tile is cut from every hand text before the sums are taken. A tie scores nothing.
void TestaJogoFechado(Frmmain& f, std::string_view tile) {
    GameState& g = f.g;
    const std::string_view linha = trim(g.Linha);
    const std::string_view R = lastChar(linha), L = firstChar(linha);
    if (ContaOcorrencias(linha, L) != 8 || ContaOcorrencias(linha, R) != 8)
        return;
    for (Seat s : kSeats) {
        removeAll(g.pedras(s), tile);
        g.soma(s) = static_cast<std::int16_t>(SomaPontos(g.pedras(s)));
    }
    std::string& mensagem = f.FrmBox1.LblMess.Caption;
    const std::optional<Seat> vencedor = menorSoma(f);
    MostraPedras(f);
    if (vencedor) {
        const char* inicio =
            *vencedor == Seat::Com2 ? "Fechou no Natural e " : "Fechou no natural e ";
        mensagem = inicio + f.nomeLabel(*vencedor).Caption + " ganhou na contagen de pontos";
        ganhaPontos(f, *vencedor, 1);
    } else {
        mensagem = std::string("Fechou no natural e ") + "ouve empate na contagen de pontos";
    }
    g.JogoFechado = true;
    f.events->blocked(vencedor ? std::string(seatId(*vencedor)) : std::string(), mensagem);
}

// The first seat whose hand text is all blanks has gone out. Otherwise the trimmed line is saved,
// so the next call's tipoDeBatida compares against the line before the final tile.
bool VerificaBatida(Frmmain& f) {
    GameState& g = f.g;
    const Batida b = tipoDeBatida(g);
    assignText(g.TipoBatida, b.tipo);
    for (Seat s : kSeats) {
        if (!soBrancos(g.pedras(s)))
            continue;
        ganhaPontos(f, s, b.pontos);
        const std::string unidade = b.pontos == 1 ? " Ponto" : " Pontos";
        const std::string nome = f.nomeLabel(s).Caption + (s == Seat::Jog ? ", Você " : "");
        f.FrmBox1.LblMess.Caption =
            nome + g.TipoBatida + "Ganhou " + std::to_string(b.pontos) + unidade;
        MostraPedras(f);
        f.events->out(s, g.TipoBatida, b.pontos, f.FrmBox1.LblMess.Caption);
        MostraFrmBox1(f);
        return true;
    }
    g.LinhaAnterior.assign(trim(g.Linha));
    return false;
}

// Com2's tiles use faceE and the other seats' use faceD, the same sides as their face-down
// pictures in the deal.
void MostraPedras(Frmmain& f) {
    for (Seat s : {Seat::Com1, Seat::Com2, Seat::Com3}) {
        for (int i = 1; i <= 7; ++i) {
            if (!f.naMao(s, i))
                continue;
            const int valor = codeValue(f.g.mao(s)[i]);
            f.row(s)[i].setPicture(s == Seat::Com2 ? faceE(valor) : faceD(valor));
        }
    }
}

}  // namespace dv
