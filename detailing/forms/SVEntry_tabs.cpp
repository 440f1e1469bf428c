// The Selvac entry core's two tabs, its keys and the check before it closes.
#include "detailing/forms/SVEntry.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsProject.h"
#include "platform/prompts/Prompts.h"

// ---- tabs

void SVEntry::tabArray_Click(qint32 tab) {
    const qint32 old = ChosenTab();
    if (tab == old || (tab != tabDetails && tab != tabSelected)) return;
    Caption_Update();
    // The window's load selects the first tab.
    if (old == tabNone) SwitchPhased(Project().IsPhased());
    const bool ok = tab == tabDetails ? switchToDetails(old) : switchToSelected(old);
    if (!ok) {
        // The tab strip goes back to the tab still chosen.
        Q_EMIT tabChanged(old);
        return;
    }
    m_options.setSelvac_ChosenTab(tab);
    Q_EMIT tabChanged(tab);

    clsSelvacs& list = Buffer_Selvacs();
    if (tab == tabDetails) {
        sDisplayPreview();
        if (list.Count()) {
            setEnabled(enDelete, true);
        } else {
            setBuffer_New(true);
            setEnabled(enDelete, false);
            setEnabled(enAddHole, true);
        }
        if (Enabled(enAssembly)) Q_EMIT focusRequested(cboAssembly);
        return;
    }

    setAcceptEnabled(false);
    setNewEnabled(true);
    qint32 i = 0;
    if (list.Count()) {
        i = Buffer_ListIndex();
        if (const clsSVSection* row = Current_SVSection()) setBuffer_SVSection(row->Clone());
    }
    Q_EMIT selGridRefresh();
    if (i > 0) {
        // The grid's row of the mark that was in hand, whose mark is loaded.
        setSelSections_CurrentIndex(i);
        Q_EMIT selGridGotoIndex(i);
        const clsSVSection& bar = list.Item(i);
        setBuffer_SVSection(bar.Clone());
        setLoadedAssembly(bar.assembly());
    }
}

bool SVEntry::switchToDetails(qint32 old) {
    clsSelvacs& list = Buffer_Selvacs();
    const auto loadStoredBar = [&](const clsSVSection& bar) {
        setBuffer_SVSection(bar.Clone());
        setLoadedAssembly(bar.assembly());
        setBuffer_New(false);
    };
    if (!list.Count()) {
        setBuffer_SVSection(NewMark());
        setLoadedAssembly(QString());
        return true;
    }
    if (old == tabNone) {
        loadStoredBar(list.Item(1));
        return true;
    }
    if (!SelectedGridsGiveUp()) return false;
    if (clsSVSection* row = Current_SVSection()) {
        // The holes edited in the hole grid belong to the row's mark.
        row->setHoles(Buffer_SVHoles().Clone());
        loadStoredBar(*row);
    } else {
        loadStoredBar(list.Item(1));
    }
    return true;
}

void SVEntry::DropEdits() {
    // The edits are dropped.
    setBuffer_SVSection(NewMark());
    setBuffer_New(false);
}

bool SVEntry::switchToSelected(qint32 old) {
    clsSelvacs& list = Buffer_Selvacs();
    if (Buffer_Dirty()) return LeaveForSelected();
    if (!list.Count()) {
        setBuffer_SVSection(NewMark());
    } else if (old == tabNone) {
        setBuffer_SVSection(list.Item(1).Clone());
        setLoadedAssembly(list.Item(1).assembly());
    }
    return true;
}

// ---- keys

bool SVEntry::AltKeyDown(int key) {
    // Alt keys show a datum tab; one not shown lets the key pass on.
    if (!DetailsTabChosen()) return false;
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = DatumUsed(n);
    const qint16 tab = EntryDatumTabs::AltKeyTab(key, Buffer_Overhang(), DisplayDatum(), used);
    if (tab < 0) return false;
    picDatumTab_Click(tab);
    return true;
}

// ---- closing

QString SVEntry::ExitTitle() const {
    return QStringLiteral("Exit Selvac Entry");
}
