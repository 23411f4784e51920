// One computer seat's choice of tile or pass, on positions from real hands.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "MidHand.h"
#include "players/ComChoice.h"

namespace {

using dv::bench::MidHand;

// Positions with the line at the given length, from several seeds, so that
// the rules take their different branches.
std::vector<std::unique_ptr<MidHand>> positions(int tiles) {
    std::vector<std::unique_ptr<MidHand>> out;
    for (std::uint64_t seed = 1; seed <= 16; ++seed)
        out.push_back(std::make_unique<MidHand>(seed, tiles));
    return out;
}

void BM_ComputerDecision(benchmark::State& state) {
    const auto tables = positions(static_cast<int>(state.range(0)));
    const dv::Seat seats[] = {dv::Seat::Com1, dv::Seat::Com2, dv::Seat::Com3};
    std::size_t k = 0;
    for (auto _ : state) {
        MidHand& t = *tables[k % tables.size()];
        dv::Jogada j = dv::EscolheJogada(t.f, seats[k % 3]);
        benchmark::DoNotOptimize(j);
        ++k;
    }
    double tiles = 0;
    for (const auto& t : tables)
        tiles += dv::bench::tilesOnLine(t->f);
    state.counters["tiles_on_line"] = tiles / static_cast<double>(tables.size());
}
// Early in a hand most tiles fit somewhere; later most do not.
BENCHMARK(BM_ComputerDecision)->Arg(1)->Arg(8)->Arg(14)->Unit(benchmark::kNanosecond);

}  // namespace
