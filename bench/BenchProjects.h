#pragma once
// The projects the benchmark programs build, into the program's project.
// They are made in BenchProjects.cpp, which sees the families' classes, so
// that a change to a family's class rebuilds the benchmarks of that family's
// windows and model, not every benchmark that needs a project to time.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace bench {

// A new project with the one phase.
void newProject(const QString& phase);

// A new phased project with phases "Phase 1" to "Phase n".
void newPhasedProject(int phases);

// Marks M1 to Mn of the project, ten to an assembly, double-span L145/65/16
// bars each with eight web holes of the code, 200 mm apart.
void addSelvacMarks(int count, const QString& holeCode, const QString& secRange = QString());

// Torvane marks T1 to Tn of the section: double-span bars of quantity 2 with
// both overhangs and no restraints.
void addTorvaneMarks(int count, const QString& secRef, qint32 leftOverhang, qint32 span1t2, qint32 span2t3,
                     qint32 rightOverhang);

// The project's Selvac bars and accessories.
qint32 selvacCount();
qint32 accessoryCount();

// A new project of n marks of every family in the given number of phases
// (half Selvac, a quarter Torvane, an eighth each eaves beams and
// accessories), each mark's phase quantities set.
void everyFamilyProject(int marks, int phases);

// A new phased project of Selvac bars as the entry window makes them: a
// mark, a section, a length, a quantity in each phase and a few holes.
void phasedSelvacProject(int bars, int phases);

// The project the transfer benchmarks export: bars M0 to Mn of the given
// number of web holes 40 mm apart on a 9 m span, every hole one the import's
// checks pass; every third bar in an assembly of quantity 2, thirty bars to
// an assembly. With a phase given the project has that phase alone; with a
// name, that name.
void transferProject(int barCount, int holesPerBar, const QString& phase = QString(),
                     const QString& projectName = QString());

// A phased project of the given phases with n marks of each of the three bar
// families, each mark with ten holes and a quantity in every phase.
void detailedReportProject(int marks, const QStringList& phases);

// The summary report's project: bars R1 to Rn over eight sections, every
// seventh revised after its extraction.
void summaryProject(int bars);

// A new phased project of accessories as the entry window makes them: every
// type in turn, each field given a value, a quantity in each phase and a
// revision on every third.
void accessoryProject(int count, int phases);

// A new project of accessories of every type in turn, each with the values
// its transfer record carries.
void transferAccessories(int count);

} // namespace bench
