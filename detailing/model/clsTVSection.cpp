#include "detailing/model/clsTVSection.h"

#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/StrictFileValues.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

clsTVSection::clsTVSection() : m_revised(vb::zeroDate()), m_extracted(vb::zeroDate()) {
    if (Catalogues::hasSections()) {
        const TorvaneSectionList& list = Catalogues::sections().TorvaneSections();
        m_SecRange = list.DefaultRange();
        const QStringList refs = list.RefsInRange(true, m_SecRange);
        if (!refs.isEmpty()) m_SecRef = refs.first();
    }
}

clsTVSection::~clsTVSection() = default;

void clsTVSection::setID(const QString& value) {
    if (m_IDSet) return;
    m_ID = value;
    m_IDSet = true;
}

const TorvaneSectionRecord* clsTVSection::sectionRecord() const {
    if (!Catalogues::hasSections()) return nullptr;
    const TorvaneSectionList& list = Catalogues::sections().TorvaneSections();
    return list.Exists(m_SecRef) ? &list.Record(m_SecRef) : nullptr;
}

qint16 clsTVSection::SecDepth() const {
    const TorvaneSectionRecord* r = sectionRecord();
    return r ? qint16(r->Depth()) : qint16(0);
}

qint32 clsTVSection::Span() const {
    const qint64 span = qint64(m_Datum_LOH) + m_Datum_1t2 + m_Datum_2t3 + m_Datum_3t4 + m_Datum_ROH;
    if (span > 2147483647LL || span < -2147483647LL - 1) throw vb::Error::overflow();
    return qint32(span);
}

namespace {
std::pair<qint32, qint32> allowances(bool fireSlots, qint16 overhang) {
    if (!fireSlots) return {5, 5};
    switch (overhang) {
    case 0:
        return {20, 20};
    case 1:
        return {5, 20};
    case 2:
        return {20, 5};
    case 3:
        return {5, 5};
    default:
        return {0, 0};
    }
}
} // namespace

qint32 clsTVSection::LeftAllowance() const {
    return allowances(m_FireSlots, m_Overhang).first;
}

qint32 clsTVSection::RightAllowance() const {
    return allowances(m_FireSlots, m_Overhang).second;
}

qint32 clsTVSection::Length_mm() const {
    const auto [left, right] = allowances(m_FireSlots, m_Overhang);
    const qint64 length = qint64(Span()) - left - right;
    if (length < -2147483647LL - 1) throw vb::Error::overflow();
    return qint32(length);
}

double clsTVSection::Weight() const {
    const TorvaneSectionRecord* r = sectionRecord();
    return r ? double(Length_mm()) / 1000.0 * r->KgPerMetre() : 0.0;
}

std::unique_ptr<clsTVSection> clsTVSection::Clone() const {
    auto c = std::make_unique<clsTVSection>();
    c->setID(m_ID);
    c->m_mark = m_mark;
    c->m_SecRange = m_SecRange;
    c->m_SecRef = m_SecRef;
    c->m_Qty = m_Qty;
    c->m_RevCode = m_RevCode;
    c->m_revised = m_revised;
    c->m_ExtCode = m_ExtCode;
    c->m_extracted = m_extracted;
    c->m_Notes_2 = m_Notes_2;
    c->m_Notes_3 = m_Notes_3;
    c->m_SpanType = m_SpanType;
    c->m_Overhang = m_Overhang;
    c->m_Datum_LOH = m_Datum_LOH;
    c->m_Datum_1t2 = m_Datum_1t2;
    c->m_Datum_2t3 = m_Datum_2t3;
    c->m_Datum_3t4 = m_Datum_3t4;
    c->m_Datum_ROH = m_Datum_ROH;
    c->m_CleatHoles = m_CleatHoles;
    c->m_StayHoles = m_StayHoles;
    c->m_FireSlots = m_FireSlots;
    c->m_SleeveHoles = m_SleeveHoles;
    c->m_Restraints = m_Restraints;
    c->m_RestraintPos = m_RestraintPos;
    c->m_Holes = m_Holes.Clone();
    c->m_PhaseQtys = m_PhaseQtys.Clone();
    return c;
}

