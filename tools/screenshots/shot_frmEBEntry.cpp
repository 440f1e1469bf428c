// The eaves-beam entry window inside the main window, on a project of three
// beams (one with cleat and strut holes and a hole of its own): the Details
// tab on that beam, and the Selected tab.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamCatalogues.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QTabBar>

namespace {
// Opens the eaves beam entry window inside a main window, over a new project with three beams.
// Every entry calls mainWithBeams() to set up options, catalogues, families, window and project
// before the beams are added, and its second function then opens the entry window. Only the first
// beam is given holes, so that one carries the detail.
mdiMain* mainWithBeams() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basDetailing::ApplicationTitle());
    haldor.SetProgramPaths(basDetailing::ProgramName());
    SetDetailing(
        std::make_unique<clsDetailing>(haldor.PathToApplicationINI(), basDetailing::ApplicationTitle()));
    // Sets the tab explicitly, so that the pictures do not depend on the options already held.
    EavesBeamOptions::setChosenTab(Detailing(), 1);
    Catalogues::loadSections(Common().AppPathWithSlash());
    Catalogues::loadHoleTypes(Common().AppPathWithSlash());
    basDetailing::RegisterFamilies();
    auto* window = new mdiMain;
    SetNewProject();
    OpenProject::setProjectName(QStringLiteral("Warehouse Extension"));
    clsPhases phases;
    phases.Add().setRef(QStringLiteral("Phase 1"));
    OpenProject::setPhases(std::move(phases));
    clsEavesBeams& beams = EavesBeamProject::eavesBeams(Project());
    const EavesBeamHoleTypeList& types = EavesBeamCatalogues::holeTypes();
    // Adds a beam with a quantity of 4 and returns a pointer to the stored item, not to the local
    // values moved into the list.
    const auto add = [&](const char* mark, const char* section, qint16 angle, qint32 span) {
        clsEavesBeams::NewBeam v;
        v.Mark = QString::fromLatin1(mark);
        v.SecRef = QString::fromLatin1(section);
        v.FlangeAngle = angle;
        v.Qty = qint16(4);
        v.Span = span;
        return &beams.Add(std::move(v));
    };
    // The pointer is used only up to the last hole below, before EB2 and EB3 are added, so it is
    // never relied on after the list has grown.
    clsEBSection* first = add("EB1", "E215/170", 6, 6000);
    first->setCleatHoles(true);
    first->setStrutHoles(true);
    first->setStrutPos(1);
    // The holes below store this FindGroup result in HoleDiam, so that field carries a reference
    // into the hole type list and not a size in millimetres.
    const qint16 cleat = qint16(types.FindGroup(QStringLiteral("Cleat Holes")));
    const qint16 strut = qint16(types.FindGroup(QStringLiteral("Strut Holes")));
    // The named holes come in pairs with equal dimensions: one with Datum 2 and LeftOrRight 1, its
    // partner with Datum 3 and LeftOrRight 0. The cleat pair is at 50 and the strut pair at 2000.
    first->Holes().Add(
        {.ID = QStringLiteral("CH_1"), .Datum = 2, .LeftOrRight = 1, .Dimension = 50, .HoleDiam = cleat});
    first->Holes().Add(
        {.ID = QStringLiteral("CH_2"), .Datum = 3, .LeftOrRight = 0, .Dimension = 50, .HoleDiam = cleat});
    first->Holes().Add(
        {.ID = QStringLiteral("ST_1"), .Datum = 2, .LeftOrRight = 1, .Dimension = 2000, .HoleDiam = strut});
    first->Holes().Add(
        {.ID = QStringLiteral("ST_2"), .Datum = 3, .LeftOrRight = 0, .Dimension = 2000, .HoleDiam = strut});
    // The beam's own hole has no ID and no hole type given, so both keep their default values.
    first->Holes().Add({.Datum = 2, .LeftOrRight = 1, .Dimension = 3500});
    // With the first beam at 6, the three cover a positive, a negative and a zero flange angle.
    add("EB2", "E265/200", -3, 7200);
    add("EB3", "E185/140", 0, 4800);
    return window;
}
} // namespace

static const ScreenshotRegistry::Entry details(
    QStringLiteral("frmEBEntry_details"), QSize(1100, 780), [] { return mainWithBeams(); },
    [](QWidget*) { frmEBEntry::Entry(); });

static const ScreenshotRegistry::Entry selected(
    QStringLiteral("frmEBEntry_selected"), QSize(1100, 780), [] { return mainWithBeams(); },
    [](QWidget*) {
        frmEBEntry* w = frmEBEntry::Entry();
        // Counted from 0, this is the second tab, chosen after Entry() has opened the window.
        w->tabArray0->setCurrentIndex(1);
    });
