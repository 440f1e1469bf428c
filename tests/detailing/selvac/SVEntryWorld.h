#pragma once
// The world the Selvac entry core is tested in: the entry catalogues, a fresh
// project (unphased, or phased), the program options in a private INI file,
// scripted prompts and a fixed clock.
#include "../entry/EntryCoreWorld.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SVEntry.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QString>

class Assemblies;
class clsSVSection;

namespace sventry {

using entrycore::line;

// A bar on S100 of the test catalogue: quantity 2, a single span of 4000
// (its values in clsSelvacsNewBar.h).
clsSelvacs::NewBar s100Bar(const QString& mark, const QString& assembly = QString());

// The entry windows' sections, hole types and validator.
void useCatalogues();

class World : public entrycore::World<SVEntry> {
protected:
    void SetUp() override;

    // A fresh project, unphased or with the phases "P1" and "P2".
    clsProject& newProject(bool phased);

    // A new entry core on the Details tab; in in-house mode when asked.
    SVEntry& makeEntry(bool inHouse);

    void chooseTab(qint32 tab);

    clsSelvacs& bars();
    Assemblies& assemblies();

    // A project bar on S100, a single span of 4000 with holes as given later.
    clsSVSection& addBar(const QString& mark, const QString& assembly = QString());

    // A clone of the project's bar at that place, loaded into the buffer.
    void load(int index);

    // The buffer made B12 on that section: qty bars, a single span of 4000 without overhangs.
    SVEntry& singleSpanB12(const char* section, qint16 qty) {
        SVEntry& e = *entry;
        e.setBuffer_SecRef(QString::fromLatin1(section));
        e.setBuffer_Mark(QStringLiteral("B12"));
        e.setBuffer_Qty(qty);
        e.setBuffer_SpanType(0);
        e.setBuffer_Overhang(0);
        e.setBuffer_Datum_1t2(4000);
        return e;
    }
};

// A world whose core holds a clone of the project's one bar, B1.
class BarLoaded : public World {
protected:
    void SetUp() override;
    SVEntry& e() { return *entry; }
};

// One end's values: forming, non-standard flag, formed length, notch type,
// top depth and length, bottom depth and length.
struct EndValues {
    qint16 forming;
    bool ns;
    qint16 length, type, topDepth, topLength, bottomDepth, bottomLength;
    bool operator==(const EndValues&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const EndValues& v) {
    return os << "{" << v.forming << ", " << v.ns << ", " << v.length << ", " << v.type << ", " << v.topDepth
              << ", " << v.topLength << ", " << v.bottomDepth << ", " << v.bottomLength << "}";
}

// The buffer's end, left or right.
inline EndValues bufferEnd(const SVEntry& e, bool left) {
    const int top = left ? 1 : 2, bottom = left ? 3 : 4;
    return {left ? e.Buffer_CrimpendLeft() : e.Buffer_CrimpendRight(),
            left ? e.Buffer_CrimpendLeft_NS() : e.Buffer_CrimpendRight_NS(),
            left ? e.Buffer_CrimpendLeft_Depth() : e.Buffer_CrimpendRight_Depth(),
            left ? e.Buffer_NotchLeft_Type() : e.Buffer_NotchRight_Type(),
            e.Buffer_Notch_Depth(top),
            e.Buffer_Notch_Length(top),
            e.Buffer_Notch_Depth(bottom),
            e.Buffer_Notch_Length(bottom)};
}

} // namespace sventry
