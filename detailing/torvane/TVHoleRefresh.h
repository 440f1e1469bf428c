#pragma once
// How the Torvane entry core rebuilds its standard hole groups when an option
// that shapes them changes: each group is worked out first and then put into
// the buffered bar's hole list directly, the hole grid refilled and the bar
// preview drawn. A group whose hole type cannot be found leaves the bar, the
// grid and the preview as they were. While the core loads a mark nothing runs.
#include "detailing/torvane/TVHoleGenerators.h"

#include <QString>

// What the refresh asks of the entry core that owns it.
class TVHoleRefreshOwner {
public:
    virtual ~TVHoleRefreshOwner() = default;
    // The bar's options as the fields show them now.
    virtual TVHoleOptions HoleOptions() const = 0;
    virtual clsTVHoles& Buffer_TVHoles() = 0;
    // The group changed the hole list: last is the last hole added (the hole
    // template keeps it), or null when only holes were removed. The core marks
    // the mark (and on its Selected tab the project) changed.
    virtual void HoleGroupChanged(const TVGeneratedHole* last) = 0;
    virtual void HoleGroupsGrid_Fill() = 0;
    // Draws the bar preview; does nothing while the core's preview flag is set.
    virtual void sDisplayPreview() = 0;
    // A line for the program's log.
    virtual void TraceLine(const QString& text) { Q_UNUSED(text); }
};

class TVHoleRefresh {
public:
    // skipHoleRefresh: set while a mark is loaded; skipPreview: the core's
    // preview flag, held by the reruns so the preview is drawn once.
    TVHoleRefresh(TVHoleRefreshOwner& owner, const bool& skipHoleRefresh, bool& skipPreview)
        : m_owner(owner), m_skipHoleRefresh(skipHoleRefresh), m_skipPreview(skipPreview) {}

    void sRefreshHoles_Cleat();
    void sRefreshHoles_Stay();
    void sRefreshHoles_Sleeve();
    void sRefreshHoles_Restraints();
    // Cleat, stay and sleeve holes again (the ones fire slots change), one preview.
    void sRefreshHoles_FireSlots();
    // The four groups a span-type or overhang change rebuilds, one preview.
    void sRefreshHoles_Options();

private:
    using Generator = std::optional<TVHoleGroup> (*)(const TVHoleOptions&);
    void refresh(const QString& name, Generator make);

    TVHoleRefreshOwner& m_owner;
    const bool& m_skipHoleRefresh;
    bool& m_skipPreview;
};
