/*
 * Keeps one channel bar's sizes, end forming and quantities, works out its length, weight and
 * connection count, and carries it to and from the project file. Derived values are calculated
 * from the stored fields on each call, so nothing needs refreshing after a setter. Section data
 * comes from the shared catalogues and the assembly quantity from the project's assembly list, so
 * the results follow those lists. Reading has a fixed order: the plain values, then the quantity
 * rows and holes, and last the assembly. The order in which SaveFile writes its keys is tied to
 * the key table that the reader uses.
 */
#include "detailing/selvac/clsSVSection.h"

#include "detailing/model/BarSectionFile.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <array>

// Without a section catalogue the lookups are skipped and the range stays empty, so a bar can be
// made before the catalogues are filled.
clsSVSection::clsSVSection() {
    if (SelvacCatalogues::hasSections()) {
        const SelvacSectionList& list = SelvacCatalogues::sections();
        m_SecRange = list.DefaultRange();
        // The same range goes to both checks and to FirstReference, so the reference found belongs
        // to the range just set.
        const std::optional<QString> range = m_SecRange;
        // A range that has sections for assembled bars only gives its first of those.
        const bool assembled =
            !list.HasSections(true, false, false, range) && list.HasSections(true, true, false, range);
        // When neither check finds a section, assembled is false and the search is the plain one.
        m_SecRef = list.FirstReference(true, assembled, false, range);
    }
}

// The tag only picks this overload; the other members still start from their in-class values.
clsSVSection::clsSVSection(Unfilled) {}

// Defaulted here, where clsSVHoles is a complete type; the header only forward-declares it.
clsSVSection::~clsSVSection() = default;

// Assigns into the existing collection instead of replacing it, so a reference taken earlier from
// Buffer_SVHoles stays valid and sees the new holes.
void clsSVSection::setBuffer_SVHoles(clsSVHoles holes) {
    *m_Holes = std::move(holes);
}

SelvacValidatorHoleList clsSVSection::BarHoles() const {
    return m_Holes->ValidatorHoles();
}

// Turns notch number 1-4 into array index 0-3, so notch 3 (bottom left) is element 2. Any other
// number throws before it can reach outside the arrays.
int clsSVSection::notchIndex(int n) {
    if (n < 1 || n > 4) throw vb::Error::invalidCall();
    return n - 1;
}

// Adds all five fields without looking at the span type or overhang, so a segment the bar does not
// use has to hold 0.
qint32 clsSVSection::Span() const {
    return m_Datum_LOH + m_Datum_1t2 + m_Datum_2t3 + m_Datum_3t4 + m_Datum_ROH;
}

