// The message box that closes every hand, shown without counting as the end
// of a hand (a redeal announces itself through it too).
#pragma once

#include "game/Frmmain.h"

namespace dv {

// Loads FrmBox1 at its first use, with the open sound, and shows it.
void ExibeFrmBox1(Frmmain& f);

}  // namespace dv
