// The accessory details panel's core as the window drives it: a field change
// with its rules and picture labels (the user choosing or typing one value),
// and choosing a type (the panel set up and shown). Beside each, in the same
// round, the baseline copies every control's state once, as the widgets read
// it to mirror the panel (wall clock, medians of the rounds; counters ms,
// base_ms, x_base; per_change_ms / per_type_ms). Targets: a field change
// under 5 ms, a type's set-up under 30 ms (the widget's share is measured
// with the widget).
//   build/bin/bench_accdetailscore
#include "bench/Baseline.h"
#include "bench/BenchSupport.h"
#include "detailing/accessory/AccDetailsPanel.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <vector>

namespace {

constexpr int kRounds = 15;

// Pictures are found at a fixed size; the search itself belongs to the widgets.
class Environment : public AccDetailsEnvironment {
public:
    std::optional<QSizeF> findPicture(const QString& name) const override {
        static const QStringList known = AccDetailsPanel::AllPictureNames();
        if (known.contains(name)) return QSizeF(600, 300);
        return std::nullopt;
    }
};

std::vector<AccControlState> mirror(const AccDetailsPanel& panel) {
    std::vector<AccControlState> copy;
    copy.reserve(size_t(AccDetailsPanel::AllControls().size()));
    for (const AccCtl& c : AccDetailsPanel::AllControls())
        copy.push_back(panel.control(c));
    return copy;
}

struct Change {
    const char* type;
    int field;
    QStringList values; // tried in turn
};

const Change& change(int i) {
    static const std::vector<Change> changes = {
        {"Purlin/Rail Cleats", 4, {"MD 175BX", "MS 205B", "MD 350X", "MS 145"}},
        {"Purlin/Rail Cleats", 3, {"175", "270", "350", "145"}},
        {"Apex Ties", 0, {"300", "450", "1200", "85"}},
        {"Sleeves (Torvane)", 0, {"175", "205", "265", "300"}},
        {"Angle Strut System (Tiled)", 0, {"Rod Diagonal (TRSP)", "Angle strut (SW)", "Angle strut (SY)"}},
        {"Diagonal Ties", 2, {"DA", "DBCF", "TRHD", "DACF"}},
    };
    return changes[size_t(i)];
}

void BM_FieldChange(benchmark::State& state) {
    constexpr int kChanges = 200;
    const Change& c = change(int(state.range(0)));
    Environment env;
    AccDetailsPanel panel(&env);
    const QString type = QString::fromLatin1(c.type);
    panel.AllFieldsInit_Dets(type);
    panel.AllFieldsShow_Dets(type);
    panel.userSetText(panel.FieldControl_Dets(type, 1), QStringLiteral("15")); // an apex angle, a cleat form
    const AccCtl ctl = panel.FieldControl_Dets(type, c.field);
    baseline::WallRatio ratio;
    for (auto _ : state) {
        ratio.work([&] {
            for (int i = 0; i < kChanges; ++i)
                panel.userSetText(ctl, c.values[i % c.values.size()]);
        });
        ratio.base([&] {
            for (int i = 0; i < kChanges; ++i)
                benchmark::DoNotOptimize(mirror(panel));
        });
    }
    ratio.report(state);
    state.SetLabel(QStringLiteral("%1 field %2").arg(type).arg(c.field).toStdString());
    state.counters["per_change_ms"] = ratio.medianWork() / kChanges * 1e3;
}

BENCHMARK(BM_FieldChange)->DenseRange(0, 5)->Iterations(kRounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every type in turn, as a user goes down the type box.
void BM_ChooseType(benchmark::State& state) {
    Environment env;
    AccDetailsPanel panel(&env);
    QStringList types;
    for (const AccessoryTypeInfo& info : AccessoryTypes::All())
        types << QString::fromLatin1(info.name);
    baseline::WallRatio ratio;
    for (auto _ : state) {
        ratio.work([&] {
            for (const QString& type : types) {
                panel.AllFieldsInit_Dets(type);
                panel.AllFieldsShow_Dets(type);
            }
        });
        ratio.base([&] {
            for (qsizetype i = 0; i < types.size(); ++i)
                benchmark::DoNotOptimize(mirror(panel));
        });
    }
    ratio.report(state);
    state.counters["per_type_ms"] = ratio.medianWork() / double(types.size()) * 1e3;
}

BENCHMARK(BM_ChooseType)->Iterations(kRounds)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runIn<QCoreApplication>(argc, argv, [] { bench::loadCatalogues(bench::Validator::without); });
}
