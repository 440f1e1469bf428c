// The Selvac entry window inside the main window, on a project of three
// bars (one compound, one with formed ends and holes): the Details tab on
// the bar with formed ends, and the Selected tab.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "framework/clsHaldor.h"
#include "tools/screenshots/DetailingShots.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QDateTime>
#include <QTabBar>

namespace {
mdiMain* mainWithBars() {
    auto* window = shots::detailingMain(QStringLiteral("Warehouse Extension"), QStringLiteral("Phase 1"));
    SelvacOptions::setChosenTab(Detailing(), 1);
    clsSelvacs& bars = SelvacProject::selvacs();
    const auto add = [&](const char* mark, const char* section, qint16 span, qint32 d1, qint32 d2,
                         qint32 d3) {
        clsSelvacs::NewBar v;
        v.mark = QString::fromLatin1(mark);
        v.SecRange = QStringLiteral("Standard");
        v.SecRef = QString::fromLatin1(section);
        v.Qty = 4;
        v.SpanType = span;
        v.Overhang = 0;
        v.Datum_1t2 = d1;
        v.Datum_2t3 = d2;
        v.Datum_3t4 = d3;
        return &bars.Add(std::move(v));
    };
    clsSVSection* formed = add("R101", "L175/65/16", 2, 6000, 5500, 5000);
    // Revised once, so the revision date shows.
    formed->setRevCode(QStringLiteral("B"));
    formed->setRevised(QDateTime(QDate(2026, 12, 17), QTime(23, 58, 58)));
    formed->setCrimpendLeft(1);
    formed->setCrimpendLeft_Depth(150);
    formed->setNotchRight_Type(1);
    formed->setNotch_Depth(2, 40);
    formed->setNotch_Length(2, 120);
    using H = clsSVHoles::NewHole;
    for (int i = 0; i < 12; ++i)
        formed->Holes().Add(H{.Position = 0,
                              .Datum = qint16(2 + i % 3),
                              .LeftOrRight = 1,
                              .Dimension = 60 + 450 * (i / 3),
                              .HoleType = 4,
                              .DimA = 40,
                              .DimB = i % 2 ? 65 : 0,
                              .HQFCode = QStringLiteral("14")});
    add("R102", "L145/65/16x2", 0, 7200, 0, 0)->setCompound(true);
    add("R103", "L145/65/16", 1, 4800, 4800, 0);
    return window;
}
} // namespace

static const ScreenshotRegistry::Entry details(
    QStringLiteral("frmSVEntry_details"), QSize(1100, 780), [] { return mainWithBars(); },
    [](QWidget*) { frmSVEntry::Entry(); });

static const ScreenshotRegistry::Entry selected(
    QStringLiteral("frmSVEntry_selected"), QSize(1100, 780), [] { return mainWithBars(); },
    [](QWidget*) {
        frmSVEntry* w = frmSVEntry::Entry();
        w->tabArray0->setCurrentIndex(1);
    });

// Span 2-3 of the first bar shown through its datum tab.
static const ScreenshotRegistry::Entry span(
    QStringLiteral("frmSVEntry_span"), QSize(1100, 780), [] { return mainWithBars(); },
    [](QWidget*) { frmSVEntry::Entry()->core().picDatumTab_Click(3); });
