// The start of a hand once every seat has its tiles, and the human's pass.
#pragma once

#include "game/Frmmain.h"

namespace dv {

bool TemBuchasDemais(const Hand& hand);
void IniciaMao(Frmmain& f);
void VerificaPassa(Frmmain& f);
void PicPassa_Click(Frmmain& f);

}  // namespace dv
