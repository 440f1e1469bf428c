// Writes a large phased project of every family to a file, for using the
// program with a big job:  build/bin/bench_bigproject FILE BARS
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "bench/PhasedProject.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/clsSaveFile.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const int n = atoi(argv[2]);
    basDetailing::RegisterFamilyModels();
    bench::loadCatalogues();
    bench::newPhasedProject(4);
    auto setPhases = [](auto& mark, int i) {
        int p = 0;
        for (clsPhaseQty& row : mark.PhaseQtys())
            row.setQty(qint16(1 + (i + p++) % 3));
    };
    bench::addSelvacMarks(n / 2, QStringLiteral("14"));
    int i = 0;
    for (clsSVSection& b : SelvacProject::selvacs())
        setPhases(b, i++);
    auto& tv = TorvaneProject::torvanes(Project());
    for (int i = 0; i < n / 4; ++i)
        setPhases(tv.Add(bench::torvaneBar(QStringLiteral("T%1").arg(i + 1), QStringLiteral("Z175/16"), 300,
                                           6000, 5500, 250)),
                  i);
    auto& eb = EavesBeamProject::eavesBeams(Project());
    for (int i = 0; i < n / 8; ++i) {
        clsEavesBeams::NewBeam v;
        v.Mark = QStringLiteral("E%1").arg(i + 1);
        v.SecRef = QStringLiteral("E265/200");
        v.Qty = 2;
        v.Span = 6010;
        v.FlangeAngle = -6;
        setPhases(eb.Add(std::move(v)), i);
    }
    auto& acc = AccessoryProject::accessories(Project());
    for (int i = 0; i < n / 8; ++i) {
        clsAccessories::NewAccessory v;
        v.AccType = AccessoryType::AngleCleats;
        v.Mark = QStringLiteral("A%1").arg(i + 1);
        v.Qty = 3;
        setPhases(acc.Add(std::move(v)), i);
    }
    clsSaveFile store;
    Project().SaveFile(store);
    store.WriteData(QString::fromLocal8Bit(argv[1]));
    std::printf("written\n");
    return 0;
}