// The whole bar's span decides, not the single segment: with only 3000 stored in the first span,
// the other segments return their stored 0 and not 1000. With nothing stored, a bar for which
// DatumLOH and Datum3 hold but Datum4 and DatumROH do not gives 1000 three times, 3000 in all.
qint32 clsSVSection::segment0To1K(qint32 stored, bool inUse) const {
    if (Span() != 0) return stored;
    // An unknown span type or overhang code gives 0 for each segment of a bar without length, even
    // for the first span, whose inUse is fixed at true.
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
// Each term makes the same Span() test, so the sum is either the stored total or made up of
// assumed lengths, never a mix of both.
qint32 clsSVSection::Span_0To1K() const {
    return Datum_LOH_0To1K() + Datum_1t2_0To1K() + Datum_2t3_0To1K() + Datum_3t4_0To1K() + Datum_ROH_0To1K();
}

// Forming or a notch at one end takes the allowance from both: a left crimpend code of 1 with a
// plain right end still gives 0 and 0. Fire slots and overhang only matter once this test is
// passed.
clsSVSection::EndAllowances clsSVSection::AllowancesFor(bool compound, qint32 crimpendLeft,
                                                        qint32 crimpendRight, qint32 notchLeftType,
                                                        qint32 notchRightType, bool cleatHoles,
                                                        bool sleeveHoles, bool fireSlots, qint32 overhang) {
    if (compound || crimpendLeft != 0 || crimpendRight != 0 || notchLeftType != 0 || notchRightType != 0 ||
        (!cleatHoles && !sleeveHoles))
        return {0, 0};
    const auto [left, right] = StandardAllowances(fireSlots, overhang);
    return {left, right};
}

namespace {
// Hands the bar's current values to the shared rule. SleeveHoles is a number on the bar, so any
// code but 0 counts as having sleeve holes.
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

// A plain bar with cleat holes, no fire slots and a span of 6000 gives 6000 - 5 - 5 = 5990; with
// fire slots and no overhang it gives 6000 - 20 - 20 = 5960.
qint32 clsSVSection::Length_mm() const {
    const auto [left, right] = allowances(*this);
    return Span() - left - right;
}

// Asks Exists before Item, because Item raises a CatalogueError for a reference it does not hold
// and a weight should then simply be 0. The length is in mm and the catalogue's weight is per
// metre: 5990 mm at 4 kg per metre gives 5.99 x 4 = 23.96 kg.
double clsSVSection::Weight() const {
    if (m_SecRef.isEmpty() || !SelvacCatalogues::hasSections()) return 0.0;
    const SelvacSectionList& list = SelvacCatalogues::sections();
    if (!list.Exists(m_SecRef)) return 0.0;
    return double(Length_mm()) / 1000.0 * list.Item(m_SecRef).WeightPerMetre();
}

// Looked up by mark on each call, so all bars that carry the same assembly mark see one quantity.
qint16 clsSVSection::AssemblyQty() const {
    const Assemblies& list = SelvacProject::assemblies();
    return list.KeyExists(m_assembly) ? list.Item(m_assembly).Quantity() : qint16(0);
}

// Changes the quantity for every bar of the assembly, not just this one. A mark the project does
// not hold is ignored; no assembly is made here.
void clsSVSection::setAssemblyQty(qint16 value) {
    Assemblies& list = SelvacProject::assemblies();
    if (list.KeyExists(m_assembly)) list.Item(m_assembly).setQuantity(value);
}

// A bar outside any assembly counts 0 connections, because its AssemblyQty is 0.
qint32 clsSVSection::ConnectionCount() const {
    const qint16 assemblyQty = AssemblyQty();
    if (assemblyQty == 0 || m_Qty == 0) return 0;
    // Widened before multiplying: 10 connections x 30000 x 30000 is 9,000,000,000, which would
    // overflow 32 bits before the range test below could see it.
    const qint64 count = qint64(m_Holes->ConnectionCount()) * m_Qty * assemblyQty;
    if (count > 2147483647LL || count < -2147483647LL - 1) throw vb::Error::overflow();
    return qint32(count);
}

// The new bar starts with the constructor's catalogue defaults, which the copies then overwrite.
// Each member is copied by name, so a field added to this class has to be added here as well;
// copyBarInto and copySpanInto bring over what the base classes hold.
std::unique_ptr<clsSVSection> clsSVSection::Clone() const {
    auto c = std::make_unique<clsSVSection>();
    copyBarInto(*c);
    copySpanInto(*c);
    c->m_assembly = m_assembly;
    c->m_Compound = m_Compound;
    c->m_SecRange = m_SecRange;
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
    // The validator gets the assumed lengths when the bar has none, so a new bar is judged as if
    // each segment in use were 1000 mm long.
    v.Datum_LOH = Datum_LOH_0To1K();
    v.Datum_1t2 = Datum_1t2_0To1K();
    v.Datum_2t3 = Datum_2t3_0To1K();
    v.Datum_3t4 = Datum_3t4_0To1K();
    v.Datum_ROH = Datum_ROH_0To1K();
    return v;
}

// The pointer leads into the shared catalogue, which owns the record; callers use it at once and
// do not keep it. They turn nullptr into 0 or an empty text.
const SelvacSectionRecord* clsSVSection::sectionRecord() const {
    if (m_SecRef.isEmpty()) return nullptr;
    return &SelvacCatalogues::sections().Item(m_SecRef);
}

qint32 clsSVSection::WebDepth() const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? r->WebDepth() : 0;
}

// Top and bottom flanges may differ; the larger counts, so 60 and 65 give 65.
qint32 clsSVSection::FlangeDepth() const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? std::max(r->BottomFlangeDepth(), r->TopFlangeDepth()) : 0;
}

// Compares the depths as stored, whether or not the forming code of an end is 0.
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
    return SelvacCatalogues::holeTypes();
}

