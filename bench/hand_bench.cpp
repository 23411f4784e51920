// Whole hands and matches headless, through the simulator: the deal with its
// taking of tiles, every move with its slide, the closing up and the score.
#include <benchmark/benchmark.h>

#include <sstream>

#include "Simulator.h"

namespace {

// Speed 15 is the dialog's middle setting; 39 the slowest slide.
void playHands(benchmark::State& state, long hands) {
    dv::sim::SimArgs args;
    args.hands = hands;
    args.speed = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        args.seed = seed++;
        std::ostringstream summary;
        dv::sim::SimResult r = dv::sim::runSimulation(args, nullptr, summary);
        if (r.exitStatus != 0) {
            state.SkipWithError(r.error.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * hands);
}

void BM_WholeHand(benchmark::State& state) {
    playHands(state, 1);
}
BENCHMARK(BM_WholeHand)->Arg(15)->Arg(39)->Unit(benchmark::kMicrosecond);

// Long enough for a match or two, so the per-hand figure is free of start-up.
void BM_HundredHands(benchmark::State& state) {
    playHands(state, 100);
}
BENCHMARK(BM_HundredHands)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
