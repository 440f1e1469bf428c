#include "detailing/project/clsPhaseQty.h"

#include "detailing/project/FileDate.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"

namespace {
const QDateTime& zeroDate() {
    static const QDateTime zero = vb::zeroDate();
    return zero;
}
} // namespace

clsPhaseQty::clsPhaseQty() : m_revised(zeroDate()), m_extracted(zeroDate()) {}

void clsPhaseQty::setID(const QString& value) {
    if (m_ID.isEmpty()) m_ID = value;
}

void clsPhaseQty::setQty(qint16 value) {
    if (value == m_Qty) return;
    m_Qty = value;
    m_QtyDirty = true;
}

void clsPhaseQty::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + "PhaseRef", m_PhaseRef);
    store.setData(section, prefix + "Qty", QString::number(m_Qty));
    store.setData(section, prefix + "RevCode", m_RevCode);
    store.setData(section, prefix + "Revised", fileDateText(m_revised));
    store.setData(section, prefix + "ExtCode", m_ExtCode);
    store.setData(section, prefix + "Extracted", fileDateText(m_extracted));
}

void clsPhaseQty::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    clsSaveFile::ItemKeys keys(store, section, prefix);
    m_PhaseRef = keys.text("PhaseRef");
    setQty(Common().MakeNumeric(keys.text("Qty"), qint16(0)).toInt16());
    m_RevCode = keys.text("RevCode");
    m_revised = fileDate(keys.text("Revised", QStringLiteral("00:00:00")));
    m_ExtCode = keys.text("ExtCode");
    m_extracted = fileDate(keys.text("Extracted", QStringLiteral("00:00:00")));
}

std::unique_ptr<clsPhaseQty> clsPhaseQty::Clone() const {
    auto copy = std::make_unique<clsPhaseQty>();
    copy->setID(m_ID);
    copy->m_PhaseRef = m_PhaseRef;
    copy->setQty(m_Qty);
    copy->m_QtyDirty = m_QtyDirty;
    copy->m_RevCode = m_RevCode;
    copy->m_revised = m_revised;
    copy->m_ExtCode = m_ExtCode;
    copy->m_extracted = m_extracted;
    return copy;
}
