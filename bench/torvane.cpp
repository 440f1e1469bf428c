// Torvane bars and eaves beams: importing records whose details no hole type
// explains (every candidate pattern fails late, and the top/bottom retry runs
// the whole search again for each of the 150 details), and saving and opening
// a project file of 1,000 bars with 20 holes and 3 phases each.
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/EavesBeamTransfer.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "detailing/torvane/TorvaneTransfer.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// 40 types of each family of two punched holes on the record's lines, the
// second an odd distance from the first, while the record's details lie an
// even distance apart: every detail is a candidate of every type, and every
// candidate fails at its second hole.
void loadCatalogues() {
    // The hole types are stored last and stand for both catalogues here, so only the first
    // benchmark of a process builds them and the others return at once.
    if (Catalogues::hasHoleTypes()) return;
    QByteArray sections = "<Sections><SelvacSections defaultRange=\"M\"><Range name=\"M\"/></SelvacSections>"
                          "<TorvaneSections defaultRange=\"Zed\"><Range name=\"Zed\"/>"
                          "<Section reference=\"Z175/16\" partReference=\"Z17516\" depth=\"175\" "
                          "weightPerMetre=\"4.2\"/></TorvaneSections></Sections>";
    QByteArray types = "<HoleTypes><SelvacHoleTypes/><TorvaneHoleTypes>";
    // Odd types start on HT and even ones on HB, with the second hole on the other line. Type 1
    // has holes at 0 and 3: from a detail at 10000 it looks for one at 10003, but the record has
    // only 10002 and 10004.
    for (int i = 1; i <= 40; ++i) {
        const QByteArray n = QByteArray::number(i);
        types += "<HoleType number=\"" + n + "\" group=\"Type " + n + " (" + n + ")\" type=\"t\">" +
                 "<Hole y=\"" + (i % 2 ? "HT" : "HB") + "\" shape=\"14\" x=\"0\"/>" + "<Hole y=\"" +
                 (i % 2 ? "HB" : "HT") + "\" shape=\"14\" x=\"" + QByteArray::number(2 * i + 1) + "\"/>" +
                 "</HoleType>";
    }
    types += "</TorvaneHoleTypes><EavesBeamHoleTypes>";
    // Both holes lie on WB here and the index counts from 0, so the second hole is 1 to 79 from
    // the first, again always an odd distance.
    for (int i = 0; i < 40; ++i) {
        const QByteArray n = QByteArray::number(i);
        types += "<HoleType index=\"" + n + "\" group=\"Additional Hole\" type=\"t" + n + "\">" +
                 "<Hole y=\"WB\" shape=\"14\" x=\"0\"/><Hole y=\"WB\" shape=\"14\" x=\"" +
                 QByteArray::number(2 * i + 1) + "\"/></HoleType>";
    }
    types += "</EavesBeamHoleTypes></HoleTypes>";
    Catalogues::setSections(std::shared_ptr<Sections>(Sections::fromXml(sections, "bench")));
    Catalogues::setHoleTypes(std::shared_ptr<HoleTypes>(HoleTypes::fromXml(types, "bench")));
}

// Builds one fixed-width record of 1,536 characters, blank where nothing is put, and ends it with
// CR LF, which makes 1,538 bytes.
QByteArray unmatchedRecord(const char* type, const char* part, const char* lineA, const char* lineB) {
    QByteArray r(1536, ' ');
    // Columns count from 1, hence the minus one. Each text replaces as many blanks as it has
    // characters, so the record keeps its length and later columns do not shift.
    const auto put = [&](int column, const QByteArray& text) { r.replace(column - 1, text.size(), text); };
    put(1, type);
    put(3, part);
    put(77, "B1");
    put(83, "00001");
    put(88, "12000");
    put(93, "00 ");
    // A detail takes nine characters: two for the line, five for the position and two for "14".
    // The last one, i = 149, starts at column 1437 and ends at 1445, inside the record; its
    // position 10298 still has five digits.
    for (int i = 0; i < 150; ++i)
        put(96 + 9 * i, QByteArray(i % 2 ? lineA : lineB) + QByteArray::number(10000 + 2 * i) + "14");
    return r + "\r\n";
}

void BM_TorvaneRecordImport(benchmark::State& state) {
    loadCatalogues();
    SetNewProject();
    const QByteArray bytes = unmatchedRecord("TV", "Z17516", "HT", "HB");
    clsTransfer t;
    // The record is set once, outside the timing, and every round imports it again from the same
    // t.
    t.setRecord(bytes);
    QString leftovers;
    for (auto _ : state) {
        // A new collection for each round keeps the bars of earlier rounds out of the time
        // measured.
        clsTorvanes bars;
        QString error;
        TorvaneTransfer::TransferFile_Import(bars, t, error);
        leftovers = error;
    }
    // Counts the carriage returns in the last round's error text; every round imports the same
    // record, so one round is enough.
    state.counters["leftover lines"] = double(leftovers.count(QLatin1Char('\r')));
}

