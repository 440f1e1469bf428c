// A long table report through the print control: recording about 200 pages of
// a five-column table whose header row repeats on every page, then drawing
// every page once at screen resolution as the preview shows it at 100 %.
#include "bench/ReportPages.h"
#include "platform/print/PrintControl.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QScreen>

namespace {

// About 57 body rows fit an A4 page at 10 pt with 1.5 cm margins.
constexpr int kRows = 11400;

QString bodyText(int rows) {
    QString body;
    body.reserve(rows * 48);
    for (int i = 0; i < rows; ++i) {
        body += QStringLiteral("SV%1|M%2|Column section %3|%4|%5;")
                    .arg(150 + (i / 10) * 25)
                    .arg(i + 1)
                    .arg(QChar('A' + i % 26))
                    .arg(1 + i % 4)
                    .arg(1.5 + (i % 17) * 0.25, 0, 'f', 3);
    }
    return body;
}

void record(PrintControl& c, const QString& body) {
    c.setDocName(QStringLiteral("Table Benchmark"));
    c.StartDoc();
    c.setHdrFontName(QStringLiteral("Arial"));
    c.setHdrFontSize(8);
    c.setHeader(QStringLiteral("|Member List|Orlesk Toolkit"));
    c.setMarginTop("1.5cm");
    c.setMarginBottom("1.5cm");
    c.setMarginLeft("1.5cm");
    c.setMarginRight("1.5cm");
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setCurrentY("1.5cm");
    c.StartTable();
    c.setTableBorder(PrintControl::tbColTopBottom);
    c.AddTable(QStringLiteral("<+2.5cm|<+2cm|<+6cm|^+1.5cm|>+2.5cm"),
               QStringLiteral("Section|Mark|Description|Qty|Length (m)"), body);
    c.setTableCell(PrintControl::tcFontBold, 0, PrintControl::All, true);
    c.EndTable();
    c.EndDoc();
}

void BM_RecordDocument(benchmark::State& state) {
    const QString body = bodyText(kRows);
    int pages = 0;
    for (auto _ : state) {
        PrintControl c;
        record(c, body);
        pages = c.PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RecordDocument)->Unit(benchmark::kMillisecond);

void BM_RenderEveryPage(benchmark::State& state) {
    PrintControl c;
    record(c, bodyText(kRows));
    for (int p = 1; p <= c.PageCount(); ++p) {
        const QList<PrintOp>& ops = c.page(p).ops;
        if (std::none_of(ops.begin(), ops.end(), [](const PrintOp& op) { return op.text == "Length (m)"; })) {
            state.SkipWithError("a page lacks the table's header row");
            return;
        }
    }
    const double dpi = bench::screenDpi();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::renderAll(c, dpi));
    state.counters["pages"] = c.PageCount();
    state.counters["dpi"] = dpi;
}
BENCHMARK(BM_RenderEveryPage)->Unit(benchmark::kMillisecond);

// The target: the whole document recorded (its body text built by the report
// too) and every page drawn once.
void BM_RecordAndRenderAll(benchmark::State& state) {
    const double dpi = bench::screenDpi();
    int pages = 0;
    for (auto _ : state) {
        PrintControl c;
        record(c, bodyText(kRows));
        benchmark::DoNotOptimize(bench::renderAll(c, dpi));
        pages = c.PageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RecordAndRenderAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QGuiApplication>(argc, argv);
}
