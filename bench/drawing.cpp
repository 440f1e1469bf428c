// The bar-drawing object: a triple-span Selvac bar with formed ends, notches
// and 220 holes drawn into a 1600 x 200 image, as the entry window redraws
// its picture (target under 30 ms a drawing), and onto a report page.
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/print/PrintControl.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {
SectionDrawing busyBar(const HoleTypes& holeTypes, const Sections& sections) {
    SectionDrawing d;
    d.SecRef = QStringLiteral("L145/65/16x2");
    d.Compound = true;
    d.FireSlots = true;
    d.SpanType = 2;
    d.Overhang = 3;
    d.SegmentLength = {600, 6000, 5500, 5000, 400};
    d.CrimpendLeft = 1;
    d.CrimpendLeftLength = 150;
    d.CrimpendRight = 2;
    d.CrimpendRightLength = 200;
    d.NotchLeftType = 1;
    d.NotchRightType = 2;
    d.NotchDepth = {40, 40, 35, 30};
    d.NotchLength = {120, 100, 120, 90};
    const char* codes[] = {"14", "18", "4I", "4O", "OB", "S3"};
    for (int i = 0; i < 220; ++i) {
        SectionDrawingHole h;
        h.Position = i % 11;
        h.Datum = qint32(1 + i % 6);
        h.LeftOrRight = h.Datum == 6 ? 0 : 1;
        h.Dimension = 40 + 23 * (i % 97);
        h.HoleType = i % 10;
        h.DimA = i % 3 == 0 ? 40 : 0;
        h.DimB = i % 5 == 0 ? 65 : 0;
        h.Code = QString::fromLatin1(codes[i % 6]);
        d.Holes.append(h);
    }
    d.holeTypes = &holeTypes;
    d.sections = &sections;
    return d;
}

const HoleTypes& holeTypes() {
    static const HoleTypes h(QStringLiteral(ORLESK_BENCH_RESOURCES "/HoleTypes.XML"));
    return h;
}
const Sections& sections() {
    static const Sections s(QStringLiteral(ORLESK_BENCH_RESOURCES "/Sections.XML"));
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
