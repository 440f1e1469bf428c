/*
 * Runs a hole generator on the owner's current options, puts the group into the buffered hole list
 * and has the owner update its grid and preview. The single-group methods differ only in the
 * generator they hand to refresh; the two combined ones call several of them under the preview
 * flag.
 */
#include "detailing/torvane/TVHoleRefresh.h"

#include "detailing/entry/ScopedFlag.h"

void TVHoleRefresh::refresh(const QString& name, Generator make) {
    m_owner.TraceLine(name + QStringLiteral(": a"));
    if (m_skipHoleRefresh) return;
    // The options are read afresh on each run, so fields must be set before a refresh is called.
    const std::optional<TVHoleGroup> group = make(m_owner.HoleOptions());
    if (!group) return;
    if (TVHoleGenerators::ReplaceGroup(m_owner.Buffer_TVHoles(), *group))
        m_owner.HoleGroupChanged(group->holes.isEmpty() ? nullptr : &group->holes.last());
    // The grid is refilled even when ReplaceGroup reports no change.
    m_owner.HoleGroupsGrid_Fill();
    m_owner.sDisplayPreview();
    m_owner.TraceLine(name + QStringLiteral(": z"));
}

void TVHoleRefresh::sRefreshHoles_Cleat() {
    refresh(QStringLiteral("sRefreshHoles_Cleat"), &TVHoleGenerators::Cleat);
}

void TVHoleRefresh::sRefreshHoles_Stay() {
    refresh(QStringLiteral("sRefreshHoles_Stay"), &TVHoleGenerators::Stay);
}

void TVHoleRefresh::sRefreshHoles_Sleeve() {
    refresh(QStringLiteral("sRefreshHoles_Sleeve"), &TVHoleGenerators::Sleeve);
}

void TVHoleRefresh::sRefreshHoles_Restraints() {
    refresh(QStringLiteral("sRefreshHoles_Restraints"), &TVHoleGenerators::Restraints);
}

void TVHoleRefresh::sRefreshHoles_FireSlots() {
    m_owner.TraceLine(QStringLiteral("sRefreshHoles_FireSlots: a"));
    {
        // The inner block drops the flag before the final sDisplayPreview, which would otherwise
        // draw nothing.
        ScopedFlag preview(m_skipPreview);
        sRefreshHoles_Cleat();
        sRefreshHoles_Stay();
        sRefreshHoles_Sleeve();
    }
    m_owner.sDisplayPreview();
    m_owner.TraceLine(QStringLiteral("sRefreshHoles_FireSlots: z"));
}

void TVHoleRefresh::sRefreshHoles_Options() {
    {
        ScopedFlag preview(m_skipPreview);
        sRefreshHoles_Cleat();
        sRefreshHoles_Stay();
        sRefreshHoles_Sleeve();
        sRefreshHoles_Restraints();
    }
    m_owner.sDisplayPreview();
}
