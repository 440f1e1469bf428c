// The Torvane entry core's two tabs, its keys and the check before it closes.
#include "detailing/forms/EntryDatumTabs.h"
#include "detailing/forms/SecEntry.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/model/clsTVSection.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/TorvaneSectionList.h"
#include "platform/prompts/Prompts.h"

// ---- tabs

void SecEntry::MarkList_Fill() {
    QStringList marks;
    for (const clsTVSection& bar : Buffer_Torvanes())
        marks << bar.mark();
    setList(lstMark, marks);
}

void SecEntry::RangeList_Fill() {
    QStringList ranges;
    if (Catalogues::hasSections()) {
        const TorvaneSectionList& list = Catalogues::sections().TorvaneSections();
        ranges << list.DefaultRange() << list.Ranges(true);
    }
    setList(lstSecRange, ranges);
}

void SecEntry::SecRefList_Fill() {
    QStringList refs;
    const QString range = Buffer_SecRange();
    if (Catalogues::hasSections() && Catalogues::sections().TorvaneSections().RangeExists(true, range))
        refs = Catalogues::sections().TorvaneSections().RefsInRange(true, range);
    setList(lstSecRef, refs);
}

void SecEntry::SelectFirstTab() {
    qint32 tab = ChosenTab();
    if (tab != tabDetails && tab != tabSelected) tab = InHouse() ? tabSelected : tabDetails;
    setChosenTab(tabNone);
    tabArray_Click(tab);
    setDisplayDatum(0);
}

void SecEntry::tabArray_Click(qint32 tab) {
    const qint32 old = ChosenTab();
    if (tab == old || (tab != tabDetails && tab != tabSelected)) return;
    Guarded(QStringLiteral("tabArray_Click"), [&] {
        Caption_Update();
        // The window's load selects the first tab.
        if (old == tabNone) {
            SwitchPhased(Project().IsPhased());
            MarkList_Fill();
        }
        const bool ok = tab == tabDetails ? switchToDetails(old) : switchToSelected(old);
        if (!ok) {
            // The tab strip goes back to the tab still chosen.
            Q_EMIT tabChanged(old);
            return;
        }
        setChosenTab(tab);
        Q_EMIT tabChanged(tab);

        clsTorvanes& list = Buffer_Torvanes();
        if (tab == tabDetails) {
            sDisplayPreview();
            if (list.Count()) {
                setEnabled(enDelete, true);
            } else {
                setBuffer_New(true);
                setEnabled(enDelete, false);
                setEnabled(enAddHole, true);
            }
            Q_EMIT focusRequested(cboArray_1);
            return;
        }

        setAcceptEnabled(false);
        setNewEnabled(true);
        qint32 i = 0;
        if (list.Count()) {
            i = Buffer_ListIndex();
            if (const clsTVSection* row = Current_TVSection()) setBuffer_TVSection(row->Clone());
        }
        Q_EMIT selGridRefresh();
        if (i > 0) {
            setSelSections_CurrentIndex(i);
            Q_EMIT selGridGotoIndex(i);
            setBuffer_TVSection(list.Item(i).Clone());
        }
    });
}

bool SecEntry::switchToDetails(qint32 old) {
    clsTorvanes& list = Buffer_Torvanes();
    if (!list.Count()) {
        setBuffer_TVSection(NewMark());
        return true;
    }
    if (old == tabNone) {
        setBuffer_TVSection(list.Item(1).Clone());
        setBuffer_New(false);
        return true;
    }
    if (!SelectedGridsGiveUp()) return false;
    if (clsTVSection* row = Current_TVSection()) {
        // The holes edited in the hole grid belong to the row's bar.
        row->setHoles(Buffer_TVHoles().Clone());
        setBuffer_TVSection(row->Clone());
    } else {
        setBuffer_TVSection(list.Item(1).Clone());
    }
    setBuffer_New(false);
    return true;
}

bool SecEntry::switchToSelected(qint32 old) {
    clsTorvanes& list = Buffer_Torvanes();
    if (Buffer_Dirty()) return LeaveForSelected();
    if (!list.Count())
        setBuffer_TVSection(NewMark());
    else if (old == tabNone)
        setBuffer_TVSection(list.Item(1).Clone());
    return true;
}

void SecEntry::DropEdits() {
    setBuffer_TVSection(NewMark());
    setBuffer_New(false);
}

// ---- keys

bool SecEntry::AltKeyDown(int key) {
    if (!DetailsTabChosen()) return false;
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = DatumUsed(n);
    const qint16 tab = EntryDatumTabs::AltKeyTab(key, Buffer_Overhang(), DisplayDatum(), used);
    if (tab < 0) return false;
    picDatumTab_Click(tab);
    return true;
}
