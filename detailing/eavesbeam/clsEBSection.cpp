#include "detailing/eavesbeam/clsEBSection.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/model/BarSectionFile.h"
#include "detailing/project/clsPhaseQtys.h"
#include "platform/vb/VbNumbers.h"

clsEBSection::clsEBSection() : BarSection(QStringLiteral("E185/140")) {}

clsEBSection::~clsEBSection() = default;

double clsEBSection::Weight() const {
    return double(Length_mm()) / 1000.0 * clsEavesBeams::KgPerMetre(m_SecRef);
}

qint32 clsEBSection::QtyByPhase(const QString& ref, bool extract) {
    const qint32 quantity = m_PhaseQtys->QtyByPhase(ref, extract);
    // Rows that all hold nothing were given to the beam, not entered: a beam
    // read with its quantity and no rows of its own, or one whose project
    // became phased. Their total would clear a quantity nobody cleared, and
    // asking the weights (the project properties do) is no edit.
    bool rowsHoldNothing = true;
    for (const clsPhaseQty& row : *m_PhaseQtys)
        rowsHoldNothing = rowsHoldNothing && row.Qty() == 0;
    if (rowsHoldNothing) return quantity;
    // A total beyond what the beam holds is refused where quantities are entered.
    if (const std::optional<qint16> total = vb::toInt16(m_PhaseQtys->Qty())) m_Qty = *total;
    return quantity;
}

std::unique_ptr<clsEBSection> clsEBSection::Clone() const {
    auto c = std::make_unique<clsEBSection>();
    copyBarInto(*c);
    c->m_Span = m_Span;
    c->m_FlangeAngle = m_FlangeAngle;
    c->m_CleatHoles = m_CleatHoles;
    c->m_StrutHoles = m_StrutHoles;
    c->m_StrutPos = m_StrutPos;
    return c;
}

void clsEBSection::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    const BarKeyWriter w(store, section, prefix);
    w.text("Mark", m_mark);
    saveStamps(w);
    w.number("Span", m_Span);
    w.number("FlangeAngle", m_FlangeAngle);
    w.flag("CleatHoles", m_CleatHoles);
    w.flag("StrutHoles", m_StrutHoles);
    w.number("StrutPos", m_StrutPos);
    saveLists(w);
}

bool clsEBSection::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    const BarKeyReader r(store, section, prefix, BarKeyReader::Dates::Strict);
    m_mark = r.text("Mark");
    openStamps(r);
    m_Span = r.int32("Span");
    m_FlangeAngle = r.int16("FlangeAngle");
    m_CleatHoles = r.flag("CleatHoles");
    m_StrutHoles = r.flag("StrutHoles");
    m_StrutPos = r.int16("StrutPos", QStringLiteral("-1"));
    openLists(r);
    return true;
}
