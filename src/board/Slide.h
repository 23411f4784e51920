// Moving a picture across the table in equal steps, and sending a hand tile
// back to where it was pressed.
#pragma once

#include "game/Frmmain.h"

namespace dv {

// How a slide's distance is cut into equal steps. The two are kept apart
// because each mover stops at its own place short of (or past) the target.
enum class StepRounding {
    WholeStep,      // floor(distance / steps): every step is whole twips
    WholeDistance,  // floor(distance) / steps: the step may be fractional
};

// Moves c towards (L, T) once for each whole step in `steps` (a fractional
// count still divides the distance), each move followed by 5 ms and a yield.
// The caller sets the exact place after.
void slide(Platform& plat, Control& c, double L, double T, double steps, StepRounding r);
// The same along one axis; the other coordinate stays.
void slideAlong(Platform& plat, Control& c, double Control::*axis, double to, double steps,
                StepRounding r);

// Brings the tile to the front and moves it towards (L, T) in Velocidade
// steps of 5 ms with one yield each; the caller sets the exact place after.
void Desliza(Frmmain& f, Control& tile, double L, double T);
// The refused or re-sorted hand tile flies back to (OrigemLeft, OrigemTop).
void VoltaPedra(Frmmain& f, int Index, TileRow& Pedras, bool Atras = false);
// The tile being placed is a double.
bool EhBucha(const Frmmain& f);

}  // namespace dv
