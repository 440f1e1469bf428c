#pragma once
// The Selvac entry core as the window and the user drive it: the window opened
// on a tab, a window stand-in whose grids and dialogs answer as scripted, and
// the messages the user was shown.
#include "../entry/ScriptedEntryWindow.h"
#include "SVEntryWorld.h"

#include <QString>

namespace sventry {

using ScriptedWindow = ::ScriptedEntryWindow;

class Session : public World {
protected:
    void SetUp() override {
        World::SetUp();
        entry->setWindow(&window);
    }

    // The window opens on a tab, as its load selects it.
    void open(qint32 tab = 1);

    // A bar as addBar makes it, on a triple span with overhangs when asked.
    clsSVSection& addTriple(const QString& mark, const QString& assembly = QString());

    // Gives the assembly its quantity (a mark in an assembly needs one).
    void assemble(const QString& assembly, qint32 qty = 1);

    SVEntry& e() { return *entry; }

    ScriptedWindow window;
};

} // namespace sventry
