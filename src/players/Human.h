// The human's hand: press, drag and release of a hand tile, and the play.
#pragma once

#include "game/Frmmain.h"

namespace dv {

void Jog_MouseDown(Frmmain& f, int Index, int Button, int Shift, float X, float Y);
void Jog_MouseMove(Frmmain& f, int Index, int Button, int Shift, float X, float Y);
void Jog_MouseUp(Frmmain& f, int Index, int Button, int Shift, float X, float Y);
std::int16_t TaPerto(const Control& pedraSt, const Control& PedraMo);
double Distancia(double x1, double y1, double x2, double y2);
void JogMover(Frmmain& f, int Index);

}  // namespace dv
