// The formed ends and notches of the buffered mark, with what each value
// derives from the section, and the members the catalogues read back.
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SVEntry.h"

#include <algorithm>

namespace {
// The notches of an end: top and bottom; and those of the other end.
int topOf(bool left) {
    // Notches are numbered 1 and 2 at the top, 3 and 4 at the bottom, odd on the left end and even
    // on the right; leftEndOf depends on that numbering.
    return left ? 1 : 2;
}
int bottomOf(bool left) {
    return left ? 3 : 4;
}
bool leftEndOf(int notch) {
    return notch == 1 || notch == 3;
}
} // namespace

// ---- section values an end derives; 0 for a section the catalogue does not hold

qint16 SVEntry::stdNotchDepth(int n) const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? qint16(r->NotchCorner(n).NotchDepthDefault) : qint16(0);
}

// This length fills a notch of a formed end that has none yet. Like the other section values it
// gives 0 without a record, so the callers need no null check.
qint16 SVEntry::formedNotchLength(int n) const {
    const SelvacSectionRecord* r = sectionRecord();
    return r ? qint16(r->NotchCorner(n).CrimpendNotchLengthDefault) : qint16(0);
}

qint16 SVEntry::defaultFormedLength(bool left) const {
    const SelvacSectionRecord* r = sectionRecord();
    if (!r) return 0;
    return qint16(left ? r->DefaultLeftCrimpendDepth() : r->DefaultRightCrimpendDepth());
}

// ---- the rules, for either end

qint16 SVEntry::forming(bool left) const {
    return left ? m_buffer->CrimpendLeft() : m_buffer->CrimpendRight();
}

// Stores the length and nothing else: no notch or NS value follows from it, so setForming and
// setNS can call it between their own steps.
void SVEntry::storeEnd(bool left, qint16 formedLength) {
    if (left)
        m_buffer->setCrimpendLeft_Depth(formedLength);
    else
        m_buffer->setCrimpendRight_Depth(formedLength);
}

// With notch type 1 the depth is derived, not typed: length 0 gives depth 0, and any other length
// gives the section's standard depth. Other types keep the depth they hold.
void SVEntry::notchDepthFromLength(int n) {
    const qint16 type = leftEndOf(n) ? m_buffer->NotchLeft_Type() : m_buffer->NotchRight_Type();
    if (type != 1) return;
    m_buffer->setNotch_Depth(n, m_buffer->Notch_Length(n) != 0 ? stdNotchDepth(n) : qint16(0));
}

// Changing the forming of one end brings its NS flag, formed length and notches into line with it.
// Values already present are kept where the rules allow, and gaps are filled from the other end or
// the section.
void SVEntry::setForming(bool left, qint16 value) {
    clsSVSection& b = *m_buffer;
    if (left)
        b.setCrimpendLeft(value);
    else
        b.setCrimpendRight(value);
    const int top = topOf(left), bottom = bottomOf(left);
    const int otherTop = topOf(!left), otherBottom = bottomOf(!left);
    // These are lambdas rather than copies because the helpers called below change the type, NS
    // flag and length between one test and the next.
    const auto type = [&] { return left ? b.NotchLeft_Type() : b.NotchRight_Type(); };
    const auto ns = [&] { return left ? b.CrimpendLeft_NS() : b.CrimpendRight_NS(); };
    const auto formedLength = [&] { return left ? b.CrimpendLeft_Depth() : b.CrimpendRight_Depth(); };

    if (value == 0) {
        // setNS must come first: switching NS off stores the default formed length and sets notch
        // type 1, which the next two calls then bring back to 0.
        setNS(left, false);
        storeEnd(left, 0);
        setNotchType(left, 0);
        b.setNotch_Depth(top, 0);
        setNotchLength(top, 0);
        b.setNotch_Depth(bottom, 0);
        setNotchLength(bottom, 0);
        return;
    }
    if (type() == 0) {
        // An end without a notch type takes type 2 if the other end has it, otherwise type 1,
        // whatever else the other end holds.
        const qint16 otherType = left ? b.NotchRight_Type() : b.NotchLeft_Type();
        setNotchType(left, otherType == 2 ? 2 : 1);
    }
    if (type() == 1) {
        b.setNotch_Depth(top, b.Notch_Length(top) != 0 ? stdNotchDepth(top) : qint16(0));
        b.setNotch_Depth(bottom, b.Notch_Length(bottom) != 0 ? stdNotchDepth(bottom) : qint16(0));
    }
    if (type() == 2 && !ns()) setNS(left, true);
    // A formed length survives only when NS is on and the length is not 0; in every other case the
    // section default for this end replaces it.
    if (!(ns() && formedLength() != 0)) storeEnd(left, defaultFormedLength(left));
    // A missing depth is taken from the matching notch of the other end if that notch has a
    // length, otherwise from the section. For the left end, notch 1 looks to notch 2 and notch 3
    // to notch 4.
    if (b.Notch_Depth(top) == 0)
        b.setNotch_Depth(top, b.Notch_Length(otherTop) != 0 ? b.Notch_Depth(otherTop) : stdNotchDepth(top));
    if (b.Notch_Depth(bottom) == 0)
        b.setNotch_Depth(bottom, b.Notch_Length(otherBottom) != 0 ? b.Notch_Depth(otherBottom)
                                                                  : stdNotchDepth(bottom));
    // Lengths are filled after the depths. With type 1, setNotchLength derives the depth again, so
    // a depth just copied from the other end gives way to the standard one; with type 2 the copy
    // stays.
    if (b.Notch_Length(top) == 0) setNotchLength(top, formedNotchLength(top));
    if (b.Notch_Length(bottom) == 0) setNotchLength(bottom, formedNotchLength(bottom));
}

