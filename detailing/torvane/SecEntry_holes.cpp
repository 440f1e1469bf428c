// The Torvane entry core's standard hole groups, rebuilt through the shared
// refresh chain straight into the buffered bar's holes.
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"

TVHoleOptions SecEntry::HoleOptions() const {
    TVHoleOptions o;
    o.SecRef = Buffer_SecRef();
    spanHoleOptions(o);
    o.Datum_LOH = Buffer_Datum_LOH();
    o.Datum_1t2 = Buffer_Datum_1t2();
    o.Datum_2t3 = Buffer_Datum_2t3();
    o.Datum_3t4 = Buffer_Datum_3t4();
    o.Datum_ROH = Buffer_Datum_ROH();
    return o;
}

clsTVHoles& SecEntry::Buffer_TVHoles() {
    return m_buffer->Holes();
}

void SecEntry::HoleGroupChanged(const TVGeneratedHole* last) {
    if (last) {
        // The template keeps the last hole made, as if it had been added through it.
        m_template.ID = last->ID;
        m_template.Datum = last->Datum;
        m_template.LeftOrRight = last->LeftOrRight;
        m_template.Dimension = last->Dimension;
        m_template.HoleType = last->HoleType;
    }
    if (m_holeIndex > m_buffer->Holes().Count()) m_holeIndex = 0;
    setBuffer_Dirty(true);
    ChangedOnSelectedTab();
}

void SecEntry::HoleGroupsGrid_Fill() {
    Q_EMIT holeGridFill();
}

void SecEntry::sRefreshHoles_Cleat() {
    m_holeRefresh.sRefreshHoles_Cleat();
}

void SecEntry::sRefreshHoles_Stay() {
    m_holeRefresh.sRefreshHoles_Stay();
}

void SecEntry::sRefreshHoles_Sleeve() {
    m_holeRefresh.sRefreshHoles_Sleeve();
}

void SecEntry::sRefreshHoles_Restraints() {
    m_holeRefresh.sRefreshHoles_Restraints();
}

void SecEntry::sRefreshHoles_FireSlots() {
    m_holeRefresh.sRefreshHoles_FireSlots();
}

void SecEntry::sRefreshHoles_Options() {
    m_holeRefresh.sRefreshHoles_Options();
}
