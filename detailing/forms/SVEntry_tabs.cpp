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

void SVEntry::setChosenTab(qint32 tab) {
    m_options.setSelvac_ChosenTab(tab);
}

void SVEntry::setBuffer_Section(std::unique_ptr<clsSVSection> mark) {
    setBuffer_SVSection(std::move(mark));
}

void SVEntry::TabsOpening() {
    SwitchPhased(Project().IsPhased());
}

void SVEntry::FocusFirstField() {
    if (Enabled(enAssembly)) Q_EMIT focusRequested(cboAssembly);
}

void SVEntry::LoadNewBar() {
    setBuffer_SVSection(NewMark());
    setLoadedAssembly(QString());
}

void SVEntry::LoadStoredBar(const clsSVSection& bar) {
    setBuffer_SVSection(bar.Clone());
    setLoadedAssembly(bar.assembly());
    setBuffer_New(false);
}

void SVEntry::ShowRowBar(const clsSVSection& bar) {
    setBuffer_SVSection(bar.Clone());
    setLoadedAssembly(bar.assembly());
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
