// The design-file store on large projects: filling, writing, reading and
// reading back every key must stay linear in the number of keys, and the
// whole round within 30 times reading and line-splitting the same file
// (BM_Store_AgainstReadSplit, counter x_base, CPU time). The same work on the
// text searched from its start for every key runs beside it on the smaller
// sizes, for comparison.
//
//   bench_savefile --benchmark_min_time=0.2
#include "bench/Baseline.h"
#include "framework/clsSaveFile.h"
#include "tests/framework/savefile/LiteralText.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int kKeysPerSection = 50;
const QByteArray kMissing("<missing>");

// A project's keys as its objects write them: sections of about fifty list
// items with short values. The names are built once, as a caller's would be
// built outside the store.
struct Project {
    struct Key {
        QString section, key, value;
        QByteArray sectionBytes, keyBytes, valueBytes;
    };
    std::vector<Key> keys;

    explicit Project(int count) {
        keys.reserve(size_t(count));
        static const char* const fields[] = {"Mark", "SectionRef", "Qty", "Length", "PhaseQtys_1_Qty"};
        for (int i = 0; i < count; ++i) {
            Key k;
            k.section = "Marks" + QString::number(i / kKeysPerSection);
            const int item = i % kKeysPerSection / 5 + 1;
            k.key = QString::number(item) + "_" + fields[i % 5];
            k.value = "Value " + QString::number(i * 7919 % 100000);
            k.sectionBytes = k.section.toLatin1();
            k.keyBytes = k.key.toLatin1();
            k.valueBytes = k.value.toLatin1();
            keys.push_back(std::move(k));
        }
    }
};

const Project& project(int count) {
    static std::map<int, Project> made;
    auto it = made.find(count);
    if (it == made.end()) it = made.emplace(count, Project(count)).first;
    return it->second;
}

QString scratchFile() {
    static QTemporaryDir dir;
    return dir.path() + "/bench.HQN";
}

void fill(clsSaveFile& store, const Project& p) {
    for (const Project::Key& k : p.keys)
        store.setData(k.section, k.key, k.value);
}

// Reads every key back; false when one is not what was written.
bool readBack(const clsSaveFile& store, const Project& p) {
    bool ok = true;
    for (const Project::Key& k : p.keys) {
        const QString v = store.Data(k.section, k.key, QStringLiteral("<missing>"));
        ok &= v == k.value;
        benchmark::DoNotOptimize(v.constData());
    }
    return ok;
}

void fill(LiteralText& text, const Project& p) {
    for (const Project::Key& k : p.keys)
        text.set(k.sectionBytes, k.keyBytes, k.valueBytes);
}

bool readBack(const LiteralText& text, const Project& p) {
    bool ok = true;
    for (const Project::Key& k : p.keys) {
        const QByteArray v = text.get(k.sectionBytes, k.keyBytes, kMissing);
        ok &= v == k.valueBytes;
        benchmark::DoNotOptimize(v.constData());
    }
    return ok;
}

void writeLiteral(const LiteralText& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.t) != text.t.size())
        qFatal("cannot write %s", qPrintable(path));
}

void readLiteral(LiteralText& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    text.t = file.readAll();
}

void finish(benchmark::State& state, int keys, bool ok) {
    if (!ok) state.SkipWithError("a key read back differs from the value written");
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetComplexityN(keys);
    state.counters["sections"] = double((keys + kKeysPerSection - 1) / kKeysPerSection);
}

// ---- the store ----

void BM_Store_Fill(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    for (auto _ : state) {
        clsSaveFile store;
        fill(store, p);
        benchmark::ClobberMemory();
    }
    finish(state, int(p.keys.size()), true);
}

