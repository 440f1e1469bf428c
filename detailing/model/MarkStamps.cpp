#include "detailing/model/MarkStamps.h"

#include "detailing/model/BarKeys.h"
#include "platform/vb/VbDate.h"

MarkStamps::MarkStamps() : m_revised(vb::zeroDate()), m_extracted(vb::zeroDate()) {}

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