// NS and notch type move together: on gives type 2 and keeps the formed length, off gives type 1
// and puts the default length back. setNotchType does not call back here, so the two cannot loop.
void SVEntry::setNS(bool left, bool value) {
    if (left)
        m_buffer->setCrimpendLeft_NS(value);
    else
        m_buffer->setCrimpendRight_NS(value);
    if (value) {
        setNotchType(left, 2);
    } else {
        storeEnd(left, defaultFormedLength(left));
        setNotchType(left, 1);
    }
}

void SVEntry::setNotchType(bool left, qint16 value) {
    clsSVSection& b = *m_buffer;
    if (left)
        b.setNotchLeft_Type(value);
    else
        b.setNotchRight_Type(value);
    // Type 0 clears both notches of the end and type 1 derives their depths from their lengths.
    // Type 2 and -1 leave the stored figures alone.
    for (int n : {topOf(left), bottomOf(left)}) {
        if (value == 0) {
            b.setNotch_Depth(n, 0);
            b.setNotch_Length(n, 0);
        } else if (value == 1) {
            notchDepthFromLength(n);
        }
    }
}

// ---- the members

qint16 SVEntry::Buffer_CrimpendLeft() const {
    return m_buffer->CrimpendLeft();
}
// The setters apply the rule first and then report the ends as one field group, since one value
// can move several others.
void SVEntry::setBuffer_CrimpendLeft(qint16 value) {
    setForming(true, value);
    changed(fEnds);
}
qint16 SVEntry::Buffer_CrimpendRight() const {
    return m_buffer->CrimpendRight();
}
void SVEntry::setBuffer_CrimpendRight(qint16 value) {
    setForming(false, value);
    changed(fEnds);
}

bool SVEntry::Buffer_CrimpendLeft_NS() const {
    return m_buffer->CrimpendLeft_NS();
}
void SVEntry::setBuffer_CrimpendLeft_NS(bool value) {
    setNS(true, value);
    changed(fEnds);
}
bool SVEntry::Buffer_CrimpendRight_NS() const {
    return m_buffer->CrimpendRight_NS();
}
void SVEntry::setBuffer_CrimpendRight_NS(bool value) {
    setNS(false, value);
    changed(fEnds);
}

qint16 SVEntry::Buffer_CrimpendLeft_Depth() const {
    return m_buffer->CrimpendLeft_Depth();
}
void SVEntry::setBuffer_CrimpendLeft_Depth(qint16 value) {
    storeEnd(true, value);
    changed(fEnds);
}
qint16 SVEntry::Buffer_CrimpendRight_Depth() const {
    return m_buffer->CrimpendRight_Depth();
}
void SVEntry::setBuffer_CrimpendRight_Depth(qint16 value) {
    storeEnd(false, value);
    changed(fEnds);
}

