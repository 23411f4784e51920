// The stand-in plays the human seat, so the position is one a real game reaches.
#include "MidHand.h"

#include "StandIn.h"
#include "game/NewHand.h"
#include "game/Texts.h"

namespace dv::bench {

int tilesOnLine(const Frmmain& f) {
    const std::string_view linha = trim(f.g.Linha);
    return linha.empty() ? 0 : ContaOcorrencias(linha, " ") + 1;
}

MidHand::MidHand(std::uint64_t seed, int tiles) : rnd(Random::fixed(seed)), f(plat, rnd, ".") {
    plat.recordSounds = false;
    f.opcoes.Loaded = true;
    f.opcoes.ChSomValue = 0;
    f.g.Velocidade = 15;
    // As the main window's loading leaves them: the pointer lets a click take a tile.
    for (Control& t : f.PedrasEm)
        t.MousePointer = Cursor::Hand;
    sim::StandIn human(f, plat, seed);
    PicNovoJogo_Click(f);
    // A bound on the rounds, so that a stuck game ends the set-up, not the run.
    for (int round = 0; round < 100000 && tilesOnLine(f) < tiles && !f.FrmBox1.Visible; ++round) {
        if (plat.now() >= human.lastInputAt() && !human.planNext())
            break;
        plat.runUntil(human.lastInputAt());
    }
}

}  // namespace dv::bench
