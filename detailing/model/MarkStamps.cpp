/*
 * Holds what a mark has in common with others and passes phase questions and changes on to its
 * quantity rows. Deleting or updating a phase hands the rows the mark's own quantity as well, and
 * an update also its four stamps, so rows and mark change in one call.
 */
#include "detailing/model/MarkStamps.h"

#include "detailing/model/BarKeys.h"
#include "detailing/project/clsPhaseQtys.h"
#include "platform/vb/VbDate.h"

#include <utility>

MarkStamps::MarkStamps()
    : m_PhaseQtys(std::make_unique<clsPhaseQtys>()), m_revised(vb::zeroDate()), m_extracted(vb::zeroDate()) {}

// Defined here because unique_ptr needs the full clsPhaseQtys type to destroy it, and the header
// only declares that type.
MarkStamps::~MarkStamps() = default;

// Moves into the object made by the constructor, so the pointer stays non-null and references from
// PhaseQtys() stay valid.
void MarkStamps::setPhaseQtys(clsPhaseQtys rows) {
    *m_PhaseQtys = std::move(rows);
}

void MarkStamps::ClearPhaseQtys() {
    if (m_PhaseQtys->Count() > 0) m_PhaseQtys->Clear();
}

qint32 MarkStamps::QtyByPhase(const QString& ref, bool extract) {
    return m_PhaseQtys->QtyByPhase(ref, extract);
}

void MarkStamps::PhaseDelete(const QString& oldRef) {
    m_PhaseQtys->MarkPhaseDelete(oldRef, m_Qty);
}

void MarkStamps::PhaseAdd(const QString& newRef) {
    m_PhaseQtys->PhaseAdd(newRef);
}

void MarkStamps::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    m_PhaseQtys->MarkPhaseUpdate(oldRef, newRef, m_Qty, m_RevCode, m_revised, m_ExtCode, m_extracted);
}

bool MarkStamps::PhaseChangesFit(const QList<PhaseChange>& changes) const {
    return m_PhaseQtys->PhaseChangesFit(changes);
}

qint32 MarkStamps::MarksWithQuantityIn(const std::optional<QStringList>& refs) const {
    return m_PhaseQtys->MarksWithQuantityIn(refs);
}

void MarkStamps::copyStampsInto(MarkStamps& copy) const {
    // Goes through setID, so a copy that already has an ID keeps it.
    copy.setID(m_ID);
    copy.m_mark = m_mark;
    copy.m_Qty = m_Qty;
    copy.m_RevCode = m_RevCode;
    copy.m_revised = m_revised;
    copy.m_ExtCode = m_ExtCode;
    copy.m_extracted = m_extracted;
    copy.m_Notes_2 = m_Notes_2;
    copy.m_Notes_3 = m_Notes_3;
    *copy.m_PhaseQtys = m_PhaseQtys->Clone();
}

void MarkStamps::saveStamps(const BarKeyWriter& w) const {
    w.number("Qty", m_Qty);
    w.text("RevCode", m_RevCode);
    w.date("Revised", m_revised);
    w.text("ExtCode", m_ExtCode);
    w.date("Extracted", m_extracted);
}

void MarkStamps::openStamps(const BarKeyReader& r) {
    m_Qty = r.int16("Qty");
    m_RevCode = r.text("RevCode");
    m_revised = r.date("Revised");
    m_ExtCode = r.text("ExtCode");
    m_extracted = r.date("Extracted");
}