qint16 SVEntry::Buffer_NotchLeft_Type() const {
    return m_buffer->NotchLeft_Type();
}
void SVEntry::setBuffer_NotchLeft_Type(qint16 value) {
    setNotchType(true, value);
    changed(fEnds);
}
qint16 SVEntry::Buffer_NotchRight_Type() const {
    return m_buffer->NotchRight_Type();
}
void SVEntry::setBuffer_NotchRight_Type(qint16 value) {
    setNotchType(false, value);
    changed(fEnds);
}

qint16 SVEntry::Buffer_Notch_Depth(int n) const {
    return m_buffer->Notch_Depth(n);
}
// The depth is stored as given. With notch type 1 it lasts only until the next change of length,
// type or forming derives it again.
void SVEntry::setBuffer_Notch_Depth(int n, qint16 value) {
    m_buffer->setNotch_Depth(n, value);
    changed(fEnds);
}

qint16 SVEntry::Buffer_Notch_Length(int n) const {
    return m_buffer->Notch_Length(n);
}
void SVEntry::setBuffer_Notch_Length(int n, qint16 value) {
    setNotchLength(n, value);
    changed(fEnds);
}

void SVEntry::setNotchLength(int n, qint16 value) {
    m_buffer->setNotch_Length(n, value);
    notchDepthFromLength(n);
}

// Notch lengths are left out, but with type 1 a length going from 0 to 30 still shows here,
// because it changes the depth when the standard depth is not 0.
SVEntry::EndShape SVEntry::endShape(bool left) const {
    return {forming(left), m_buffer->Notch_Depth(topOf(left)), m_buffer->Notch_Depth(bottomOf(left))};
}

// The caller takes the before shape ahead of the edit. Holes are refreshed when the forming
// changes, or when a notch depth changes on an end formed both before and after: forming 1 with
// top depth 20 to 25 counts, the same depths on a plain end do not.
void SVEntry::EndCellCommitted(bool left, const EndShape& before) {
    const EndShape after = endShape(left);
    const bool formed = before.forming > 0 && after.forming > 0;
    const bool notched = after.top != before.top || after.bottom != before.bottom;
    if (after.forming == before.forming && !(formed && notched)) return;
    // A formed end's hole needs the section's web; without one the row check speaks.
    if (after.forming > 0 && !sectionRecord()) return;
    (left ? m_LeftDirty : m_RightDirty) = true;
    sRefreshHoles_Crimpend();
}

void SVEntry::ApplySectionEndOptions() {
    const SelvacSectionRecord* r = sectionRecord();
    if (!r) return;
    // a and c say that at least one end may stay plain or unnotched, b and d that at least one may
    // be formed or notched. If only a count of 1 is allowed, both a and b are true and neither end
    // is forced.
    const bool a = r->CrimpendEndCountAllowed(0) || r->CrimpendEndCountAllowed(1);
    const bool b = r->CrimpendEndCountAllowed(1) || r->CrimpendEndCountAllowed(2);
    const bool c = r->NotchEndCountAllowed(0) || r->NotchEndCountAllowed(1);
    const bool d = r->NotchEndCountAllowed(1) || r->NotchEndCountAllowed(2);

    m_crimpendsEnabled = b || d;
    if (!b) {
        setBuffer_CrimpendLeft(a ? 0 : -1);
        setBuffer_CrimpendRight(a ? 0 : -1);
    }
    if (!a) {
        // With only a count of 2 allowed, a is false and b true, so each end still at 0 becomes 1.
        // If b is false too, both ends are already -1 and this loop finds nothing.
        for (bool left : {true, false})
            if (forming(left) == 0) setForming(left, b ? 1 : -1);
    }
    if (!d) {
        // The notch rules touch plain ends only, so they run after the forming is settled; a
        // formed end keeps the notch type setForming gave it.
        for (bool left : {true, false})
            if (forming(left) == 0) setNotchType(left, c ? 0 : -1);
    }
    if (!c) {
        for (bool left : {true, false}) {
            const qint16 type = left ? m_buffer->NotchLeft_Type() : m_buffer->NotchRight_Type();
            if (forming(left) == 0 && type == 0) setNotchType(left, d ? 1 : -1);
        }
    }
    changed(fEnds);
}

