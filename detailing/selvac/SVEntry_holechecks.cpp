// The hole checks of the buffered mark: every hole with the bar's hole count
// when the mark is validated, one hole when a hole row is left.
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "detailing/selvac/SelvacValidator.h"
#include "detailing/selvac/SVEntry.h"

#include <algorithm>
#include <QHash>

namespace {
// Both the whole-mark check and the single-row check put in this one text, and Valid_Hole also
// looks for it by value to tell a lone duplicate from an error, so its wording must stay shared.
const QString kDuplicate = QStringLiteral("You may wish to delete any duplicate holes");

// The values that make two holes the same hole.
struct SameHoleKey {
    // The hole's ID is left out on purpose: two rows with different IDs still count as one hole
    // when the code and the seven numbers agree. The fields must stay the same as those sameHole
    // compares, or the two duplicate checks would disagree.
    QString code;
    qint32 values[7];
    bool operator==(const SameHoleKey& o) const {
        return code == o.code && std::equal(std::begin(values), std::end(values), std::begin(o.values));
    }
};

// QHash finds this overload by argument type. It chains the code's hash into the hash of the
// numbers, so keys that compare equal also hash equal, which the lookup in ValOK_HoleGroups relies
// on.
size_t qHash(const SameHoleKey& k, size_t seed = 0) {
    return qHashRange(std::begin(k.values), std::end(k.values), qHash(k.code, seed));
}

SameHoleKey sameHoleKey(const clsSVHole& h) {
    return {h.HQFCode(),
            {h.DimB(), h.DimA(), h.Dimension(), h.Position(), h.HoleType(), h.LeftOrRight(), h.Datum()}};
}

// The pairwise form of SameHoleKey's comparison, used where one hole is held against the others
// and building a table would not pay.
bool sameHole(const clsSVHole& a, const clsSVHole& b) {
    return a.HQFCode() == b.HQFCode() && a.DimB() == b.DimB() && a.DimA() == b.DimA() &&
           a.Dimension() == b.Dimension() && a.Position() == b.Position() && a.HoleType() == b.HoleType() &&
           a.LeftOrRight() == b.LeftOrRight() && a.Datum() == b.Datum();
}

// Holds the hole the catalogue's answers describe for one check.
class HoleUnderCheck {
public:
    // The slot is a reference to the caller's pointer. Its earlier value is saved first and put
    // back by the destructor, so a nested check, an early return or an exception leaves the slot
    // as it was found.
    HoleUnderCheck(const clsSVHole*& slot, const clsSVHole* hole) : m_slot(slot), m_saved(slot) {
        m_slot = hole;
    }
    ~HoleUnderCheck() { m_slot = m_saved; }
    HoleUnderCheck(const HoleUnderCheck&) = delete;
    HoleUnderCheck& operator=(const HoleUnderCheck&) = delete;

private:
    const clsSVHole*& m_slot;
    const clsSVHole* m_saved;
};
} // namespace

const qint32 SVEntry::HoleCountLimit = clsSVHoles::DetailLimit;

qint32 SVEntry::HoleCount(const clsSVHole& hole) {
    // The details the hole exports: a bar accepted here never fails the export for its count.
    return hole.DetailCount();
}

bool SVEntry::ValOK_HoleAvailability(QString& message, const clsSVHole& hole) const {
    return basDetailing::ValidateHoleType(hole.Position(), hole.HQFCode(), Buffer_SecRef(), message);
}

bool SVEntry::ValOK_Dimension(QString& message, const clsSVHole& hole) const {
    return basDetailing::ValidateHolePosition(*m_buffer, hole, message);
}

bool SVEntry::ValOK_DimB(QString& message, const clsSVHole& hole) const {
    return basDetailing::ValidateHoleDimB(message, hole);
}

bool SVEntry::ValOK_DimAB(QString& message, const clsSVHole& hole) const {
    return basDetailing::ValidateHoleEdgeDistances(message, *m_buffer, hole);
}

bool SVEntry::ValOK_HoleCombinations(QString& message, const clsSVHole& hole) const {
    const SelvacSectionRecord& section = requiredSection();
    switch (section.SectionLine()) {
    case 2:
        return ValOK_HQFCode(message, hole);
    case 0:
    case 1:
    case 3:
        return section.CheckHoleTypeCount(*this, message);
    default:
        return false;
    }
}

bool SVEntry::ValOK_HQFCode(QString& message, const clsSVHole& /*hole*/) const {
    // The buffered mark's holes come first, whether or not the mark is in the list yet. Only
    // pointers are collected, so the hole lists must stay in place until the call below returns.
    QList<const clsSVHoles*> holes{&Buffer_SVHoles()};
    // An order line's marks share the machine's hole types.
    if (InHouse())
        for (const clsSVSection& bar : Buffer_Selvacs())
            holes.append(&bar.Holes());
    return basDetailing::ValidateHoleTypeLimit(message, holes);
}

