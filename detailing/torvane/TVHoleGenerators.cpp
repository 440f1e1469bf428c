/*
 * Turns a bar's options into groups of holes. For each group the section reference leads to a
 * catalogue record, the record's family to a hole type, and StandardHoleLayout to the spots, which
 * are then numbered under the group's prefix. The generators change no bar: the caller passes the
 * result to ReplaceGroup, which alone touches a hole list. An empty result object and no result
 * differ: the first clears the group, the second means the holes are to be left alone.
 */
#include "detailing/torvane/TVHoleGenerators.h"

#include "detailing/model/StandardHoleLayout.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"

namespace {

// The values match the positions in TVHoleOptions::Restraints and must stay in step with them;
// Restraints() also relies on kindRailTube to kindTie being one unbroken run.
enum : qint16 { kindNone = 0, kindRailTube = 1, kindPurlinTube = 2, kindRoofStruts = 3, kindTie = 4 };

// The plain and the fire-slot type of a group for the section's family.
struct GroupTypes {
    qint16 plain = -1;
    qint16 fireSlot = -1;
};

// The section's record; none for a reference the catalogue does not hold,
// which ends a run as a failed look-up would.
const TorvaneSectionRecord* sectionOf(const TVHoleOptions& o, const TorvaneSectionList& sections) {
    // The returned pointer refers to the catalogue's own record, so it is good only as long as the
    // catalogue is.
    return sections.Exists(o.SecRef) ? &sections.Record(o.SecRef) : nullptr;
}

// Finds the hole types for the cleat, stay and sleeve groups. It runs even when the option for the
// group is off, so an unknown section yields no result instead of clearing the holes.
std::optional<GroupTypes> groupTypes(const QString& group, const TVHoleOptions& o,
                                     const TorvaneSectionList& sections,
                                     const TorvaneHoleTypeList& holeTypes) {
    const TorvaneSectionRecord* section = sectionOf(o, sections);
    if (!section) return std::nullopt;
    GroupTypes types;
    types.plain = qint16(holeTypes.FindTypeIndex(group, TVHoleGenerators::PlainType, section->Family()));
    if (types.plain == -1) return std::nullopt;
    // fireSlot starts as the plain type, so it is usable whether fire slots are off or the family
    // has none; only a type that is found replaces it.
    types.fireSlot = types.plain;
    if (o.FireSlots) {
        const qint32 slot = holeTypes.FindTypeIndex(group, TVHoleGenerators::FireSlotType, section->Family());
        if (slot != -1) types.fireSlot = qint16(slot);
    }
    return types;
}

// The spots as holes keyed prefix_1, prefix_2 ...
TVHoleGroup group(const QString& prefix, int clearedCount, const GroupTypes& types,
                  const QList<StandardHoleSpot>& spots) {
    TVHoleGroup out;
    // The cleared keys are counted apart from the holes made. If a bar goes from six holes to
    // four, keys 5 and 6 must still be listed here or the old holes would remain.
    out.clearedKeys = StandardHoleLayout::Keys(prefix, clearedCount);
    for (const StandardHoleSpot& spot : spots) {
        TVGeneratedHole hole;
        // The number is the current size plus one, taken before the append: the first cleat hole
        // is CH_1, the second CH_2.
        hole.ID = prefix + QLatin1Char('_') + QString::number(out.holes.size() + 1);
        hole.Datum = spot.Datum;
        hole.LeftOrRight = spot.LeftOrRight;
        hole.Dimension = spot.Dimension;
        hole.HoleType = spot.FireSlot ? types.fireSlot : types.plain;
        out.holes.append(hole);
    }
    return out;
}

// The hole type of the restraint kind; nullopt when it cannot be found. A tie
// is made only at the depths that have tie slots.
std::optional<qint16> restraintType(const TVHoleOptions& o, const TorvaneSectionList& sections,
                                    const TorvaneHoleTypeList& holeTypes) {
    const TorvaneSectionRecord* section = sectionOf(o, sections);
    if (!section) return std::nullopt;
    // -1 stands for not found throughout, so a failed look-up and a tie at an unsuitable depth
    // leave by the same test below.
    qint32 index = -1;
    switch (o.Restraints) {
    case kindRailTube:
        index = holeTypes.FindGroupIndex(TVHoleGenerators::RailTubeGroup, section->Family());
        break;
    case kindPurlinTube:
        index = holeTypes.FindGroupIndex(TVHoleGenerators::PurlinTubeGroup, section->Family());
        break;
    case kindRoofStruts:
        index = holeTypes.FindGroupIndex(TVHoleGenerators::RoofStrutGroup, section->Family());
        break;
    case kindTie:
        // A tie borrows the purlin tube group but needs one particular slot type, chosen by depth:
        // 145 takes the slots across, 175 and 205 the slots along. A depth of 225 matches neither,
        // index stays -1 and the result is nullopt.
        if (section->Depth() == 145)
            index = holeTypes.FindTypeIndex(TVHoleGenerators::PurlinTubeGroup,
                                            TVHoleGenerators::TieSlotsAcross, section->Family());
        else if (section->Depth() == 175 || section->Depth() == 205)
            index = holeTypes.FindTypeIndex(TVHoleGenerators::PurlinTubeGroup,
                                            TVHoleGenerators::TieSlotsAlong, section->Family());
        break;
    default:
        break;
    }
    if (index == -1) return std::nullopt;
    return qint16(index);
}

const TorvaneSectionList& programSections() {
    return TorvaneCatalogues::sections();
}
const TorvaneHoleTypeList& programHoleTypes() {
    return TorvaneCatalogues::holeTypes();
}

} // namespace

