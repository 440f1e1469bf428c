#pragma once
// The world the Selvac entry core is tested in: the entry catalogues, a fresh
// project (unphased, or phased), the program options in a private INI file,
// scripted prompts and a fixed clock.
#include "../entry/EntryCoreWorld.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QDir>
#include <QString>

namespace sventry {

using entrycore::line;

// A bar on S100 of the test catalogue: quantity 2, a single span of 4000.
inline clsSelvacs::NewBar s100Bar(const QString& mark, const QString& assembly = QString()) {
    auto v = entrycore::singleSpanBar<clsSelvacs::NewBar>(mark, "Main", QStringLiteral("S100"));
    v.assembly = assembly;
    return v;
}

class World : public entrycore::World<SVEntry> {
protected:
    void SetUp() override {
        Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("svEntry/Sections.XML")));
        Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("svEntry/HoleTypes.XML")));
        SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
        startWorld(QStringLiteral("sventry"));
        newProject(false);
        makeEntry(false);
    }

    // A fresh project, unphased or with the phases "P1" and "P2".
    clsProject& newProject(bool phased) {
        return entrycore::World<SVEntry>::newProject(phased, &SelvacProject::RegisterFamily);
    }

    // A new entry core on the Details tab; in in-house mode when asked.
    SVEntry& makeEntry(bool inHouse) {
        readOptions(inHouse ? entrycore::kInHouseSettings : QByteArray());
        SelvacOptions::setChosenTab(*options, 1);
        entry = std::make_unique<SVEntry>(*options);
        return *entry;
    }

    void chooseTab(qint32 tab) { SelvacOptions::setChosenTab(*options, tab); }

    clsSelvacs& bars() { return SelvacProject::selvacs(); }
    Assemblies& assemblies() { return SelvacProject::assemblies(); }

    // A project bar on S100, a single span of 4000 with holes as given later.
    clsSVSection& addBar(const QString& mark, const QString& assembly = QString()) {
        return bars().Add(s100Bar(mark, assembly));
    }

    // A clone of the project's bar at that place, loaded into the buffer.
    void load(int index) {
        entry->setBuffer_SVSection(bars().Item(index).Clone());
        entry->setLoadedAssembly(bars().Item(index).assembly());
    }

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
    void SetUp() override {
        World::SetUp();
        addBar("B1");
        load(1);
    }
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
