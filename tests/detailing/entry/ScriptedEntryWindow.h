#pragma once
// An entry window stand-in for the entry cores' tests: its grids and dialogs
// answer as the test says, and it records what it was asked.
#include "detailing/entry/EntryWindow.h"

#include <functional>
#include <QString>
#include <QStringList>

// A window whose grids and dialogs answer as the test says, recording calls.
class ScriptedEntryWindow : public EntryWindow {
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
    void EnterNewRow(Grid g, qint32 index) override {
        calls << QStringLiteral("EnterNewRow %1 %2").arg(g).arg(index);
    }
    bool ShowQtyEntry() override { return qtyEntry && qtyEntry(); }
    bool ShowCEEntry() override { return ceEntry && ceEntry(); }
    void ShowCopyMark() override {
        calls << QStringLiteral("ShowCopyMark");
        if (copyMark) copyMark();
    }
    void Activate() override { calls << QStringLiteral("Activate"); }
};
