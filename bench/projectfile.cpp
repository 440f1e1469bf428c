// Saving and opening a large project through the design-file store: the time
// per mark should stay flat as the project grows.
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "detailing/selvac/SelvacProject.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbVariant.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int kPhases = 4;

// Marks with a handful of fields of their own and a quantity row per phase.
class BenchMarks : public MarkFamily {
public:
    struct Mark {
        QString mark, section;
        qint16 qty = 0;
        qint32 length = 0;
        clsPhaseQtys rows;
    };
    std::vector<Mark> marks;

    void SaveFile(clsSaveFile& store, const QString& section) override {
        store.setData(section, "Count", QString::number(marks.size()));
        int i = 0;
        for (const Mark& m : marks) {
            const QString p = QString::number(++i) + "_";
            store.setData(section, p + "Mark", m.mark);
            store.setData(section, p + "SectionRef", m.section);
            store.setData(section, p + "Qty", QString::number(m.qty));
            store.setData(section, p + "Length", QString::number(m.length));
            m.rows.SaveFile(store, section, p + "PhaseQtys");
        }
    }
    void OpenFile(clsSaveFile& store, const QString& section) override {
        const qint32 n =
            store.CountPresent(section, "", vb::Variant(store.Data(section, "Count", "0")).toInt32());
        marks.reserve(size_t(n));
        for (qint32 i = 1; i <= n; ++i) {
            const QString p = QString::number(i) + "_";
            Mark m;
            m.mark = store.Data(section, p + "Mark", "");
            m.section = store.Data(section, p + "SectionRef", "");
            m.qty = vb::Variant(store.Data(section, p + "Qty", "0")).toInt16();
            m.length = vb::Variant(store.Data(section, p + "Length", "0")).toInt32();
            for (const clsPhase& phase : Project().Phases())
                m.rows.Add(phase.Ref());
            m.rows.OpenFile(store, section, p + "PhaseQtys");
            marks.push_back(std::move(m));
        }
    }
    void PhaseDelete(const QString&) override {}
    void PhaseAdd(const QString&) override {}
    void PhaseUpdate(const QString&, const QString&) override {}
    void ClearPhaseQtys() override {}
    double WeightByPhase(const QString&) override { return 0; }
    double Weight() override { return 0; }
};

BenchMarks& newProject() {
    bench::newPhasedProject(kPhases);
    auto family = std::make_unique<BenchMarks>();
    BenchMarks& marks = *family;
    Project().setFamily(SelvacProject::FamilyIndex, std::move(family));
    return marks;
}

void buildProject(int markCount) {
    BenchMarks& family = newProject();
    for (int i = 0; i < markCount; ++i) {
        BenchMarks::Mark m;
        m.mark = "M" + QString::number(i);
        m.section = "SV20025";
        m.qty = qint16(i % 50);
        m.length = 3000 + i;
        for (int p = 1; p <= kPhases; ++p) {
            clsPhaseQty& row = m.rows.Add("Phase " + QString::number(p));
            row.setQty(qint16(p));
            row.setRevCode("B");
        }
        family.marks.push_back(std::move(m));
    }
}

QString scratchFile() {
    static QTemporaryDir dir;
    return dir.path() + "/bench.HQN";
}

void BM_SaveProject(benchmark::State& state) {
    const int marks = int(state.range(0));
    buildProject(marks);
    const QString path = scratchFile();
    for (auto _ : state) {
        clsSaveFile store;
        Project().SaveFile(store);
        store.WriteData(path);
    }
    state.SetComplexityN(marks);
    state.counters["rows"] = double(marks) * kPhases;
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_OpenProject(benchmark::State& state) {
    const int marks = int(state.range(0));
    buildProject(marks);
    const QString path = scratchFile();
    {
        clsSaveFile store;
        Project().SaveFile(store);
        store.WriteData(path);
    }
    for (auto _ : state) {
        clsSaveFile store;
        store.ReadData(path);
        newProject();
        Project().OpenFile(store);
        benchmark::DoNotOptimize(Project().Phases().Count());
    }
    state.SetComplexityN(marks);
    state.counters["rows"] = double(marks) * kPhases;
}

// Re-saving an opened project: every key already has its line.
void BM_ResaveOpenedProject(benchmark::State& state) {
    const int marks = int(state.range(0));
    buildProject(marks);
    clsSaveFile store;
    Project().SaveFile(store);
    const QString path = scratchFile();
    for (auto _ : state) {
        Project().SaveFile(store);
        store.WriteData(path);
    }
    state.SetComplexityN(marks);
}

BENCHMARK(BM_SaveProject)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_OpenProject)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ResaveOpenedProject)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    return bench::runIn<QCoreApplication>(argc, argv,
                                          [] { QCoreApplication::setApplicationVersion("1.0.0"); });
}
