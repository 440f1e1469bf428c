#pragma once
// The Selvac entry core as the window and the user drive it: the window opened
// on a tab, a window stand-in whose grids and dialogs answer as scripted, and
// the messages the user was shown.
#include "detailing/forms/EntryWindow.h"
#include "detailing/model/clsSVHole.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/project/clsPhaseQtys.h"
#include "SVEntryWorld.h"

#include <functional>
#include <QStringList>

namespace sventry {

// A window whose grids and dialogs answer as the test says, recording calls.
class ScriptedWindow : public EntryWindow {
public:
    bool commandFocus = true;
    bool gridFocus[2] = {false, false};
    bool gridGivesUp[2] = {true, true};
    bool rowDirty[2] = {false, false};
    // What the dialogs do when shown; each answers false unless set.
    std::function<bool()> qtyEntry, ceEntry;
    std::function<void()> copyMark;
    QStringList calls;

    bool CommandHasFocus() override { return commandFocus; }
    bool GridHasFocus(Grid g) override { return gridFocus[g]; }
    bool Grid_LostFocus(Grid g) override {
        calls << QStringLiteral("Grid_LostFocus %1").arg(g);
        if (gridGivesUp[g]) gridFocus[g] = false;
        return gridGivesUp[g];
    }
    bool Row_Dirty(Grid g) override { return rowDirty[g]; }
    bool CommitRow(Grid g) override {
        calls << QStringLiteral("CommitRow %1").arg(g);
        return EntryWindow::CommitRow(g);
    }
    void DropRowEdit(Grid g) override {
        calls << QStringLiteral("DropRowEdit %1").arg(g);
        rowDirty[g] = false;
    }
    bool ShowQtyEntry() override { return qtyEntry && qtyEntry(); }
    bool ShowCEEntry() override { return ceEntry && ceEntry(); }
    void ShowCopyMark() override {
        calls << QStringLiteral("ShowCopyMark");
        if (copyMark) copyMark();
    }
    void Activate() override { calls << QStringLiteral("Activate"); }
};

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

    // "title | text" of each message box shown.
    QStringList shown() const {
        QStringList out;
        for (const auto& m : prompts.messages())
            out << m.title + QStringLiteral(" | ") + m.text;
        return out;
    }

    SVEntry& e() { return *entry; }

    ScriptedWindow window;
};

} // namespace sventry
