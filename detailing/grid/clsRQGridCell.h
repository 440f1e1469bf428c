#pragma once
// One editor cell of an editable grid: the floating editor control that
// serves one grid column (Row -1), one row (Col -1) or one exact cell.
#include <QPointer>
#include <QString>
#include <QWidget>

class clsRQGrid;
class MSGrid;

class clsRQGridCell {
public:
    clsRQGridCell() = default;
    clsRQGridCell(const clsRQGridCell&) = delete;
    clsRQGridCell& operator=(const clsRQGridCell&) = delete;

    // Key permissions read by the grid's keyboard navigation, from the editor's caret and list.
    bool AllowKeyF2() const;
    bool AllowKeyUp() const;
    bool AllowKeyDown() const;
    bool AllowKeyLeft() const;
    bool AllowKeyRight() const;
    bool AllowKeyReturn() const;

    // Write-once: the first assignment sticks.
    QString ID() const { return m_id; }
    void setID(const QString& id);
    QWidget* Control() const { return m_control; }
    void setControl(QWidget* control) { m_control = control; }
    MSGrid* Parent() const { return m_parent; }
    void setParent(MSGrid* grid) { m_parent = grid; }
    int Col() const { return m_col; }
    void setCol(int col) { m_col = col; }
    int Row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    bool Enabled() const { return m_enabled; }
    // On the cell that covers the grid's current position, enabling places,
    // shows and focuses its editor, disabling hides it.
    void setEnabled(bool enabled);
    clsRQGrid* ParentClass() const { return m_parentClass; }
    void setParentClass(clsRQGrid* grid) { m_parentClass = grid; }

    // The cell covers the controller's current (previous) position.
    bool CurrentCell() const;
    bool PreviousCell() const;

private:
    bool m_enabled = true;
    clsRQGrid* m_parentClass = nullptr;
    QPointer<QWidget> m_control;
    QPointer<MSGrid> m_parent;
    int m_col = 0;
    int m_row = 0;
    QString m_id;
    bool m_idSet = false;
};
