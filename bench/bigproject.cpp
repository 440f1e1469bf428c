// Writes a large phased project of every family to a file, for using the
// program with a big job:  build/bin/bench_bigproject FILE BARS
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "framework/clsSaveFile.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const int n = atoi(argv[2]);
    basDetailing::RegisterFamilyModels();
    bench::loadCatalogues();
    bench::everyFamilyProject(n, 4);
    clsSaveFile store;
    Project().SaveFile(store);
    store.WriteData(QString::fromLocal8Bit(argv[1]));
    std::printf("written\n");
    return 0;
}
