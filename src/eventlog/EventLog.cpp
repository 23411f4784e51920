// Each game event written as one line of JSON.
#include "eventlog/EventLog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/Frmmain.h"
#include "game/Texts.h"

namespace dv {

namespace {

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string seat(Seat s) {
    return quoted(seatId(s));
}

template <typename Get>
std::string four(Get get) {
    std::string out = "[";
    for (Seat s : kSeats)
        out += (s == Seat::Jog ? "" : ",") + std::to_string(get(s));
    return out + "]";
}

std::string points(const Frmmain& f) {
    return four([&](Seat s) { return f.g.pontos(s); });
}

std::string face(const Control& tile) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%c%02d", tile.Picture.kind == ImageKind::FaceE ? 'E' : 'D',
                  tile.Picture.index);
    return buf;
}

long whole(double v) {
    return std::lround(v);
}

}  // namespace

void EventLog::end() {
    out_ << '\n';
    if (flushEachEvent)
        out_.flush();
    if (!out_ && !failed_) {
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
    std::string hands = "[";
    for (Seat s : kSeats) {
        hands += s == Seat::Jog ? "[" : ",[";
        for (int k = 1; k <= 7; ++k)
            hands += (k > 1 ? "," : "") + quoted(f_.g.mao(s)[k]);
        hands += "]";
    }
    out_ << "{\"ev\":\"deal\",\"match\":" << match_ << ",\"hand\":" << hand_
         << ",\"points\":" << points(f_) << ",\"vencedor\":" << quoted(f_.g.Vencedor)
         << ",\"hands\":" << hands << "]}";
    end();
}

void EventLog::take(Seat s) {
    out_ << "{\"ev\":\"take\",\"seat\":" << seat(s) << "}";
    end();
}

void EventLog::redeal(Seat s, const std::string& message) {
    out_ << "{\"ev\":\"redeal\",\"seat\":" << seat(s) << ",\"message\":" << quoted(message) << "}";
    end();
}

void EventLog::start() {
    out_ << "{\"ev\":\"start\",\"vez\":" << quoted(f_.g.Vez)
         << ",\"saidaDuploSeis\":" << (f_.g.SaidaDuploSeis ? "true" : "false") << "}";
    end();
}

void EventLog::flip(int slot, const std::string& code) {
    out_ << "{\"ev\":\"flip\",\"slot\":" << slot << ",\"code\":" << quoted(code) << "}";
    end();
}

void EventLog::swap(int slot, int with) {
    out_ << "{\"ev\":\"swap\",\"slot\":" << slot << ",\"with\":" << with << "}";
    end();
}

void EventLog::move(const MoveEvent& m) {
    out_ << "{\"ev\":\"move\",\"seat\":" << seat(m.seat) << ",\"slot\":" << m.slot
         << ",\"code\":" << quoted(m.code) << ",\"lado\":" << quoted(m.lado)
         << ",\"accepted\":" << (m.accepted ? "true" : "false");
    if (m.accepted && m.tile) {
        const GameState& g = f_.g;
        out_ << ",\"linha\":" << quoted(trim(g.Linha))
             << ",\"pedra\":" << quoted(trim(g.PedraAtual)) << ",\"step\":" << quoted(m.step)
             << ",\"left\":" << whole(m.tile->Left) << ",\"top\":" << whole(m.tile->Top)
             << ",\"width\":" << whole(m.tile->Width) << ",\"height\":" << whole(m.tile->Height)
             << ",\"face\":" << quoted(face(*m.tile))
             << ",\"rumoDireito\":" << quoted(g.RumoDireito)
             << ",\"curvaDireita\":" << quoted(g.CurvaDireita)
             << ",\"rumoEsquerdo\":" << quoted(g.RumoEsquerdo)
             << ",\"curvaEsquerda\":" << quoted(g.CurvaEsquerda);
    } else if (!m.accepted && m.seat == Seat::Jog) {
        out_ << ",\"message\":" << quoted(m.message);
    }
    out_ << "}";
    end();
}

void EventLog::pass(Seat s) {
    out_ << "{\"ev\":\"pass\",\"seat\":" << seat(s) << "}";
    end();
}

void EventLog::blocked(const std::string& winner, const std::string& message) {
    out_ << "{\"ev\":\"blocked\",\"winner\":" << quoted(winner)
         << ",\"soma\":" << four([&](Seat s) { return f_.g.soma(s); })
         << ",\"message\":" << quoted(message) << "}";
    end();
}

void EventLog::out(Seat s, const std::string& tipo, int pts, const std::string& message) {
    out_ << "{\"ev\":\"out\",\"seat\":" << seat(s) << ",\"tipo\":" << quoted(tipo)
         << ",\"points\":" << pts << ",\"message\":" << quoted(message) << "}";
    end();
}

void EventLog::handEnd(const std::string& message) {
    out_ << "{\"ev\":\"handEnd\",\"message\":" << quoted(message) << ",\"points\":" << points(f_)
         << "}";
    end();
}

void EventLog::matchEnd(Seat s, const std::string& message) {
    out_ << "{\"ev\":\"matchEnd\",\"winner\":" << seat(s) << ",\"message\":" << quoted(message)
         << ",\"points\":" << points(f_) << "}";
    end();
}

void EventLog::answer(bool yes) {
    out_ << "{\"ev\":\"answer\",\"yes\":" << (yes ? "true" : "false") << "}";
    end();
}

void EventLog::newGame(bool started) {
    out_ << "{\"ev\":\"newGame\",\"enabled\":" << (started ? "true" : "false") << "}";
    end();
}

}  // namespace dv
