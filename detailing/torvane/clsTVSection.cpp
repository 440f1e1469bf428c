/*
 * Works out the lengths and weight of a bar from its segments, fire slots and overhang, and looks
 * up its section in the catalogue. Length_mm builds on Span and the standard allowances, and
 * Weight builds on Length_mm, so nothing derived is stored. Saving and reading handle the mark and
 * range here and leave the rest to the base class helpers.
 */
#include "detailing/torvane/clsTVSection.h"

#include "detailing/model/BarSectionFile.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/vb/VbError.h"

clsTVSection::clsTVSection() {
    if (TorvaneCatalogues::hasSections()) {
        const TorvaneSectionList& list = TorvaneCatalogues::sections();
        m_SecRange = list.DefaultRange();
        // With no catalogue, or no section in the default range, the reference stays blank.
        const QStringList refs = list.RefsInRange(true, m_SecRange);
        if (!refs.isEmpty()) m_SecRef = refs.first();
    }
}

clsTVSection::~clsTVSection() = default;

// The record belongs to the catalogue and must not be deleted. Exists is asked first so that an
// unknown reference gives nullptr.
const TorvaneSectionRecord* clsTVSection::sectionRecord() const {
    if (!TorvaneCatalogues::hasSections()) return nullptr;
    const TorvaneSectionList& list = TorvaneCatalogues::sections();
    return list.Exists(m_SecRef) ? &list.Record(m_SecRef) : nullptr;
}

qint16 clsTVSection::SecDepth() const {
    const TorvaneSectionRecord* r = sectionRecord();
    return r ? qint16(r->Depth()) : qint16(0);
}

qint32 clsTVSection::Span() const {
    // Added up in 64 bits so the range check sees the true sum: two segments of 2,000,000,000
    // raise the overflow error instead of wrapping.
    const qint64 span = qint64(m_Datum_LOH) + m_Datum_1t2 + m_Datum_2t3 + m_Datum_3t4 + m_Datum_ROH;
    if (span > 2147483647LL || span < -2147483647LL - 1) throw vb::Error::overflow();
    return qint32(span);
}

qint32 clsTVSection::LeftAllowance() const {
    return StandardAllowances(m_FireSlots, m_Overhang).first;
}

qint32 clsTVSection::RightAllowance() const {
    return StandardAllowances(m_FireSlots, m_Overhang).second;
}

qint32 clsTVSection::Length_mm() const {
    const auto [left, right] = StandardAllowances(m_FireSlots, m_Overhang);
    // For example 6000 - 5 - 5 = 5990, or with fire slots and no overhangs 6000 - 20 - 20 = 5960.
    // Only the lower limit needs a check, as the allowances never lengthen the bar.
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
    copyBarInto(*c);
    copySpanInto(*c);
    // The range is this class's own member, which the two base class copies do not cover; without
    // this line the copy would keep the default range.
    c->m_SecRange = m_SecRange;
    return c;
}

void clsTVSection::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    const BarKeyWriter w(store, section, prefix);
    w.text("Mark", m_mark);
    w.text("SecRange", m_SecRange);
    saveStamps(w);
    saveSpan(w);
    saveLists(w);
}

// The result is true whenever it returns; a value that cannot be read leaves by exception, with
// the members read before it already changed.
bool clsTVSection::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                            QString& error) {
    const BarKeyReader r(store, section, prefix, BarKeyReader::Dates::Strict);
    m_mark = r.text("Mark");
    m_SecRange = r.text("SecRange");
    openStamps(r);
    openSpan(r);
    openLists(r, error);
    return true;
}
