// The wind program's site report at its worst case: the longest height and diagonal
// lists a 255-character list text holds, every block, gust and mean, intermediate
// factors on, on the real wind engine. Each figure beside its baseline on the same
// lines, run interleaved in the same process, wall clock:
//   BM_ReportIntoThePane  the Report command writing into the pane, laid out / the same
//                         lines appended as plain text through one cursor into an edit
//                         of the pane's size, laid out (target 5x);
//   BM_ReportToRtf        the Report to file command / the pane's plain text written
//                         to a file (target 10x); also beside the same text through the
//                         same durable save, and the RTF built in memory alone;
//   BM_PrintDocument      the print form laid out on the print control and written as
//                         PDF / the same QTextDocument printed to a PDF writer (target 3x).
//   build/bin/bench_sitereport
#include "bench/BenchSupport.h"
#include "platform/files/AtomicFile.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/vb/VbConstants.h"
#include "wind/app/TGalern2_2F.h"
#include "wind/app/tRichEditEx.h"
#include "wind/engine/TGln2_2X.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A list text of 255 characters: its count and single-digit values.
QList<float> longestList() {
    QList<float> list;
    const int count = (255 - 4) / 2;
    for (int i = 0; i < count; ++i)
        list << float(1 + i % 9);
    return list;
}

struct Program {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    TGln2_2X engine{nullptr, folder.filePath(QStringLiteral("WindEngine.ini"))};
    std::unique_ptr<TGalern2_2F> window;

    explicit Program(bool worst) {
        window = std::make_unique<TGalern2_2F>(engine, folder.filePath(QStringLiteral("Galern2_2.ini")));
        window->SetReportingEnabled(true);
        window->RepGust = window->RepMean = window->RepQA = true;
        window->RepStandard = window->RepHybrid = window->RepDirectional = window->RepDG = true;
        engine.setDGmode(true);
        if (worst) window->HeightList = window->DiagonalList = longestList();
    }
    ~Program() {
        window->SaveBtn->setEnabled(false);
        window->close();
    }
};

// The pane's lines as plain text appended through one cursor, in one edit block (each
// line laid out once), into an edit of the pane's size and font shown as the pane is:
// a default one, which wraps, or one that does not wrap, as the pane. Laid out to the
// last line, as the pane is. Returns the seconds taken.
double appendPlain(const QStringList& lines, const QWidget& pane, bool noWrap) {
    QTextEdit edit;
    edit.setFont(pane.font());
    edit.resize(pane.size());
    if (noWrap) edit.setLineWrapMode(QTextEdit::NoWrap);
    edit.show();
    QCoreApplication::processEvents();
    const double t0 = now();
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        cursor.insertText(lines[i]);
    }
    cursor.endEditBlock();
    benchmark::DoNotOptimize(edit.document()->size());
    return now() - t0;
}

// An edit that is never shown has no width to lay its text out at and does none of it
// (its document stays 8 by 22 pixels): the window is shown, as the user has it, so that
// the report and the baselines are laid out alike.
void BM_ReportIntoThePane(benchmark::State& state) {
    Program p(true);
    p.window->show();
    QCoreApplication::processEvents();
    double written = 0, laidOut = 0, base = 0, noWrap = 0;
    for (auto _ : state) {
        double t0 = now();
        p.window->Report2Click();
        const double t1 = now();
        // The pane lays out what is in view at once and the rest while the program
        // waits; here all of it, to compare like with like.
        benchmark::DoNotOptimize(p.window->RepMem->document()->size());
        written += t1 - t0;
        laidOut += now() - t0;
        const QStringList lines = p.window->RepMem->toPlainText().split(QLatin1Char('\n'));
        base += appendPlain(lines, *p.window->RepMem, false);
        noWrap += appendPlain(lines, *p.window->RepMem, true);
    }
    const double n = double(state.iterations());
    state.counters["lines"] = p.window->RepMem->document()->blockCount();
    state.counters["report_s"] = laidOut / n;
    state.counters["report_until_shown_s"] = written / n;
    state.counters["plain_s"] = base / n;
    state.counters["x_base"] = laidOut / base;
    state.counters["plain_nowrap_s"] = noWrap / n;
    state.counters["x_nowrap"] = laidOut / noWrap;
}
BENCHMARK(BM_ReportIntoThePane)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The typical report (the default lists), for "appears at once".
void BM_TypicalReport(benchmark::State& state) {
    Program p(false);
    for (auto _ : state)
        p.window->Report2Click();
    state.counters["lines"] = p.window->RepMem->document()->blockCount();
}
BENCHMARK(BM_TypicalReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportToRtf(benchmark::State& state) {
    Program p(true);
    p.window->Report2Click();
    const QString rtfPath = p.folder.filePath(QStringLiteral("report.RTF"));
    const QString textPath = p.folder.filePath(QStringLiteral("report.txt"));
    const QByteArray plain = p.window->RepMem->toPlainText().toUtf8();
    double work = 0, base = 0, build = 0, durable = 0;
    for (auto _ : state) {
        p.prompts.clear();
        p.prompts.answer(rtfPath).answer(vb::vbOK);
        double t0 = now();
        p.window->File2Click();
        work += now() - t0;
        t0 = now();
        QFile file(textPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(plain) != plain.size())
            state.SkipWithError("cannot write the plain text");
        file.close();
        base += now() - t0;
        // The plain text through the same durable save the export uses.
        t0 = now();
        if (!files::writeAtomically(textPath, plain).isEmpty())
            state.SkipWithError("cannot save the plain text");
        durable += now() - t0;
        // The RTF alone, built in memory.
        t0 = now();
        benchmark::DoNotOptimize(rtf::fromDocument(*p.window->RepMem->document()).size());
        build += now() - t0;
    }
    state.counters["rtf_MB"] = double(QFile(rtfPath).size()) / 1e6;
    state.counters["rtf_s"] = work / double(state.iterations());
    state.counters["plain_s"] = base / double(state.iterations());
    state.counters["x_base"] = work / base;
    state.counters["durable_plain_s"] = durable / double(state.iterations());
    state.counters["x_durable"] = work / durable;
    state.counters["build_s"] = build / double(state.iterations());
    state.counters["build_x_base"] = build / base;
}
BENCHMARK(BM_ReportToRtf)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_PrintDocument(benchmark::State& state) {
    Program p(true);
    p.window->Report2Click();
    TRepForm& form = p.window->RepForm;
    form.setData(p.window->RepMem->document());
    form.repTitle = QStringLiteral("Galern2_2 : Version 1 - Design wind speeds to EN 1991-1-4");
    form.ID = form.footID = p.engine.SiteID();
    form.Title = p.engine.Title();
    const QString ours = p.folder.filePath(QStringLiteral("form.pdf"));
    const QString theirs = p.folder.filePath(QStringLiteral("document.pdf"));
    double work = 0, base = 0;
    int pages = 0;
    for (auto _ : state) {
        double t0 = now();
        {
            PrintControl control;
            control.setPreview(true);
            form.Print(control);
            control.WritePdf(ours);
            pages = control.PageCount();
        }
        work += now() - t0;
        t0 = now();
        {
            QPdfWriter writer(theirs);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
            p.window->RepMem->document()->print(&writer);
        }
        base += now() - t0;
    }
    state.counters["pages"] = pages;
    state.counters["form_s"] = work / double(state.iterations());
    state.counters["document_s"] = base / double(state.iterations());
    state.counters["x_base"] = work / base;
}
BENCHMARK(BM_PrintDocument)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QApplication>(argc, argv);
}
