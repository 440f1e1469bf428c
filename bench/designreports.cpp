// The channel design program's print reports, as File Print to a PDF file
// makes them: the report run by its window's name on a fresh print control,
// then the held page printed through the print backend to a PDF file. Each
// report is a checked case of the engine on the shipped section tables, with
// the fullest page the report can carry (compound column with both line loads,
// every client detail). Target: under 0.5 s a report.
//
// Beside each, interleaved in the same process, wall clock: the same texts,
// lines and logo drawn straight onto a QPdfWriter with a QPainter at the
// recorded places (x_base = report / baseline).
//   build/bin/bench_designreports
#include "bench/BenchSupport.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/ReportRegistry.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char* const kReports[] = {"repfrmColmInp", "repfrmColmTop", "repfrmConninpc"};

// Checked cases of each report on the shipped tables.
bool designCases() {
    clsSVDesign& d = SVDesign();
    ColmInpValues& c = d.ColmInp();
    c.Shape = QStringLiteral("Compound");
    c.Height = 4.2f;
    c.Load1 = 60;
    c.Load2 = 35;
    c.UDL1 = 0.8f;
    c.UDL2 = 0.5f;
    c.DeflectionLimitUDL1 = 150;
    c.DeflectionLimitUDL2 = 150;
    c.xxDeflectionLimit = 200;
    c.yyDeflectionLimit = 200;
    d.ColmInp_Select();

    ColmTopValues& t = d.ColmTop();
    t.Shape = QStringLiteral("Single");
    t.SectionReference = d.SectionReferenceByIndex(d.SectionCount(), false).trimmed();
    t.NumberOfBoltRowsSide1 = 2;
    t.TopBoltEndDistance = 40;
    t.VerticalBoltSpacing = 70;
    t.HorizontalDistanceFromDatum = 40;
    t.UltimateVerticalLoadConnectionSurface1 = 5;
    d.ColmTop_Select();

    ConninpcValues& b = d.Conninpc();
    b.Shape = QStringLiteral("Single");
    b.SectionReference = t.SectionReference;
    b.UltimateAxialLoad = 5;
    b.UltimateMaximumBaseShearParallelToWeb = 1;
    b.BearingSupportCondition = QStringLiteral("Steel to steel");
    d.Conninpc_Select();
    return c.SectionSelected && t.SectionSelected && b.SectionSelected;
}

void setUp() {
    clsCommon::setProgramVersion(1, 0, 181);
    Haldor().setApplicationTitle(QStringLiteral("Selvac Design Software"));
    Haldor().setClientName(QStringLiteral("Northfield Steel Frames Ltd"));
    Haldor().setClientAdd1(QStringLiteral("Unit 12, Riverside Park"));
    Haldor().setClientAdd2(QStringLiteral("Doncaster"));
    Haldor().setClientTel(QStringLiteral("01632 960123"));
    Haldor().setClientFax(QStringLiteral("01632 960124"));
    Haldor().setClientEmail(QStringLiteral("design@northfield.example"));
    // The section tables are made beside the programs.
    SetSVDesign(std::make_unique<clsSVDesign>(QCoreApplication::applicationDirPath() + u'/'));
    svdesign::clsReports::registerReports();
}

// The recorded page drawn straight onto a PDF writer: its texts in their
// fonts, its lines, its pictures.
void baselinePdf(const PrintControl& recorded, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1440);
    QPainter painter(&writer);
    for (const PrintOp& op : recorded.page(1).ops) {
        switch (op.kind) {
        case PrintOp::Kind::Text: {
            const PrintFontSpec& face = recorded.fonts().at(op.font);
            QFont font(face.name);
            font.setPointSizeF(face.size);
            font.setBold(face.bold);
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(op.pen));
            painter.drawText(QPointF(op.x1, op.y1), op.text);
            break;
        }
        case PrintOp::Kind::Line:
            painter.setPen(QPen(QColor::fromRgb(op.pen), op.penWidth));
            painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            break;
        case PrintOp::Kind::Picture:
            painter.drawImage(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)),
                              recorded.pictures().at(op.picture));
            break;
        default:
            painter.fillRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)), QColor::fromRgb(op.brush));
            break;
        }
    }
}

void BM_ReportToPdf(benchmark::State& state) {
    const QString name = QString::fromLatin1(kReports[state.range(0)]);
    state.SetLabel(name.toStdString());
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("report.pdf"));
    const QString theirs = folder.filePath(QStringLiteral("baseline.pdf"));
    PrintControl recorded;
    ReportRegistry::instance().run(name, recorded);
    double work = 0, base = 0, worst = 0;
    for (auto _ : state) {
        QFile::remove(ours);
        double t0 = now();
        {
            PrintControl control;
            control.setOutputFile(ours);
            ReportRegistry::instance().run(name, control);
            PrintBackend::current().print(control, 1, control.PageCount());
        }
        const double took = now() - t0;
        work += took;
        worst = qMax(worst, took);
        t0 = now();
        baselinePdf(recorded, theirs);
        base += now() - t0;
    }
    if (!QFile::exists(ours)) state.SkipWithError("no PDF was written");
    // ORLESK_BENCH_PDF=<folder> keeps each report's PDF to look at.
    if (const QString keep = qEnvironmentVariable("ORLESK_BENCH_PDF"); !keep.isEmpty()) {
        QFile::remove(keep + u'/' + name + QStringLiteral(".pdf"));
        QFile::copy(ours, keep + u'/' + name + QStringLiteral(".pdf"));
    }
    state.counters["report_s"] = work / double(state.iterations());
    state.counters["worst_s"] = worst;
    state.counters["baseline_s"] = base / double(state.iterations());
    state.counters["x_base"] = work / base;
}
BENCHMARK(BM_ReportToPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QGuiApplication>(argc, argv, [] {
        setUp();
        if (!designCases()) qFatal("a design case did not check");
    });
}