// Keys have to go out in the order of kBarKeys, because openKeys takes them in one run only while
// they stand in that order. saveStamps writes SecRef to Extracted and saveSpan writes SpanType to
// RestraintPos. Notches follow the end they belong to, 1 and 3 with the left and 2 and 4 with the
// right, so they must not be sorted by number.
void clsSVSection::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    const BarKeyWriter w(store, section, prefix);
    w.text("Mark", m_mark);
    w.text("Assembly", m_assembly);
    saveStamps(w);
    w.flag("Compound", m_Compound);
    w.text("SecRange", m_SecRange);
    saveSpan(w);
    w.number("CrimpendLeft", m_CrimpendLeft);
    w.flag("CrimpendLeft_NS", m_CrimpendLeft_NS);
    w.number("CrimpendLeft_Depth", m_CrimpendLeft_Depth);
    w.number("NotchLeft_Type", m_NotchLeft_Type);
    w.number("Notch_Depth_1", m_NotchDepth[0]);
    w.number("Notch_Length_1", m_NotchLength[0]);
    w.number("Notch_Depth_3", m_NotchDepth[2]);
    w.number("Notch_Length_3", m_NotchLength[2]);
    w.number("CrimpendRight", m_CrimpendRight);
    w.flag("CrimpendRight_NS", m_CrimpendRight_NS);
    w.number("CrimpendRight_Depth", m_CrimpendRight_Depth);
    w.number("NotchRight_Type", m_NotchRight_Type);
    w.number("Notch_Depth_2", m_NotchDepth[1]);
    w.number("Notch_Length_2", m_NotchLength[1]);
    w.number("Notch_Depth_4", m_NotchDepth[3]);
    w.number("Notch_Length_4", m_NotchLength[3]);
    saveLists(w);
}

// Works on one end of a bar being read, once that end's keys are in and only if it is formed. It
// needs m_SecRef in its final form: a reference the catalogue does not hold raises a
// CatalogueError, which ends the reading of the bar.
void clsSVSection::readEndDefaults(bool left) {
    // A formed end always has notches of at least the catalogue's least size.
    const SelvacSectionRecord& r = SelvacCatalogues::sections().Item(m_SecRef);
    const int top = left ? 1 : 2;
    const int bottom = left ? 3 : 4;
    for (int n : {top, bottom}) {
        const SelvacNotchCorner& c = r.NotchCorner(n);
        // A value below the least becomes the default, not the least: with a least of 10 and a
        // default of 20, a stored 5 becomes 20 while a stored 15 stays.
        if (m_NotchDepth[n - 1] < c.NotchDepthMin) m_NotchDepth[n - 1] = qint16(c.NotchDepthDefault);
        if (m_NotchLength[n - 1] < c.CrimpendNotchLengthMin)
            m_NotchLength[n - 1] = qint16(c.CrimpendNotchLengthDefault);
    }
    // A formed end cannot keep notch type 0, so it becomes 1; a type already set, such as 2, is
    // left alone.
    qint16& type = left ? m_NotchLeft_Type : m_NotchRight_Type;
    if (type == 0) type = 1;
}

// Reads a bar on its own: it starts with fresh lines instead of going on from those of a reader of
// several bars.
bool clsSVSection::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                            QString& error) {
    ItemLines lines;
    return OpenFile(lines, clsSaveFile::KeyBytes(prefix), store, section, prefix, error);
}

