#pragma once
// The eaves-beam entry window's two editable grids, driven by their
// controllers from the entry core: the Selected grid (every beam of the
// project) and the hole grid (the buffered beam's holes). This object is the
// grids' owner: it lays them out, fills them, sets each cell's editor up,
// enables the cells of a row and commits cells and rows through the core.
#include "detailing/forms/EntryGridOwner.h"

#include <memory>
#include <optional>
#include <QObject>
#include <vector>

class EBEntry;
class MSGrid;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

class EBEntryGrids : public EntryGridOwner {
    Q_OBJECT
public:
    EBEntryGrids(EBEntry& core, const Controls& controls, QObject* parent = nullptr);

    void sGrid_SelSections_Refresh();
    void SelSectionsGrid_FillRow(qint32 index);
    void HoleGroupsGrid_Fill();
    void HoleGroupsGrid_FillRow(qint32 index);

    // "Dele&te Hole (F12)" may be used on the hole grid's current row.
    bool DeleteHoleEnabled() const { return m_deleteHole; }

    void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                            bool& blnCancel) override;
    void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                           bool& blnCancel) override;
    void Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                        bool& blnCancel) override;
    void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) override;
    void GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) override;

Q_SIGNALS:
    // The Delete Hole button's state changed.
    void deleteHoleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(MSGrid& grid, clsRQGrid& rq, int count);
    void applyEditor(const GridCells::Editor& editor, const QString& text, bool hole);
    QString editorText(bool hole, int col) const;
    void setDeleteHole(bool value);
    // Runs a callback's work; an error is told and ends it where it stands.
    void guarded(const char* procedure, const std::function<void()>& action);

    EBEntry& m_core;
    bool m_deleteHole = false;
};
