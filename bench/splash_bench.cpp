// The one window from construction to its first picture, the splash, inside a
// running application; bench/startup.sh measures the whole start of the real
// program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/Random.h"
#include "ui/DesktopPlatform.h"
#include "ui/TableWindow.h"

namespace {

void BM_SplashShown(benchmark::State& state) {
    dv::DesktopPlatform plat;
    dv::Random rnd = dv::Random::fixed(1);
    for (auto _ : state) {
        dv::Frmmain f(plat, rnd, "/nonexistent");
        dv::TableWindow table(f, plat);
        table.resize(1920, 1080);
        // As the program shows it: the scene's panels, the splash among
        // them, come up with the first sync.
        table.sync();
        table.show();
        table.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SplashShown)->Unit(benchmark::kMicrosecond);

}  // namespace
