#pragma once
// The Selvac entry window's two editable grids, driven by their controllers
// from the entry core: the Selected grid (every mark of the project) and the
// hole grid (the buffered mark's holes). This object is the grids' owner: it
// lays them out, fills them, sets each cell's editor up, enables the cells of
// a row and commits cells and rows through the core's rules.
#include "detailing/forms/EntryGridOwner.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QPointer>

class MSGrid;
class RQComboBox;
class RQTextBox;
class SVEntry;
class clsRQGrid;

class SVEntryGrids : public EntryGridOwner {
    Q_OBJECT
public:
    SVEntryGrids(SVEntry& core, const Controls& controls, QObject* parent = nullptr);

    // Every row of the Selected grid from the project's marks; one mark's row.
    void sGrid_SelSections_Refresh();
    void SelSectionsGrid_FillRow(qint32 index);
    // Every row of the hole grid from the buffered holes; one hole's row.
    void HoleGroupsGrid_Fill();
    void HoleGroupsGrid_FillRow(qint32 index);

    // "Dele&te Hole (F12)" may be used on the hole grid's current row.
    bool DeleteHoleEnabled() const { return m_deleteHole; }

    // ---- the controllers' callbacks
    void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                            bool& blnCancel) override;
    void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                           bool& blnCancel) override;
    void Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                        bool& blnCancel) override;
    // A new mark or hole at the end; the mark or hole of a grid row deleted.
    void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) override;
    void GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString editorText(bool hole, int col) const;

    SVEntry& m_core;
    bool m_deleteHole = false;
};
