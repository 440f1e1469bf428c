#include "detailing/model/clsSVSection.h"

#include "detailing/model/Assemblies.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/SelvacProject.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <algorithm>

clsSVSection::clsSVSection() : m_revised(vb::zeroDate()), m_extracted(vb::zeroDate()) {
    if (Catalogues::hasSections()) {
        const SelvacSectionList& list = Catalogues::sections().SelvacSections();
        m_SecRange = list.DefaultRange();
        // A range that has sections for assembled bars only gives its first of those.
        const bool assembled = list.SectionCount(true, false, false, m_SecRange) == 0 &&
                               list.SectionCount(true, true, false, m_SecRange) != 0;
        const QStringList refs = list.SectionReferences(true, assembled, false, m_SecRange);
        if (!refs.isEmpty()) m_SecRef = refs.first();
    }
}

clsSVSection::~clsSVSection() = default;

void clsSVSection::setID(const QString& value) {
    if (m_IDSet) return;
    m_ID = value;
    m_IDSet = true;
}

int clsSVSection::notchIndex(int n) {
    if (n < 1 || n > 4) throw vb::Error::invalidCall();
    return n - 1;
}

qint32 clsSVSection::Span() const {
    return m_Datum_LOH + m_Datum_1t2 + m_Datum_2t3 + m_Datum_3t4 + m_Datum_ROH;
}

qint32 clsSVSection::segment0To1K(qint32 stored, bool inUse) const {
    if (Span() != 0) return stored;
    const bool knownCodes = m_SpanType >= 0 && m_SpanType <= 2 && m_Overhang >= 0 && m_Overhang <= 3;
    return knownCodes && inUse ? 1000 : 0;
}

qint32 clsSVSection::Datum_LOH_0To1K() const {
    return segment0To1K(m_Datum_LOH, DatumLOH());
}
qint32 clsSVSection::Datum_1t2_0To1K() const {
    return segment0To1K(m_Datum_1t2, true);
}
qint32 clsSVSection::Datum_2t3_0To1K() const {
    return segment0To1K(m_Datum_2t3, Datum3());
}
qint32 clsSVSection::Datum_3t4_0To1K() const {
    return segment0To1K(m_Datum_3t4, Datum4());
}
qint32 clsSVSection::Datum_ROH_0To1K() const {
    return segment0To1K(m_Datum_ROH, DatumROH());
}
qint32 clsSVSection::Span_0To1K() const {
    return Datum_LOH_0To1K() + Datum_1t2_0To1K() + Datum_2t3_0To1K() + Datum_3t4_0To1K() + Datum_ROH_0To1K();
}

