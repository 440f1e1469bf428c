// The accessory window's Details page (the details panel and its widgets,
// offscreen at the window's design size, the shipped pictures beside the
// program): choosing a type rebuilds the page for it, which should take under
// 30 ms; a change of a field runs its rules, writes the picture's labels and
// changes the picture, under 5 ms. Each is measured through the panel's own
// entry points as the window calls them, the widgets following, and painted;
// beside it, in the same round, the page painted again unchanged (baseline).
//   build/bin/bench_accdetails
#include "bench/BenchSupport.h"
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccDetailsWidget.h"
#include "detailing/accessory/AccessoryTypes.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"

#include <algorithm>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>

namespace {

struct World {
    World() {
        clsCommon::overrideAppPath(bench::resources());
        Catalogues::loadSections(bench::resources());
        widget = std::make_unique<AccDetailsWidget>();
        widget->resize(widget->sizeHint());
        widget->bind(&panel, [this] { return type; });
        widget->show();
        QApplication::processEvents();
    }
    ~World() {
        widget.reset();
        clsCommon::overrideAppPath(QString());
        Catalogues::clear();
    }
    void choose(const QString& t) {
        type = t;
        panel.AllFieldsInit_Dets(t);
        panel.AllFieldsShow_Dets(t);
    }
    void enter(int field, const QString& text) {
        panel.userSetText(panel.FieldControl_Dets(type, field), text);
    }
    // What the user sees: the page painted now.
    void shown() { widget->repaint(); }

    AccDetailsPanel panel;
    std::unique_ptr<AccDetailsWidget> widget;
    QString type;
};

World& world() {
    return bench::Shared<World>::get();
}

double msSince(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

// Choosing the type (by its place in the type list) after another one, the
// page rebuilt and painted; then the same page painted again as it stands.
void BM_ChooseType(benchmark::State& state) {
    World& w = world();
    const QString type = AccessoryTypes::Name(AccessoryType(state.range(0)));
    const QString other = AccessoryTypes::Name(AccessoryType(state.range(0) % 32 + 1));
    double total = 0, slowest = 0, base = 0;
    int rounds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        state.PauseTiming();
        w.choose(other);
        w.shown();
        state.ResumeTiming();
        clock.start();
        w.choose(type);
        w.shown();
        const double ms = msSince(clock);
        state.PauseTiming();
        clock.start();
        w.shown();
        base += msSince(clock);
        state.ResumeTiming();
        total += ms;
        slowest = std::max(slowest, ms);
        ++rounds;
    }
    state.counters["ms_mean"] = total / rounds;
    state.counters["ms_max"] = slowest;
    state.counters["paint_ms"] = base / rounds;
    state.counters["x_base"] = base > 0 ? total / base : 0;
    state.SetLabel(type.toStdString());
}
BENCHMARK(BM_ChooseType)->DenseRange(1, 32)->Unit(benchmark::kMillisecond)->Iterations(20);

// A change of one field, by the user, alternating between two values: the
// type's rule, the picture's labels, the picture where it changes, the
// widgets following, the page painted.
struct Change {
    const char* type;
    QList<std::pair<int, const char*>> setUp;
    int field;
    const char* values[2];
    const char* what;
};

const Change kChanges[] = {
    {"Purlin/Rail Cleats",
     {{1, "Double"}, {3, "175"}},
     0,
     {"Bolt On", "Weld On"},
     "cleat fixing: picture, finish, c/crs"},
    {"Selvac Cleats", {{0, "Bolt On"}, {1, "Single"}}, 4, {"MD 205BX", "MS 270"}, "cleat reference decoded"},
    {"Apex Ties", {{0, "300"}, {2, "175"}}, 1, {"15", "25"}, "apex angle: length, picture by angle"},
    {"Tubular Ties", {{0, "TSA"}}, 1, {"450", "600"}, "tie centres: reference, label"},
    {"Sleeves (Torvane)", {}, 0, {"175", "205"}, "sleeve depth: catalogue walk, sections listed"},
    {"Diagonal Ties", {}, 2, {"DACF", "DB"}, "tie reference decoded, picture"},
    {"Angle Strut System (Tiled)",
     {},
     0,
     {"Rod Diagonal (TRSP)", "Angle strut (SY)"},
     "system: five fields, picture"},
};

void BM_FieldChange(benchmark::State& state) {
    World& w = world();
    const Change& c = kChanges[state.range(0)];
    w.choose(QString::fromLatin1(c.type));
    for (const auto& [field, value] : c.setUp)
        w.enter(field, QString::fromLatin1(value));
    w.shown();
    double total = 0, slowest = 0, base = 0;
    int rounds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        w.enter(c.field, QString::fromLatin1(c.values[rounds % 2]));
        w.shown();
        const double ms = msSince(clock);
        state.PauseTiming();
        clock.start();
        w.shown();
        base += msSince(clock);
        state.ResumeTiming();
        total += ms;
        slowest = std::max(slowest, ms);
        ++rounds;
    }
    if (w.panel.Buffer_Field_String(w.type, c.field) != QString::fromLatin1(c.values[(rounds - 1) % 2]))
        state.SkipWithError("the field did not take the value");
    state.counters["ms_mean"] = total / rounds;
    state.counters["ms_max"] = slowest;
    state.counters["paint_ms"] = base / rounds;
    state.counters["x_base"] = base > 0 ? total / base : 0;
    state.SetLabel(c.what);
}
BENCHMARK(BM_FieldChange)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QApplication>(
        argc, argv, [] {}, bench::Shared<World>::drop);
}
