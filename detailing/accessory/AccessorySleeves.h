#pragma once
// The accessory sleeves' calls on the section catalogue: "Sleeves (Torvane)"
// read its Torvane section list, "Sleeves (Selvac)" its Selvac list, each in
// the catalogue's order, and only sections that are enabled and take a sleeve
// count. Without a loaded catalogue there is no section to find.
#include "detailing/accessory/AccessoryTypes.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class AccessorySleeves {
public:
    struct Sleeve {
        qint32 depth;
        QString ref;
    };
    // The first section of the list with a sleeve: a new sleeve's default.
    static std::optional<Sleeve> Default(AccessorySleeveList list);
    // The sleeve reference of the first section of that depth with a sleeve; empty when none.
    static QString RefForDepth(AccessorySleeveList list, qint32 depth);
    // The depth of the first section whose sleeve reference is exactly ref.
    static std::optional<qint32> DepthForRef(AccessorySleeveList list, const QString& ref);
    // The choices of the two sleeve fields, in catalogue order, each once.
    static QStringList SleeveRefs(AccessorySleeveList list);
    static QStringList SleeveDepths(AccessorySleeveList list);
    // The longest sleeve reference, to size a column by; empty when none.
    static QString SleeveRefSample(AccessorySleeveList list);

private:
    // Every enabled section with a sleeve, as depth and reference, in catalogue order.
    static std::vector<Sleeve> sleeves(AccessorySleeveList list);
};