clsSVSection::EndAllowances clsSVSection::AllowancesFor(bool compound, qint32 crimpendLeft,
                                                        qint32 crimpendRight, qint32 notchLeftType,
                                                        qint32 notchRightType, bool cleatHoles,
                                                        bool sleeveHoles, bool fireSlots, qint32 overhang) {
    if (compound || crimpendLeft != 0 || crimpendRight != 0 || notchLeftType != 0 || notchRightType != 0 ||
        (!cleatHoles && !sleeveHoles))
        return {0, 0};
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

namespace {
std::pair<qint32, qint32> allowances(const clsSVSection& b) {
    const clsSVSection::EndAllowances a = clsSVSection::AllowancesFor(
        b.Compound(), b.CrimpendLeft(), b.CrimpendRight(), b.NotchLeft_Type(), b.NotchRight_Type(),
        b.CleatHoles(), b.SleeveHoles() != 0, b.FireSlots(), b.Overhang());
    return {a.left, a.right};
}
} // namespace

qint32 clsSVSection::LeftAllowance() const {
    return allowances(*this).first;
}
qint32 clsSVSection::RightAllowance() const {
    return allowances(*this).second;
}

qint32 clsSVSection::Length_mm() const {
    const auto [left, right] = allowances(*this);
    return Span() - left - right;
}

double clsSVSection::Weight() const {
    if (m_SecRef.isEmpty() || !Catalogues::hasSections()) return 0.0;
    const SelvacSectionList& list = Catalogues::sections().SelvacSections();
    if (!list.Exists(m_SecRef)) return 0.0;
    return double(Length_mm()) / 1000.0 * list.Item(m_SecRef).WeightPerMetre();
}

qint16 clsSVSection::AssemblyQty() const {
    const Assemblies& list = SelvacProject::assemblies();
    return list.KeyExists(m_assembly) ? list.Item(m_assembly).Quantity() : qint16(0);
}

void clsSVSection::setAssemblyQty(qint16 value) {
    Assemblies& list = SelvacProject::assemblies();
    if (list.KeyExists(m_assembly)) list.Item(m_assembly).setQuantity(value);
}

qint32 clsSVSection::ConnectionCount() const {
    const qint16 assemblyQty = AssemblyQty();
    if (assemblyQty == 0 || m_Qty == 0) return 0;
    const qint64 count = qint64(m_Holes.ConnectionCount()) * m_Qty * assemblyQty;
    if (count > 2147483647LL || count < -2147483647LL - 1) throw vb::Error::overflow();
    return qint32(count);
}

qint32 clsSVSection::QtyByPhase(const QString& ref, bool extract) {
    return m_PhaseQtys.QtyByPhase(ref, extract);
}

std::unique_ptr<clsSVSection> clsSVSection::Clone() const {
    auto c = std::make_unique<clsSVSection>();
    c->setID(m_ID);
    c->m_mark = m_mark;
    c->m_assembly = m_assembly;
    c->m_Qty = m_Qty;
    c->m_RevCode = m_RevCode;
    c->m_revised = m_revised;
    c->m_ExtCode = m_ExtCode;
    c->m_extracted = m_extracted;
    c->m_Notes_2 = m_Notes_2;
    c->m_Notes_3 = m_Notes_3;
    c->m_Compound = m_Compound;
    c->m_SecRange = m_SecRange;
    c->m_SecRef = m_SecRef;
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
    c->m_CrimpendLeft = m_CrimpendLeft;
    c->m_CrimpendLeft_NS = m_CrimpendLeft_NS;
    c->m_CrimpendLeft_Depth = m_CrimpendLeft_Depth;
    c->m_NotchLeft_Type = m_NotchLeft_Type;
    c->m_CrimpendRight = m_CrimpendRight;
    c->m_CrimpendRight_NS = m_CrimpendRight_NS;
    c->m_CrimpendRight_Depth = m_CrimpendRight_Depth;
    c->m_NotchRight_Type = m_NotchRight_Type;
    std::copy(std::begin(m_NotchDepth), std::end(m_NotchDepth), std::begin(c->m_NotchDepth));
    std::copy(std::begin(m_NotchLength), std::end(m_NotchLength), std::begin(c->m_NotchLength));
    c->m_Holes = m_Holes.Clone();
    c->m_PhaseQtys = m_PhaseQtys.Clone();
    return c;
}

SelvacValidatorBar clsSVSection::ValidatorBar() const {
    SelvacValidatorBar v;
    v.SecRef = m_SecRef;
    v.Compound = m_Compound;
    v.CrimpendLeft = m_CrimpendLeft;
    v.CrimpendRight = m_CrimpendRight;
    v.NotchLeft_Type = m_NotchLeft_Type;
    v.NotchRight_Type = m_NotchRight_Type;
    v.FireSlots = m_FireSlots;
    v.Overhang = m_Overhang;
    v.Datum_LOH = Datum_LOH_0To1K();
    v.Datum_1t2 = Datum_1t2_0To1K();
    v.Datum_2t3 = Datum_2t3_0To1K();
    v.Datum_3t4 = Datum_3t4_0To1K();
    v.Datum_ROH = Datum_ROH_0To1K();
    return v;
}

const SelvacSectionRecord* clsSVSection::sectionRecord() const {
    if (m_SecRef.isEmpty()) return nullptr;
    return &Catalogues::sections().SelvacSections().Item(m_SecRef);
}

qint32 clsSVSection::WebDepth() const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? r->WebDepth() : 0;
}

