#include "detailing/model/clsEBSection.h"

#include "detailing/model/clsEavesBeams.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/StrictFileValues.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

clsEBSection::clsEBSection()
    : m_SecRef(QStringLiteral("E185/140")), m_revised(vb::zeroDate()), m_extracted(vb::zeroDate()) {}

clsEBSection::~clsEBSection() = default;

void clsEBSection::setID(const QString& value) {
    if (m_IDSet) return;
    m_ID = value;
    m_IDSet = true;
}

double clsEBSection::Weight() const {
    return double(Length_mm()) / 1000.0 * clsEavesBeams::KgPerMetre(m_SecRef);
}

qint32 clsEBSection::QtyByPhase(const QString& ref, bool extract) {
    const qint32 quantity = m_PhaseQtys.QtyByPhase(ref, extract);
    // A total beyond what the beam holds is refused where quantities are entered.
    if (const std::optional<qint16> total = vb::toInt16(m_PhaseQtys.Qty())) m_Qty = *total;
    return quantity;
}

std::unique_ptr<clsEBSection> clsEBSection::Clone() const {
    auto c = std::make_unique<clsEBSection>();
    c->setID(m_ID);
    c->m_mark = m_mark;
    c->m_SecRef = m_SecRef;
    c->m_Qty = m_Qty;
    c->m_RevCode = m_RevCode;
    c->m_revised = m_revised;
    c->m_ExtCode = m_ExtCode;
    c->m_extracted = m_extracted;
    c->m_Notes_2 = m_Notes_2;
    c->m_Notes_3 = m_Notes_3;
    c->m_Span = m_Span;
    c->m_FlangeAngle = m_FlangeAngle;
    c->m_CleatHoles = m_CleatHoles;
    c->m_StrutHoles = m_StrutHoles;
    c->m_StrutPos = m_StrutPos;
    c->m_Holes = m_Holes.Clone();
    c->m_PhaseQtys = m_PhaseQtys.Clone();
    return c;
}

void clsEBSection::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    using SelvacFileValues::text;
    const auto put = [&](const char* key, const QString& value) {
        store.setData(section, prefix + QLatin1String(key), value);
    };
    const auto num = [](qint64 v) { return QString::number(v); };
    put("Mark", m_mark);
    put("SecRef", m_SecRef);
    put("Qty", num(m_Qty));
    put("RevCode", m_RevCode);
    put("Revised", text(m_revised));
    put("ExtCode", m_ExtCode);
    put("Extracted", text(m_extracted));
    put("Span", num(m_Span));
    put("FlangeAngle", num(m_FlangeAngle));
    put("CleatHoles", text(m_CleatHoles));
    put("StrutHoles", text(m_StrutHoles));
    put("StrutPos", num(m_StrutPos));
    m_PhaseQtys.SaveFile(store, section, prefix + QStringLiteral("PhaseQtys"));
    m_Holes.SaveFile(store, section, prefix + QStringLiteral("Holes"));
}

bool clsEBSection::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    using namespace SelvacFileValues;
    const auto key = [&](const char* name) { return prefix + QLatin1String(name); };
    const auto str = [&](const char* name) { return store.Data(section, key(name), QString()); };
    m_mark = str("Mark");
    m_SecRef = str("SecRef");
    m_Qty = int16(store, section, key("Qty"));
    m_RevCode = str("RevCode");
    m_revised = StrictFileValues::date(store, section, key("Revised"));
    m_ExtCode = str("ExtCode");
    m_extracted = StrictFileValues::date(store, section, key("Extracted"));
    m_Span = int32(store, section, key("Span"));
    m_FlangeAngle = int16(store, section, key("FlangeAngle"));
    m_CleatHoles = boolean(store, section, key("CleatHoles"));
    m_StrutHoles = boolean(store, section, key("StrutHoles"));
    m_StrutPos = int16(store, section, key("StrutPos"), QStringLiteral("-1"));
    m_PhaseQtys.OpenFile(store, section, key("PhaseQtys"));
    m_Holes.OpenFile(store, section, key("Holes"), m_mark);
    return true;
}

void clsEBSection::PhaseDelete(const QString& oldRef) {
    m_PhaseQtys.MarkPhaseDelete(oldRef, m_Qty);
}

void clsEBSection::PhaseAdd(const QString& newRef) {
    m_PhaseQtys.PhaseAdd(newRef);
}

void clsEBSection::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    m_PhaseQtys.MarkPhaseUpdate(oldRef, newRef, m_Qty, m_RevCode, m_revised, m_ExtCode, m_extracted);
}