void BM_Store_Write(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    clsSaveFile store;
    fill(store, p);
    for (auto _ : state)
        store.WriteData(path);
    finish(state, int(p.keys.size()), true);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_Store_Read(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    {
        clsSaveFile store;
        fill(store, p);
        store.WriteData(path);
    }
    for (auto _ : state) {
        clsSaveFile store;
        store.ReadData(path);
        benchmark::ClobberMemory();
    }
    finish(state, int(p.keys.size()), true);
}

// Reading back every key of an opened file, as the model objects do on Open.
void BM_Store_ReadBack(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    clsSaveFile store;
    {
        clsSaveFile filled;
        fill(filled, p);
        filled.WriteData(path);
    }
    store.ReadData(path);
    bool ok = true;
    for (auto _ : state)
        ok &= readBack(store, p);
    finish(state, int(p.keys.size()), ok);
}

// The whole round: a project saved to a new store and file, then opened.
void BM_Store_All(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    bool ok = true;
    for (auto _ : state) {
        {
            clsSaveFile store;
            fill(store, p);
            store.WriteData(path);
        }
        clsSaveFile store;
        store.ReadData(path);
        ok &= readBack(store, p);
    }
    finish(state, int(p.keys.size()), ok);
}

// The whole round beside reading the file it wrote and splitting it into lines.
void BM_Store_AgainstReadSplit(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    baseline::Ratio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] {
            {
                clsSaveFile store;
                fill(store, p);
                store.WriteData(path);
            }
            clsSaveFile store;
            store.ReadData(path);
            ok &= readBack(store, p);
        });
        ratio.base([&] { benchmark::DoNotOptimize(baseline::readAndSplit(path)); });
    }
    finish(state, int(p.keys.size()), ok);
    ratio.report(state);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// ---- the literal search ----

void BM_Literal_Fill(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    for (auto _ : state) {
        LiteralText text;
        fill(text, p);
        benchmark::DoNotOptimize(text.t.constData());
    }
    finish(state, int(p.keys.size()), true);
}

void BM_Literal_Write(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    LiteralText text;
    fill(text, p);
    for (auto _ : state)
        writeLiteral(text, path);
    finish(state, int(p.keys.size()), true);
}

void BM_Literal_Read(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    {
        LiteralText text;
        fill(text, p);
        writeLiteral(text, path);
    }
    for (auto _ : state) {
        LiteralText text;
        readLiteral(text, path);
        benchmark::DoNotOptimize(text.t.constData());
    }
    finish(state, int(p.keys.size()), true);
}

void BM_Literal_ReadBack(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    LiteralText text;
    fill(text, p);
    bool ok = true;
    for (auto _ : state)
        ok &= readBack(text, p);
    finish(state, int(p.keys.size()), ok);
}

void BM_Literal_All(benchmark::State& state) {
    const Project& p = project(int(state.range(0)));
    const QString path = scratchFile();
    bool ok = true;
    for (auto _ : state) {
        {
            LiteralText text;
            fill(text, p);
            writeLiteral(text, path);
        }
        LiteralText text;
        readLiteral(text, path);
        ok &= readBack(text, p);
    }
    finish(state, int(p.keys.size()), ok);
}

void storeSizes(benchmark::internal::Benchmark* b) {
    b->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// Seconds a run at 25,000 keys; a few minutes at 100,000.
void literalSizes(benchmark::internal::Benchmark* b) {
    b->Arg(25000)->Arg(50000);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_Store_Fill)->Apply(storeSizes);
BENCHMARK(BM_Store_Write)->Apply(storeSizes);
BENCHMARK(BM_Store_Read)->Apply(storeSizes);
BENCHMARK(BM_Store_ReadBack)->Apply(storeSizes);
BENCHMARK(BM_Store_All)->Apply(storeSizes);
BENCHMARK(BM_Store_AgainstReadSplit)->Apply(storeSizes);
BENCHMARK(BM_Literal_Fill)->Apply(literalSizes);
BENCHMARK(BM_Literal_Write)->Apply(literalSizes);
BENCHMARK(BM_Literal_Read)->Apply(literalSizes);
BENCHMARK(BM_Literal_ReadBack)->Apply(literalSizes);
BENCHMARK(BM_Literal_All)->Apply(literalSizes);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion("1.0.0");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
