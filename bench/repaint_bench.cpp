// A full repaint of the table window in the middle of a hand, at scale 1
// (800 x 600) and scale 2 (1600 x 1200), into an image; and one frame of a
// slide, painted into the window the way the program paints it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "MidHand.h"
#include "ui/DesktopPlatform.h"
#include "ui/TableArt.h"
#include "ui/TableWindow.h"

namespace {

constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;

// Fourteen tiles on the line: the arms have turned their first corners.
struct Scene {
    explicit Scene(int scale) : table(hand.f, plat) {
        table.endSplash();
        table.resize(kDesignWidth * scale, kDesignHeight * scale);
        table.show();
        QCoreApplication::processEvents();
    }
    dv::bench::MidHand hand{7, 14};
    dv::DesktopPlatform plat;
    dv::TableWindow table;
};

// The tile pictures are cached after the first paint and the table artwork
// is drawn straight into the window: the repaint after a resize or an
// uncovering, or when a text changes.
void BM_TableRepaint(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Scene s(scale);
    QImage image(s.table.size(), QImage::Format_ARGB32_Premultiplied);
    s.table.render(&image);
    if (s.table.scale() != scale) {
        state.SkipWithError("the window did not take the asked scale");
        return;
    }
    for (auto _ : state) {
        s.table.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["tiles_on_line"] = dv::bench::tilesOnLine(s.hand.f);
}
BENCHMARK(BM_TableRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// The same with the CPU time of every thread: Qt hands large fills to its
// thread pool, whose work the figure above leaves out.
BENCHMARK(BM_TableRepaint)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// One step of a slide as the window paints it: a tile of the line moves two
// design pixels, and only the area it leaves and enters is repainted.
void BM_SlideFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Scene s(scale);
    dv::Control* tile = nullptr;
    for (dv::Control* c : s.hand.f.PicCenter.zOrder()) {
        if (c->Visible && c->Picture.kind == dv::ImageKind::FaceD)
            tile = c;
    }
    if (!tile) {
        state.SkipWithError("no lying tile on the line");
        return;
    }
    const double left = tile->Left;
    bool there = false;
    for (auto _ : state) {
        there = !there;
        tile->move(left + (there ? 30 : 0), tile->Top);
        s.table.syncScene();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SlideFrame)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The table artwork itself, part of every full repaint.
void BM_TableArtwork(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    QImage image(kDesignWidth * scale, kDesignHeight * scale, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        dv::art::drawTable(p, QRectF(0, 0, image.width(), image.height()), scale);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TableArtwork)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
