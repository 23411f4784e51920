// Each game event written as one line of JSON.
#include "eventlog/EventLog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/Frmmain.h"

namespace dv {

namespace {

// Whether any byte of the 8 needs escaping (a control character, quote or
// backslash); a byte after a true one may show too, which only sends the
// word to the byte-by-byte path.
bool needsEscape(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = ones * 0x80;
    auto below = [](std::uint64_t x, std::uint64_t n) { return (x - ones * n) & ~x & highs; };
    return (below(w, 0x20) | below(w ^ (ones * '"'), 1) | below(w ^ (ones * '\\'), 1)) != 0;
}

// The bytes that JSON escapes.
constexpr std::array<bool, 256> kEscapes = [] {
    std::array<bool, 256> e{};
    for (int c = 0; c < 0x20; ++c)
        e[c] = true;
    e['"'] = e['\\'] = true;
    return e;
}();

template <typename T>
T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(char* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Copies s to p in whole words, the last one overlapping the one before, so
// that no byte outside s is read.
void copyWords(char* p, std::string_view s) {
    const char* q = s.data();
    const std::size_t n = s.size();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            store(p + i, load<std::uint64_t>(q + i));
        store(p + n - 8, load<std::uint64_t>(q + n - 8));
    } else if (n >= 4) {
        const auto a = load<std::uint32_t>(q), b = load<std::uint32_t>(q + n - 4);
        store(p, a);
        store(p + n - 4, b);
    } else if (n >= 2) {
        const auto a = load<std::uint16_t>(q), b = load<std::uint16_t>(q + n - 2);
        store(p, a);
        store(p + n - 2, b);
    } else if (n == 1) {
        *p = *q;
    }
}

// The numbers 0 to 99 as two digits each.
constexpr std::array<char, 200> kPares = [] {
    std::array<char, 200> d{};
    for (int i = 0; i < 100; ++i) {
        d[2 * i] = static_cast<char>('0' + i / 10);
        d[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return d;
}();

// v in decimal at p, at most 20 bytes; the end of it. Slots, places and
// sizes have at most four digits: those are written two at a time.
char* digits(char* p, long v) {
    if (v < 0 || v >= 10000)
        return std::to_chars(p, p + 24, v).ptr;
    const auto pair = [](long n) { return kPares.data() + 2 * n; };
    if (v < 10) {
        *p = static_cast<char>('0' + v);
        return p + 1;
    }
    if (v < 100) {
        std::memcpy(p, pair(v), 2);
        return p + 2;
    }
    if (v < 1000) {
        *p = static_cast<char>('0' + v / 100);
        std::memcpy(p + 1, pair(v % 100), 2);
        return p + 3;
    }
    std::memcpy(p, pair(v / 100), 2);
    std::memcpy(p + 2, pair(v % 100), 2);
    return p + 4;
}

// Pieces written one after another with no check of room, after a single
// check for them all: literals, the program's own texts and numbers.
class Run {
  public:
    explicit Run(char* p) : p_(p) {}
    template <std::size_t N>
    Run& lit(const char (&s)[N]) {
        std::memcpy(p_, s, N - 1);
        p_ += N - 1;
        return *this;
    }
    Run& words(std::string_view s) {
        copyWords(p_, s);
        p_ += s.size();
        return *this;
    }
    Run& number(long v) {
        p_ = digits(p_, v);
        return *this;
    }
    char* end() const { return p_; }

  private:
    char* p_;
};

// Copies s to p as it stands and says whether any byte of it may need
// escaping. Every length is moved in whole words, the last one overlapping
// the one before, so that no byte outside s is read; the bytes a short word
// leaves out count as blanks, which never need escaping.
bool copyPlain(char* p, std::string_view s) {
    const char* q = s.data();
    const std::size_t n = s.size();
    constexpr std::uint64_t blanks = 0x2020202020202020;
    if (n >= 8) {
        bool escape = false;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            const auto w = load<std::uint64_t>(q + i);
            escape |= needsEscape(w);
            store(p + i, w);
        }
        if (i < n) {
            const auto w = load<std::uint64_t>(q + n - 8);
            escape |= needsEscape(w);
            store(p + n - 8, w);
        }
        return escape;
    }
    if (n >= 4) {
        const auto a = load<std::uint32_t>(q), b = load<std::uint32_t>(q + n - 4);
        store(p, a);
        store(p + n - 4, b);
        return needsEscape(a | std::uint64_t{b} << 32);
    }
    if (n >= 2) {
        const auto a = load<std::uint16_t>(q), b = load<std::uint16_t>(q + n - 2);
        store(p, a);
        store(p + n - 2, b);
        return needsEscape((blanks << 32) | std::uint64_t{a} | std::uint64_t{b} << 16);
    }
    if (n == 1) {
        *p = *q;
        return kEscapes[static_cast<unsigned char>(*q)];
    }
    return false;
}

// One event's JSON object, built in a single buffer and written at once.
// The buffer is written through a pointer after one check of its room per
// piece; it only grows, so after the first long line it never moves again.
class Line {
  public:
    // The line goes after the first `start` bytes of buf, which it keeps.
    Line(std::string& buf, std::size_t start) : buf_(buf), start_(start), n_(start) {
        put("{\"ev\":");
    }

    Line& ev(std::string_view name) { return word(name); }
    // Keys are literals: their length is known here, and so is their copy.
    template <std::size_t N>
    Line& key(const char (&name)[N]) {
        char* p = room(N + 3);
        *p++ = ',';
        *p++ = '"';
        std::memcpy(p, name, N - 1);
        p += N - 1;
        *p++ = '"';
        *p++ = ':';
        return at(p);
    }
    template <std::size_t N>
    Line& str(const char (&name)[N], std::string_view v) {
        return key(name).text(v);
    }
    // A text the program composes itself from its tile codes, blanks and
    // fixed words: nothing in it is ever escaped.
    template <std::size_t N>
    Line& word(const char (&name)[N], std::string_view v) {
        return key(name).word(v);
    }
    Line& word(std::string_view s) {
        char* p = room(s.size() + 2);
        *p++ = '"';
        copyWords(p, s);
        p += s.size();
        *p++ = '"';
        return at(p);
    }
    template <std::size_t N>
    Line& num(const char (&name)[N], long v) {
        return key(name).number(v);
    }
    template <std::size_t N>
    Line& flag(const char (&name)[N], bool v) {
        return key(name).raw(v ? "true" : "false");
    }
    Line& text(std::string_view s) {
        // Each character takes at most six bytes, as \u001f does.
        char* p = room(s.size() * 6 + 2);
        *p++ = '"';
        if (!copyPlain(p, s)) {
            // The usual case: codes, words and the line, copied as they are.
            p += s.size();
        } else {
            for (const char ch : s) {
                const auto c = static_cast<unsigned char>(ch);
                if (kEscapes[c])
                    p = escaped(p, c);
                else
                    *p++ = ch;
            }
        }
        *p++ = '"';
        return at(p);
    }
    Line& number(long v) { return at(digits(room(24), v)); }
    Line& raw(std::string_view s) { return at(copy(room(s.size()), s)); }
    // The four seats' numbers, in seat order.
    template <std::size_t N, typename Get>
    Line& four(const char (&name)[N], Get get) {
        key(name);
        for (Seat s : kSeats) {
            raw(s == Seat::Jog ? "[" : ",");
            number(get(s));
        }
        return raw("]");
    }
    // A run of pieces that together take at most `most` bytes.
    Run run(std::size_t most) { return Run(room(most)); }
    Line& after(const Run& r) { return at(r.end()); }
    std::string_view close() {
        raw("}\n");
        return {buf_.data() + start_, n_ - start_};
    }

  private:
    // A pointer to n free bytes at the end of the line.
    char* room(std::size_t n) {
        if (n_ + n > buf_.size()) [[unlikely]]
            grow(n);
        return buf_.data() + n_;
    }
    [[gnu::noinline]] void grow(std::size_t n) {
        buf_.resize(std::max(buf_.size() * 2, n_ + n + 1024));
    }
    Line& at(char* end) {
        n_ = static_cast<std::size_t>(end - buf_.data());
        return *this;
    }
    Line& put(std::string_view s) { return raw(s); }
    static char* copy(char* p, std::string_view s) {
        std::memcpy(p, s.data(), s.size());
        return p + s.size();
    }
    static char* escaped(char* p, unsigned char c) {
        static constexpr char hex[] = "0123456789abcdef";
        *p++ = '\\';
        if (c < 0x20) {
            const char code[] = {'u', '0', '0', hex[c >> 4], hex[c & 15]};
            return copy(p, {code, sizeof code});
        }
        *p++ = static_cast<char>(c);
        return p;
    }

    std::string& buf_;  // its size is the room; the line is bytes start_ to n_
    std::size_t start_;
    std::size_t n_;
};

// The text without its leading and trailing spaces, without a copy.
std::string_view trimmed(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string_view face(const Control& tile, char (&buf)[16]) {
    const char side = tile.Picture.kind == ImageKind::FaceE ? 'E' : 'D';
    const int i = tile.Picture.index;
    if (i < 0 || i > 99) {
        const int n = std::snprintf(buf, sizeof buf, "%c%02d", side, i);
        return {buf, static_cast<std::size_t>(n)};
    }
    buf[0] = side;
    buf[1] = static_cast<char>('0' + i / 10);
    buf[2] = static_cast<char>('0' + i % 10);
    return {buf, 3};
}

// Places are mostly whole twips already: those skip the library's rounding.
long whole(double v) {
    if (v > -0x1p52 && v < 0x1p52) {
        const auto n = static_cast<long>(v);
        if (static_cast<double>(n) == v)
            return n;
    }
    return std::lround(v);
}

}  // namespace

EventLog::EventLog(Frmmain& f, std::ostream& out)
    : EventLog(f, [&out](std::string_view line) {
          out.write(line.data(), static_cast<std::streamsize>(line.size()));
          return static_cast<bool>(out);
      }) {}

void EventLog::end(std::string_view line) {
    if (batch_ == 0) {
        hand(line);
        return;
    }
    kept_ = static_cast<std::size_t>(line.data() + line.size() - line_.data());
    if (kept_ >= batch_)
        flush();
}

void EventLog::flush() {
    const std::string_view lines(line_.data(), kept_);
    kept_ = 0;
    if (!lines.empty())
        hand(lines);
}

void EventLog::hand(std::string_view lines) {
    if (!write_(lines) && !failed_) {
        failed_ = true;
        if (onWriteError)
            onWriteError();
    }
}

void EventLog::matchStart() {
    ++match_;
    hand_ = 0;
}

void EventLog::deal() {
    ++hand_;
    Line l(line_, kept_);
    l.ev("deal").num("match", match_).num("hand", hand_);
    l.four("points", [&](Seat s) { return f_.g.pontos(s); }).word("vencedor", f_.g.Vencedor);
    l.key("hands");
    for (Seat s : kSeats) {
        l.raw(s == Seat::Jog ? "[[" : ",[");
        for (int k = 1; k <= 7; ++k)
            (k > 1 ? l.raw(",") : l).word(f_.g.mao(s)[k]);
        l.raw("]");
    }
    l.raw("]");
    end(l.close());
}

void EventLog::take(Seat s) {
    end(Line(line_, kept_).ev("take").word("seat", seatId(s)).close());
}

void EventLog::redeal(Seat s, const std::string& message) {
    end(Line(line_, kept_).ev("redeal").word("seat", seatId(s)).str("message", message).close());
}

void EventLog::start() {
    end(Line(line_, kept_)
            .ev("start")
            .word("vez", f_.g.Vez)
            .flag("saidaDuploSeis", f_.g.SaidaDuploSeis)
            .close());
}

void EventLog::flip(int slot, const std::string& code) {
    end(Line(line_, kept_).ev("flip").num("slot", slot).word("code", code).close());
}

void EventLog::swap(int slot, int with) {
    end(Line(line_, kept_).ev("swap").num("slot", slot).num("with", with).close());
}

void EventLog::move(const MoveEvent& m) {
    Line l(line_, kept_);
    if (m.accepted && m.tile) {
        // Most lines of the log: every text in them is the program's own, so
        // the whole line is one run.
        const GameState& g = f_.g;
        const Control& t = *m.tile;
        char buf[16];
        const std::string_view linha = trimmed(g.Linha), pedra = trimmed(g.PedraAtual);
        const std::string_view step = m.step, faceName = face(t, buf);
        const std::string_view seat = seatId(m.seat);
        const std::size_t texts = seat.size() + m.code.size() + m.lado.size() + linha.size() +
                                  pedra.size() + step.size() + faceName.size() +
                                  g.RumoDireito.size() + g.CurvaDireita.size() +
                                  g.RumoEsquerdo.size() + g.CurvaEsquerda.size();
        // The keys and marks take 228 bytes, the five numbers at most 20 each.
        Run r = l.run(texts + 240 + 5 * 20);
        r.lit("\"move\",\"seat\":\"").words(seat).lit("\",\"slot\":").number(m.slot);
        r.lit(",\"code\":\"").words(m.code).lit("\",\"lado\":\"").words(m.lado);
        r.lit("\",\"accepted\":true,\"linha\":\"").words(linha);
        r.lit("\",\"pedra\":\"").words(pedra).lit("\",\"step\":\"").words(step);
        r.lit("\",\"left\":").number(whole(t.Left)).lit(",\"top\":").number(whole(t.Top));
        r.lit(",\"width\":").number(whole(t.Width)).lit(",\"height\":").number(whole(t.Height));
        r.lit(",\"face\":\"").words(faceName);
        r.lit("\",\"rumoDireito\":\"").words(g.RumoDireito);
        r.lit("\",\"curvaDireita\":\"").words(g.CurvaDireita);
        r.lit("\",\"rumoEsquerdo\":\"").words(g.RumoEsquerdo);
        r.lit("\",\"curvaEsquerda\":\"").words(g.CurvaEsquerda).lit("\"");
        end(l.after(r).close());
        return;
    }
    l.ev("move").word("seat", seatId(m.seat)).num("slot", m.slot).word("code", m.code);
    l.word("lado", m.lado).flag("accepted", m.accepted);
    if (!m.accepted && m.seat == Seat::Jog)
        l.str("message", m.message);
    end(l.close());
}

void EventLog::pass(Seat s) {
    end(Line(line_, kept_).ev("pass").word("seat", seatId(s)).close());
}

void EventLog::blocked(const std::string& winner, const std::string& message) {
    end(Line(line_, kept_)
            .ev("blocked")
            .word("winner", winner)
            .four("soma", [&](Seat s) { return f_.g.soma(s); })
            .str("message", message)
            .close());
}

void EventLog::out(Seat s, const std::string& tipo, int pts, const std::string& message) {
    end(Line(line_, kept_)
            .ev("out")
            .word("seat", seatId(s))
            .word("tipo", tipo)
            .num("points", pts)
            .str("message", message)
            .close());
}

void EventLog::handEnd(const std::string& message) {
    end(Line(line_, kept_)
            .ev("handEnd")
            .str("message", message)
            .four("points", [&](Seat s) { return f_.g.pontos(s); })
            .close());
}

void EventLog::matchEnd(Seat s, const std::string& message) {
    end(Line(line_, kept_)
            .ev("matchEnd")
            .word("winner", seatId(s))
            .str("message", message)
            .four("points", [&](Seat each) { return f_.g.pontos(each); })
            .close());
}

void EventLog::answer(bool yes) {
    end(Line(line_, kept_).ev("answer").flag("yes", yes).close());
}

void EventLog::newGame(bool started) {
    end(Line(line_, kept_).ev("newGame").flag("enabled", started).close());
}

}  // namespace dv
