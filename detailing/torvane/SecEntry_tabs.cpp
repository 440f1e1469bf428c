// The Torvane entry core's two tabs, its keys and the check before it closes.
#include "detailing/entry/EntryDatumTabs.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneSectionList.h"

// ---- tabs

void SecEntry::MarkList_Fill() {
    QStringList marks;
    // The list keeps the order of the bars, so the mark of bar n stands at n - 1, which is where
    // the mark field's callback in SelFields replaces it.
    for (const clsTVSection& bar : Buffer_Torvanes())
        marks << bar.mark();
    setList(lstMark, marks);
}

// Serves both the range box and the grid's range editor, so the two offer the same choices in the
// same order, the default range first. Without a loaded catalogue the list is empty.
QStringList SecEntry::RangeItems() {
    QStringList ranges;
    if (!TorvaneCatalogues::hasSections()) return ranges;
    const TorvaneSectionList& list = TorvaneCatalogues::sections();
    ranges << list.DefaultRange();
    // The default range is one of the ranges too: it is listed once.
    for (const QString& range : list.Ranges(true))
        if (!ranges.contains(range, Qt::CaseInsensitive)) ranges << range;
    return ranges;
}

void SecEntry::RangeList_Fill() {
    setList(lstSecRange, RangeItems());
}

void SecEntry::SecRefList_Fill() {
    QStringList refs;
    const QString range = Buffer_SecRange();
    // The catalogue is tested before it is used. An unknown range leaves refs empty, which clears
    // the references of the range listed before.
    if (TorvaneCatalogues::hasSections() && TorvaneCatalogues::sections().RangeExists(true, range))
        refs = TorvaneCatalogues::sections().RefsInRange(true, range);
    setList(lstSecRef, refs);
}

void SecEntry::SelectFirstTab() {
    qint32 tab = ChosenTab();
    // A tab chosen earlier is kept; otherwise in-house work starts on Selected and other work on
    // Details.
    if (tab != tabDetails && tab != tabSelected) tab = InHouse() ? tabSelected : tabDetails;
    // tabArray_Click ignores a click on the tab already chosen, so without this reset reopening on
    // the same tab would do nothing.
    setChosenTab(tabNone);
    tabArray_Click(tab);
    setDisplayDatum(0);
}

void SecEntry::tabArray_Click(qint32 tab) {
    const qint32 old = ChosenTab();
    if (tab == old || (tab != tabDetails && tab != tabSelected)) return;
    Guarded(QStringLiteral("tabArray_Click"), [&] { Base::tabArray_Click(tab); });
}

void SecEntry::TabsOpening() {
    SwitchPhased(OpenProject::IsPhased());
    MarkList_Fill();
}

void SecEntry::setBuffer_Section(std::unique_ptr<clsTVSection> mark) {
    setBuffer_TVSection(std::move(mark));
}

// ---- keys
