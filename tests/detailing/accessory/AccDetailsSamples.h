#pragma once
// Every accessory type's Details page filled in as a user leaves it: the
// entries typed, chosen or ticked, in order, through the details panel.
// Angle Strut System (Tiled) twice: an angle strut, and the rod diagonal with
// its hole-to-hole box; Diagonal Ties twice: entered, and as imported with
// only its overall length.
#include "detailing/accessory/AccDetailsPanel.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace accdetailssamples {

struct Entry {
    int field;
    const char* value; // "+" ticks a check box
};

struct Sample {
    const char* type;
    QList<Entry> entries;
    const char* suffix = "";
    // Fields a loaded accessory shows beyond the type's own (the window decides).
    QList<int> alsoShown = {};
};

// Enters the sample's values into the panel, set up for its type and shown.
inline void fill(AccDetailsPanel& panel, const Sample& sample) {
    const QString type = QString::fromLatin1(sample.type);
    panel.AllFieldsInit_Dets(type);
    panel.AllFieldsShow_Dets(type);
    for (int n : sample.alsoShown)
        panel.showField(type, n, true);
    for (const Entry& e : sample.entries) {
        const AccCtl c = panel.FieldControl_Dets(type, e.field);
        if (QByteArray(e.value) == "+")
            panel.userSetChecked(c, true);
        else
            panel.userSetText(c, QString::fromLatin1(e.value));
    }
}

inline const QList<Sample>& samples() {
    static const QList<Sample> list{
        {"Sleeves (Torvane)", {{0, "175"}}},
        {"Sleeves (Selvac)", {{0, "175"}}},
        {"Bottom Strut Bracket", {{0, "175"}, {1, "120"}}},
        {"Angle Cleats", {{0, "205"}}},
        {"Standard Cleader Angles", {{0, "AC 45 mm x 45 mm, 2.0 mm"}}},
        {"Selvac End Cleats", {{0, "SV 4"}}},
        {"Rodazavare Cleader Angles",
         {{0, "2400"}, {1, "150"}, {2, "450"}, {3, "900"}, {4, "1350"}, {5, "1800"}}},
        {"G140/150", {{0, "EBC1"}, {1, "MTC 175"}, {2, "5200"}, {3, "300"}, {4, "300"}}},
        {"Eaves Beam Cleats", {{0, "Bolt On"}, {1, "Galvanised"}, {2, "E215"}, {3, "350"}}},
        {"Tubular Ties", {{0, "TSB"}, {1, "600"}}},
        {"Grapnel Ties", {{0, "1250"}}},
        {"Clamp Plates", {{0, "CA 145"}}},
        {"Quellons", {{0, "QL1 (Pair)"}}},
        {"Rafter/Stanchion Restraints", {{0, "RNB"}, {1, "400"}}},
        {"Screwed Rod Ties", {{0, "850"}}},
        {"Torvane/Selvac Stubs", {{0, "300"}}},
        {"Heavy Duty Zed Spacer", {}},
        {"Ridge Splice Plate", {}},
        {"Eaves Beam Cleat - EBC1", {}},
        {"Eaves Strut Cleat Web Fix", {}},
        {"Eaves Strut Cleat Flange Fix", {{0, "E215"}}},
        {"Eaves Strut Bracket", {}},
        {"Apex Ties", {{0, "300"}, {1, "15"}, {2, "175"}}},
        {"Angle Strut System (Tiled)",
         {{0, "Angle strut (SW)"}, {1, "2"}, {2, "BP1"}, {3, "SWBP145"}, {4, "1500"}, {5, "175"}}},
        {"Angle Strut System (Tiled)", {{0, "Rod Diagonal (TRSP)"}, {6, "1450"}}, "_TRSP"},
        {"Valley Beam", {{0, "H205/190"}, {1, "M 3161"}, {2, "+"}, {3, "6000"}}},
        {"Diagonal Ties", {{0, "Double"}, {1, "+"}, {3, "1200"}, {4, "2400"}}},
        {"Diagonal Ties", {{0, "Single"}, {2, "TRHD"}, {5, "3150"}}, "_Imported", {5}},
        {"Selvac Base Cleats", {{0, "Hot Rolled"}, {1, "205"}, {2, "Galvanised"}}},
        {"Selvac Base Plates", {{0, "MPC"}, {1, "205"}}},
        {"Selvac Cleats", {{0, "Bolt On"}, {1, "Single"}, {3, "205"}, {2, "+"}, {7, "300"}}},
        {"Purlin/Rail Cleats", {{0, "Bolt On"}, {1, "Double"}, {3, "175"}, {2, "+"}, {8, "60"}}},
        {"MS 120x", {{0, "Bolt On"}, {1, "+"}, {4, "300"}}},
        {"Eaves Strut", {{0, "4500"}}},
    };
    return list;
}

} // namespace accdetailssamples