namespace {
// A bar's keys before its lists, in the order SaveFile writes them.
enum BarKey : size_t {
    kMark,
    kAssembly,
    kSecRef,
    kQty,
    kRevCode,
    kRevised,
    kExtCode,
    kExtracted,
    kCompound,
    kSecRange,
    kSpanType,
    kOverhang,
    kDatum_LOH,
    kDatum_1t2,
    kDatum_2t3,
    kDatum_3t4,
    kDatum_ROH,
    kCleatHoles,
    kFireSlots,
    kSleeveHoles,
    kStayHoles,
    kRestraints,
    kRestraintPos,
    kCrimpendLeft,
    kCrimpendLeft_NS,
    kCrimpendLeft_Depth,
    kNotchLeft_Type,
    kNotch_Depth_1,
    kNotch_Length_1,
    kNotch_Depth_3,
    kNotch_Length_3,
    kCrimpendRight,
    kCrimpendRight_NS,
    kCrimpendRight_Depth,
    kNotchRight_Type,
    kNotch_Depth_2,
    kNotch_Length_2,
    kNotch_Depth_4,
    kNotch_Length_4,
    // Standing last, this is the number of keys and gives both arrays their size.
    kBarKeyCount
};
// Entry for entry the same order as BarKey, whose values index this table. A key added to one has
// to go in at the same place in the other and in SaveFile; a name left out would still compile and
// would shift all those after it. The names are literals ending in a null, which lets their data()
// be passed on as a plain C string.
constexpr std::array<QByteArrayView, kBarKeyCount> kBarKeys{"Mark",
                                                            "Assembly",
                                                            "SecRef",
                                                            "Qty",
                                                            "RevCode",
                                                            "Revised",
                                                            "ExtCode",
                                                            "Extracted",
                                                            "Compound",
                                                            "SecRange",
                                                            "SpanType",
                                                            "Overhang",
                                                            "Datum_LOH",
                                                            "Datum_1t2",
                                                            "Datum_2t3",
                                                            "Datum_3t4",
                                                            "Datum_ROH",
                                                            "CleatHoles",
                                                            "FireSlots",
                                                            "SleeveHoles",
                                                            "StayHoles",
                                                            "Restraints",
                                                            "RestraintPos",
                                                            "CrimpendLeft",
                                                            "CrimpendLeft_NS",
                                                            "CrimpendLeft_Depth",
                                                            "NotchLeft_Type",
                                                            "Notch_Depth_1",
                                                            "Notch_Length_1",
                                                            "Notch_Depth_3",
                                                            "Notch_Length_3",
                                                            "CrimpendRight",
                                                            "CrimpendRight_NS",
                                                            "CrimpendRight_Depth",
                                                            "NotchRight_Type",
                                                            "Notch_Depth_2",
                                                            "Notch_Length_2",
                                                            "Notch_Depth_4",
                                                            "Notch_Length_4"};
} // namespace

// Both overloads end up here. The reader r carries the file, the prefix and the position in the
// lines from one step to the next, so the steps have to run in the order in which the parts stand
// in the file.
bool clsSVSection::OpenFile(ItemLines& lines, QByteArrayView prefixBytes, const clsSaveFile& store,
                            const QString& section, const QString& prefix, QString& error) {
    const BarKeyReader r(store, section, prefix, prefixBytes, BarKeyReader::Dates::Lenient, lines);
    const qint16 storedAssemblyQty = openKeys(r);
    openLists(r, error);
    // Last on purpose: the two steps before it can throw, and a bar dropped for a bad value must
    // not leave an assembly behind.
    makeAssembly(storedAssemblyQty);
    return true;
}

// An assembly already in the project keeps its own quantity. If two bars name the same new mark
// and state 4 and 6, the one read first makes it with 4 and the other changes nothing.
void clsSVSection::makeAssembly(qint16 storedAssemblyQty) const {
    Assemblies& list = SelvacProject::assemblies();
    // Trimming serves only to tell a blank mark; the lookup and the new assembly use the mark as
    // typed.
    if (!m_assembly.trimmed().isEmpty() && !list.KeyExists(m_assembly)) {
        // The leading :: is needed because inside this class the bare name means the member
        // function assembly().
        auto made = std::make_unique<::assembly>();
        made->setReference(m_assembly);
        made->setQuantity(storedAssemblyQty);
        list.Add(std::move(made));
    }
}

