// The Selvac entry core's standard hole groups and hole distance modes.
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "detailing/selvac/SVEntry.h"
#include "detailing/selvac/SVHoleDistances.h"

// ---- standard hole groups

SVHoleOptions SVEntry::HoleOptions() const {
    // The span lengths come from the buffer's 0To1K readers, which serve the restraint holes. The
    // web depth is left to refreshHoleGroup, which sets it only for groups that need it.
    SVHoleOptions o;
    spanHoleOptions(o);
    o.Datum_1t2 = Buffer_Datum_1t2_0To1K();
    o.Datum_2t3 = Buffer_Datum_2t3_0To1K();
    o.Datum_3t4 = Buffer_Datum_3t4_0To1K();
    return o;
}

// Returns false, with the template and the dirty flag untouched, when the group neither removed
// nor added a hole. A group that only removes holes counts as a change but leaves the template's
// values alone.
bool SVEntry::replaceHoleGroup(const SVHoleGroup& group) {
    if (!SVHoleGenerators::ReplaceGroup(Buffer_SVHoles(), group)) return false;
    if (!group.holes.isEmpty()) {
        // The template keeps the last hole made, as if it had been added through it.
        const SVGeneratedHole& last = group.holes.last();
        m_template.ID = last.ID;
        m_template.Position = qint16(last.Position);
        m_template.Datum = last.Datum;
        m_template.LeftOrRight = last.LeftOrRight;
        m_template.Dimension = last.Dimension;
        m_template.HoleType = last.HoleType;
        m_template.DimA = last.DimA;
        m_template.DimB = last.DimB;
        m_template.HQFCode = last.HQFCode;
    }
    setBuffer_Dirty(true);
    ChangedOnSelectedTab();
    return true;
}

// The group is made once without looking up the section, just to see whether the options call for
// holes. Only then is the web depth fetched and the group made again: at 200 mm the pair spacing
// DimB becomes 160. An option that is off therefore needs no section, and a failed look-up happens
// before the bar's holes are touched.
void SVEntry::refreshHoleGroup(SVHoleGroup (*make)(const SVHoleOptions&), bool usesWebDepth) {
    if (LoadingMark() || SkipHoleRefresh) return;
    SVHoleOptions options = HoleOptions();
    SVHoleGroup group = make(options);
    if (usesWebDepth && !group.holes.isEmpty()) {
        options.WebDepth = requiredSection().WebDepth();
        group = make(options);
    }
    replaceHoleGroup(group);
    Q_EMIT holeGridFill();
    sDisplayPreview();
}

void SVEntry::sRefreshHoles_Cleat() {
    refreshHoleGroup(&SVHoleGenerators::Cleat, true);
}

void SVEntry::sRefreshHoles_Stay() {
    refreshHoleGroup(&SVHoleGenerators::Stay, true);
}

void SVEntry::sRefreshHoles_Sleeve() {
    refreshHoleGroup(&SVHoleGenerators::Sleeve, true);
}

// Restraint holes carry a DimB of 0, so no web depth is asked for.
void SVEntry::sRefreshHoles_Restraints() {
    refreshHoleGroup(&SVHoleGenerators::Restraints, false);
}

void SVEntry::sRefreshHoles_FireSlots() {
    {
        // Each refresh ends by drawing the preview. SkipPreview is held for this block only, so
        // the bar is drawn once, after the last group, and not in its half-changed states.
        ScopedFlag preview(SkipPreview);
        sRefreshHoles_Cleat();
        sRefreshHoles_Stay();
        sRefreshHoles_Sleeve();
    }
    sDisplayPreview();
}

void SVEntry::sRefreshHoles_Options() {
    {
        // The block must close before the preview call below, or the flag would still be set when
        // the finished bar is to be drawn.
        ScopedFlag preview(SkipPreview);
        sRefreshHoles_Cleat();
        sRefreshHoles_Stay();
        sRefreshHoles_Sleeve();
        sRefreshHoles_Restraints();
    }
    sDisplayPreview();
}

// Only ends marked dirty are rebuilt, so holes at an untouched end keep any edits. Notches 1 and 3
// are the top and bottom of the left end, 2 and 4 those of the right.
void SVEntry::sRefreshHoles_Crimpend() {
    for (const bool left : {true, false}) {
        bool& endDirty = left ? m_LeftDirty : m_RightDirty;
        if (!endDirty) continue;
        const qint16 forming = left ? Buffer_CrimpendLeft() : Buffer_CrimpendRight();
        // An end that is not formed gets no hole, so its section is not looked up.
        const qint32 webDepth = forming > 0 ? requiredSection().WebDepth() : 0;
        const SVHoleGroup group =
            SVHoleGenerators::Crimpend(left ? 1 : 2, forming, webDepth, Buffer_Notch_Depth(left ? 1 : 2),
                                       Buffer_Notch_Depth(left ? 3 : 4));
        if (replaceHoleGroup(group)) Q_EMIT holeGridFill();
        // A new hole is appended to the list, so the last index is the one just made.
        if (!group.holes.isEmpty()) HoleGroups_GotoIndex(Buffer_SVHoles().Count());
        // Cleared last: if the section look-up or the replacement throws, the end stays dirty and
        // is rebuilt on the next call.
        endDirty = false;
    }
}

void SVEntry::Crimpends_Accepted() {
    sRefreshHoles_Crimpend();
    sDisplayPreview();
}

// ---- hole distances

void SVEntry::AbsoluteDimensionOptionButton_Click() {
    // The choice is stored in the options and mirrored in the member the conversions read. Stored
    // distances do not change, so refilling the grid is enough to show them the other way.
    SelvacOptions::setAbsoluteDimensionEntry(m_options, true);
    m_absoluteDimensionEntry = true;
    Q_EMIT holeGridFill();
}

void SVEntry::ChainedDimensionOptionButton_Click() {
    SelvacOptions::setAbsoluteDimensionEntry(m_options, false);
    m_absoluteDimensionEntry = false;
    Q_EMIT holeGridFill();
}

qint32 SVEntry::Dist_StoredToShown(qint32 HoleIndex, qint32 Dist) const {
    return SVHoleDistances::Dist_StoredToShown(Buffer_SVHoles(), HoleIndex, Dist, m_absoluteDimensionEntry);
}

qint32 SVEntry::Dist_EnteredToStored(qint32 HoleIndex, qint32 Dist) const {
    return SVHoleDistances::Dist_EnteredToStored(Buffer_SVHoles(), HoleIndex, Dist, m_absoluteDimensionEntry);
}
