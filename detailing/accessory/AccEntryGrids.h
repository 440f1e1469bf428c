#pragma once
// The accessory window's Selected grid, driven by its controller from the
// entry core: one row per accessory of the chosen type, keyed by its ID. This
// object lays the grid out for the type, fills it and makes the row the user
// enters the accessory in hand. The window has no hole grid: its slot is a
// grid that is never shown.
#include "detailing/entry/EntryGridOwner.h"

#include <QList>

class AccEntry;

class AccEntryGrids : public EntryGridOwner {
    Q_OBJECT
public:
    AccEntryGrids(AccEntry& core, const Controls& controls, QObject* parent = nullptr);

    // Every row of the chosen type, its columns laid out for the type.
    void sGrid_SelAccessories_Refresh();
    // The row of the accessory at that collection place written again.
    void SelAccessoriesGrid_FillRow(qint32 index);
    // The grid moved to the row of that collection place.
    void SelAccessories_GotoIndex(qint32 index);
    // The grid row of a collection place; 0 when the grid has none.
    int GridRowOf(qint32 index) const;

protected:
    void guarded(const char* procedure, const std::function<void()>& action) override;

private:
    void sel_CellGotFocus(int, int) override {}
    void sel_CellLostFocus(int, int) override {}
    void sel_RowGotFocus(int row) override;
    void sel_RowLostFocus(int, bool&) override {}
    void sel_GridLeft() override {}
    void sel_AddNew() override {}
    void sel_Delete(int, bool&) override {}
    void holes_CellGotFocus(int, int) override {}
    void holes_CellLostFocus(int, int) override {}
    void holes_RowGotFocus(int) override {}
    void holes_RowLostFocus(int, bool&) override {}
    void holes_GridLeft() override {}
    void holes_AddNew(bool) override {}
    void holes_Delete(int) override {}

    AccEntry& m_core;
    // The collection place of each data row.
    QList<qint32> m_rows;
};
