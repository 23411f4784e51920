// Counting, trimming and editing the hand and line texts.
#include "game/Texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace dv {

namespace {

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;

std::uint64_t oitoBytes(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// 0x80 in each byte of w that equals c, 0 in the others.
std::uint64_t iguais(std::uint64_t w, char c) {
    const std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many bytes of m are 0x80.
int marcados(std::uint64_t m) {
    return static_cast<int>(((m >> 7) * kOnes) >> 56);
}

// Sixteen bytes in the compiler's portable vectors (SSE2, NEON).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// A hand or line text read 16 bytes at a time in place: whole blocks from
// its start, then its last 16 bytes with the part already read masked off.
// A text shorter than a block is copied once into one with zeros after it;
// zero never is a character the rules count.
class Bloco {
  public:
    static constexpr std::size_t kMax = 240;
    // Only for texts of at most kMax bytes; reads may look `extra` bytes past
    // each block, as a pair does.
    Bloco(std::string_view s, std::size_t extra) : p_(s.data()), n_(s.size()) {
        if (n_ < 16 + extra) {
            std::memset(curto_, 0, sizeof curto_);
            std::memcpy(curto_, s.data(), n_);
            p_ = curto_;
            n_ = 16 + extra;
            inteiros_ = 1;
            resto_ = 0;
        } else {
            inteiros_ = (n_ - extra) / 16;
            resto_ = (n_ - extra) % 16;
        }
    }
    // Blocks read whole from the start.
    std::size_t inteiros() const { return inteiros_; }
    // Positions past the whole blocks still to read; 0 for none.
    std::size_t resto() const { return resto_; }
    Bytes16 em(std::size_t at) const {
        Bytes16 v;
        std::memcpy(&v, p_ + at, sizeof v);
        return v;
    }
    // Where the text's last block starts: its last `resto` positions are the
    // ones still to read, its first ones were read already and are masked off.
    std::size_t fim(std::size_t extra) const { return n_ - extra - 16; }
    Bytes16 mascara() const {
        Bytes16 m;
        std::memcpy(&m, kUltimos + resto_, sizeof m);
        return m;
    }

  private:
    // 0xFF in the last k bytes of the 16 read from kUltimos + k.
    static constexpr unsigned char kUltimos[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                   0,    0,    0,    0,    0,    0,    0,    0,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const char* p_;
    std::size_t n_;
    std::size_t inteiros_ = 0, resto_ = 0;
    char curto_[48];
};

// The sum of the 16 counts of a vector in which the counts add up to less
// than 256.
int soma(Bytes16 v) {
    std::uint64_t lo, hi;
    std::memcpy(&lo, &v, 8);
    std::memcpy(&hi, reinterpret_cast<const char*>(&v) + 8, 8);
    return static_cast<int>(((lo * kOnes) >> 56) + ((hi * kOnes) >> 56));
}

Bytes16 todos(char c) {
    return Bytes16{} + static_cast<unsigned char>(c);
}

// Occurrences of c, or of the pair c then d, in a text; each block adds at
// most 16 to a count, and a text of kMax bytes holds at most 15 blocks.
int contaUm(std::string_view s, char c) {
    const Bloco b(s, 0);
    Bytes16 n{};
    for (std::size_t k = 0; k < b.inteiros(); ++k)
        n -= reinterpret_cast<Bytes16>(b.em(16 * k) == todos(c));
    if (b.resto() != 0)
        n -= reinterpret_cast<Bytes16>(b.em(b.fim(0)) == todos(c)) & b.mascara();
    return soma(n);
}

int contaPar(std::string_view s, char c, char d) {
    const Bloco b(s, 1);
    const auto pares = [&b, c, d](std::size_t at) {
        return reinterpret_cast<Bytes16>((b.em(at) == todos(c)) & (b.em(at + 1) == todos(d)));
    };
    Bytes16 n{};
    for (std::size_t k = 0; k < b.inteiros(); ++k)
        n -= pares(16 * k);
    if (b.resto() != 0)
        n -= pares(b.fim(1)) & b.mascara();
    return soma(n);
}

// The pairs c then d and d then c, in one pass.
std::array<int, 2> contaParesNosDoisSentidos(std::string_view s, char c, char d) {
    const Bloco b(s, 1);
    Bytes16 cd{}, dc{};
    const auto conta = [&b, &cd, &dc, c, d](std::size_t at, Bytes16 mascara) {
        const Bytes16 x = b.em(at), y = b.em(at + 1);
        cd -= reinterpret_cast<Bytes16>((x == todos(c)) & (y == todos(d))) & mascara;
        dc -= reinterpret_cast<Bytes16>((x == todos(d)) & (y == todos(c))) & mascara;
    };
    const Bytes16 todas = todos(static_cast<char>(0xFF));
    for (std::size_t k = 0; k < b.inteiros(); ++k)
        conta(16 * k, todas);
    if (b.resto() != 0)
        conta(b.fim(1), b.mascara());
    return {soma(cd), soma(dc)};
}

// A one in the byte of the digit '0' + d, for d from 0 to 6; nothing for
// any other character.
constexpr std::array<std::uint64_t, 256> kUmDigito = [] {
    std::array<std::uint64_t, 256> t{};
    for (int d = 0; d < 7; ++d)
        t['0' + d] = std::uint64_t{1} << (8 * d);
    return t;
}();

}  // namespace

int ContaOcorrencias(std::string_view text, std::string_view part) {
    if (text.empty())
        return -1;
    if (part.empty())
        return 0;
    // The rules count a digit or a two-digit code in the hand and line texts
    // thousands of times a hand: these two are counted 16 bytes at a time
    // (8 in a longer text). Two different characters cannot overlap, so each
    // pair found counts.
    const bool curto = text.size() <= Bloco::kMax;
    if (part.size() == 1 && part[0] != 0 && curto)
        return contaUm(text, part[0]);
    if (part.size() == 2 && part[0] != part[1] && part[0] != 0 && part[1] != 0 && curto)
        return contaPar(text, part[0], part[1]);
    const char* t = text.data();
    std::size_t i = 0;
    int n = 0;
    if (part.size() == 1) {
        for (; i + 8 <= text.size(); i += 8)
            n += marcados(iguais(oitoBytes(t + i), part[0]));
        for (; i < text.size(); ++i)
            n += t[i] == part[0];
        return n;
    }
    if (part.size() == 2 && part[0] != part[1]) {
        for (; i + 9 <= text.size(); i += 8)
            n +=
                marcados(iguais(oitoBytes(t + i), part[0]) & iguais(oitoBytes(t + i + 1), part[1]));
        for (; i + 1 < text.size(); ++i)
            n += t[i] == part[0] && t[i + 1] == part[1];
        return n;
    }
    for (std::size_t pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size())) {
        ++n;
    }
    return n;
}

std::array<int, 2> ContaNosDoisSentidos(std::string_view text, std::string_view code) {
    const bool par = code.size() == 2 && code[0] != code[1] && code[0] != 0 && code[1] != 0;
    if (par && !text.empty() && text.size() <= Bloco::kMax)
        return contaParesNosDoisSentidos(text, code[0], code[1]);
    const int direto = ContaOcorrencias(text, code);
    if (code.size() == 2 && code[0] == code[1])
        return {direto, direto};
    return {direto, ContaOcorrencias(text, reversed(code))};
}

std::array<int, 7> ContaDigitos(std::string_view text) {
    std::array<int, 7> n{};
    if (text.size() > Bloco::kMax) {
        for (int d = 0; d < 7; ++d)
            n[d] = ContaOcorrencias(text, std::string(1, static_cast<char>('0' + d)));
        return n;
    }
    if (text.empty()) {
        n.fill(-1);
        return n;
    }
    // Each digit counted in its own byte of one word, a table look-up per
    // character; a text of at most kMax bytes cannot carry a byte over.
    std::uint64_t par = 0, impar = 0;
    std::size_t i = 0;
    for (; i + 2 <= text.size(); i += 2) {
        par += kUmDigito[static_cast<unsigned char>(text[i])];
        impar += kUmDigito[static_cast<unsigned char>(text[i + 1])];
    }
    if (i < text.size())
        par += kUmDigito[static_cast<unsigned char>(text[i])];
    const std::uint64_t todas = par + impar;
    for (int d = 0; d < 7; ++d)
        n[d] = static_cast<int>((todas >> (8 * d)) & 0xFF);
    return n;
}

bool soBrancos(std::string_view s) {
    // A played tile leaves its blanks behind: hand texts are mostly blanks,
    // looked at 8 at a time.
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        if (oitoBytes(s.data() + i) != kOnes * ' ')
            return false;
    }
    for (; i < s.size(); ++i) {
        if (s[i] != ' ')
            return false;
    }
    return true;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(s);
    std::string out;
    std::size_t start = 0;
    for (std::size_t pos = s.find(from); pos != std::string_view::npos; pos = s.find(from, start)) {
        out.append(s.substr(start, pos - start));
        out.append(to);
        start = pos + from.size();
    }
    out.append(s.substr(start));
    return out;
}

void removeAll(std::string& s, std::string_view part) {
    if (part.empty())
        return;
    std::size_t pos = s.find(part);
    if (pos == std::string::npos)
        return;
    // Kept text moves left over each occurrence, found left to right as
    // replaceAll finds them.
    std::size_t out = pos;
    while (pos != std::string::npos) {
        const std::size_t from = pos + part.size();
        pos = s.find(part, from);
        const std::size_t end = pos == std::string::npos ? s.size() : pos;
        std::copy(s.begin() + from, s.begin() + end, s.begin() + out);
        out += end - from;
    }
    s.resize(out);
}

void MontaTextoMao(const Hand& slots, std::string& text) {
    // Sized once and written in place: an append per piece costs more than
    // the copy, at every deal and take.
    std::size_t n = 7;
    for (int i = 1; i <= 7; ++i)
        n += slots[i].size();
    text.resize(n);
    char* p = text.data();
    for (int i = 1; i <= 7; ++i) {
        std::memcpy(p, slots[i].data(), slots[i].size());
        p += slots[i].size();
        *p++ = ' ';
    }
}

int codeValue(std::string_view code) {
    if (code.size() < 2)
        return 0;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

}  // namespace dv
