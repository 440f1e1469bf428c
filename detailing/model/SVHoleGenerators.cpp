/*
 * Works out the standard holes of a bar from its options and puts them into the bar's hole list.
 * Each generator returns a group: the keys it owns, which are cleared, and the holes that take
 * their place. Options that call for no holes still give the keys, so ReplaceGroup then removes
 * the old holes and adds none. Supports are numbered as datums from 2, and a hole's distance runs
 * from its datum to the minus or plus side.
 */
#include "detailing/model/SVHoleGenerators.h"

#include "framework/KeyedCollection.h"
#include "platform/vb/VbNumbers.h"

#include <QSet>

namespace {

// Minus faces the left end of the bar and plus the right, as the overhang tests in Cleat show.
enum : qint16 { sideMinus = 0, sidePlus = 1 };
enum : qint16 { overhangNone = 0, overhangLeft = 1, overhangRight = 2, overhangBoth = 3 };

bool knownSpanType(qint16 spanType) {
    return spanType >= 0 && spanType <= 2;
}
bool knownOverhang(qint16 overhang) {
    return overhang >= overhangNone && overhang <= overhangBoth;
}

// Datum of the first support and of the last one for the span type.
constexpr qint16 firstSupport = 2;
// Span types 0 to 2 mean one to three spans, so the last support is datum 3, 4 or 5.
qint16 lastSupport(qint16 spanType) {
    return qint16(firstSupport + spanType + 1);
}

// Adds holes keyed prefix_1, prefix_2 ... from a template holding the
// group-wide values.
class GroupBuilder {
public:
    GroupBuilder(const QString& prefix, int clearedCount, const SVGeneratedHole& groupValues)
        : m_prefix(prefix), m_template(groupValues) {
        // The cleared keys are set before any hole is added, so an early return of take() still
        // clears the group.
        m_group.clearedKeys = SVHoleGenerators::Keys(prefix, clearedCount);
    }
    void add(qint16 datum, qint16 side, qint32 dimension, const QString& code) {
        SVGeneratedHole hole = m_template;
        // Numbers follow the holes added, without gaps: with no left overhang, CH_1 is the plus
        // side hole of the first support.
        hole.ID = m_prefix + QLatin1Char('_') + QString::number(m_group.holes.size() + 1);
        hole.Datum = datum;
        hole.LeftOrRight = side;
        hole.Dimension = dimension;
        hole.HQFCode = code;
        m_group.holes.append(hole);
    }
    SVHoleGroup take() { return std::move(m_group); }

private:
    QString m_prefix;
    SVGeneratedHole m_template;
    SVHoleGroup m_group;
};

SVGeneratedHole webGroup(qint16 holeType, qint32 dimB) {
    SVGeneratedHole values;
    values.Position = clsSVHole::posWeb;
    values.HoleType = holeType;
    values.DimA = 0;
    values.DimB = dimB;
    return values;
}

// Spacing of the two holes of a web pair: 20 mm in from each flange.
qint32 webPairSpacing(qint32 webDepth) {
    return webDepth - 40;
}

} // namespace

clsSVHoles::NewHole SVGeneratedHole::toNewHole() const {
    clsSVHoles::NewHole hole;
    hole.ID = ID;
    hole.Position = Position;
    hole.Datum = Datum;
    hole.LeftOrRight = LeftOrRight;
    hole.Dimension = Dimension;
    hole.HoleType = HoleType;
    hole.DimA = DimA;
    hole.DimB = DimB;
    hole.HQFCode = HQFCode;
    return hole;
}

QStringList SVHoleGenerators::Keys(const QString& prefix, int count) {
    QStringList keys;
    for (int n = 1; n <= count; ++n)
        keys << prefix + QLatin1Char('_') + QString::number(n);
    return keys;
}

// Looks at the first two characters only, in capitals. The AU keys made by Crimpend do not count.
bool SVHoleGenerators::IsGeneratedKey(const QString& key) {
    const QString prefix = key.left(2);
    return prefix == QLatin1String("CH") || prefix == QLatin1String("SL") || prefix == QLatin1String("RS") ||
           prefix == QLatin1String("ST");
}

