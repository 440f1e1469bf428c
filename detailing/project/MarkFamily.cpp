/*
 * Gathers the owning project's phase references, and carries a section's keys from OpenFile to
 * SaveFile unchanged.
 */
#include "detailing/project/MarkFamily.h"

#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "framework/clsSaveFile.h"

QStringList MarkFamily::OwnerPhaseRefs() const {
    QStringList refs;
    if (const clsProject* project = OwnerProject())
        for (const clsPhase& phase : project->Phases())
            refs.append(phase.Ref());
    return refs;
}

void VerbatimMarkFamily::SaveFile(clsSaveFile& store, const QString& section) {
    // No keys means nothing was opened or the section read was empty; either way a zero count is
    // written.
    if (m_keys.isEmpty()) {
        store.setData(section, QStringLiteral("Count"), QStringLiteral("0"));
        return;
    }
    for (const auto& [key, value] : std::as_const(m_keys))
        store.setData(section, key, value);
}

void VerbatimMarkFamily::OpenFile(clsSaveFile& store, const QString& section) {
    // Replaces the keys held before, so opening again never mixes two sections.
    m_keys = store.SectionData(section);
}
