// Each game event written as one line of JSON.
#include "eventlog/EventLog.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/Frmmain.h"

namespace dv {

namespace {

// The length of the text's leading whole 8-byte words with nothing to escape
// (no control character, quote or backslash), tested a word at a time.
std::size_t plainPrefix(std::string_view s) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = ones * 0x80;
    // A high bit in each byte below n; a byte after a true one may show too.
    auto below = [](std::uint64_t w, std::uint64_t n) { return (w - ones * n) & ~w & highs; };
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (below(w, 0x20) | below(w ^ (ones * '"'), 1) | below(w ^ (ones * '\\'), 1))
            break;
    }
    return i;
}

// One event's JSON object, built in a single buffer and written at once.
class Line {
  public:
    explicit Line(std::string& buf) : buf_(buf) { buf_.assign("{\"ev\":"); }

    Line& ev(std::string_view name) {
        text(name);
        return *this;
    }
    Line& key(std::string_view name) {
        buf_ += ",\"";
        buf_ += name;
        buf_ += "\":";
        return *this;
    }
    Line& str(std::string_view name, std::string_view v) { return key(name).text(v); }
    Line& num(std::string_view name, long v) { return key(name).number(v); }
    Line& flag(std::string_view name, bool v) {
        key(name);
        buf_ += v ? "true" : "false";
        return *this;
    }
    Line& text(std::string_view s) {
        buf_ += '"';
        std::size_t from = 0;
        for (std::size_t i = plainPrefix(s); i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == '"' || c == '\\' || c < 0x20) {
                buf_.append(s.substr(from, i - from));
                escaped(c);
                from = i + 1;
            }
        }
        buf_.append(s.substr(from));
        buf_ += '"';
        return *this;
    }
    Line& number(long v) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        buf_.append(digits, end);
        return *this;
    }
    Line& raw(std::string_view s) {
        buf_ += s;
        return *this;
    }
    // The four seats' numbers, in seat order.
    template <typename Get>
    Line& four(std::string_view name, Get get) {
        key(name);
        for (Seat s : kSeats) {
            buf_ += s == Seat::Jog ? '[' : ',';
            number(get(s));
        }
        buf_ += ']';
        return *this;
    }
    const std::string& close() {
        buf_ += "}\n";
        return buf_;
    }

  private:
    void escaped(unsigned char c) {
        static constexpr char hex[] = "0123456789abcdef";
        if (c < 0x20) {
            const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            buf_.append(code, sizeof code);
        } else {
            buf_ += '\\';
            buf_ += static_cast<char>(c);
        }
    }

    std::string& buf_;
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

long whole(double v) {
    return std::lround(v);
}

}  // namespace

EventLog::EventLog(Frmmain& f, std::ostream& out)
    : EventLog(f, [&out](std::string_view line) {
          out.write(line.data(), static_cast<std::streamsize>(line.size()));
          return static_cast<bool>(out);
      }) {}

void EventLog::end(const std::string& line) {
    if (!write_(line) && !failed_) {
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
    Line l(line_);
    l.ev("deal").num("match", match_).num("hand", hand_);
    l.four("points", [&](Seat s) { return f_.g.pontos(s); }).str("vencedor", f_.g.Vencedor);
    l.key("hands");
    for (Seat s : kSeats) {
        l.raw(s == Seat::Jog ? "[[" : ",[");
        for (int k = 1; k <= 7; ++k)
            (k > 1 ? l.raw(",") : l).text(f_.g.mao(s)[k]);
        l.raw("]");
    }
    l.raw("]");
    end(l.close());
}

void EventLog::take(Seat s) {
    end(Line(line_).ev("take").str("seat", seatId(s)).close());
}

void EventLog::redeal(Seat s, const std::string& message) {
    end(Line(line_).ev("redeal").str("seat", seatId(s)).str("message", message).close());
}

void EventLog::start() {
    end(Line(line_)
            .ev("start")
            .str("vez", f_.g.Vez)
            .flag("saidaDuploSeis", f_.g.SaidaDuploSeis)
            .close());
}

void EventLog::flip(int slot, const std::string& code) {
    end(Line(line_).ev("flip").num("slot", slot).str("code", code).close());
}

void EventLog::swap(int slot, int with) {
    end(Line(line_).ev("swap").num("slot", slot).num("with", with).close());
}

void EventLog::move(const MoveEvent& m) {
    Line l(line_);
    l.ev("move").str("seat", seatId(m.seat)).num("slot", m.slot).str("code", m.code);
    l.str("lado", m.lado).flag("accepted", m.accepted);
    if (m.accepted && m.tile) {
        const GameState& g = f_.g;
        char buf[16];
        l.str("linha", trimmed(g.Linha)).str("pedra", trimmed(g.PedraAtual)).str("step", m.step);
        l.num("left", whole(m.tile->Left)).num("top", whole(m.tile->Top));
        l.num("width", whole(m.tile->Width)).num("height", whole(m.tile->Height));
        l.str("face", face(*m.tile, buf));
        l.str("rumoDireito", g.RumoDireito).str("curvaDireita", g.CurvaDireita);
        l.str("rumoEsquerdo", g.RumoEsquerdo).str("curvaEsquerda", g.CurvaEsquerda);
    } else if (!m.accepted && m.seat == Seat::Jog) {
        l.str("message", m.message);
    }
    end(l.close());
}

void EventLog::pass(Seat s) {
    end(Line(line_).ev("pass").str("seat", seatId(s)).close());
}

void EventLog::blocked(const std::string& winner, const std::string& message) {
    end(Line(line_)
            .ev("blocked")
            .str("winner", winner)
            .four("soma", [&](Seat s) { return f_.g.soma(s); })
            .str("message", message)
            .close());
}

void EventLog::out(Seat s, const std::string& tipo, int pts, const std::string& message) {
    end(Line(line_)
            .ev("out")
            .str("seat", seatId(s))
            .str("tipo", tipo)
            .num("points", pts)
            .str("message", message)
            .close());
}

void EventLog::handEnd(const std::string& message) {
    end(Line(line_)
            .ev("handEnd")
            .str("message", message)
            .four("points", [&](Seat s) { return f_.g.pontos(s); })
            .close());
}

void EventLog::matchEnd(Seat s, const std::string& message) {
    end(Line(line_)
            .ev("matchEnd")
            .str("winner", seatId(s))
            .str("message", message)
            .four("points", [&](Seat each) { return f_.g.pontos(each); })
            .close());
}

void EventLog::answer(bool yes) {
    end(Line(line_).ev("answer").flag("yes", yes).close());
}

void EventLog::newGame(bool started) {
    end(Line(line_).ev("newGame").flag("enabled", started).close());
}

}  // namespace dv
