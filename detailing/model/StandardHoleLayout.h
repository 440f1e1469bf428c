#pragma once
// Where the standard hole groups of a bar on two to four supports go: cleat,
// stay, sleeve and restraint holes. The Selvac and the Torvane bar share this
// geometry; each family then gives the spots its own hole type (a code, or a
// catalogue type of the bar's section family).
//
// Datum codes: 2 support 1, 3 support 2, 4 support 3, 5 support 4. Sides: 0
// towards the bar's left end ("-"), 1 towards its right end ("+"). Span types
// 0 single, 1 double, 2 triple span; overhangs 0 none, 1 left, 2 right, 3
// both; -1 or any other value is no choice and gives no spots.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <type_traits>

struct StandardHoleSpot {
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    bool FireSlot = false; // the fire-slot variant of the group's hole

    bool operator==(const StandardHoleSpot&) const = default;
};

// A group as a run leaves it: the keys cleared whatever the options, and the
// holes added after every other hole, in key order.
template <class Hole> struct StandardHoleGroup {
    QStringList clearedKeys;
    QList<Hole> holes;
};

class StandardHoleLayout {
public:
    // The number of keys each generator removes before it adds its holes.
    enum { cleatKeys = 8, stayKeys = 8, sleeveKeys = 6, restraintKeys = 9 };

    // prefix & "_" & 1 .. count.
    static QStringList Keys(const QString& prefix, int count);
    // Whether a hole of that key belongs to one of the option groups ("CH",
    // "SL", "RS", "ST"); such rows are locked in the hole grids.
    static bool IsGeneratedKey(const QString& key);

    // At every support a "-" spot where the bar goes on to the left, then a
    // "+" spot where it goes on to the right, 50 mm; with fire slots the spots
    // at the end supports are slots, 70 mm on the span side and 30 mm on the
    // overhang side.
    static QList<StandardHoleSpot> Cleat(qint16 spanType, qint16 overhang, bool fireSlots);
    // Both supports of every span, 475 mm into the span; with fire slots the
    // two at the end supports are slots at 495 mm.
    static QList<StandardHoleSpot> Stay(qint16 spanType, bool fireSlots);
    // Three spots into the end span of each sleeved end (1 left, 2 right, 3
    // both) that has no overhang, 475, 375 and 50 mm (slots at 495, 395 and 70
    // with fire slots); with both ends the two alternate, distance by distance.
    static QList<StandardHoleSpot> Sleeve(qint16 sleevedEnds, qint16 spanType, qint16 overhang,
                                          bool fireSlots);
    // Mid span (position 0), third points (1) or quarter points (2) of every
    // span, measured from its supports, the span divided in floating point and
    // rounded half to even; a point measured back from the right support takes
    // its partner's distance. The overhang must be a choice but plays no part.
    // A span of no length gets its spots at distance 0 from its supports.
    static QList<StandardHoleSpot> Restraints(qint16 position, qint16 spanType, qint16 overhang, qint32 span1,
                                              qint32 span2, qint32 span3);

    // Puts a generated group into a bar's hole list: removes the holes of the
    // group's clearedKeys, then appends group.holes (each through
    // holes.Add(hole.toNewHole())) behind every other hole. Everything is
    // checked first, so a new key held by a hole outside the group, or twice
    // in the group, is a CollectionError with the list unchanged. Returns
    // whether a hole was removed or added.
    template <class Holes, class Group> static bool ReplaceGroup(Holes& holes, const Group& group);

private:
    // The collection's error for a key already held (out of line, so that this
    // header needs no collection).
    [[noreturn]] static void throwKeyHeld();
};

template <class Holes, class Group> bool StandardHoleLayout::ReplaceGroup(Holes& holes, const Group& group) {
    // The list compares keys as its own keyOf does, or as the collection it holds does.
    const auto keyOf = [](const QString& key) {
        if constexpr (requires { Holes::keyOf(key); })
            return Holes::keyOf(key);
        else
            return std::remove_cvref_t<decltype(holes.Holes())>::keyOf(key);
    };
    QSet<QString> cleared;
    for (const QString& key : group.clearedKeys)
        cleared.insert(keyOf(key));
    QSet<QString> added;
    for (const auto& hole : group.holes) {
        const QString key = keyOf(hole.ID);
        if (added.contains(key) || (holes.ItemAlreadyExists(hole.ID) && !cleared.contains(key)))
            throwKeyHeld();
        added.insert(key);
    }

    bool changed = false;
    for (const QString& key : group.clearedKeys) {
        if (holes.ItemAlreadyExists(key)) {
            holes.Remove(key);
            changed = true;
        }
    }
    for (const auto& hole : group.holes) {
        holes.Add(hole.toNewHole());
        changed = true;
    }
    return changed;
}
