// A computer seat's choice of tile or pass: deterministic, from its own
// tiles, the two open ends and the line alone.
#pragma once

#include <string_view>

#include "game/Frmmain.h"

namespace dv {

// A pass, a slot to play, or neither when no rule finds a tile.
struct Jogada {
    int slot = 0;
    std::string_view lado;   // end named before playing; empty leaves Lado alone
    bool duploSeis = false;  // the hand's compulsory opening "66"
    bool passa = false;
};

// Reads the position only; the turn applies the choice.
Jogada EscolheJogada(const Frmmain& f, Seat s);

}  // namespace dv
