// The bar-drawing object: a triple-span Selvac bar with formed ends, notches
// and 220 holes drawn into a 1600 x 200 image, as the entry window redraws
// its picture (target under 30 ms a drawing), and onto a report page.
#include "bench/BenchSupport.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/print/PrintControl.h"
#include "tests/platform/drawing/BusyBar.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {
const HoleTypes& holeTypes() {
    static const HoleTypes h(bench::resources() + QStringLiteral("/HoleTypes.XML"));
    return h;
}
const Sections& sections() {
    static const Sections s(bench::resources() + QStringLiteral("/Sections.XML"));
    return s;
}
} // namespace

static void BM_DrawBarIntoImage(benchmark::State& state) {
    SectionDrawing d = busyBar(holeTypes(), sections());
    d.setRect(QRect(0, 0, 1600, 200));
    QImage image(1600, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        d.draw(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawBarIntoImage)->Unit(benchmark::kMillisecond);

static void BM_DrawBarOnReportPage(benchmark::State& state) {
    SectionDrawing d = busyBar(holeTypes(), sections());
    d.setRect(QRect(354, 1250, 6240, 430));
    PrintControl control;
    control.setOrientation(PrintControl::orLandscape);
    for (auto _ : state) {
        control.StartDoc();
        d.draw(control);
        control.EndDoc();
        benchmark::DoNotOptimize(control.page(1).ops.size());
    }
}
BENCHMARK(BM_DrawBarOnReportPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QGuiApplication>(argc, argv);
}
