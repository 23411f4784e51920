// Prints where the game's scripts click, from the controls' own positions in
// twips: "<name> <x> <y>" for the centre of the options OK button (in its
// panel), of the 28 face-down tiles and of the close button (in the table).
#include <cstdio>

#include "game/Frmmain.h"
#include "platform/HeadlessPlatform.h"

namespace {

void centre(const char* name, const dv::Control& c) {
    std::printf("%s %.0f %.0f\n", name, c.Left + c.Width / 2, c.Top + c.Height / 2);
}

}  // namespace

int main() {
    dv::HeadlessPlatform plat;
    dv::Random rnd = dv::Random::fixed(1);
    dv::Frmmain f(plat, rnd, ".");
    centre("CmdOk", f.opcoes.CmdOk);
    for (int k = 0; k < 28; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "PedrasEm%d", k);
        centre(name, f.PedrasEm[k]);
    }
    centre("Image1", f.Image1);
    return 0;
}
