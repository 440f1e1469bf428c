#pragma once
// "Analyse Quantity by Phase": splits the quantity of the mark an entry window
// holds over the project's phases. It edits a copy of the mark's quantity
// rows; Accept hands the window a copy of the edited rows and sets the
// window's QtyEntry_Accept, Cancel sets it false and drops the edits.
//
// The window (a QtyEntryOwner) opens it modally, e.g.
//     frmQtyEntry dialog(this);
//     dialog.exec();
//     if (QtyEntry_Accept()) ...
#include "detailing/grid/IGridOwner.h"
#include "detailing/project/clsPhaseQtys.h"

#include <memory>
#include <QDialog>
#include <QList>
#include <QPointer>

class MSGrid;
class QGroupBox;
class QPushButton;
class QtyEntryOwner;
class RQForm;
class RQResize;
class RQTextBox;
class clsRQGrid;

class frmQtyEntry : public QDialog, public IGridOwner {
    Q_OBJECT
public:
    // parentForm: the entry window; left out, the active form.
    explicit frmQtyEntry(QWidget* parentForm = nullptr);
    ~frmQtyEntry() override;

    // The working rows of the dialog on the screen, or null; the project
    // keeps them in step with phase changes made while it shows.
    static clsPhaseQtys* VisibleRows();

    QWidget* Parent() const { return m_Parent; }
    void setParentForm(QWidget* form) { m_Parent = form; }
    clsPhaseQtys& Buffer_PhaseQtys() { return m_Buffer_PhaseQtys; }
    void setBuffer_PhaseQtys(clsPhaseQtys rows) { m_Buffer_PhaseQtys = std::move(rows); }
    // A copy of the row of the grid row entered last; null before one was entered.
    clsPhaseQty* Buffer_PhaseQty() const { return m_Buffer_PhaseQty.get(); }

    clsRQGrid* RQGrid_Qty() const { return m_grid.get(); }

    // IGridOwner
    void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                            bool& blnCancel) override;
    void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) override;

    void setVisible(bool visible) override;

    QList<QGroupBox*> fraArray;
    QList<MSGrid*> grdArray;
    QList<RQTextBox*> txtArray;
    // 0 Accept, 1 Cancel, 2 Project Properties.
    QList<QPushButton*> cmdArray;
    RQForm* rqfrm;
    RQResize* rqResize;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void SetupQtyGrid();
    void RefreshQtyGrid();
    void ShowQtyRow(int index);
    int rowHeight() const;
    void commitEditor();
    qint16 editorQty(const QString& text) const;
    void txtQty_Edited(const QString& text);
    void cmdAccept_Click();
    void cmdCancel_Click();
    void cmdProjectProperties_Click();

    QtyEntryOwner* owner() const;

    QPointer<QWidget> m_Parent;
    clsPhaseQtys m_Buffer_PhaseQtys;
    std::unique_ptr<clsPhaseQty> m_Buffer_PhaseQty;
    std::unique_ptr<clsRQGrid> m_grid;
    bool m_loaded = false;
};
