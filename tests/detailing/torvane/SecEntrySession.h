#pragma once
// The Torvane entry core as the window and the user drive it: the small test
// catalogues, a fresh project, the program options in a private INI file,
// scripted prompts, a fixed clock and a window stand-in whose grids and
// dialogs answer as the test says.
#include "../entry/EntryCoreWorld.h"
#include "../entry/ScriptedEntryWindow.h"
#include "detailing/torvane/SecEntry.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>
#include <QString>

class clsTorvanes;
class clsTVHole;
class clsTVSection;

namespace secentry {

using entrycore::line;
using ScriptedWindow = ::ScriptedEntryWindow;

class Session : public entrycore::World<SecEntry> {
protected:
    void SetUp() override;

    // A new entry core, the window not yet open; in in-house mode when asked.
    SecEntry& makeEntry(bool inHouse);

    // The window opens on a tab, as its load selects it.
    void open(qint32 tab = 1);

    clsTorvanes& bars();

    // A project bar on Z145/16: a single span of 4000, quantity 2.
    clsTVSection& addBar(const QString& mark);

    // A user's hole (type 2, "User hole (A)") on the buffer.
    clsTVHole& addHole(qint16 datum, qint16 side, qint32 dimension, qint16 type = 2);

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
