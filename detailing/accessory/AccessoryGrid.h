#pragma once
// The accessory window's Selected grid without its widgets: every accessory
// of the chosen type as a row keyed by its ID, the columns of the type (mark,
// quantity, revision letters and date, or the two notes in the in-house
// layout, then one column per field), the texts of a row, the editor of a
// cell, which field cells a row may edit, and what entering and leaving a
// cell or a row, adding and deleting a row do to the buffer, the details
// panel and the project's accessory. Cells are read and written through the
// row being edited (GridCells::Row), so the same rules run under the window's
// grid and under a test's row.
#include "detailing/accessory/AccessoryGridHost.h"
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/entry/GridCells.h"
#include "platform/vb/VbVariantFwd.h"

#include <QString>
#include <QStringList>
#include <vector>

class clsAccessories;
class clsAccessory;

class AccessoryGrid {
public:
    // Column codes of the fixed columns; a field n's code is n + 4.
    enum Code : qint16 {
        ccMark = 0,
        ccQty = 1,
        ccRevCode = 2,
        ccRevised = 3,
        ccNotes_2 = 101,
        ccNotes_3 = 102
    };
    static constexpr qint16 FirstFieldColumn = 4;

    explicit AccessoryGrid(AccessoryGridHost& host) : m_host(host) {}

    clsAccessories& Accessories() const { return m_host.Buffer_Accessories(); }
    // The chosen type, whose accessories the rows are.
    AccessoryType Type() const { return m_host.Buffer_AccType(); }

    // ---- layout

    // The columns of a type: the four fixed ones, then each field's.
    static std::vector<GridCells::Column> Columns(AccessoryType type, bool inHouse);
    std::vector<GridCells::Column> Columns() const { return Columns(type(), m_host.InHouse()); }
    // A column's code: in the in-house layout columns 2 and 3 are the notes.
    static qint16 Field_FromGridColumn(qint16 column, bool inHouse);
    qint16 Field_FromGridColumn(qint16 column) const {
        return Field_FromGridColumn(column, m_host.InHouse());
    }

    // ---- rows

    // The 1-based places of the type's accessories in the collection's order, one a row.
    std::vector<qint32> RowPositions() const;
    // Their IDs, which key the rows.
    QStringList RowKeys() const;
    // The rows when the grid is filled again: Delete is enabled when there is one to delete.
    std::vector<qint32> Refresh();
    // The texts of the row of the accessory at that 1-based place.
    QStringList RowTexts(qint32 position) const;
    // The 1-based place of a row's accessory; 0 for a row without one.
    qint32 PositionOf(const QString& key) const;

    // ---- editing, as the grid controller reports it (key: the row's key)

    // A row entered: the buffer takes its accessory, and the cells it may
    // edit are switched (the quantity locked in a phased project).
    void RowEntered(const QString& key, GridCells::Row& row);
    // The field cells a row of the buffer's values may edit (some by the
    // row's values, the rest left as they are).
    void AllFieldsInit_Grid(GridCells::Row& row);
    // A cell entered, coming from previousColumn: its editor. Between the mark
    // and the revision letters of a phased project (the quantity is locked),
    // the row's phase quantities are asked first; dirtied tells that they were
    // accepted and the row has changed.
    GridCells::Editor CellEntered(const QString& key, qint16 column, qint16 previousColumn,
                                  GridCells::Row& row, bool& dirtied);
    // The editor of a column's cells (the fixed columns' own, a field's from its table).
    GridCells::Editor CellEditor(qint16 column) const;
    // A cell left with its editor's text: a changed text goes into the cell
    // and the buffer, and a field's change into the row's derived cells.
    // True when the row has changed.
    bool CellLeft(const QString& key, qint16 column, const QString& editorText, GridCells::Row& row);
    // The derived cells of field n after its cell changed: written into the
    // row, the panel and the project's accessory; the panel's labels follow.
    void FieldTerm_Grid(const QString& key, int n, const QString& newText, GridCells::Row& row);
    // A changed row left. Delete-bound: the focus goes to Delete, so the row
    // is written without its check or a revision and stays changed.
    GridCells::RowCommit RowLeft(const QString& key, bool dirty, bool deleteBound, GridCells::Row& row);
    // The grid left: the row's accessory takes the buffer's phase quantities.
    void GridLeft(const QString& key);
    // A new accessory of the type at the end, with the type's defaults; its ID.
    QString AddNew();
    // The row's accessory removed; false (nothing removed) for a row without one.
    bool Delete(const QString& key);

    // The cell text of the value of field n of the chosen type.
    QString FieldValue_Grid(int n, const vb::Variant& value) const;

    // The four systems of angle struts.
    static bool isAngleStrut(const QString& system);

private:
    AccessoryType type() const { return m_host.Buffer_AccType(); }
    // The phase quantities of a row asked for; true when accepted.
    bool PhaseQtyExchange(const QString& key, GridCells::Row& row);
    // A row's revision letters and date; true when either changed.
    bool writeRevision(clsAccessory& a, bool deleteBound, GridCells::Row& row);
    // The derived-field rules, by type.
    struct Commit;
    void commitCleat(Commit& c, int n);
    void commitMS120x(Commit& c, int n);
    void commitOther(Commit& c, int n);

    AccessoryGridHost& m_host;
};
