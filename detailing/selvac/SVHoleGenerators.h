#pragma once
// The standard hole groups of a Selvac bar, worked out from the bar's options
// alone: cleat, stay, sleeve and restraint holes and the holes of the formed
// ends. Each generator gives the keys its group owns and the holes the options
// call for; ReplaceGroup then puts that group into a bar's hole list. Working
// the new group out first means a failed look-up never leaves a bar with its
// old group half removed.
#include "detailing/model/StandardHoleLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

class clsSVHoles;
struct SVNewHole;

// One generated hole: every value a hole of the entry window's template carries.
struct SVGeneratedHole {
    QString ID;
    qint32 Position = 0;
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    qint16 HoleType = 0;
    qint32 DimA = 0;
    qint32 DimB = 0;
    QString HQFCode;

    bool operator==(const SVGeneratedHole&) const = default;
    SVNewHole toNewHole() const;
};

using SVHoleGroup = StandardHoleGroup<SVGeneratedHole>;

// The options of a bar the groups follow, as the entry window buffers them.
struct SVHoleOptions {
    qint16 SpanType = -1; // 0 single, 1 double, 2 triple span, -1 none
    qint16 Overhang = -1; // 0 none, 1 left, 2 right, 3 both, -1 none
    bool CleatHoles = false;
    bool StayHoles = false;
    bool FireSlots = false;
    qint16 SleeveHoles = 0;   // sleeved ends: 0 none, 1 left, 2 right, 3 both
    qint16 Restraints = 0;    // 0 none, 1 tube restraints, 2 tiled roof struts
    qint16 RestraintPos = -1; // 0 mid span, 1 third points, 2 quarter points
    // Span lengths in mm as the restraint holes take them (nominal 1000 mm for
    // the spans in use while the bar has no length yet).
    qint32 Datum_1t2 = 0;
    qint32 Datum_2t3 = 0;
    qint32 Datum_3t4 = 0;
    // Web depth of the bar's section, mm.
    qint32 WebDepth = 0;
};

class SVHoleGenerators {
public:
    // Hole groups (hole type codes) and the codes of the generated holes.
    enum : qint16 {
        groupSingleHole = 0,
        groupCentreLineHole = 1,
        groupHolePairOffset = 2,
        groupCleatHoles = 4,
        groupStayHoles = 5,
        groupSleeveHoles = 6,
        groupTubeRestraints = 7,
        groupTiledRoofStruts = 8
    };
    static inline const QString HoleCode = QStringLiteral("14");
    static inline const QString FireSlotCode = QStringLiteral("S3");

    // Keys prefix & "_" & 1 .. count.
    static QStringList Keys(const QString& prefix, int count);
    // Whether a hole of that key belongs to one of the groups the option
    // generators rebuild ("CH", "SL", "RS", "ST"; formed-end holes are not).
    static bool IsGeneratedKey(const QString& key);

    // "CH_1".. at every support: a "-" hole where the bar goes on to the left,
    // then a "+" hole where it goes on to the right; 50 mm "14", or with fire
    // slots at the end supports 70 mm on the span side and 30 mm on the overhang
    // side, "S3".
    static SVHoleGroup Cleat(const SVHoleOptions& options);
    // "ST_1".. at both supports of every span, 475 mm "14"; with fire slots the
    // two at the end supports 495 mm "S3".
    static SVHoleGroup Stay(const SVHoleOptions& options);
    // "SL_1".. three holes into the end span of each sleeved end without an
    // overhang; both ends interleaved.
    static SVHoleGroup Sleeve(const SVHoleOptions& options);
    // "RS_1".. at mid span, third or quarter points of every span, measured from
    // its supports. A span of no length gets none: its holes would sit on the
    // support.
    static SVHoleGroup Restraints(const SVHoleOptions& options);
    // "AU_1" (end 1, left) or "AU_2" (end 2, right) for a formed end (forming 1
    // in, 2 out): a centre-line hole on a 70 mm web, else a pair offset below
    // the top notch. None where the notches leave under 20 mm of web, or where
    // the pair would have no spacing.
    static SVHoleGroup Crimpend(int end, qint16 forming, qint32 webDepth, qint16 topNotchDepth,
                                qint16 bottomNotchDepth);

    // The groups the fire-slot option changes, in the order they are rebuilt:
    // cleat, stay, sleeve.
    static QList<SVHoleGroup> FireSlotGroups(const SVHoleOptions& options);
    // The groups a change of span type, overhang or section rebuilds: cleat,
    // stay, sleeve, restraints.
    static QList<SVHoleGroup> OptionGroups(const SVHoleOptions& options);

    // Removes the holes of the group's keys and appends its holes. Nothing is
    // changed when a new key is held by a hole outside the group (CollectionError).
    // Returns whether a hole was removed or added.
    static bool ReplaceGroup(clsSVHoles& holes, const SVHoleGroup& group);
};
