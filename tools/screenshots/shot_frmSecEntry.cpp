// The Torvane entry window inside the main window, on a project of three
// bars (a triple span with both overhangs and options, a single span, a
// double span with a left overhang): the Details tab on the first bar, and
// the Selected tab.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"
#include "detailing/torvane/TVHoleGenerators.h"
#include "framework/clsHaldor.h"
#include "tools/screenshots/DetailingShots.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QTabBar>

namespace {
mdiMain* mainWithTorvanes() {
    auto* window = shots::detailingMain(QStringLiteral("Warehouse Extension"), QStringLiteral("Phase 1"));
    TorvaneOptions::setChosenTab(Detailing(), 1);
    clsProject& p = Project();
    clsTorvanes& bars = TorvaneProject::torvanes(p);
    const auto add = [&](const char* mark, const char* section, int span, int overhang,
                         std::array<int, 5> lengths) -> clsTVSection& {
        clsTorvanes::NewBar v;
        v.mark = QString::fromLatin1(mark);
        v.SecRange = QStringLiteral("Zed");
        v.SecRef = QString::fromLatin1(section);
        v.Qty = 6;
        v.SpanType = span;
        v.Overhang = overhang;
        v.Datum_LOH = lengths[0];
        v.Datum_1t2 = lengths[1];
        v.Datum_2t3 = lengths[2];
        v.Datum_3t4 = lengths[3];
        v.Datum_ROH = lengths[4];
        v.RestraintPos = -1;
        return bars.Add(std::move(v));
    };
    clsTVSection& first = add("P1", "Z175/16", 2, 3, {450, 6000, 6000, 6000, 450});
    first.setCleatHoles(true);
    first.setStayHoles(true);
    first.setRestraints(1);
    first.setRestraintPos(1);
    // Its standard holes as the window makes them, and one of the user's.
    TVHoleOptions o;
    o.SecRef = first.SecRef();
    o.SpanType = 2;
    o.Overhang = 3;
    o.CleatHoles = o.StayHoles = true;
    o.SleeveHoles = 0;
    o.Restraints = 1;
    o.RestraintPos = 1;
    o.Datum_LOH = o.Datum_ROH = 450;
    o.Datum_1t2 = o.Datum_2t3 = o.Datum_3t4 = 6000;
    first.Holes().Add({.Datum = 3, .LeftOrRight = 1, .Dimension = 1200});
    for (const auto& group :
         {TVHoleGenerators::Cleat(o), TVHoleGenerators::Stay(o), TVHoleGenerators::Restraints(o)})
        if (group) TVHoleGenerators::ReplaceGroup(first.Holes(), *group);
    add("P2", "Z145/14", 0, 0, {0, 5400, 0, 0, 0});
    add("R1", "Z205/16", 1, 1, {300, 4500, 4500, 0, 0});
    return window;
}
} // namespace

static const ScreenshotRegistry::Entry details(
    QStringLiteral("frmSecEntry_details"), QSize(1100, 780), [] { return mainWithTorvanes(); },
    [](QWidget*) { frmSecEntry::Entry(); });

static const ScreenshotRegistry::Entry selected(
    QStringLiteral("frmSecEntry_selected"), QSize(1100, 780), [] { return mainWithTorvanes(); },
    [](QWidget*) {
        frmSecEntry* w = frmSecEntry::Entry();
        w->tabArray0->setCurrentIndex(1);
    });

// A project without Torvane bars: the window opens on a new, empty bar.
static const ScreenshotRegistry::Entry empty(
    QStringLiteral("frmSecEntry_empty"), QSize(1100, 780),
    [] {
        auto* window = shots::detailingMain(QStringLiteral("Warehouse Extension"), QStringLiteral("Phase 1"));
        TorvaneOptions::setChosenTab(Detailing(), 1);
        return window;
    },
    [](QWidget*) { frmSecEntry::Entry(); });