qint32 clsSVSection::FlangeDepth() const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? std::max(r->BottomFlangeDepth(), r->TopFlangeDepth()) : 0;
}

qint32 clsSVSection::CrimpendDepth() const {
    return std::max<qint32>(m_CrimpendLeft_Depth, m_CrimpendRight_Depth);
}

double clsSVSection::Thickness() const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? r->Thickness() : 0.0;
}

QString clsSVSection::SectionLineName(qint32 code) {
    return SelvacSectionRecord::LineName(code);
}

QString clsSVSection::SectionLine() const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? SectionLineName(r->SectionLine()) : QString();
}

const SelvacHoleTypeList& clsSVSection::SelvacHoleTypes() const {
    return Catalogues::holeTypes().SelvacHoleTypes();
}

void clsSVSection::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    using SelvacFileValues::text;
    const auto put = [&](const char* key, const QString& value) {
        store.setData(section, prefix + QLatin1String(key), value);
    };
    const auto num = [](qint64 v) { return QString::number(v); };
    put("Mark", m_mark);
    put("Assembly", m_assembly);
    put("SecRef", m_SecRef);
    put("Qty", num(m_Qty));
    put("RevCode", m_RevCode);
    put("Revised", text(m_revised));
    put("ExtCode", m_ExtCode);
    put("Extracted", text(m_extracted));
    put("Compound", text(m_Compound));
    put("SecRange", m_SecRange);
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
    put("CrimpendLeft", num(m_CrimpendLeft));
    put("CrimpendLeft_NS", text(m_CrimpendLeft_NS));
    put("CrimpendLeft_Depth", num(m_CrimpendLeft_Depth));
    put("NotchLeft_Type", num(m_NotchLeft_Type));
    put("Notch_Depth_1", num(m_NotchDepth[0]));
    put("Notch_Length_1", num(m_NotchLength[0]));
    put("Notch_Depth_3", num(m_NotchDepth[2]));
    put("Notch_Length_3", num(m_NotchLength[2]));
    put("CrimpendRight", num(m_CrimpendRight));
    put("CrimpendRight_NS", text(m_CrimpendRight_NS));
    put("CrimpendRight_Depth", num(m_CrimpendRight_Depth));
    put("NotchRight_Type", num(m_NotchRight_Type));
    put("Notch_Depth_2", num(m_NotchDepth[1]));
    put("Notch_Length_2", num(m_NotchLength[1]));
    put("Notch_Depth_4", num(m_NotchDepth[3]));
    put("Notch_Length_4", num(m_NotchLength[3]));
    m_PhaseQtys.SaveFile(store, section, prefix + QStringLiteral("PhaseQtys"));
    m_Holes.SaveFile(store, section, prefix + QStringLiteral("Holes"));
}

void clsSVSection::readEndDefaults(bool left) {
    // A formed end always has notches of at least the catalogue's least size.
    const SelvacSectionRecord& r = Catalogues::sections().SelvacSections().Item(m_SecRef);
    const int top = left ? 1 : 2;
    const int bottom = left ? 3 : 4;
    for (int n : {top, bottom}) {
        const SelvacNotchCorner& c = r.NotchCorner(n);
        if (m_NotchDepth[n - 1] < c.NotchDepthMin) m_NotchDepth[n - 1] = qint16(c.NotchDepthDefault);
        if (m_NotchLength[n - 1] < c.CrimpendNotchLengthMin)
            m_NotchLength[n - 1] = qint16(c.CrimpendNotchLengthDefault);
    }
    qint16& type = left ? m_NotchLeft_Type : m_NotchRight_Type;
    if (type == 0) type = 1;
}

