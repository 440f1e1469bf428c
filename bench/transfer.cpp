// Transfer export and import of a large project: thousands of Selvac bars,
// a third of them in assemblies, some with continuation records.
//   build/bin/bench_transfer
#include "detailing/model/Assemblies.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QString resources() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../detailing/resources"));
}

void makeProject(int barCount) {
    SelvacProject::RegisterFamily();
    auto project = std::make_unique<clsProject>();
    auto assemblies = std::make_unique<Assemblies>();
    auto& bars = SelvacProject::selvacs(*project);
    for (int a = 0; a < barCount / 30; ++a) {
        auto made = std::make_unique<assembly>();
        made->setReference(QStringLiteral("A%1").arg(a));
        made->setQuantity(2);
        assemblies->Add(std::move(made));
    }
    project->setAssemblies(std::move(assemblies));
    SetProject(std::move(project));
    for (int i = 0; i < barCount; ++i) {
        clsSVSection& bar = bars.Add();
        bar.setMark(QStringLiteral("M%1").arg(i));
        bar.setSecRef(QStringLiteral("L145/65/16"));
        bar.setQty(qint16(1 + i % 5));
        bar.setDatum_1t2(9000);
        if (i % 3 == 0) bar.setAssembly(QStringLiteral("A%1").arg(i / 30));
        // every tenth bar needs a continuation record
        const int holes = i % 10 == 0 ? 140 : 20;
        for (int h = 0; h < holes; ++h) {
            clsSVHoles::NewHole hole;
            hole.Position = 0;
            hole.Datum = 2;
            hole.LeftOrRight = 1;
            hole.Dimension = 100 + 60 * h;
            hole.HoleType = 0;
            hole.DimA = 72;
            hole.HQFCode = QStringLiteral("12");
            bar.Holes().Add(hole);
        }
    }
}

struct Setup {
    Setup() {
        Catalogues::loadSections(resources());
        Catalogues::loadHoleTypes(resources());
        Catalogues::loadSelvacValidator(resources());
    }
    QTemporaryDir dir;
};

Setup& setup() {
    static Setup s;
    return s;
}

bool exportTo(const QString& path) {
    ScriptedPrompts prompts;
    prompts.answer(path);
    clsTransfer t;
    t.setInstance(&t);
    return t.SaveFile();
}

void BM_Export(benchmark::State& state) {
    setup();
    makeProject(int(state.range(0)));
    const QString path = setup().dir.filePath(QStringLiteral("BENCH.HQF"));
    for (auto _ : state)
        if (!exportTo(path)) state.SkipWithError("export failed");
    state.counters["records"] = double(
        (QFileInfo(path).size() + QFileInfo(setup().dir.filePath(QStringLiteral("BENCH.PDZ"))).size()) /
        1538);
}

void BM_Import(benchmark::State& state) {
    setup();
    makeProject(int(state.range(0)));
    const QString path = setup().dir.filePath(QStringLiteral("IMPORT.HQF"));
    if (!exportTo(path)) state.SkipWithError("export failed");
    for (auto _ : state) {
        ScriptedPrompts prompts;
        prompts.answer(path).answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        if (!t.OpenFile() || !t.importLog().isEmpty()) state.SkipWithError("import failed");
    }
    state.counters["bars"] = double(SelvacProject::selvacs().Count());
}
} // namespace

BENCHMARK(BM_Export)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(3000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetProject(nullptr);
    Catalogues::clear();
    return 0;
}
