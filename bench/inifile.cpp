// The INI reader and the registry store read a whole file in time linear in
// its size: every key of a file read through one loaded file, and every value
// and sub key of a registry file, beside reading and splitting the same file
// (counter x_base, CPU time). Linear: x_base stays the same as the file grows.
//   build/bin/bench_inifile
#include "platform/ini/IniFile.h"

#include "bench/Baseline.h"
#include "bench/BenchSupport.h"
#include "platform/registry/RegistryStore.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int kKeysPerSection = 20;

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// An INI file of the given number of keys, twenty to a section.
QString iniFile(int keys) {
    const QString path = scratch().filePath(QStringLiteral("bench%1.ini").arg(keys));
    QByteArray text;
    for (int i = 0; i < keys; ++i) {
        if (i % kKeysPerSection == 0) text += "[Section " + QByteArray::number(i / kKeysPerSection) + "]\r\n";
        text +=
            "Key" + QByteArray::number(i % kKeysPerSection) + " = Value " + QByteArray::number(i) + "\r\n";
    }
    baseline::writeFile(path, text);
    return path;
}

void BM_IniReadEveryKey(benchmark::State& state) {
    const int keys = int(state.range(0));
    const QString path = iniFile(keys);
    baseline::Ratio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] {
            const IniFile file = IniFile::load(path);
            for (const QString& section : file.sectionNames())
                for (const QString& key : file.keyNames(section))
                    ok &= !file.value(section, key).isEmpty();
        });
        ratio.base([&] { benchmark::DoNotOptimize(baseline::readAndSplit(path)); });
    }
    if (!ok) state.SkipWithError("a key read empty");
    ratio.report(state);
    state.SetComplexityN(keys);
}

// A registry root file: keys of twenty values each, below one product key,
// read key by key as a caller enumerating them would.
QString registryFolder(int values) {
    const QString folder = scratch().filePath(QStringLiteral("reg%1").arg(values));
    registry::RegistryStore store(folder);
    QByteArray text;
    for (int i = 0; i < values; ++i) {
        if (i % kKeysPerSection == 0)
            text += "[SOFTWARE\\Haldor Building Components\\Job " + QByteArray::number(i / kKeysPerSection) +
                    "]\r\n";
        text +=
            "Value" + QByteArray::number(i % kKeysPerSection) + "=sz:Text " + QByteArray::number(i) + "\r\n";
    }
    QDir().mkpath(folder);
    const QString path = folder + "/" + registry::RegistryStore::rootFileName(registry::HKEY_LOCAL_MACHINE);
    baseline::writeFile(path, text);
    // An installed file, not one written a moment ago: the store reads a file
    // changed in the last two seconds afresh every time.
    QThread::sleep(3);
    return folder;
}

void BM_RegistryReadEveryValue(benchmark::State& state) {
    const int values = int(state.range(0));
    const QString folder = registryFolder(values);
    const QString path = folder + "/" + registry::RegistryStore::rootFileName(registry::HKEY_LOCAL_MACHINE);
    const registry::RegistryStore store(folder);
    const QString firm = QStringLiteral("SOFTWARE\\Haldor Building Components");
    baseline::Ratio ratio;
    int read = 0;
    for (auto _ : state) {
        read = 0;
        ratio.work([&] {
            const QStringList jobs = store.subKeys(registry::HKEY_LOCAL_MACHINE, firm);
            for (const QString& job : jobs)
                read += int(store.values(registry::HKEY_LOCAL_MACHINE, firm + "\\" + job).size());
        });
        ratio.base([&] { benchmark::DoNotOptimize(baseline::readAndSplit(path)); });
    }
    if (read != values) state.SkipWithError("values missing");
    ratio.report(state);
    state.SetComplexityN(values);
}

} // namespace

BENCHMARK(BM_IniReadEveryKey)->RangeMultiplier(2)->Range(10000, 40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistryReadEveryValue)->RangeMultiplier(2)->Range(10000, 40000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::runIn<QCoreApplication>(argc, argv);
}