bool clsSVSection::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                            QString& error) {
    using namespace SelvacFileValues;
    const auto key = [&](const char* name) { return prefix + QLatin1String(name); };
    const auto str = [&](const char* name) { return store.Data(section, key(name), QString()); };
    const auto i16 = [&](const char* name) { return int16(store, section, key(name)); };
    const auto i32 = [&](const char* name) { return int32(store, section, key(name)); };
    const auto flag = [&](const char* name) { return boolean(store, section, key(name)); };

    m_mark = str("Mark");
    const QString assemblyMark = str("Assembly");
    const qint16 storedAssemblyQty = i16("AssemblyQty");
    m_assembly = assemblyMark;
    m_SecRef = str("SecRef");
    if (m_SecRef.startsWith(QLatin1Char('M'))) m_SecRef[0] = QLatin1Char('L');
    m_Qty = i16("Qty");
    m_RevCode = str("RevCode");
    m_revised = date(store, section, key("Revised"));
    m_ExtCode = str("ExtCode");
    m_extracted = date(store, section, key("Extracted"));
    m_Compound = flag("Compound");
    m_SecRange = str("SecRange");
    if (m_SecRange == QLatin1String("0"))
        m_SecRange = QStringLiteral("Dedezar");
    else if (m_SecRange == QLatin1String("1"))
        m_SecRange = QStringLiteral("Extended");
    else if (m_SecRange == QLatin1String("2"))
        m_SecRange = Catalogues::sections().SelvacSections().DefaultRange();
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
    m_CrimpendLeft = i16("CrimpendLeft");
    m_CrimpendLeft_NS = flag("CrimpendLeft_NS");
    m_CrimpendLeft_Depth = i16("CrimpendLeft_Depth");
    m_NotchLeft_Type = i16("NotchLeft_Type");
    m_NotchDepth[0] = i16("Notch_Depth_1");
    m_NotchLength[0] = i16("Notch_Length_1");
    m_NotchDepth[2] = i16("Notch_Depth_3");
    m_NotchLength[2] = i16("Notch_Length_3");
    if (m_CrimpendLeft != 0) readEndDefaults(true);
    m_CrimpendRight = i16("CrimpendRight");
    m_CrimpendRight_NS = flag("CrimpendRight_NS");
    m_CrimpendRight_Depth = i16("CrimpendRight_Depth");
    m_NotchRight_Type = i16("NotchRight_Type");
    m_NotchDepth[1] = i16("Notch_Depth_2");
    m_NotchLength[1] = i16("Notch_Length_2");
    m_NotchDepth[3] = i16("Notch_Depth_4");
    m_NotchLength[3] = i16("Notch_Length_4");
    if (m_CrimpendRight != 0) readEndDefaults(false);
    m_PhaseQtys.OpenFile(store, section, key("PhaseQtys"));
    m_Holes.OpenFile(store, section, key("Holes"), m_mark, error);

    // Only a bar that was read whole makes the assembly it names.
    Assemblies& list = SelvacProject::assemblies();
    if (!assemblyMark.trimmed().isEmpty() && !list.KeyExists(assemblyMark)) {
        auto made = std::make_unique<::assembly>();
        made->setReference(assemblyMark);
        made->setQuantity(storedAssemblyQty);
        list.Add(std::move(made));
    }
    return true;
}

void clsSVSection::PhaseDelete(const QString& oldRef) {
    m_PhaseQtys.MarkPhaseDelete(oldRef, m_Qty);
}

void clsSVSection::PhaseAdd(const QString& newRef) {
    m_PhaseQtys.PhaseAdd(newRef);
}

void clsSVSection::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    m_PhaseQtys.MarkPhaseUpdate(oldRef, newRef, m_Qty, m_RevCode, m_revised, m_ExtCode, m_extracted);
}