// Gives each support a hole on both sides, except on the outer side of an end support without
// overhang. Three spans with both overhangs make 4 x 2 = 8 holes, which is why eight keys are
// cleared.
SVHoleGroup SVHoleGenerators::Cleat(const SVHoleOptions& o) {
    GroupBuilder group(QStringLiteral("CH"), 8, webGroup(groupCleatHoles, webPairSpacing(o.WebDepth)));
    if (!o.CleatHoles || !knownSpanType(o.SpanType) || !knownOverhang(o.Overhang)) return group.take();

    const qint16 last = lastSupport(o.SpanType);
    const bool leftOverhang = o.Overhang == overhangLeft || o.Overhang == overhangBoth;
    const bool rightOverhang = o.Overhang == overhangRight || o.Overhang == overhangBoth;
    for (qint16 support = firstSupport; support <= last; ++support) {
        const bool endSupport = support == firstSupport || support == last;
        // Inner supports keep plain holes at 50 even when fire slots are chosen.
        const bool fireSlot = o.FireSlots && endSupport;
        if (support != firstSupport || leftOverhang) {
            // The span side of the right end support, the overhang side of the left one.
            const qint32 distance = !fireSlot ? 50 : (support == last ? 70 : 30);
            group.add(support, sideMinus, distance, fireSlot ? FireSlotCode : HoleCode);
        }
        if (support != last || rightOverhang) {
            // Mirrors the distances of the minus side: 70 on the span side of the left end
            // support, 30 on the overhang side of the right one.
            const qint32 distance = !fireSlot ? 50 : (support == firstSupport ? 70 : 30);
            group.add(support, sidePlus, distance, fireSlot ? FireSlotCode : HoleCode);
        }
    }
    return group.take();
}

// Makes two holes in each span, one measured from either support. Overhangs play no part, so their
// option is not checked.
SVHoleGroup SVHoleGenerators::Stay(const SVHoleOptions& o) {
    GroupBuilder group(QStringLiteral("ST"), 8, webGroup(groupStayHoles, webPairSpacing(o.WebDepth)));
    if (!o.StayHoles || !knownSpanType(o.SpanType)) return group.take();

    const qint16 last = lastSupport(o.SpanType);
    for (qint16 left = firstSupport; left < last; ++left) {
        const qint16 right = qint16(left + 1);
        // Only the outermost supports get slots. With two spans and fire slots the distances run
        // 495, 475, 475, 495.
        const bool leftSlot = o.FireSlots && left == firstSupport;
        const bool rightSlot = o.FireSlots && right == last;
        group.add(left, sidePlus, leftSlot ? 495 : 475, leftSlot ? FireSlotCode : HoleCode);
        group.add(right, sideMinus, rightSlot ? 495 : 475, rightSlot ? FireSlotCode : HoleCode);
    }
    return group.take();
}

SVHoleGroup SVHoleGenerators::Sleeve(const SVHoleOptions& o) {
    GroupBuilder group(QStringLiteral("SL"), 6, webGroup(groupSleeveHoles, webPairSpacing(o.WebDepth)));
    if (o.SleeveHoles < 1 || o.SleeveHoles > 3 || !knownSpanType(o.SpanType) || !knownOverhang(o.Overhang))
        return group.take();

    // An end is sleeved only where it has no overhang.
    const bool left = (o.SleeveHoles == 1 || o.SleeveHoles == 3) &&
                      (o.Overhang == overhangNone || o.Overhang == overhangRight);
    // Asking for both ends (3) on a bar with a left overhang leaves only the right end, whose
    // holes then become SL_1 to SL_3.
    const bool right = (o.SleeveHoles == 2 || o.SleeveHoles == 3) &&
                       (o.Overhang == overhangNone || o.Overhang == overhangLeft);
    static const qint32 plain[3] = {475, 375, 50};
    static const qint32 slotted[3] = {495, 395, 70};
    // Goes by distance first and end second, so with both ends sleeved SL_1 and SL_2 are the left
    // and right holes at the first distance. Three distances at two ends fill the six cleared
    // keys.
    for (int n = 0; n < 3; ++n) {
        const qint32 distance = o.FireSlots ? slotted[n] : plain[n];
        const QString& code = o.FireSlots ? FireSlotCode : HoleCode;
        if (left) group.add(firstSupport, sidePlus, distance, code);
        if (right) group.add(lastSupport(o.SpanType), sideMinus, distance, code);
    }
    return group.take();
}

