// The Selvac entry core's two tabs, its keys and the check before it closes.
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SVEntry.h"

// ---- tabs

void SVEntry::setChosenTab(qint32 tab) {
    SelvacOptions::setChosenTab(m_options, tab);
}

void SVEntry::setBuffer_Section(std::unique_ptr<clsSVSection> mark) {
    setBuffer_SVSection(std::move(mark));
}

void SVEntry::TabsOpening() {
    SwitchPhased(OpenProject::IsPhased());
}

void SVEntry::FocusFirstField() {
    // A disabled assembly box is not offered the focus.
    if (Enabled(enAssembly)) Q_EMIT focusRequested(cboAssembly);
}

// The loaded assembly is emptied along with the new mark, so the previous bar's assembly is not
// taken for this one's.
void SVEntry::LoadNewBar() {
    setBuffer_SVSection(NewMark());
    setLoadedAssembly(QString());
}

// The buffer gets a clone, so edits do not reach the stored bar. The mark is then flagged as not
// new.
void SVEntry::LoadStoredBar(const clsSVSection& bar) {
    setBuffer_SVSection(bar.Clone());
    setLoadedAssembly(bar.assembly());
    setBuffer_New(false);
}

// Differs from LoadStoredBar in leaving the new flag as it stands.
void SVEntry::ShowRowBar(const clsSVSection& bar) {
    setBuffer_SVSection(bar.Clone());
    setLoadedAssembly(bar.assembly());
}

// ---- keys

// ---- closing

QString SVEntry::ExitTitle() const {
    return QStringLiteral("Exit Selvac Entry");
}