// ---- what the catalogues read back

qint32 SVEntry::OverallSpan() const {
    return Buffer_Span();
}

qint32 SVEntry::WebDepth() const {
    if (Buffer_SecRef().isEmpty()) return 0;
    return requiredSection().WebDepth();
}

namespace {
// The hole the catalogue's answers describe.
const clsSVHole* describedHole(const clsSVHole* underCheck, const clsSVHole* current) {
    // A hole being checked goes before the current one; the result is null when there is neither,
    // and callers must handle that.
    return underCheck ? underCheck : current;
}
} // namespace

qint32 SVEntry::FlangeDepth() const {
    if (Buffer_SecRef().isEmpty()) return 0;
    const SelvacSectionRecord& r = requiredSection();
    if (const clsSVHole* hole = describedHole(m_holeUnderCheck, Current_SVHole())) {
        switch (hole->Position()) {
        case 3:
        case 5:
        case 7:
            return r.TopFlangeDepth();
        case 4:
        case 6:
        case 8:
            return r.BottomFlangeDepth();
        default:
            break;
        }
    }
    // With no hole, or one at a position outside 3 to 8, the deeper flange answers: 50 and 60 give
    // 60.
    return std::max(r.TopFlangeDepth(), r.BottomFlangeDepth());
}

qint32 SVEntry::CrimpendLeftDepth() const {
    return Buffer_CrimpendLeft_Depth();
}

qint32 SVEntry::CrimpendRightDepth() const {
    return Buffer_CrimpendRight_Depth();
}

qint32 SVEntry::CrimpendDepth() const {
    const clsSVHole* hole = describedHole(m_holeUnderCheck, Current_SVHole());
    // Without a hole the longer formed end answers. With one, only positions 1 and 2 lie in a
    // formed end, and the rest give 0.
    if (!hole) return std::max(Buffer_CrimpendLeft_Depth(), Buffer_CrimpendRight_Depth());
    switch (hole->Position()) {
    case 1:
        return Buffer_CrimpendLeft_Depth();
    case 2:
        return Buffer_CrimpendRight_Depth();
    default:
        return 0;
    }
}

double SVEntry::Thickness() const {
    if (Buffer_SecRef().isEmpty()) return 0.0;
    return requiredSection().Thickness();
}

// An end at -1, where the section allows neither choice, answers false to None, In and Out alike.
bool SVEntry::LeftCrimpendNone() const {
    return Buffer_CrimpendLeft() == 0;
}
bool SVEntry::LeftCrimpendIn() const {
    return Buffer_CrimpendLeft() == 1;
}
bool SVEntry::LeftCrimpendOut() const {
    return Buffer_CrimpendLeft() == 2;
}
bool SVEntry::RightCrimpendNone() const {
    return Buffer_CrimpendRight() == 0;
}
bool SVEntry::RightCrimpendIn() const {
    return Buffer_CrimpendRight() == 1;
}
bool SVEntry::RightCrimpendOut() const {
    return Buffer_CrimpendRight() == 2;
}

QString SVEntry::WizardReference() const {
    return Buffer_SecRef();
}

QString SVEntry::SectionLine() const {
    if (Buffer_SecRef().isEmpty()) return QString();
    return SelvacSectionRecord::LineName(requiredSection().SectionLine());
}

SelvacValidatorHoleList SVEntry::BarHoles() const {
    return Buffer_SVHoles().ValidatorHoles();
}

const SelvacHoleTypeList& SVEntry::SelvacHoleTypes() const {
    return SelvacCatalogues::holeTypes();
}

bool SVEntry::AssemblyQtyRequired() const {
    // A named assembly needs a quantity whatever the catalogue holds; the catalogue is asked only
    // when the name is empty, and the answer then depends on the compound setting.
    if (!Buffer_Assembly().isEmpty()) return true;
    return !SelvacCatalogues::sections().HasSections(true, false, Buffer_Compound());
}
