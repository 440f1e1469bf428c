// Importing a transfer file of accessory records through the import command
// (clsTransfer::OpenFile, as File > Import runs it), beside a streamed read of
// the same file in the same round (wall clock, medians of the rounds;
// counters ms, base_ms, x_base, us_per_record). The records are of every
// accessory type in turn, written by the export command. Target: 10,000
// accessory records under 1 s, and us_per_record flat from 2,500 to 20,000.
//   build/bin/bench_accessorytransfer
#include "bench/Baseline.h"
#include "bench/BenchSupport.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <variant>
#include <vector>

namespace {

constexpr int kRounds = 7;

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

using Value = std::variant<qint32, const char*, bool>;
struct Accessory {
    AccessoryType type;
    std::vector<std::pair<int, Value>> fields;
};

// One of every type, with values each record carries.
const std::vector<Accessory>& everyType() {
    using T = AccessoryType;
    static const std::vector<Accessory> list = {
        {T::SleevesTorvane, {{0, 175}, {1, "M SL 175 60"}}},
        {T::SleevesSelvac, {{0, 220}, {1, "CSL 220/70"}}},
        {T::BottomStrutBracket, {{0, 175}, {1, 250}, {2, "CSC 175"}}},
        {T::AngleCleats, {{0, 205}, {1, "MTC 205"}}},
        {T::StandardCleaderAngles, {{0, "AC 45 mm x 45 mm, 2.0 mm"}}},
        {T::SelvacEndCleats, {{0, "SV 4"}}},
        {T::RodazavareCleaderAngles, {{0, 3000}, {1, 150}, {2, 900}, {3, 1200}}},
        {T::G140_150, {{0, "MTC 145"}, {1, "EBC1"}, {2, 3000}, {3, 100}, {4, 200}}},
        {T::EavesBeamCleats, {{0, "Weld On"}, {1, "Galvanised"}, {2, "E265"}, {3, 250}, {4, "NC265x250"}}},
        {T::TubularTies, {{0, "TS14"}, {1, 1500}, {2, "TS14 1500"}}},
        {T::GrapnelTies, {{0, 1500}, {1, "TM 1500"}}},
        {T::ClampPlates, {{0, "CA 145"}}},
        {T::Quellons, {{0, "QL1B (Single)"}}},
        {T::RafterStanchionRestraints, {{0, "RNB"}, {1, 600}, {2, "RNB 0600"}}},
        {T::ScrewedRodTies, {{0, 1000}, {1, "TR 1000"}}},
        {T::TorvaneSelvacStubs, {{0, 500}, {1, "SM 0500"}}},
        {T::HeavyDutyZedSpacer, {}},
        {T::RidgeSplicePlate, {}},
        {T::EavesBeamCleatEBC1, {}},
        {T::EavesStrutCleatWebFix, {}},
        {T::EavesStrutCleatFlangeFix, {{0, "E215"}}},
        {T::EavesStrutBracket, {}},
        {T::ApexTies, {{0, 600}, {1, 45}, {2, 175}, {3, 2400}, {4, "AT 2400/45"}}},
        {T::AngleStrutSystemTiled, {{0, "Angle strut (SX)"}, {4, 1200}, {5, 300}}},
        {T::ValleyBeam, {{0, "H175/150"}, {1, "M 3162"}, {2, true}, {3, 6000}}},
        {T::DiagonalTies, {{0, "Single"}, {2, "TRHD"}, {3, 1000}, {4, 2000}}},
        {T::SelvacBaseCleats, {{0, "Hot Rolled"}, {1, 150}, {3, "SVH 150"}}},
        {T::SelvacBasePlates, {{0, "MPC"}, {1, 175}, {2, "MPC 175"}}},
        {T::SelvacCleats, {{0, "Bolt On"}, {1, "Double"}, {3, 175}, {4, "MD 175B"}, {7, 181}, {8, 80}}},
        {T::PurlinRailCleats, {{0, "Weld On"}, {1, "Single"}, {3, 235}, {4, "MS 235"}, {7, 240}}},
        {T::MS120x, {{0, "Bolt On"}, {1, true}, {2, "MS 120BX"}, {4, 126}}},
        {T::EavesStrut, {{0, 3000}}},
    };
    return list;
}

void setField(clsAccessory& a, int n, const Value& value) {
    const AccessoryField* f = AccessoryTypes::Field(a.AccType(), n);
    if (const qint32* i = std::get_if<qint32>(&value))
        a.setField_Integer(f->slot, *i);
    else if (const char* const* t = std::get_if<const char*>(&value))
        a.setField_String(f->slot, QString::fromLatin1(*t));
    else
        a.setField_Boolean(f->slot, std::get<bool>(value));
}

// A transfer file of count accessory records, written by the export command.
QString exported(int count) {
    SetProject(std::make_unique<clsProject>());
    clsAccessories& list = AccessoryProject::accessories(Project());
    const auto& types = everyType();
    for (int i = 0; i < count; ++i) {
        const Accessory& made = types[size_t(i) % types.size()];
        clsAccessory& a = list.Add({.AccType = made.type, .Mark = QStringLiteral("A%1").arg(i)});
        a.setQty(qint16(1 + i % 20));
        for (const auto& [n, value] : made.fields)
            setField(a, n, value);
    }
    const QString path = scratch().path() + QStringLiteral("/ACC%1.HQF").arg(count);
    ScriptedPrompts prompts;
    prompts.answer(path);
    clsTransfer t;
    t.setInstance(&t);
    if (!t.SaveFile()) qFatal("the export of %d accessories failed", count);
    return path;
}

void BM_ImportAccessories(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString path = exported(count);
    const qint64 records = QFileInfo(path).size() / 1538 - 1;
    baseline::WallRatio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] {
            ScriptedPrompts prompts;
            prompts.answer(path);
            clsTransfer t;
            t.setInstance(&t);
            ok &= t.OpenFile() && t.importLog().isEmpty();
        });
        ratio.base([&] { benchmark::DoNotOptimize(baseline::streamedRead(path)); });
    }
    ok &= AccessoryProject::accessories(Project()).Count() == count;
    if (!ok) state.SkipWithError("the accessories did not come back whole");
    ratio.report(state);
    state.counters["records"] = double(records);
    state.counters["us_per_record"] = ratio.medianWork() / double(records) * 1e6;
}

BENCHMARK(BM_ImportAccessories)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Iterations(kRounds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const auto setUp = [] {
        basDetailing::RegisterFamilyModels();
        bench::loadCatalogues(bench::Validator::without);
    };
    return bench::runIn<QCoreApplication>(argc, argv, setUp, bench::clearProject);
}