TVNewHole TVGeneratedHole::toNewHole() const {
    clsTVHoles::NewHole hole;
    hole.ID = ID;
    hole.Datum = Datum;
    hole.LeftOrRight = LeftOrRight;
    hole.Dimension = Dimension;
    hole.HoleType = HoleType;
    return hole;
}

bool TVHoleGenerators::IsGeneratedKey(const QString& key) {
    return StandardHoleLayout::IsGeneratedKey(key);
}

std::optional<TVHoleGroup> TVHoleGenerators::Cleat(const TVHoleOptions& o, const TorvaneSectionList& sections,
                                                   const TorvaneHoleTypeList& holeTypes) {
    const std::optional<GroupTypes> types = groupTypes(CleatGroup, o, sections, holeTypes);
    if (!types) return std::nullopt;
    // With CleatHoles off the spots are empty but the cleared keys are still given, so
    // ReplaceGroup removes the cleat holes the bar had.
    return group(QStringLiteral("CH"), StandardHoleLayout::cleatKeys, *types,
                 o.CleatHoles ? StandardHoleLayout::Cleat(o.SpanType, o.Overhang, o.FireSlots)
                              : QList<StandardHoleSpot>{});
}

std::optional<TVHoleGroup> TVHoleGenerators::Stay(const TVHoleOptions& o, const TorvaneSectionList& sections,
                                                  const TorvaneHoleTypeList& holeTypes) {
    const std::optional<GroupTypes> types = groupTypes(StayGroup, o, sections, holeTypes);
    if (!types) return std::nullopt;
    return group(QStringLiteral("ST"), StandardHoleLayout::stayKeys, *types,
                 o.StayHoles ? StandardHoleLayout::Stay(o.SpanType, o.FireSlots) : QList<StandardHoleSpot>{});
}

std::optional<TVHoleGroup> TVHoleGenerators::Sleeve(const TVHoleOptions& o,
                                                    const TorvaneSectionList& sections,
                                                    const TorvaneHoleTypeList& holeTypes) {
    const std::optional<GroupTypes> types = groupTypes(SleeveGroup, o, sections, holeTypes);
    if (!types) return std::nullopt;
    // There is no on/off test here as for cleats and stays: SleeveHoles itself says which ends are
    // sleeved and goes straight to the layout.
    return group(QStringLiteral("SL"), StandardHoleLayout::sleeveKeys, *types,
                 StandardHoleLayout::Sleeve(o.SleeveHoles, o.SpanType, o.Overhang, o.FireSlots));
}

std::optional<TVHoleGroup> TVHoleGenerators::Restraints(const TVHoleOptions& o,
                                                        const TorvaneSectionList& sections,
                                                        const TorvaneHoleTypeList& holeTypes) {
    // Both 0 and -1 fall outside this range, so no restraint needs no section at all and the group
    // can be cleared even for a blank reference.
    const bool restrained = o.Restraints >= kindRailTube && o.Restraints <= kindTie;
    GroupTypes types;
    if (restrained) {
        const std::optional<qint16> type = restraintType(o, sections, holeTypes);
        if (!type) return std::nullopt;
        // Restraint holes have one type only, so both members get it and the FireSlot mark of a
        // spot makes no difference.
        types.plain = types.fireSlot = *type;
    }
    QList<StandardHoleSpot> spots;
    if (restrained) {
        // A bar without any length yet is laid out on nominal 1000 mm spans.
        const bool noLength =
            qint64(o.Datum_LOH) + o.Datum_1t2 + o.Datum_2t3 + o.Datum_3t4 + o.Datum_ROH == 0;
        // The nominal spans apply only when all five lengths add up to 0. With Datum_1t2 at 6000
        // and the rest 0, the layout gets 6000, 0 and 0, not 1000 for the empty spans. The sum is
        // taken in 64 bits so that large lengths cannot overflow it.
        spots = StandardHoleLayout::Restraints(o.RestraintPos, o.SpanType, o.Overhang,
                                               noLength ? 1000 : o.Datum_1t2, noLength ? 1000 : o.Datum_2t3,
                                               noLength ? 1000 : o.Datum_3t4);
    }
    // Without a restraint the types are still -1, but spots is empty then, so no hole ever
    // receives that value.
    return group(QStringLiteral("RS"), StandardHoleLayout::restraintKeys, types, spots);
}

std::optional<TVHoleGroup> TVHoleGenerators::Cleat(const TVHoleOptions& options) {
    return Cleat(options, programSections(), programHoleTypes());
}
std::optional<TVHoleGroup> TVHoleGenerators::Stay(const TVHoleOptions& options) {
    return Stay(options, programSections(), programHoleTypes());
}
std::optional<TVHoleGroup> TVHoleGenerators::Sleeve(const TVHoleOptions& options) {
    return Sleeve(options, programSections(), programHoleTypes());
}
std::optional<TVHoleGroup> TVHoleGenerators::Restraints(const TVHoleOptions& options) {
    return Restraints(options, programSections(), programHoleTypes());
}

bool TVHoleGenerators::ReplaceGroup(clsTVHoles& holes, const TVHoleGroup& group) {
    return StandardHoleLayout::ReplaceGroup(holes, group);
}
