// The splash window from construction to its first picture on screen, inside
// a running application; bench/startup.sh measures the whole start of the
// real program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "ui/SplashWindow.h"

namespace {

void BM_SplashShown(benchmark::State& state) {
    for (auto _ : state) {
        dv::SplashWindow splash;
        splash.show();
        splash.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SplashShown)->Unit(benchmark::kMicrosecond);

}  // namespace
