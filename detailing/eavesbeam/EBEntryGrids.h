#pragma once
// The eaves-beam entry window's two editable grids, driven by their
// controllers from the entry core: the Selected grid (every beam of the
// project) and the hole grid (the buffered beam's holes). This object is the
// grids' owner: it lays them out, fills them, sets each cell's editor up,
// enables the cells of a row and commits cells and rows through the core.
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/entry/EntryGridOwner.h"

#include <memory>
#include <optional>
#include <QObject>
#include <vector>

class MSGrid;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

class EBEntryGrids : public EntryGridsOf<EBEntry> {
    Q_OBJECT
public:
    EBEntryGrids(EBEntry& core, const Controls& controls, QObject* parent = nullptr);

    void HoleGroupsGrid_Fill();

    // "Dele&te Hole (F12)" may be used on the hole grid's current row.
    bool DeleteHoleEnabled() const { return m_deleteHole; }

Q_SIGNALS:
    // The Delete Hole button's state changed.
    void deleteHoleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a callback's work; an error is told and ends it where it stands.
    void guarded(const char* procedure, const std::function<void()>& action) override;

private:
    void sel_CellGotFocus(int row, int col) override;
    void sel_CellLostFocus(int row, int col) override;
    void sel_RowGotFocus(int row) override;
    void sel_RowLostFocus(int row, bool& cancel) override;
    void sel_Delete(int row, bool& cancel) override;
    void holes_CellGotFocus(int row, int col) override;
    void holes_CellLostFocus(int row, int col) override;
    void holes_RowGotFocus(int row) override;
    void holes_RowLostFocus(int row, bool& cancel) override;

    void applyEditor(const GridCells::Editor& editor, const QString& text, bool hole);
    void setDeleteHole(bool value);

    bool m_deleteHole = false;
};
