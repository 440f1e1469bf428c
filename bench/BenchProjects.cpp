#include "bench/BenchProjects.h"

#include "bench/SelvacHoles.h"
#include "bench/TorvaneBars.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"

#include <memory>
#include <QDateTime>
#include <utility>
#include <variant>
#include <vector>

namespace bench {

void newProject(const QString& phase) {
    SetNewProject();
    clsPhases phases;
    phases.Add().setRef(phase);
    OpenProject::setPhases(std::move(phases));
}

void newPhasedProject(int phases) {
    SetNewProject();
    OpenProject::setIsPhased(true);
    clsPhases list;
    for (int p = 1; p <= phases; ++p)
        list.Add().setRef("Phase " + QString::number(p));
    OpenProject::setPhases(std::move(list));
}

void addSelvacMarks(int count, const QString& holeCode, const QString& secRange) {
    for (int i = 0; i < count; ++i) {
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("M%1").arg(i + 1);
        v.assembly = QStringLiteral("A%1").arg(i / 10 + 1);
        v.Qty = 2;
        if (!secRange.isEmpty()) v.SecRange = secRange;
        v.SecRef = QStringLiteral("L145/65/16");
        v.SpanType = 1;
        v.Overhang = 3;
        v.Datum_LOH = 300;
        v.Datum_1t2 = 4000;
        v.Datum_2t3 = 3500;
        v.Datum_ROH = 250;
        clsSVSection& bar = SelvacProject::selvacs().Add(std::move(v));
        for (int h = 0; h < 8; ++h)
            bar.Holes().Add(webHole(2, 100 + 200 * h, 50, holeCode));
    }
}

void addTorvaneMarks(int count, const QString& secRef, qint32 leftOverhang, qint32 span1t2, qint32 span2t3,
                     qint32 rightOverhang) {
    for (int i = 0; i < count; ++i)
        TorvaneProject::torvanes(Project()).Add(torvaneBar(QStringLiteral("T%1").arg(i + 1), secRef,
                                                           leftOverhang, span1t2, span2t3, rightOverhang));
}

qint32 selvacCount() {
    return SelvacProject::selvacs().Count();
}

qint32 accessoryCount() {
    return AccessoryProject::accessories(Project()).Count();
}

void everyFamilyProject(int n, int phases) {
    newPhasedProject(phases);
    auto setPhases = [](auto& mark, int i) {
        int p = 0;
        for (clsPhaseQty& row : mark.PhaseQtys())
            row.setQty(qint16(1 + (i + p++) % 3));
    };
    addSelvacMarks(n / 2, QStringLiteral("14"));
    int i = 0;
    for (clsSVSection& b : SelvacProject::selvacs())
        setPhases(b, i++);
    auto& tv = TorvaneProject::torvanes(Project());
    for (int i = 0; i < n / 4; ++i)
        setPhases(tv.Add(torvaneBar(QStringLiteral("T%1").arg(i + 1), QStringLiteral("Z175/16"), 300, 6000,
                                    5500, 250)),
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
}

void phasedSelvacProject(int barCount, int phases) {
    newPhasedProject(phases);
    clsSelvacs& bars = SelvacProject::selvacs();
    for (int i = 0; i < barCount; ++i) {
        clsSVSection& bar = bars.Add();
        bar.setMark("M" + QString::number(i));
        bar.setSecRef(QStringLiteral("L145/65/16"));
        bar.setDatum_1t2(6000 + i % 3000);
        int p = 0;
        for (clsPhaseQty& row : bar.PhaseQtys())
            row.setQty(qint16(1 + (i + p++) % 7));
        for (int h = 0; h < 4; ++h)
            bar.Holes().Add(webHole(2, 100 + 500 * h, 72, QStringLiteral("14")));
    }
}

void transferProject(int barCount, int holesPerBar, const QString& phase, const QString& projectName) {
    auto project = std::make_unique<clsProject>();
    if (!phase.isEmpty()) {
        clsPhases phases;
        phases.Add().setRef(phase);
        project->setPhases(std::move(phases));
    }
    if (!projectName.isEmpty()) project->setProjectName(projectName);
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

void detailedReportProject(int n, const QStringList& phaseRefs) {
    const auto inEveryPhase = [&phaseRefs](auto& m, int i) {
        for (const QString& ref : phaseRefs)
            if (clsPhaseQty* q = m.PhaseQtys().PhaseByRef(ref)) q->setQty(qint32(1 + (i % 4)));
    };
    auto p = std::make_unique<clsProject>();
    p->setProjectName(QStringLiteral("Distribution Centre"));
    p->setIsPhased(true);
    clsPhases phases;
    for (const QString& ref : phaseRefs)
        phases.Add(clsPhases::NewPhase{.Ref = ref});
    p->setPhases(std::move(phases));
    SetProject(std::move(p));

    clsTorvanes& torvanes = TorvaneProject::torvanes(Project());
    clsEavesBeams& beams = EavesBeamProject::eavesBeams(Project());
    clsSelvacs& selvacs = SelvacProject::selvacs();
    for (int i = 0; i < n; ++i) {
        clsTorvanes::NewBar t;
        t.mark = QStringLiteral("T%1").arg(i + 1);
        t.SecRef = QStringLiteral("Z175/16");
        t.Qty = 1;
        t.SpanType = qint16(i % 3);
        t.Datum_1t2 = 6000;
        t.Datum_2t3 = i % 3 >= 1 ? 5500 : 0;
        t.Datum_3t4 = i % 3 == 2 ? 5000 : 0;
        t.RevCode = QStringLiteral("B");
        t.revised = QDateTime(QDate(2026, 11, 12), QTime(10, 15));
        clsTVSection& bar = torvanes.Add(std::move(t));
        for (int h = 0; h < 10; ++h)
            bar.Holes().Add(clsTVHoles::NewHole{
                .Datum = 2, .LeftOrRight = 1, .Dimension = 100 + 500 * h, .HoleType = qint16(1 + h % 6)});
        inEveryPhase(bar, i);

        clsEavesBeams::NewBeam e;
        e.Mark = QStringLiteral("E%1").arg(i + 1);
        e.Qty = 1;
        e.Span = 7200;
        e.FlangeAngle = 6;
        clsEBSection& beam = beams.Add(std::move(e));
        for (int h = 0; h < 10; ++h)
            beam.Holes().Add(clsEBHoles::NewHole{.Datum = clsEBHole::datumLeftEnd,
                                                 .LeftOrRight = 1,
                                                 .Dimension = 100 + 600 * h,
                                                 .HoleDiam = qint16(h % 5)});
        inEveryPhase(beam, i);

        clsSelvacs::NewBar s;
        s.mark = QStringLiteral("S%1").arg(i + 1);
        s.SecRef = QStringLiteral("L175/65/16");
        s.Qty = 1;
        s.Datum_1t2 = 6000;
        clsSVSection& selvac = selvacs.Add(std::move(s));
        for (int h = 0; h < 10; ++h)
            selvac.Holes().Add(webHole(2, 100 + 500 * h, std::nullopt, QStringLiteral("14")));
        inEveryPhase(selvac, i);
    }
}

void summaryProject(int barCount) {
    auto project = std::make_unique<clsProject>();
    project->setProjectName(QStringLiteral("Distribution Centre"));
    project->setFamily(SelvacProject::FamilyIndex, ProjectFamilies::makeFamily(SelvacProject::FamilyIndex));
    project->setAssemblies(std::make_unique<Assemblies>());
    SetProject(std::move(project));
    auto& bars = SelvacProject::selvacs();
    const char* sections[] = {"L145/65/14",   "L145/65/16", "L175/65/16", "L145/65/16x2",
                              "L175/65/16x2", "L205/65/18", "L145/65/16", "L175/65/16"};
    for (int i = 0; i < barCount; ++i) {
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("R%1").arg(i + 1);
        v.SecRef = QString::fromLatin1(sections[i % 8]);
        v.Qty = qint16(1 + i % 9);
        v.SpanType = qint16(i % 3);
        v.Datum_1t2 = 4000 + 10 * (i % 200);
        v.Datum_2t3 = i % 3 >= 1 ? 5000 : 0;
        v.Datum_3t4 = i % 3 == 2 ? 4500 : 0;
        if (i % 7 == 0) {
            v.RevCode = QStringLiteral("B");
            v.revised = QDateTime(QDate(2026, 11, 12), QTime(10, 15));
            v.ExtCode = QStringLiteral("A");
            v.extracted = QDateTime(QDate(2026, 11, 2), QTime(8, 0));
        }
        bars.Add(std::move(v));
    }
}

void accessoryProject(int count, int phases) {
    newPhasedProject(phases);
    clsAccessories& list = AccessoryProject::accessories(Project());
    const auto types = AccessoryTypes::All();
    for (int i = 0; i < count; ++i) {
        clsAccessory& a =
            list.Add({.AccType = types[size_t(i) % types.size()].type, .Mark = QStringLiteral("A%1").arg(i)});
        for (int slot = 0; slot < a.FieldCount_Integer(); ++slot)
            a.setField_Integer(slot, 100 + (i + slot) % 3000);
        for (int slot = 0; slot < a.FieldCount_Boolean(); ++slot)
            a.setField_Boolean(slot, (i + slot) % 2 == 0);
        int p = 0;
        for (clsPhaseQty& row : a.PhaseQtys())
            row.setQty(qint16(1 + (i + p++) % 9));
        a.setQty(qint16(a.PhaseQtys().Qty()));
        if (i % 3 == 0) {
            a.setRevCode(QStringLiteral("B"));
            a.setRevised(QDateTime(QDate(2026, 12, 1), QTime(10, 15, 0)));
        }
    }
}

namespace {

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

} // namespace

void transferAccessories(int count) {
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
}

} // namespace bench
