// Time to paint the whole table with every tile out, at scale 1 and 2, on the
// offscreen platform (targets: under 2 ms at scale 1).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "game/Frmmain.h"
#include "platform/Random.h"
#include "ui/DesktopPlatform.h"
#include "ui/TableWindow.h"

namespace {

// Every table tile and every hand slot visible, the human's faces up.
void fillTable(dv::Frmmain& f) {
    for (dv::Control& t : f.PedrasEm)
        t.Visible = true;
    for (dv::Seat s : dv::kSeats) {
        for (int i = 1; i <= 7; ++i) {
            dv::Control& c = f.row(s)[i];
            c.Visible = true;
            if (s == dv::Seat::Jog)
                c.setPicture(dv::faceE(10 * (i - 1) + i % 7));
        }
    }
    f.PicPassa.Visible = true;
    f.LblMessM.Caption = "Jogada invalida";
}

void PaintTable(benchmark::State& state) {
    double scale = static_cast<double>(state.range(0));
    dv::DesktopPlatform plat;
    dv::Random rnd = dv::Random::fixed(1);
    dv::Frmmain f(plat, rnd, ".");
    dv::TableWindow table(f, plat);
    table.resize(qRound(800 * scale), qRound(600 * scale));
    table.show();
    fillTable(f);
    QImage target(table.size(), QImage::Format_RGB32);
    table.render(&target);  // first paint renders the cached pictures
    for (auto _ : state)
        table.render(&target);
}
BENCHMARK(PaintTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
