#pragma once
// The standard hole groups of a Torvane bar, worked out from the bar's options
// alone: cleat, stay, sleeve and restraint holes, placed as the Selvac groups
// are (StandardHoleLayout), each of a hole type the catalogue gives for the
// section's family. Each generator gives the keys its group owns and the holes
// the options call for, or nothing at all when a hole type cannot be found;
// ReplaceGroup then puts the group into the bar's hole list.
#include "detailing/model/StandardHoleLayout.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

class clsTVHoles;
class TorvaneHoleTypeList;
class TorvaneSectionList;
struct TVNewHole;

// One generated hole: the values of the entry window's hole template.
struct TVGeneratedHole {
    QString ID;
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    qint16 HoleType = 0;

    bool operator==(const TVGeneratedHole&) const = default;
    TVNewHole toNewHole() const;
};

using TVHoleGroup = StandardHoleGroup<TVGeneratedHole>;

// The options of a bar the groups follow, as the entry window buffers them.
// The lists are positions; -1 is nothing chosen.
struct TVHoleOptions {
    QString SecRef;
    qint16 SpanType = -1; // 0 "Single span", 1 "Double span", 2 "Triple span"
    qint16 Overhang = -1; // 0 "None", 1 "Left", 2 "Right", 3 "Both"
    bool CleatHoles = false;
    bool StayHoles = false;
    bool FireSlots = false;
    qint16 SleeveHoles = -1;  // sleeved ends: 0 "None", 1 "Left", 2 "Right", 3 "Both"
    qint16 Restraints = -1;   // 0 "None", 1 "Rail tube restraint", 2 "Purlin tube restraint",
                              // 3 "Tiled roof struts", 4 "Grapnel tie"
    qint16 RestraintPos = -1; // 0 "Mid span", 1 "1/3 pts", 2 "1/4 pts"
    qint32 Datum_LOH = 0;
    qint32 Datum_1t2 = 0;
    qint32 Datum_2t3 = 0;
    qint32 Datum_3t4 = 0;
    qint32 Datum_ROH = 0;
};

class TVHoleGenerators {
public:
    // Catalogue names the generators look up.
    static inline const QString CleatGroup = QStringLiteral("Cleat Holes");
    static inline const QString StayGroup = QStringLiteral("Stay Holes");
    static inline const QString SleeveGroup = QStringLiteral("Sleeve Holes");
    static inline const QString RailTubeGroup = QStringLiteral("Rail Tube Restraint Holes");
    static inline const QString PurlinTubeGroup = QStringLiteral("Purlin Tube Restraint Holes");
    static inline const QString RoofStrutGroup = QStringLiteral("Tilled Roof Struts");
    static inline const QString PlainType = QStringLiteral("14mm dia. holes");
    static inline const QString FireSlotType = QStringLiteral("54 x 14mm slots");
    static inline const QString TieSlotsAcross = QStringLiteral("28 x 14mm slots"); // 145 deep
    static inline const QString TieSlotsAlong = QStringLiteral("14 x 28mm slots");  // 175 and 205 deep

    // Whether a hole of that key is one the generators own (locked in the grid).
    static bool IsGeneratedKey(const QString& key);

    // Each generator returns nullopt when its hole type cannot be found: for a
    // section the catalogue does not hold (a blank one included), for a family
    // without the group's plain type, or (restraints) for a tie at a depth
    // that has no tie slots. The bar's holes are then to stay as they are.
    // A missing fire-slot type falls back to the plain type, at the fire-slot
    // distances.

    // "CH_1".."CH_8" by span type and overhang when CleatHoles is set.
    static std::optional<TVHoleGroup> Cleat(const TVHoleOptions& options, const TorvaneSectionList& sections,
                                            const TorvaneHoleTypeList& holeTypes);
    // "ST_1".."ST_6" by span type when StayHoles is set; clears up to ST_8.
    static std::optional<TVHoleGroup> Stay(const TVHoleOptions& options, const TorvaneSectionList& sections,
                                           const TorvaneHoleTypeList& holeTypes);
    // "SL_1".."SL_6" at the sleeved ends without an overhang.
    static std::optional<TVHoleGroup> Sleeve(const TVHoleOptions& options, const TorvaneSectionList& sections,
                                             const TorvaneHoleTypeList& holeTypes);
    // "RS_1".."RS_9" of the restraint kind at its position in every span. The
    // spans are their lengths, or 1000 mm each while all five lengths are 0.
    // The kind "None" (or none chosen) looks nothing up and clears the group.
    static std::optional<TVHoleGroup> Restraints(const TVHoleOptions& options,
                                                 const TorvaneSectionList& sections,
                                                 const TorvaneHoleTypeList& holeTypes);

    // The same on the program's catalogues (a CatalogueError when they were
    // never loaded).
    static std::optional<TVHoleGroup> Cleat(const TVHoleOptions& options);
    static std::optional<TVHoleGroup> Stay(const TVHoleOptions& options);
    static std::optional<TVHoleGroup> Sleeve(const TVHoleOptions& options);
    static std::optional<TVHoleGroup> Restraints(const TVHoleOptions& options);

    // Removes the holes of the group's keys and appends its holes. Nothing is
    // changed when a new key is held by a hole outside the group (CollectionError).
    // Returns whether a hole was removed or added.
    static bool ReplaceGroup(clsTVHoles& holes, const TVHoleGroup& group);
};
