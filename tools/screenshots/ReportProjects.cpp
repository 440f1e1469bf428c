/*
 * Fills the program's global state with sample projects. reportProject sets up the application
 * object, the options, the catalogues and the families, then installs a fresh project and adds
 * bars to it; beamProject calls it first and adds a Torvane bar and an eaves beam on top. The
 * MarkInHand functions build nothing new: each registers its family with a descriptor that returns
 * one member of the current project, so the project holding that member has to be made before
 * them.
 */
#include "tools/screenshots/ReportProjects.h"

#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/FamilyDescriptor.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"

#include <memory>
#include <QDateTime>

namespace shots {

namespace {
// Minutes and seconds are fixed, so at(12, 10) gives 10:15:40 on day 12. Constant times keep the
// pictures the same whatever day they are made.
QDateTime at(int day, int hour) {
    return QDateTime(QDate(2026, 11, day), QTime(hour, 15, 40));
}

} // namespace

void reportProject(bool phased) {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(QStringLiteral("Detailing Software"));
    haldor.SetProgramPaths(QStringLiteral("Detailing"));
    haldor.setPathToLogoBMP(Common().AppPathWithSlash() + QStringLiteral("Logo.BMP"));
    haldor.setClientName(QStringLiteral("Northfield Steel Frames Ltd"));
    haldor.setClientAdd1(QStringLiteral("Unit 7, Canal Wharf"));
    haldor.setClientTel(QStringLiteral("01632 960123"));
    haldor.setClientFax(QStringLiteral("01632 960124"));
    SetDetailing(std::make_unique<clsDetailing>(haldor.PathToApplicationINI()));
    Catalogues::loadSections(Common().AppPathWithSlash());
    Catalogues::loadHoleTypes(Common().AppPathWithSlash());
    basDetailing::RegisterFamilyModels();
    auto project = std::make_unique<clsProject>();
    project->setProjectName(QStringLiteral("Warehouse Extension"));
    project->setContractNo(QStringLiteral("C-24-0117"));
    SetProject(std::move(project));
    // The move above leaves the local pointer empty, so from here the project is reached through
    // Project().
    clsProject& p = Project();
    p.setIsPhased(phased);
    if (phased) {
        clsPhases phases;
        for (const char* ref : {"Phase 1", "Phase 2", "Mezzanine"}) {
            clsPhase& phase = phases.Add();
            phase.setRef(QString::fromLatin1(ref));
            phase.setCreated(at(4, 9));
        }
        p.setPhases(std::move(phases));
    }
    auto& bars = SelvacProject::selvacs(p);
    const char* sections[] = {"L145/65/16", "L175/65/16", "L145/65/16x2", "L205/65/18"};
    // The remainders spread the variants over marks R101 to R124. For i = 5 the bar is R106 in
    // section L175/65/16 with Qty 2, SpanType 2 and datums 5500, 5500 and 5000.
    for (int i = 0; i < 24; ++i) {
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("R%1").arg(101 + i);
        v.SecRef = QString::fromLatin1(sections[i % 4]);
        v.Qty = qint16(2 + i % 5);
        v.SpanType = qint16(i % 3);
        v.Datum_1t2 = 6000 - 100 * (i % 7);
        // The second datum is filled for SpanType 1 and 2, the third for SpanType 2 alone;
        // otherwise they stay 0.
        v.Datum_2t3 = i % 3 >= 1 ? 5500 : 0;
        v.Datum_3t4 = i % 3 == 2 ? 5000 : 0;
        // The same i % 4 test guards all four fields, so a bar has both a revision and an
        // extraction or neither. It also picks sections[0], so the six revised bars share one
        // section. Day 12 for the revision falls after day 10 for the extraction.
        v.RevCode = i % 4 == 0 ? QStringLiteral("B") : QString();
        v.revised = i % 4 == 0 ? vb::Variant(at(12, 10)) : vb::Variant();
        v.ExtCode = i % 4 == 0 ? QStringLiteral("A") : QString();
        v.extracted = i % 4 == 0 ? vb::Variant(at(10, 16)) : vb::Variant();
        clsSVSection& bar = bars.Add(std::move(v));
        // Taken by reference so that the bar's own quantities change. They run from 1 to 3 and are
        // set apart from Qty: the first bar has Qty 2 and 1 in each phase quantity.
        for (clsPhaseQty& q : bar.PhaseQtys())
            q.setQty(qint16(1 + i % 3));
    }
    Detailing().setSelectedPhases({QStringLiteral("Phase 1"), QStringLiteral("Phase 2"), QString()});
}

// Changes the bar in place and appends holes, so a second call on the same project would add the
// twelve holes again.
void selvacMarkInHand() {
    auto& bars = SelvacProject::selvacs();
    clsSVSection& bar = bars.Item(3);
    bar.setCrimpendLeft(1);
    bar.setCrimpendLeft_Depth(150);
    bar.setNotchRight_Type(1);
    bar.setNotch_Depth(2, 40);
    bar.setNotch_Length(2, 120);
    using H = clsSVHoles::NewHole;
    // Makes four groups of three holes, at 50, 450, 850 and 1250. Within a group the datum runs 2,
    // 3, 4 and the last hole differs in kind: i = 5 gives Position 9, Datum 4, Dimension 450,
    // HoleType 5, no DimA or DimB, and code OB.
    for (int i = 0; i < 12; ++i)
        bar.Holes().Add(H{.Position = i % 3 == 2 ? 9 : 0,
                          .Datum = qint16(2 + i % 3),
                          .LeftOrRight = 1,
                          .Dimension = 50 + 400 * (i / 3),
                          .HoleType = qint16(i % 3 == 2 ? 5 : 4),
                          .DimA = i % 3 == 2 ? 0 : 40,
                          .DimB = i % 3 == 0 ? 65 : 0,
                          .HQFCode = QString::fromLatin1(i % 3 == 2 ? "OB" : "14")});
    FamilyDescriptor family = SelvacProject::Descriptor();
    // Looks the bar up at each call instead of keeping a pointer. The number must match the bar
    // formed above, or the report would show a plain one.
    family.MarkInHand = [] { return &SelvacProject::selvacs().Item(3); };
    SelvacProject::RegisterFamily(family);
}

// Builds on reportProject(false), so the 24 Selvac bars are in this project too.
void beamProject() {
    reportProject(false);
    clsTorvanes::NewBar t;
    t.mark = QStringLiteral("P12");
    t.SecRef = QStringLiteral("Z175/16");
    t.Qty = 4;
    t.SpanType = 1;
    t.Overhang = 1;
    t.Datum_LOH = 450;
    t.Datum_1t2 = 6000;
    t.Datum_2t3 = 5500;
    t.FireSlots = true;
    t.RevCode = QStringLiteral("B");
    t.revised = at(12, 10);
    clsTVSection& bar = TorvaneProject::torvanes(Project()).Add(std::move(t));
    bar.setExtCode(QStringLiteral("A"));
    bar.setExtracted(at(10, 16));
    using TH = clsTVHoles::NewHole;
    // Two rounds over datums 1 to 3, at 60 and then at 360. HoleType runs 1 to 5 and starts again
    // at 1 for the sixth hole.
    for (int i = 0; i < 6; ++i)
        bar.Holes().Add(TH{.Datum = qint16(1 + i % 3),
                           .LeftOrRight = qint16(i % 3 == 0 ? 1 : i % 2),
                           .Dimension = 60 + 300 * (i / 3),
                           .HoleType = qint16(1 + i % 5)});
    clsEavesBeams::NewBeam e;
    e.Mark = QStringLiteral("EB3");
    e.Qty = 2;
    e.Span = 7200;
    e.FlangeAngle = 6;
    e.RevCode = QStringLiteral("C");
    e.Revised = at(12, 10);
    clsEBSection& beam = EavesBeamProject::eavesBeams(Project()).Add(std::move(e));
    using EH = clsEBHoles::NewHole;
    // This hole and the next mirror each other: 100 from either end, with LeftOrRight reversed.
    beam.Holes().Add(EH{.Datum = clsEBHole::datumLeftEnd, .LeftOrRight = 1, .Dimension = 100, .HoleDiam = 5});
    beam.Holes().Add(
        EH{.Datum = clsEBHole::datumRightEnd, .LeftOrRight = 0, .Dimension = 100, .HoleDiam = 5});
    // A larger hole at a third of the span, 7200 / 3 = 2400.
    beam.Holes().Add(
        EH{.Datum = clsEBHole::datumLeftEnd, .LeftOrRight = 1, .Dimension = 2400, .HoleDiam = 6});
}
void torvaneMarkInHand() {
    FamilyDescriptor family = TorvaneProject::Descriptor();
    // Item(1) is the single bar that beamProject adds, so beamProject has to run before this is
    // called.
    family.MarkInHand = [] { return &TorvaneProject::torvanes(Project()).Item(1); };
    TorvaneProject::RegisterFamily(family);
}

void eavesBeamMarkInHand() {
    FamilyDescriptor family = EavesBeamProject::Descriptor();
    // As with the Torvane bar, the beam is found through Project() when asked for, so it follows
    // whichever project is then current.
    family.MarkInHand = [] { return &EavesBeamProject::eavesBeams(Project()).Item(1); };
    EavesBeamProject::RegisterFamily(family);
}

} // namespace shots
