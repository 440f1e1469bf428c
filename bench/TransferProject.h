#pragma once
// The project the transfer benchmarks share, kept apart from BenchSupport.h so
// that a change to the project class rebuilds only the benchmarks that use it.
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/Assemblies.h"

#include <memory>

namespace bench {

// The project the transfer benchmarks export: bars M0 to Mn of the given
// number of web holes 40 mm apart on a 9 m span, every hole one the import's
// checks pass; every third bar in an assembly of quantity 2, thirty bars to
// an assembly.
inline void transferProject(int barCount, int holesPerBar, std::unique_ptr<clsProject> project) {
    basDetailing::RegisterFamilyModels();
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
        for (int h = 0; h < holesPerBar; ++h)
            bar.Holes().Add(webHole(2, 100 + 40 * h, 72, QStringLiteral("14")));
    }
}

} // namespace bench
