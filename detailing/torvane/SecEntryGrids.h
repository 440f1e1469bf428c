#pragma once
// The Torvane entry window's two editable grids, driven by their controllers
// from the entry core: the Selected grid (every bar of the project) and the
// hole grid (the buffered bar's holes). This object is the grids' owner.
#include "detailing/entry/EntryGridOwner.h"
#include "detailing/torvane/SecEntry.h"

#include <memory>
#include <QObject>
#include <QPoint>

class MSGrid;
class RQComboBox;
class RQTextBox;
class clsRQGrid;
class clsRQGridCell;

class SecEntryGrids : public EntryGridsOf<SecEntry> {
    Q_OBJECT
public:
    SecEntryGrids(SecEntry& core, const Controls& controls, QObject* parent = nullptr);

    // Every row of the hole grid from the buffered holes.
    void HoleGroupsGrid_Fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Selected grid's branch (SecEntryGrids_selected.cpp).
    void sel_Setup();
    void sel_MouseDown(QPoint at);
    void sel_CellGotFocus(int row, int col) override;
    void sel_CellLostFocus(int row, int col) override;
    void sel_RowGotFocus(int row) override;
    void sel_RowLostFocus(int row, bool& cancel) override;
    void sel_Delete(int row, bool& cancel) override;

    // The hole grid's branch (SecEntryGrids_holes.cpp).
    void holes_Setup();
    void holes_CellGotFocus(int row, int col) override;
    void holes_CellLostFocus(int row, int col) override;
    void holes_RowGotFocus(int row) override;
    void holes_RowLostFocus(int row, bool& cancel) override;
    void holes_EditorChanged(const QString& text);
    void holes_GroupPicked(const QString& text);
};
