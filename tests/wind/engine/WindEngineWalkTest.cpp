// A seeded walk through the wind engine as the program drives it: the site's
// and options' values set (in range and out of it), the heights, Calculate,
// the site saved, opened again and put back to the default. After every step:
// a value refused leaves the site as it was, a site opened again is the one
// saved (and saved again, the same bytes), and its results are the same.
// WALK_SEED and WALK_STEPS run a longer walk by hand.
#include "TestSupport.h"
#include "wind/engine/TGln2_2X.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <random>

namespace {

using Engine = TGln2_2X;

// A setter of the engine and the values a user might give it.
struct Setter {
    const char* name;
    std::function<bool(Engine&, float)> set;
    QList<float> values;
};

const QList<Setter>& setters() {
    static const QList<Setter> all = {
        {"BaseV", [](Engine& e, float v) { return e.setBaseV(v); }, {20, 22.5f, 0, -1, 60, 1e6f}},
        {"Risk", [](Engine& e, float v) { return e.setRisk(v); }, {0.02f, 0.1f, 0, 1, -0.5f, 2}},
        {"SiteAltitude", [](Engine& e, float v) { return e.setSiteAltitude(v); }, {0, 120, 450, -10, 5000}},
        {"Season", [](Engine& e, float v) { return e.setSeason(int(v)); }, {0, 1, 3, 12, -1, 99}},
        {"StartMonth", [](Engine& e, float v) { return e.setStartMonth(int(v)); }, {1, 6, 12, 0, 13}},
        {"Units", [](Engine& e, float v) { return e.setUnits(int(v)); }, {0, 1, 2, -1, 7}},
        {"TopogMode", [](Engine& e, float v) { return e.setTopogMode(int(v)); }, {0, 1, 2, -1}},
        {"UKSd", [](Engine& e, float v) { return e.setUKSd(v != 0); }, {0, 1}},
        {"Obstructions", [](Engine& e, float v) { return e.setObstructions(v != 0); }, {0, 1}},
        {"H", [](Engine& e, float v) { return e.setH(v); }, {10, 2.5f, 0, -3, 300, 1e5f}},
        {"A", [](Engine& e, float v) { return e.setA(v); }, {0, 5, 30, -1, 1e4f}},
        {"Title",
         [](Engine& e, float v) { return e.setTitle(v > 0 ? QStringLiteral("Yard %1").arg(v) : QString()); },
         {0, 1, 2}},
    };
    return all;
}

struct Walk {
    explicit Walk(const QString& folder)
        : folder(folder), engine(nullptr, folder + "/WindEngine.ini"), scratch(folder + "/state.GLN") {}

    // The site as a file would hold it.
    QByteArray state() {
        QFile::remove(scratch);
        if (!engine.SaveSite(scratch))
            return QByteArrayLiteral("<not saved: ") + engine.lastError().toUtf8() + '>';
        return testsupport::readAll(scratch);
    }
    // The site's results at one height and diagonal (the heights are the
    // program's, not the site's: a file does not keep them).
    QList<float> results() {
        const float h = engine.H(), a = engine.A();
        engine.setH(10);
        engine.setA(5);
        engine.Calculate();
        QList<float> out;
        for (int r = 0; r < int(IWindEngine::StdResult::Count); ++r)
            out << engine.result(IWindEngine::StdResult(r));
        engine.setH(h);
        engine.setA(a);
        return out;
    }

    // One step; what broke, or nothing.
    QString take(std::mt19937& rng) {
        const QByteArray before = state();
        switch (rng() % 10) {
        case 0: { // saved under one of three names
            const QString path = folder + QStringLiteral("/site%1.GLN").arg(rng() % 3);
            if (!engine.SaveSite(path)) return "not saved: " + engine.lastError();
            saved[path] = {before, results()};
            return testsupport::readAll(path) == before ? QString()
                                                        : QStringLiteral("saved, the file is not the site");
        }
        case 1: { // one saved before opened again
            if (saved.isEmpty()) return {};
            const QString path = saved.keys()[int(rng() % saved.size())];
            if (!engine.LoadSite(path)) return "not opened: " + engine.lastError();
            if (state() != saved[path].first)
                return QStringLiteral("opened again, the site is not the one saved");
            if (testsupport::readAll(scratch) != testsupport::readAll(path))
                return QStringLiteral("saved again, the file opened differs");
            if (results() != saved[path].second) return QStringLiteral("opened again, the results differ");
            return {};
        }
        case 2:
            engine.SetDefaultSite();
            return {};
        case 3:
            engine.Calculate();
            return state() == before ? QString() : QStringLiteral("Calculate changed the site");
        default: {
            const Setter& s = setters()[int(rng() % setters().size())];
            const float v = s.values[int(rng() % s.values.size())];
            if (!s.set(engine, v) && state() != before)
                return QStringLiteral("%1 %2 was refused and the site changed").arg(s.name).arg(v);
            return {};
        }
        }
    }

    QString folder;
    Engine engine;
    QString scratch;
    QMap<QString, std::pair<QByteArray, QList<float>>> saved;
};

} // namespace

TEST(WindEngineWalk, ASeededWalkKeepsWhatMustAlwaysHold) {
    const quint32 seed = testsupport::walkSeed();
    const int count = testsupport::walkSteps(300);
    Walk walk(testsupport::freshFolder("windwalk"));
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i) {
        const QString fault = walk.take(rng);
        ASSERT_TRUE(fault.isEmpty()) << "seed " << seed << ", step " << i + 1 << ": " << fault.toStdString();
    }
}