SVHoleGroup SVHoleGenerators::Restraints(const SVHoleOptions& o) {
    const bool typed = o.Restraints == 1 || o.Restraints == 2;
    // For a restraint type other than 1 or 2 the tube value is only a placeholder, as the check
    // below returns before a hole is added.
    SVGeneratedHole values = webGroup(o.Restraints == 2 ? groupTiledRoofStruts : groupTubeRestraints, 0);
    GroupBuilder group(QStringLiteral("RS"), 9, values);
    if (!typed || o.RestraintPos < 0 || o.RestraintPos > 2 || !knownSpanType(o.SpanType) ||
        !knownOverhang(o.Overhang))
        return group.take();

    // Indexed by span. The span type check above keeps the index within these three lengths.
    const qint32 lengths[3] = {o.Datum_1t2, o.Datum_2t3, o.Datum_3t4};
    for (qint16 span = 0; span <= o.SpanType; ++span) {
        // Held as a double so that the fraction reaches CLng: a third of 5000 rounds to 1667,
        // where whole-number division would give 1666.
        const double length = lengths[span];
        // A span without a length gets no holes, and the holes of later spans take the lower key
        // numbers.
        if (length <= 0) continue;
        const qint16 left = qint16(firstSupport + span);
        const qint16 right = qint16(left + 1);
        switch (o.RestraintPos) {
        case 0:
            group.add(left, sidePlus, vb::CLng(length / 2), HoleCode);
            break;
        case 1: {
            // Both holes are measured inwards from their own support, so rounding leaves them
            // symmetric in the span.
            const qint32 third = vb::CLng(length / 3);
            group.add(left, sidePlus, third, HoleCode);
            group.add(right, sideMinus, third, HoleCode);
            break;
        }
        default: {
            const qint32 quarter = vb::CLng(length / 4);
            group.add(left, sidePlus, quarter, HoleCode);
            // The middle hole is taken from the unrounded quarter. For a length of 4006 the
            // quarter is stored as 1002 but the middle as 2003, not 2004.
            group.add(left, sidePlus, vb::CLng(length / 4 * 2), HoleCode);
            group.add(right, sideMinus, quarter, HoleCode);
            break;
        }
        }
    }
    return group.take();
}

// Makes at most one entry, AU_1 for end 1 and AU_2 for any other end. No forming, or under 20 left
// between the notches, gives a group that only clears the key.
SVHoleGroup SVHoleGenerators::Crimpend(int end, qint16 forming, qint32 webDepth, qint16 topNotchDepth,
                                       qint16 bottomNotchDepth) {
    const bool leftEnd = end == 1;
    const QString key = leftEnd ? QStringLiteral("AU_1") : QStringLiteral("AU_2");
    SVHoleGroup group;
    group.clearedKeys << key;

    const qint32 clearance = webDepth - topNotchDepth - bottomNotchDepth;
    if (forming <= 0 || clearance - 20 < 0) return group;

    SVGeneratedHole hole;
    hole.ID = key;
    hole.Position = leftEnd ? clsSVHole::posLeftCrimpend : clsSVHole::posRightCrimpend;
    if (webDepth == 70) {
        hole.HoleType = groupCentreLineHole;
    } else {
        hole.HoleType = groupHolePairOffset;
        // For a web of 200 with notches of 30 and 40, DimA is 30 + 20 = 50 and DimB is 200 - 40 -
        // 30 - 40 = 90. A pair thus needs more than 40 between the notches, beyond the 20 asked
        // above.
        hole.DimA = topNotchDepth + 20;
        hole.DimB = webDepth - bottomNotchDepth - topNotchDepth - 40;
        if (hole.DimB <= 0) return group; // a pair without spacing is no hole to make
    }
    hole.Datum = 0;
    const bool formedIn = forming == 1;
    // Forming 1 gives plus at the left end and minus at the right; any other positive forming
    // swaps them.
    hole.LeftOrRight = (leftEnd == formedIn) ? sidePlus : sideMinus;
    hole.Dimension = 20;
    hole.HQFCode = HoleCode;
    group.holes << hole;
    return group;
}

// Leaves out Restraints, the one option group that does not read FireSlots.
QList<SVHoleGroup> SVHoleGenerators::FireSlotGroups(const SVHoleOptions& options) {
    return {Cleat(options), Stay(options), Sleeve(options)};
}

QList<SVHoleGroup> SVHoleGenerators::OptionGroups(const SVHoleOptions& options) {
    return {Cleat(options), Stay(options), Sleeve(options), Restraints(options)};
}

// Checks every new key before touching the list, so a key clash throws with the holes unchanged.
// The result tells whether anything was removed or added, and is true even when the new holes
// equal the old.
bool SVHoleGenerators::ReplaceGroup(clsSVHoles& holes, const SVHoleGroup& group) {
    QSet<QString> cleared;
    for (const QString& key : group.clearedKeys)
        cleared.insert(KeyedCollection<clsSVHole>::keyOf(key));
    QSet<QString> added;
    for (const SVGeneratedHole& hole : group.holes) {
        const QString key = KeyedCollection<clsSVHole>::keyOf(hole.ID);
        // A key already in the list is allowed only if this group clears it first; a key used
        // twice within the group is refused.
        if (added.contains(key) || (holes.ItemAlreadyExists(hole.ID) && !cleared.contains(key)))
            throw CollectionError("Key is already associated with an element of this collection");
        added.insert(key);
    }

    bool changed = false;
    for (const QString& key : group.clearedKeys) {
        if (holes.ItemAlreadyExists(key)) {
            holes.Remove(key);
            changed = true;
        }
    }
    for (const SVGeneratedHole& hole : group.holes) {
        holes.Add(hole.toNewHole());
        changed = true;
    }
    return changed;
}