bool SVEntry::ValOK_Duplicate(QString& message, const clsSVHole& hole) const {
    for (const clsSVHole& other : Buffer_SVHoles()) {
        // A hole is not its own duplicate: it is skipped by address and also by ID. The first
        // match settles the answer, so the scan stops there.
        if (&other == &hole || other.ID() == hole.ID() || !sameHole(other, hole)) continue;
        EntryMessage::AppendOnce(message, kDuplicate);
        return false;
    }
    return true;
}

// The number n is the hole's 1-based place in the list, matching the list passed with it. The
// validator's text goes on a line of its own, after a carriage return, and only when the message
// does not hold that line yet, so several holes failing alike give one line.
bool SVEntry::validateWithValidator(QString& message, const SelvacValidatorHoleList& holes, qint32 n) const {
    QString text;
    if (SelvacCatalogues::validator().ValidateHole(m_buffer->ValidatorBar(), holes, n, text)) return true;
    if (!EntryMessage::HoldsLine(message, text)) message += QLatin1Char('\r') + text;
    return false;
}

// The flag ok comes in with the result of earlier checks and is only ever lowered here, so a
// failure found before the call survives. Every hole goes through every check even after a
// failure, so the message gathers all the reasons at once.
bool SVEntry::ValOK_HoleGroups(bool& ok, QString& message) {
    const clsSVHoles& holes = Buffer_SVHoles();
    const SelvacValidatorHoleList list = holes.ValidatorHoles();

    // What does not depend on the hole under check is worked out once, so the
    // checks stay linear in the bar's holes.
    QHash<SameHoleKey, qint32> sameHoles;
    // With three equal holes the table holds one key with the count 3. Each of the three then
    // fails the test for more than 1, while the text is added once.
    sameHoles.reserve(holes.Count());
    for (const clsSVHole& hole : holes)
        ++sameHoles[sameHoleKey(hole)];
    // Stays empty until the first hole asks for it, so a bar without holes never needs its section
    // here. Later holes reuse the answer but still lower ok.
    std::optional<bool> combinations;

    // Summed in 64 bits, so adding up many 32-bit detail counts cannot wrap round and slip under
    // the limit.
    qint64 count = 0;
    qint32 n = 0;
    for (const clsSVHole& hole : holes) {
        ++n;
        // Must live for the whole loop body, because the checks below run while m_holeUnderCheck
        // points at this hole.
        HoleUnderCheck underCheck(m_holeUnderCheck, &hole);
        count += HoleCount(hole);
        if (!ValOK_HoleAvailability(message, hole)) ok = false;
        if (!ValOK_Dimension(message, hole)) ok = false;
        if (!ValOK_DimB(message, hole)) ok = false;
        if (!ValOK_DimAB(message, hole)) ok = false;
        if (!combinations) combinations = ValOK_HoleCombinations(message, hole);
        if (!*combinations) ok = false;
        if (sameHoles.value(sameHoleKey(hole)) > 1) {
            EntryMessage::AppendOnce(message, kDuplicate);
            ok = false;
        }
        if (!validateWithValidator(message, list, n)) ok = false;
    }
    // A total equal to the limit passes; one more fails. It is tested after the loop because one
    // row can stand for several details.
    if (count > HoleCountLimit) {
        EntryMessage::Append(message,
                             QStringLiteral("The number of holes in this bar exceeds the Selvac global "
                                            "limit - reduce the number of holes to %1")
                                 .arg(HoleCountLimit));
        ok = false;
    }
    return ok;
}

bool SVEntry::Valid_Hole(qint32 index) {
    const clsSVHoles& holes = Buffer_SVHoles();
    // A row number outside the list has no hole to judge, so leaving such a row is allowed.
    if (index < 1 || index > holes.Count()) return true;
    const clsSVHole& hole = holes.Item(index);
    HoleUnderCheck underCheck(m_holeUnderCheck, &hole);
    QString message = EntryMessage::Start();
    const SelvacValidatorHoleList list = holes.ValidatorHoles();
    bool ok = true;
    if (!ValOK_HoleAvailability(message, hole)) ok = false;
    if (!ValOK_Dimension(message, hole)) ok = false;
    if (!ValOK_DimB(message, hole)) ok = false;
    if (!ValOK_DimAB(message, hole)) ok = false;
    if (!ValOK_HoleCombinations(message, hole)) ok = false;
    // Compares this one hole with the others directly, where ValOK_HoleGroups counts all of them
    // in a table.
    if (!ValOK_Duplicate(message, hole)) ok = false;
    if (!validateWithValidator(message, list, index)) ok = false;
    if (ok) return true;
    // A duplicate alone is a question; anything else an error.
    static const QList<EntryMessage::Warning> duplicateOnly{
        {kDuplicate, QStringLiteral("Duplicate hole details entered")}};
    return EntryMessage::Report(message, duplicateOnly, Buffer_Mark());
}