qint16 clsSVSection::openKeys(const BarKeyReader& r) {
    ItemLines& lines = r.lines();
    const QByteArrayView prefixBytes = r.prefixBytes();
    const clsSaveFile& store = r.store();
    // The keys standing as the writer laid them out are taken from the lines
    // in one go; those from the first that stands elsewhere on are read one
    // by one. Values are read as the bar models read them, in the same order.
    std::array<QByteArrayView, kBarKeyCount> taken;
    // inOrder is how many keys from the start stood in their expected places. If Overhang, index
    // 11, is the first one elsewhere, the keys 0 to 10 come from taken and all from 11 on are
    // looked up by name.
    const size_t inOrder = size_t(lines.take(ItemLines::Words(prefixBytes), kBarKeys, taken));
    const auto value = [&](BarKey k) -> std::optional<QByteArrayView> {
        return k < inOrder ? std::optional<QByteArrayView>(taken[k]) : r.value(kBarKeys[k].data());
    };
    const auto text = [&](BarKey k) {
        // A missing key reads as an empty text, not as an error.
        const std::optional<QByteArrayView> v = value(k);
        return v ? store.ValueText(*v) : QString();
    };
    const auto int16 = [&](BarKey k) { return SelvacFileValues::int16(store, value(k)); };
    const auto flag = [&](BarKey k) { return SelvacFileValues::boolean(store, value(k)); };
    m_mark = text(kMark);
    m_assembly = text(kAssembly);
    // This key is not in kBarKeys, so it is read by name and has no part in the run taken above.
    // It is returned, not stored, because the assembly keeps the quantity.
    const qint16 storedAssemblyQty = r.int16("AssemblyQty");
    m_SecRef = text(kSecRef);
    m_Qty = int16(kQty);
    m_RevCode = text(kRevCode);
    m_revised = SelvacFileValues::date(store, value(kRevised));
    m_ExtCode = text(kExtCode);
    m_extracted = SelvacFileValues::date(store, value(kExtracted));
    // A reference that begins with M is read as the same one beginning with L, so M200 becomes
    // L200. This has to happen before readEndDefaults looks the reference up.
    if (m_SecRef.startsWith(QLatin1Char('M'))) m_SecRef[0] = QLatin1Char('L');
    m_Compound = flag(kCompound);
    m_SecRange = text(kSecRange);
    // A range stored as the code 0, 1 or 2 is turned into a name, and any other text is kept as
    // the name itself. Code 2 takes whatever the catalogue's default range is at the time of
    // reading.
    if (m_SecRange == QLatin1String("0"))
        m_SecRange = QStringLiteral("Dedezar");
    else if (m_SecRange == QLatin1String("1"))
        m_SecRange = QStringLiteral("Extended");
    else if (m_SecRange == QLatin1String("2"))
        m_SecRange = SelvacCatalogues::sections().DefaultRange();
    m_SpanType = int16(kSpanType);
    m_Overhang = int16(kOverhang);
    m_Datum_LOH = SelvacFileValues::int32(store, value(kDatum_LOH));
    m_Datum_1t2 = SelvacFileValues::int32(store, value(kDatum_1t2));
    m_Datum_2t3 = SelvacFileValues::int32(store, value(kDatum_2t3));
    m_Datum_3t4 = SelvacFileValues::int32(store, value(kDatum_3t4));
    m_Datum_ROH = SelvacFileValues::int32(store, value(kDatum_ROH));
    m_CleatHoles = flag(kCleatHoles);
    m_FireSlots = flag(kFireSlots);
    m_SleeveHoles = int16(kSleeveHoles);
    m_StayHoles = flag(kStayHoles);
    m_Restraints = int16(kRestraints);
    m_RestraintPos = SelvacFileValues::int16(store, value(kRestraintPos), QStringLiteral("-1"));
    m_CrimpendLeft = int16(kCrimpendLeft);
    m_CrimpendLeft_NS = flag(kCrimpendLeft_NS);
    m_CrimpendLeft_Depth = int16(kCrimpendLeft_Depth);
    m_NotchLeft_Type = int16(kNotchLeft_Type);
    m_NotchDepth[0] = int16(kNotch_Depth_1);
    m_NotchLength[0] = int16(kNotch_Length_1);
    m_NotchDepth[2] = int16(kNotch_Depth_3);
    m_NotchLength[2] = int16(kNotch_Length_3);
    // Has to wait until the left end's type, depths and lengths are read, as reading them later
    // would overwrite the defaults it fills in. The right end does the same below.
    if (m_CrimpendLeft != 0) readEndDefaults(true);
    m_CrimpendRight = int16(kCrimpendRight);
    m_CrimpendRight_NS = flag(kCrimpendRight_NS);
    m_CrimpendRight_Depth = int16(kCrimpendRight_Depth);
    m_NotchRight_Type = int16(kNotchRight_Type);
    m_NotchDepth[1] = int16(kNotch_Depth_2);
    m_NotchLength[1] = int16(kNotch_Length_2);
    m_NotchDepth[3] = int16(kNotch_Depth_4);
    m_NotchLength[3] = int16(kNotch_Length_4);
    if (m_CrimpendRight != 0) readEndDefaults(false);
    return storedAssemblyQty;
}
