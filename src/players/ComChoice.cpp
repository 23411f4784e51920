// The computer seats' rules, tried in a fixed order: free opening, double six,
// pass, double first, scarce number, strong number. Ties go to the lowest slot.
#include "players/ComChoice.h"

#include <optional>

#include "game/Texts.h"
#include "players/ComSeats.h"

namespace dv {

namespace {

class Posicao {
  public:
    Posicao(Frmmain& f, Seat s) : f_(f), s_(s), mao_(f.g.mao(s)), texto_(f.g.pedras(s)) {
        const std::string linha = trim(f.g.Linha);
        if (!linha.empty()) {
            L_ = linha.substr(0, 1);
            R_ = linha.substr(linha.size() - 1);
        }
    }

    const std::string& L() const { return L_; }
    const std::string& R() const { return R_; }
    std::string a(int i) const { return mao_[i].substr(0, 1); }
    std::string b(int i) const { return mao_[i].substr(1, 1); }
    bool bucha(int i) const { return a(i) == b(i); }
    int naMao(const std::string& digito) const { return ContaOcorrencias(texto_, digito); }
    int naLinha(const std::string& digito) const { return ContaOcorrencias(f_.g.Linha, digito); }
    bool segura(int i) const { return f_.naMao(s_, i); }
    bool cabe(const std::string& digito) const { return digito == L_ || digito == R_; }
    bool jogavel(int i) const { return segura(i) && (cabe(a(i)) || cabe(b(i))); }
    const std::string& codigo(int i) const { return mao_[i]; }

  private:
    Frmmain& f_;
    Seat s_;
    const Hand& mao_;
    const std::string& texto_;
    std::string L_, R_;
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
    for (int i = 1; i <= 7; ++i) {
        if (p.jogavel(i) && p.bucha(i))
            return i;
    }
    return std::nullopt;
}

// Lays the tile whose free digit is already n times on the line.
std::optional<Jogada> numeroEscasso(const Posicao& p, const ComSeat& c) {
    for (int n : c.escassos) {
        for (int i = 1; i <= 7; ++i) {
            if (!p.jogavel(i))
                continue;
            const std::string a = p.a(i), b = p.b(i);
            if (a == p.R() && p.naLinha(b) == n)
                return joga(i, "Direito");
            if (a == p.L() && p.naLinha(b) == n)
                return joga(i, "Esquerdo");
            if (b == p.R() && p.naLinha(a) == n)
                return joga(i, "Direito");
            if (b == p.L() && p.naLinha(a) == n)
                return joga(i, "Esquerdo");
        }
    }
    return std::nullopt;
}

// Keeps the free digit the seat holds most of; at n = 1 any playable tile.
std::optional<int> numeroForte(const Posicao& p) {
    for (int n = 7; n >= 1; --n) {
        for (int i = 1; i <= 7; ++i) {
            if (!p.jogavel(i))
                continue;
            const std::string a = p.a(i), b = p.b(i);
            if ((p.cabe(b) && p.naMao(a) >= n) || (p.cabe(a) && p.naMao(b) >= n))
                return i;
        }
    }
    return std::nullopt;
}

}  // namespace

Jogada EscolheJogada(Frmmain& f, Seat s) {
    const Posicao p(f, s);
    if (f.g.Vencedor == seatId(s) && f.g.SaidaVencedor) {
        if (auto i = saidaLivre(p))
            return joga(*i);
    }
    if (f.g.SaidaDuploSeis) {
        for (int i = 1; i <= 7; ++i) {
            if (p.codigo(i) == "66") {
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
