#pragma once
// The Selvac entry window's two editable grids, driven by their controllers
// from the entry core: the Selected grid (every mark of the project) and the
// hole grid (the buffered mark's holes). This object is the grids' owner: it
// lays them out, fills them, sets each cell's editor up, enables the cells of
// a row and commits cells and rows through the core's rules.
#include "detailing/entry/EntryGridOwner.h"
#include "detailing/selvac/SVEntry.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QPointer>

class MSGrid;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

class SVEntryGrids : public EntryGridsOf<SVEntry> {
    Q_OBJECT
public:
    SVEntryGrids(SVEntry& core, const Controls& controls, QObject* parent = nullptr);

    // Every row of the hole grid from the buffered holes.
    void HoleGroupsGrid_Fill();

    // "Dele&te Hole (F12)" may be used on the hole grid's current row.
    bool DeleteHoleEnabled() const { return m_deleteHole; }

Q_SIGNALS:
    // DeleteHoleEnabled changed.
    void deleteHoleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sel_CellGotFocus(int row, int col) override;
    void sel_CellLostFocus(int row, int col) override;
    void sel_RowGotFocus(int row) override;
    void sel_RowLostFocus(int row, bool& cancel) override;
    void sel_Delete(int row, bool& cancel) override;
    // Every row refilled after a row that changed its assembly's quantity was left.
    void refillAfterRowLeft();
    // The text of the Selected grid's editor in hand.
    QString selEditorText() const;
    void holes_CellGotFocus(int row, int col) override;
    void holes_CellLostFocus(int row, int col) override;
    void holes_RowGotFocus(int row) override;
    void holes_RowLostFocus(int row, bool& cancel) override;
    // A cell's commit ended early by its error: logged, the row's check judges.
    void commitCell(const std::function<void()>& commit);
    void setDeleteHole(bool value);

    bool m_deleteHole = false;
    // What the Selected grid's editor was given on entering its cell.
    QString m_landedText;
};
