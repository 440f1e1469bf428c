#pragma once
// The Torvane entry core as the window and the user drive it: the small test
// catalogues, a fresh project, the program options in a private INI file,
// scripted prompts, a fixed clock and a window stand-in whose grids and
// dialogs answer as the test says.
#include "../entry/EntryCoreWorld.h"
#include "../entry/ScriptedEntryWindow.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHole.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TorvaneTestProject.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QStringList>

namespace secentry {

using entrycore::line;
using ScriptedWindow = ::ScriptedEntryWindow;

class Session : public entrycore::World<SecEntry> {
protected:
    void SetUp() override {
        torvanetest::useTestCatalogues();
        startWorld(QStringLiteral("secentry"));
        torvanetest::newProject();
        makeEntry(false);
    }

    // A new entry core, the window not yet open; in in-house mode when asked.
    SecEntry& makeEntry(bool inHouse) {
        readOptions(inHouse ? entrycore::kInHouseSettings
                            : QByteArray("[Detailing Software]\r\nTorvane_ChosenTab=0\r\n"));
        TorvaneOptions::setChosenTab(*options, 0);
        entry = std::make_unique<SecEntry>(*options);
        entry->setWindow(&window);
        return *entry;
    }

    // The window opens on a tab, as its load selects it.
    void open(qint32 tab = 1) {
        entry->tabArray_Click(tab);
        prompts.clear();
    }

    clsTorvanes& bars() { return torvanetest::torvanes(); }

    // A project bar on Z145/16: a single span of 4000, quantity 2.
    clsTVSection& addBar(const QString& mark) {
        return bars().Add(
            entrycore::singleSpanBar<clsTorvanes::NewBar>(mark, "Zed", QStringLiteral("Z145/16")));
    }

    // A user's hole (type 2, "User hole (A)") on the buffer.
    clsTVHole& addHole(qint16 datum, qint16 side, qint32 dimension, qint16 type = 2) {
        clsTVHoles::NewHole h;
        h.Datum = datum;
        h.LeftOrRight = side;
        h.Dimension = dimension;
        h.HoleType = type;
        return entry->Buffer_TVHoles().Add(h);
    }

    // A valid new mark typed into the Details tab.
    void typeNewMark(const QString& mark) {
        entry->setBuffer_Mark(mark);
        entry->cboArray_Change(1);
        typeQty(3);
        entry->setBuffer_Datum_1t2(5000);
        entry->txtArray_Change(2);
    }

    ScriptedWindow window;
};

} // namespace secentry