void clsTVSection::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    using SelvacFileValues::text;
    const auto put = [&](const char* key, const QString& value) {
        store.setData(section, prefix + QLatin1String(key), value);
    };
    const auto num = [](qint64 v) { return QString::number(v); };
    put("Mark", m_mark);
    put("SecRange", m_SecRange);
    put("SecRef", m_SecRef);
    put("Qty", num(m_Qty));
    put("RevCode", m_RevCode);
    put("Revised", text(m_revised));
    put("ExtCode", m_ExtCode);
    put("Extracted", text(m_extracted));
    put("SpanType", num(m_SpanType));
    put("Overhang", num(m_Overhang));
    put("Datum_LOH", num(m_Datum_LOH));
    put("Datum_1t2", num(m_Datum_1t2));
    put("Datum_2t3", num(m_Datum_2t3));
    put("Datum_3t4", num(m_Datum_3t4));
    put("Datum_ROH", num(m_Datum_ROH));
    put("CleatHoles", text(m_CleatHoles));
    put("FireSlots", text(m_FireSlots));
    put("SleeveHoles", num(m_SleeveHoles));
    put("StayHoles", text(m_StayHoles));
    put("Restraints", num(m_Restraints));
    put("RestraintPos", num(m_RestraintPos));
    m_PhaseQtys.SaveFile(store, section, prefix + QStringLiteral("PhaseQtys"));
    m_Holes.SaveFile(store, section, prefix + QStringLiteral("Holes"));
}

bool clsTVSection::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                            QString& error) {
    using namespace SelvacFileValues;
    const auto key = [&](const char* name) { return prefix + QLatin1String(name); };
    const auto str = [&](const char* name) { return store.Data(section, key(name), QString()); };
    const auto i16 = [&](const char* name) { return int16(store, section, key(name)); };
    const auto i32 = [&](const char* name) { return int32(store, section, key(name)); };
    const auto flag = [&](const char* name) { return boolean(store, section, key(name)); };

    m_mark = str("Mark");
    m_SecRange = str("SecRange");
    m_SecRef = str("SecRef");
    m_Qty = i16("Qty");
    m_RevCode = str("RevCode");
    m_revised = StrictFileValues::date(store, section, key("Revised"));
    m_ExtCode = str("ExtCode");
    m_extracted = StrictFileValues::date(store, section, key("Extracted"));
    m_SpanType = i16("SpanType");
    m_Overhang = i16("Overhang");
    m_Datum_LOH = i32("Datum_LOH");
    m_Datum_1t2 = i32("Datum_1t2");
    m_Datum_2t3 = i32("Datum_2t3");
    m_Datum_3t4 = i32("Datum_3t4");
    m_Datum_ROH = i32("Datum_ROH");
    m_CleatHoles = flag("CleatHoles");
    m_FireSlots = flag("FireSlots");
    m_SleeveHoles = i16("SleeveHoles");
    m_StayHoles = flag("StayHoles");
    m_Restraints = i16("Restraints");
    m_RestraintPos = int16(store, section, key("RestraintPos"), QStringLiteral("-1"));
    m_PhaseQtys.OpenFile(store, section, key("PhaseQtys"));
    m_Holes.OpenFile(store, section, key("Holes"), m_mark, error);
    return true;
}

void clsTVSection::PhaseDelete(const QString& oldRef) {
    m_PhaseQtys.MarkPhaseDelete(oldRef, m_Qty);
}

void clsTVSection::PhaseAdd(const QString& newRef) {
    m_PhaseQtys.PhaseAdd(newRef);
}

void clsTVSection::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    m_PhaseQtys.MarkPhaseUpdate(oldRef, newRef, m_Qty, m_RevCode, m_revised, m_ExtCode, m_extracted);
}
