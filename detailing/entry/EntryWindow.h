#pragma once
// What an entry window's core asks of the window laid over it: the focus its
// grids hold and their commits, and the modal dialogs the commands open. The
// core works without a window (a scripted session, a test): then no grid holds
// the focus, every commit passes and every dialog is cancelled.
#include <QtGlobal>

class EntryWindow {
public:
    // The two grids of an entry window.
    enum Grid { grdSelected = 0, grdHoles = 1 };

    virtual ~EntryWindow() = default;

    // Whether the click that runs a command left the focus on a command
    // button; a field or grid that kept the focus after a refused check makes
    // the click do nothing.
    virtual bool CommandHasFocus() { return true; }

    // The grid (with its editor) holds the focus.
    virtual bool GridHasFocus(Grid) { return false; }
    // The grid gives up the focus: the cell and row being edited are committed;
    // false when one was refused (the editor is back on its cell).
    virtual bool Grid_LostFocus(Grid) { return true; }
    // The grid's current row was changed since it took the focus.
    virtual bool Row_Dirty(Grid) { return false; }
    // Before a row is added or deleted: the cell and row being edited are
    // committed when the grid holds the focus; false when one was refused.
    virtual bool CommitRow(Grid grid) { return !GridHasFocus(grid) || Grid_LostFocus(grid); }
    // Before the current row is deleted: what was typed into its cell and row
    // is dropped, neither checked nor written.
    virtual void DropRowEdit(Grid) {}
    // A row just added (list index, 1-based): the grid scrolls to it, enters
    // it and opens the editor of its first cell that can be edited.
    virtual void EnterNewRow(Grid, qint32) {}

    // Modal dialogs; each returns when closed. True after Accept (quantities)
    // or OK (formed ends and notches).
    virtual bool ShowQtyEntry() { return false; }
    virtual bool ShowCEEntry() { return false; }
    // The copy dialog, which answers through the core's copy members.
    virtual void ShowCopyMark() {}

    // The window to be shown and given the focus before a question on closing.
    virtual void Activate() {}

    // The window without a window: nothing focused, every commit passes.
    static EntryWindow& none();
};
