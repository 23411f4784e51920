// The computer seats' rules, tried in a fixed order: free opening, double six,
// pass, double first, scarce number, strong number. Ties go to the lowest slot.
#include "players/ComChoice.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "game/LineEnds.h"
#include "game/Texts.h"
#include "players/ComSeats.h"

namespace dv {

namespace {

// The position as the rules weigh it, read once per turn: each tile's halves
// as numbers, and the hand's count of every digit.
class Posicao {
  public:
    Posicao(const Frmmain& f, Seat s) : mao_(f.g.mao(s)), linha_(f.g.Linha) {
        const std::string& linha = f.g.Linha;
        if (const std::optional<Pontas> p = PontasDaLinha(linha)) {
            L_ = digito(p->esquerda);
            R_ = digito(p->direita);
        }
        conta(f.g.pedras(s), naMao_);
        int n = 0;
        for (int i = 1; i <= 7; ++i) {
            a_[i] = metade(mao_[i], 0);
            b_[i] = metade(mao_[i], 1);
            segura_[i] = f.naMao(s, i);
            // Written always and kept only when playable: no branch to guess.
            jogaveis_[n] = i;
            n += segura_[i] & (cabe(a_[i]) | cabe(b_[i]));
        }
        nJogaveis_ = n;
    }

    // An end digit, or kNenhum while the line is empty.
    int L() const { return L_; }
    int R() const { return R_; }
    int a(int i) const { return a_[i]; }
    int b(int i) const { return b_[i]; }
    bool bucha(int i) const { return a_[i] == b_[i]; }
    int naMao(int d) const { return naMao_[d + 1]; }
    // The line's counts, read only by the rule that weighs them: most turns
    // end before it, on a pass or a double.
    std::array<int, 8> naLinha() const {
        std::array<int, 8> n;
        conta(linha_, n);
        return n;
    }
    bool segura(int i) const { return segura_[i]; }
    bool cabe(int d) const { return d == L_ || d == R_; }
    // The slots that could be laid now, lowest first: the rules that look
    // for a tile to lay skip the others.
    const int* begin() const { return jogaveis_.data(); }
    const int* end() const { return jogaveis_.data() + nJogaveis_; }
    const std::string& codigo(int i) const { return mao_[i]; }

  private:
    static constexpr int kNenhum = -1;
    // The digit counts of a text, indexed by digit + 1; [0], for a half or
    // an end that is missing, is ContaOcorrencias(texto, "") without the
    // call: 0, or -1 in an empty text, as its test pins it.
    static void conta(std::string_view texto, std::array<int, 8>& n) {
        const std::array<int, 7> d = ContaDigitos(texto);
        n[0] = texto.empty() ? -1 : 0;
        std::copy(d.begin(), d.end(), n.begin() + 1);
    }
    static int digito(char c) { return c - '0'; }
    // A half that is missing counts as the empty text does.
    static int metade(const std::string& codigo, std::size_t k) {
        return k < codigo.size() ? digito(codigo[k]) : kNenhum;
    }

    const Hand& mao_;
    std::string_view linha_;
    int L_ = kNenhum, R_ = kNenhum;
    // Indexed by digit + 1, so that kNenhum reads [0].
    std::array<int, 8> naMao_{};
    std::array<int, 8> a_{}, b_{};
    std::array<bool, 8> segura_{};
    std::array<int, 7> jogaveis_{};
    int nJogaveis_ = 0;
};

Jogada joga(int slot, const char* lado = "") {
    Jogada j;
    j.slot = slot;
    j.lado = lado;
    return j;
}

Jogada passa() {
    Jogada j;
    j.passa = true;
    return j;
}

// The double, then the tile, whose digits the seat holds most of.
std::optional<int> saidaLivre(const Posicao& p) {
    for (int n = 7; n >= 3; --n) {
        for (int i = 1; i <= 7; ++i) {
            if (p.segura(i) && p.bucha(i) && p.naMao(p.a(i)) == n)
                return i;
        }
    }
    for (int n = 7; n >= 1; --n) {
        for (int i = 1; i <= 7; ++i) {
            const int ca = p.naMao(p.a(i)), cb = p.naMao(p.b(i));
            if (ca >= 2 && (cb == n || ca == n))
                return i;
        }
    }
    return std::nullopt;
}

std::optional<int> buchaPrimeiro(const Posicao& p) {
    for (int i : p) {
        if (p.bucha(i))
            return i;
    }
    return std::nullopt;
}

// Lays the tile whose free digit is already n times on the line, trying the
// scarce counts in order, then the slots, then the four ways a tile fits: a
// right end by its first half, a left end by it, then the same by its second.
// Every way is weighed into one number, its place in that order, and the
// smallest wins, so that the hand's data leaves no branch to guess.
std::optional<Jogada> numeroEscasso(const Posicao& p, const ComSeat& c) {
    // The count's place among the scarce ones; 3 when it is none of them.
    const auto ordem = [&c](int n) {
        return n == c.escassos[0] ? 0 : n == c.escassos[1] ? 1 : n == c.escassos[2] ? 2 : 3;
    };
    constexpr int kNenhuma = 4 * 8 * 4;
    int melhor = kNenhuma;
    int lugar = 0;
    const std::array<int, 8> naLinha = p.naLinha();
    for (int i : p) {
        const int a = p.a(i), b = p.b(i);
        const int livreB = ordem(naLinha[b + 1]), livreA = ordem(naLinha[a + 1]);
        const int jeitos[4] = {a == p.R() ? livreB : 3, a == p.L() ? livreB : 3,
                               b == p.R() ? livreA : 3, b == p.L() ? livreA : 3};
        for (int k = 0; k < 4; ++k) {
            const int peso = jeitos[k] == 3 ? kNenhuma : (jeitos[k] * 8 + lugar) * 4 + k;
            melhor = std::min(melhor, peso);
        }
        ++lugar;
    }
    if (melhor == kNenhuma)
        return std::nullopt;
    const int slot = *(p.begin() + (melhor / 4) % 8);
    return joga(slot, melhor % 2 == 0 ? "Direito" : "Esquerdo");
}

// Keeps the free digit the seat holds most of; at n = 1 any playable tile.
// Tried from n = 7 down, the first slot to reach the highest count found
// wins, counts above 7 standing as 7.
std::optional<int> numeroForte(const Posicao& p) {
    int melhor = 0, slot = 0;
    for (int i : p) {
        const int a = p.a(i), b = p.b(i);
        const int forca =
            std::min(7, std::max(p.cabe(b) ? p.naMao(a) : 0, p.cabe(a) ? p.naMao(b) : 0));
        slot = forca > melhor ? i : slot;
        melhor = std::max(melhor, forca);
    }
    if (melhor == 0)
        return std::nullopt;
    return slot;
}

}  // namespace

Jogada EscolheJogada(const Frmmain& f, Seat s) {
    const Posicao p(f, s);
    if (f.g.Vencedor == seatId(s) && f.g.SaidaVencedor) {
        if (auto i = saidaLivre(p))
            return joga(*i);
    }
    if (f.g.SaidaDuploSeis) {
        for (int i = 1; i <= 7; ++i) {
            if (eh(p.codigo(i), "66")) {
                Jogada j = joga(i);
                j.duploSeis = true;
                return j;
            }
        }
    }
    if (p.naMao(p.L()) == 0 && p.naMao(p.R()) == 0)
        return passa();
    if (auto i = buchaPrimeiro(p))
        return joga(*i);
    if (auto j = numeroEscasso(p, comSeat(s)))
        return *j;
    return joga(numeroForte(p).value_or(0));
}

}  // namespace dv
