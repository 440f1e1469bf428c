#pragma once
// The Selvac entry core as the window and the user drive it: the window opened
// on a tab, a window stand-in whose grids and dialogs answer as scripted, and
// the messages the user was shown.
#include "../entry/ScriptedEntryWindow.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVSection.h"
#include "SVEntryWorld.h"

#include <functional>
#include <QStringList>

namespace sventry {

using ScriptedWindow = ::ScriptedEntryWindow;

class Session : public World {
protected:
    void SetUp() override {
        World::SetUp();
        entry->setWindow(&window);
    }

    // The window opens on a tab, as its load selects it.
    void open(qint32 tab = 1) {
        chooseTab(0);
        entry->tabArray_Click(tab);
        prompts.clear();
    }

    // A bar as addBar makes it, on a triple span with overhangs when asked.
    clsSVSection& addTriple(const QString& mark, const QString& assembly = QString()) {
        clsSVSection& bar = addBar(mark, assembly);
        bar.setSpanType(2);
        bar.setOverhang(3);
        bar.setDatum_LOH(300);
        bar.setDatum_1t2(3000);
        bar.setDatum_2t3(3500);
        bar.setDatum_3t4(4000);
        bar.setDatum_ROH(500);
        return bar;
    }

    // Gives the assembly its quantity (a mark in an assembly needs one).
    void assemble(const QString& assembly, qint32 qty = 1) {
        bool updated = false;
        bars().UpdateAssemblyQty(assembly, qty, updated);
    }

    SVEntry& e() { return *entry; }

    ScriptedWindow window;
};

} // namespace sventry
