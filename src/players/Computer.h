// The three computer seats: choosing a tile or a pass, laying it, passing.
// One algorithm over a table of seat data.
#pragma once

#include "game/Frmmain.h"

namespace dv {

// Com1Joga, Com2Joga, Com3Joga.
void ComJoga(Frmmain& f, Seat s);
// Com1Mover .. Com3Mover.
void ComMover(Frmmain& f, Seat s, int Index);
// Com1Passa .. Com3Passa.
void ComPassa(Frmmain& f, Seat s);
// Mouse press on a computer tile: records its place as OrigemTop/OrigemLeft.
void Com_MouseDown(Frmmain& f, Seat s, int Index, int Button, int Shift, float X, float Y);

}  // namespace dv
