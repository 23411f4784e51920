// The start of a hand once every seat has its tiles, and the human's pass.
#pragma once

#include "game/Frmmain.h"

namespace dv {

bool TemBuchasDemais(const Hand& hand);
// No seat has scored and the human still holds the double six: the human's
// tile must be that double.
bool JogDeveSairComDuploSeis(const GameState& g);
// The human may lay this tile now: the opening rule allows it and it matches
// an end of the line (any tile while the line is empty).
bool JogPodeJogar(const GameState& g, const std::string& code);
void IniciaMao(Frmmain& f);
void VerificaPassa(Frmmain& f);
void PicPassa_Click(Frmmain& f);

}  // namespace dv
