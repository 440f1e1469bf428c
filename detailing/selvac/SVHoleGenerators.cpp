/*
 * Works out a bar's standard holes from its options and puts them into its hole list. Each
 * generator builds the values its group shares, takes the spots from StandardHoleLayout and joins
 * the two into keyed holes; the formed-end holes are worked out here directly. A group also names
 * the keys it owns, so ReplaceGroup can take out the old holes before the new ones go in. The
 * generators touch no bar, and an option that is off gives a group without holes that still clears
 * its keys.
 */
#include "detailing/selvac/SVHoleGenerators.h"

#include "detailing/model/StandardHoleLayout.h"
#include "detailing/selvac/clsSVHoles.h"

namespace {

enum : qint16 { sideMinus = 0, sidePlus = 1 };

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
    // A 200 mm web gives 160.
    return webDepth - 40;
}

// The group's spots as holes keyed prefix_1, prefix_2 ... from a template
// holding the group-wide values; a fire-slot spot takes the slot code.
SVHoleGroup group(const QString& prefix, int clearedCount, const SVGeneratedHole& groupValues,
                  const QList<StandardHoleSpot>& spots) {
    SVHoleGroup out;
    // Lists every key the group can own, not just those used now. When a triple span becomes a
    // single one, the surplus holes of the old layout are removed too.
    out.clearedKeys = StandardHoleLayout::Keys(prefix, clearedCount);
    for (const StandardHoleSpot& spot : spots) {
        SVGeneratedHole hole = groupValues;
        // The size is read before the hole is appended, so numbering starts at 1 and has no gaps.
        hole.ID = prefix + QLatin1Char('_') + QString::number(out.holes.size() + 1);
        hole.Datum = spot.Datum;
        hole.LeftOrRight = spot.LeftOrRight;
        hole.Dimension = spot.Dimension;
        hole.HQFCode = spot.FireSlot ? SVHoleGenerators::FireSlotCode : SVHoleGenerators::HoleCode;
        out.holes.append(hole);
    }
    return out;
}

} // namespace

SVNewHole SVGeneratedHole::toNewHole() const {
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
    return StandardHoleLayout::Keys(prefix, count);
}

bool SVHoleGenerators::IsGeneratedKey(const QString& key) {
    return StandardHoleLayout::IsGeneratedKey(key);
}

SVHoleGroup SVHoleGenerators::Cleat(const SVHoleOptions& o) {
    return group(QStringLiteral("CH"), StandardHoleLayout::cleatKeys,
                 webGroup(groupCleatHoles, webPairSpacing(o.WebDepth)),
                 o.CleatHoles ? StandardHoleLayout::Cleat(o.SpanType, o.Overhang, o.FireSlots)
                              : QList<StandardHoleSpot>{});
}

SVHoleGroup SVHoleGenerators::Stay(const SVHoleOptions& o) {
    return group(QStringLiteral("ST"), StandardHoleLayout::stayKeys,
                 webGroup(groupStayHoles, webPairSpacing(o.WebDepth)),
                 o.StayHoles ? StandardHoleLayout::Stay(o.SpanType, o.FireSlots) : QList<StandardHoleSpot>{});
}

// No on/off test is needed here: the number of sleeved ends goes to the layout as it is.
SVHoleGroup SVHoleGenerators::Sleeve(const SVHoleOptions& o) {
    return group(QStringLiteral("SL"), StandardHoleLayout::sleeveKeys,
                 webGroup(groupSleeveHoles, webPairSpacing(o.WebDepth)),
                 StandardHoleLayout::Sleeve(o.SleeveHoles, o.SpanType, o.Overhang, o.FireSlots));
}

SVHoleGroup SVHoleGenerators::Restraints(const SVHoleOptions& o) {
    // Any value but 1 and 2 gives no holes; the hole type chosen below then goes unused.
    const bool typed = o.Restraints == 1 || o.Restraints == 2;
    return group(QStringLiteral("RS"), StandardHoleLayout::restraintKeys,
                 webGroup(o.Restraints == 2 ? groupTiledRoofStruts : groupTubeRestraints, 0),
                 typed ? StandardHoleLayout::Restraints(o.RestraintPos, o.SpanType, o.Overhang, o.Datum_1t2,
                                                        o.Datum_2t3, o.Datum_3t4)
                       : QList<StandardHoleSpot>{});
}

SVHoleGroup SVHoleGenerators::Crimpend(int end, qint16 forming, qint32 webDepth, qint16 topNotchDepth,
                                       qint16 bottomNotchDepth) {
    const bool leftEnd = end == 1;
    const QString key = leftEnd ? QStringLiteral("AU_1") : QStringLiteral("AU_2");
    SVHoleGroup group;
    // Set before the early returns, so an end that is no longer formed, or has too little web
    // left, still loses its old hole.
    group.clearedKeys << key;

    // A 200 mm web with notches of 50 and 40 leaves 110. The pair then starts at DimA 70, 20 below
    // the top notch, with a spacing DimB of 70, which ends 20 above the bottom notch.
    const qint32 clearance = webDepth - topNotchDepth - bottomNotchDepth;
    // Exactly 20 mm passes this test, which is enough for a centre-line hole. A pair needs more
    // than 40, which the DimB test below enforces.
    if (forming <= 0 || clearance - 20 < 0) return group;

    SVGeneratedHole hole;
    hole.ID = key;
    hole.Position = leftEnd ? clsSVHole::posLeftCrimpend : clsSVHole::posRightCrimpend;
    if (webDepth == 70) {
        hole.HoleType = groupCentreLineHole;
    } else {
        hole.HoleType = groupHolePairOffset;
        hole.DimA = topNotchDepth + 20;
        hole.DimB = webDepth - bottomNotchDepth - topNotchDepth - 40;
        if (hole.DimB <= 0) return group; // a pair without spacing is no hole to make
    }
    hole.Datum = 0;
    const bool formedIn = forming == 1;
    // Left formed in and right formed out give the plus side; left formed out and right formed in
    // give the minus side.
    hole.LeftOrRight = (leftEnd == formedIn) ? sidePlus : sideMinus;
    hole.Dimension = 20;
    hole.HQFCode = HoleCode;
    group.holes << hole;
    return group;
}

// The order matters, because ReplaceGroup appends: it sets the order of the rows in the hole list.
QList<SVHoleGroup> SVHoleGenerators::FireSlotGroups(const SVHoleOptions& options) {
    return {Cleat(options), Stay(options), Sleeve(options)};
}

QList<SVHoleGroup> SVHoleGenerators::OptionGroups(const SVHoleOptions& options) {
    return {Cleat(options), Stay(options), Sleeve(options), Restraints(options)};
}

bool SVHoleGenerators::ReplaceGroup(clsSVHoles& holes, const SVHoleGroup& group) {
    return StandardHoleLayout::ReplaceGroup(holes, group);
}
