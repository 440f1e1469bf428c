#pragma once
// The eaves-beam entry core as the window and the user drive it: the test
// catalogues, a fresh project (unphased or phased), the options in a private
// INI file, scripted prompts, a fixed clock and a window stand-in.
#include "../entry/EntryCoreWorld.h"
#include "../entry/ScriptedEntryWindow.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>

namespace ebentry {

// Hole types of the test catalogue.
enum : qint16 { tHole14 = 0, tPair = 1, tThree = 2, tCleat = 3, tStrut = 4, tBlank = 5 };

class Session : public entrycore::World<EBEntry> {
protected:
    void SetUp() override {
        Catalogues::setHoleTypes(
            std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
        startWorld(QStringLiteral("ebentry"));
        newProject(false);
        makeEntry(false);
    }

    clsProject& newProject(bool phased) {
        return entrycore::World<EBEntry>::newProject(phased, [] { basDetailing::RegisterFamilyModels(); });
    }

    EBEntry& makeEntry(bool inHouse, const QByteArray& extra = QByteArray()) {
        readOptions((inHouse ? entrycore::kInHouseSettings : QByteArray("[Detailing Software]\r\n")) + extra);
        entry = std::make_unique<EBEntry>(*options);
        entry->setWindow(&window);
        return *entry;
    }

    EBEntry& e() { return *entry; }
    clsEavesBeams& beams() { return EavesBeamProject::eavesBeams(Project()); }

    // A project beam: 6000 mm on E215/170 at -6 degrees, quantity 2.
    clsEBSection& addBeam(const QString& mark, qint32 span = 6000) {
        clsEavesBeams::NewBeam v;
        v.Mark = mark;
        v.Qty = qint16(2);
        v.SecRef = QStringLiteral("E215/170");
        v.FlangeAngle = qint16(-6);
        v.Span = span;
        return beams().Add(std::move(v));
    }

    // The window opens on its kept tab.
    void open(qint32 tab = 1) {
        EavesBeamOptions::setChosenTab(*options, tab);
        entry->OpenOnChosenTab();
        prompts.clear();
    }

    // A hole of the buffer at datum (2 left, 3 right), side (0 -, 1 +), distance and type.
    void hole(qint16 datum, qint16 side, qint32 dim, qint16 type = tHole14) {
        e().Buffer_EBHoles().Add({.Datum = datum, .LeftOrRight = side, .Dimension = dim, .HoleDiam = type});
    }

    ScriptedEntryWindow window;
};

using entrycore::line;
using entrycore::MemoryRow;

} // namespace ebentry
