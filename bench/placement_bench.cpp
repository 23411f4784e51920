// One placement step: the choice of step, the slide onto the line on the
// virtual clock, the face and the moved end marker.
#include <benchmark/benchmark.h>

#include "MidHand.h"
#include "board/Placement.h"

namespace {

// The right arm of the middle row, one tile past the first: PoeLeste lays a
// lying 34 from Com1's first slot. Each round puts the tile, the marker and
// the arm's words back, which costs a handful of stores.
void BM_PlacementStep(benchmark::State& state) {
    dv::HeadlessPlatform plat;
    plat.recordSounds = false;
    dv::Random rnd = dv::Random::fixed(1);
    dv::Frmmain f(plat, rnd, ".");
    f.opcoes.Loaded = true;
    f.opcoes.ChSomValue = 0;
    f.g.Velocidade = static_cast<std::int16_t>(state.range(0));
    f.g.PrimeiraPedra = false;
    dv::Control& tile = f.Com1[1];
    for (auto _ : state) {
        f.g.Lado = "Direito";
        f.g.RumoDireito = "Leste";
        f.g.CurvaDireita.clear();
        f.g.PedraAtual = " 34";
        f.PicDir.place(5580, 4290, 840, 420);
        tile.setPicture(dv::faceD(34));
        tile.move(dv::kCom1Left, 5940);
        tile.Visible = true;
        const char* step = dv::ColocaPedra(f, 1, f.Com1);
        benchmark::DoNotOptimize(step);
    }
}
// The slide has as many steps as the speed setting.
BENCHMARK(BM_PlacementStep)->Arg(2)->Arg(15)->Arg(39)->Unit(benchmark::kNanosecond);

}  // namespace