void BM_TorvaneFileImport(benchmark::State& state) {
    loadCatalogues();
    SetNewProject();
    const QByteArray bytes = unmatchedRecord("TV", "Z17516", "HT", "HB");
    clsTransfer t;
    t.setRecord(bytes);
    for (auto _ : state) {
        clsTorvanes bars;
        // All 500 imports go into the one collection, so a cost that grows with the bars already
        // there would show here and not in the single-record benchmark.
        for (int r = 0; r < 500; ++r) {
            QString error;
            TorvaneTransfer::TransferFile_Import(bars, t, error);
        }
        benchmark::DoNotOptimize(bars.Count());
    }
}

void BM_EavesBeamRecordImport(benchmark::State& state) {
    loadCatalogues();
    SetNewProject();
    clsTransfer t;
    // Both line arguments are WB, as the eaves beam types have their two holes on that line; with
    // another line the details would not be candidates.
    t.setRecord(unmatchedRecord("EB", "E185140+03", "WB", "WB"));
    for (auto _ : state) {
        clsEavesBeams beams;
        QString error;
        EavesBeamTransfer::TransferFile_Import(beams, t, error);
        benchmark::DoNotOptimize(error.size());
    }
}

// Makes the project that is saved. The phases are added before the bars because each bar's
// quantities for phases 1 to 3 are set below.
void buildProject() {
    SetNewProject();
    clsProject& p = Project();
    p.setFamily(TorvaneProject::FamilyIndex, ProjectFamilies::makeFamily(TorvaneProject::FamilyIndex));
    p.setIsPhased(true);
    for (int i = 1; i <= 3; ++i)
        p.Phases().Add(clsPhases::NewPhase{std::nullopt, "Phase " + QString::number(i)});
    clsTorvanes& bars = TorvaneProject::torvanes(p);
    for (int b = 0; b < 1000; ++b) {
        clsTVSection& bar = bars.Add();
        bar.setMark("T" + QString::number(b));
        // The quantity of 3 is split as 1 in each of the three phases, so the two agree; change
        // them together.
        bar.setQty(3);
        bar.setDatum_1t2(6000 + b);
        for (int ph = 1; ph <= 3; ++ph)
            bar.PhaseQtys().Item(ph).setQty(1);
        // Dimensions run from 100 to 4850 and hole types from 1 to 20, all of which loadCatalogues
        // defines. The remainder by 40 would only matter with more than 40 holes.
        for (int h = 0; h < 20; ++h)
            bar.Holes().Add(clsTVHoles::NewHole{.Dimension = 100 + 250 * h, .HoleType = qint16(1 + h % 40)});
    }
}

void BM_TorvaneProjectSaveAndOpen(benchmark::State& state) {
    loadCatalogues();
    buildProject();
    QTemporaryDir dir;
    const QString path = dir.path() + "/bench.HQN";
    // Timed are the save, the write, the read, the opening and the weight of what was opened; only
    // the rebuilding at the end is left out.
    for (auto _ : state) {
        clsSaveFile store;
        Project().SaveFile(store);
        store.WriteData(path);
        clsSaveFile read;
        read.ReadData(path);
        // The project is replaced and given an empty Torvane family before the opening, so the
        // bars weighed afterwards come from the file and not from the project just saved.
        SetNewProject();
        Project().setFamily(TorvaneProject::FamilyIndex,
                            ProjectFamilies::makeFamily(TorvaneProject::FamilyIndex));
        Project().OpenFile(read);
        benchmark::DoNotOptimize(Project().Family(TorvaneProject::FamilyIndex)->Weight());
        // Each round must save the project buildProject makes, not the one just opened, so it is
        // made again with the clock stopped.
        state.PauseTiming();
        buildProject();
        state.ResumeTiming();
    }
    // Read while dir still exists, as the temporary folder and the file in it go when the function
    // returns.
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_TorvaneRecordImport)->Unit(benchmark::kMillisecond);
// Two fixed rounds make 1,000 imports in all.
BENCHMARK(BM_TorvaneFileImport)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EavesBeamRecordImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorvaneProjectSaveAndOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The families the records and the project file go to, as the program has them.
    return bench::runIn<QCoreApplication>(argc, argv, [] { basDetailing::RegisterFamilyModels(); });
}
