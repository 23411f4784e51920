// Positions set up directly on the table: hands at their resting places, the
// line with its tiles taken off the hands, and a recorder of game events.
#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "game/Frmmain.h"
#include "game/GameEvents.h"
#include "game/Texts.h"

namespace dv::test {

inline void nameSeats(Frmmain& f) {
    const char* names[4] = {"Ana", "Beto", "Caio", "Duda"};
    for (Seat s : kSeats)
        f.nomeLabel(s).Caption = names[seatIndex(s)];
}

inline void restingPlace(Frmmain& f, Seat s, int i) {
    const Lugar home = lugarNaMao(s, i);
    f.row(s)[i].move(home.Left, home.Top);
}

// Seven codes per seat in turn order; every slot shown at its resting place.
inline void seatHands(Frmmain& f, const std::array<std::array<const char*, 7>, 4>& hands) {
    for (Seat s : kSeats) {
        for (int i = 1; i <= 7; ++i) {
            f.g.mao(s)[i] = hands[seatIndex(s)][i - 1];
            const bool standing = s == Seat::Jog || s == Seat::Com2;
            const int v = codeValue(f.g.mao(s)[i]);
            f.row(s)[i].setPicture(
                s == Seat::Jog ? faceE(v)
                               : Image{standing ? ImageKind::BackE : ImageKind::BackD, 1, 0});
            restingPlace(f, s, i);
            f.row(s)[i].Visible = true;
        }
    }
    MontaTextosMaos(f);
}

// The line as text; each of its tiles that a seat holds leaves that seat's
// hand text and its picture lies on the table.
inline void layLine(Frmmain& f, const std::string& line) {
    f.g.Linha = line.find(' ') == std::string::npos && !line.empty() ? " " + line : line;
    f.g.LinhaAnterior = line;
    f.g.PrimeiraPedra = line.empty();
    f.g.RumoDireito = "Leste";
    f.g.RumoEsquerdo = "Oeste";
    f.g.Lado = "Direito";  // as the first tile's move leaves it
    // Both arms end at a lying first tile in the middle of the table.
    for (Control* marker : {&f.PicDir, &f.PicEsq})
        marker->place(5580, 4290, 840, 420);
    std::istringstream in(line);
    for (std::string t; in >> t;) {
        for (Seat s : kSeats) {
            for (int i = 1; i <= 7; ++i) {
                const std::string& code = f.g.mao(s)[i];
                if (code == t || code == reversed(t)) {
                    f.g.pedras(s) = replaceAll(f.g.pedras(s), code, "");
                    f.row(s)[i].move(5580, 4290);
                }
            }
        }
    }
}

// The 28 tiles in four hands of seven, in set order: 00..06, 11..23, ...
inline std::array<std::array<const char*, 7>, 4> setOrderHands() {
    return {{{"00", "01", "02", "03", "04", "05", "06"},
             {"11", "12", "13", "14", "15", "16", "22"},
             {"23", "24", "25", "26", "33", "34", "35"},
             {"36", "44", "45", "46", "55", "56", "66"}}};
}

// Hands with seat s holding the given codes; the other tiles go to the other
// seats in set order.
inline std::array<std::array<const char*, 7>, 4> handsWith(Seat s,
                                                           const std::array<const char*, 7>& held) {
    static const char* kSet[28] = {"00", "01", "02", "03", "04", "05", "06", "11", "12", "13",
                                   "14", "15", "16", "22", "23", "24", "25", "26", "33", "34",
                                   "35", "36", "44", "45", "46", "55", "56", "66"};
    std::array<std::array<const char*, 7>, 4> hands{};
    hands[seatIndex(s)] = held;
    int next = 0;
    for (Seat o : kSeats) {
        if (o == s)
            continue;
        for (int i = 0; i < 7; ++i) {
            while (std::find_if(held.begin(), held.end(), [&](const char* c) {
                       return std::string(c) == kSet[next];
                   }) != held.end())
                ++next;
            hands[seatIndex(o)][i] = kSet[next++];
        }
    }
    return hands;
}

// The pass button shows when the human holds neither end of the line, whether
// the human's turn checks it or a computer seat's pass hands the turn over.
struct PassButtonCase {
    const char* line;
    std::array<const char*, 7> human;
    bool shown;
};

inline const PassButtonCase kPassButtonCases[] = {
    {"22 24 45 56 61", {"00", "03", "04", "05", "06", "33", "34"}, true},
    {"22 24 45 56 61", {"00", "01", "03", "04", "05", "06", "33"}, false},
    {"22 24 45 56 61", {"00", "02", "03", "04", "05", "06", "33"}, false},
    {"33", {"00", "01", "02", "04", "05", "06", "11"}, true},
    // An empty line takes any tile: no pass button.
    {"", {"00", "01", "02", "04", "05", "06", "11"}, false},
};

struct Recorder : GameEvents {
    const Platform* clock = nullptr;  // when set, moves and starts are timed
    std::vector<double> moveTimes, startTimes;
    std::vector<MoveEvent> moves;
    std::vector<Seat> passes;
    std::vector<std::string> log;  // kinds in order
    std::vector<std::string> handEnds;
    int starts = 0;

    void redeal(Seat, const std::string& m) override { log.push_back("redeal " + m); }
    void start() override {
        ++starts;
        if (clock)
            startTimes.push_back(clock->now());
        log.push_back("start");
    }
    void move(const MoveEvent& e) override {
        moves.push_back(e);
        if (clock)
            moveTimes.push_back(clock->now());
        log.push_back("move " + std::string(seatId(e.seat)) + " " + e.code);
    }
    void pass(Seat s) override {
        passes.push_back(s);
        log.push_back("pass " + std::string(seatId(s)));
    }
    void blocked(const std::string& w, const std::string& m) override {
        log.push_back("blocked " + w + " " + m);
    }
    void out(Seat s, const std::string&, int a, const std::string& m) override {
        log.push_back("out " + std::string(seatId(s)) + " " + std::to_string(a) + " " + m);
    }
    void handEnd(const std::string& m) override {
        handEnds.push_back(m);
        log.push_back("handEnd");
    }
    void matchEnd(Seat s, const std::string& m) override {
        log.push_back("matchEnd " + std::string(seatId(s)) + " " + m);
    }
};

}  // namespace dv::test
