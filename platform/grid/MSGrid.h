#pragma once
// The read-only grid control that the entry windows show their lists in.
//
// Rows and columns are numbered as the old flex grid numbered them: the first
// FixedRows rows and FixedCols columns are headings, and row/column numbers
// count them. Fixed rows are shown as the table's column header and fixed
// columns as its row header, so at most one of each is supported. All lengths
// are pixels; Left/Top are in the parent widget's coordinates.
//
// Row and Col are the grid's own cursor. They may stand on a heading row, and
// they change only when code sets them or the user clicks or navigates with
// the keyboard; every change raises RowColChange() at once.
#include <QTableWidget>

class MSGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit MSGrid(QWidget* parent = nullptr);

    int Rows() const;
    void setRows(int n);
    int Cols() const;
    void setCols(int n);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    int Row() const { return m_row; }
    void setRow(int r);
    int Col() const { return m_col; }
    void setCol(int c);

    // Text of the cell at (Row, Col).
    QString Text() const;
    void setText(const QString& text);
    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);

    // First scrollable row/column shown.
    int TopRow() const;
    void setTopRow(int r);
    int LeftCol() const;
    void setLeftCol(int c);

    int RowHeight(int r) const;
    void setRowHeight(int r, int h);
    int ColWidth(int c) const;
    void setColWidth(int c, int w);
    // Distance of the row's top (column's left) edge from the inner top-left corner.
    int RowPos(int r) const;
    int ColPos(int c) const;
    // Whether any part of the row/column is shown.
    bool RowIsVisible(int r) const;
    bool ColIsVisible(int c) const;

    // 0 left, 1 right, 2 centre; ColAlignment for data cells, FixedAlignment for headings.
    int ColAlignment(int c) const;
    void setColAlignment(int c, int alignment);
    int FixedAlignment(int c) const;
    void setFixedAlignment(int c, int alignment);

    // 1 = a single line border, 0 = none.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // Geometry of the current cell, relative to the grid control.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const { return ColWidth(m_col); }
    int CellHeight() const { return RowHeight(m_row); }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void Move(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    bool Visible() const { return !isHidden(); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    bool HasHorizontalScrollBar() const;
    int HorizontalScrollBarHeight() const;
    bool HasVerticalScrollBar() const;
    int VerticalScrollBarWidth() const;

    // Holds the grid's layout work (scroll ranges, heading items, the cursor's
    // place in the view, repainting) while many rows and cells change; the
    // outermost one does it once when it ends. Without it every row height or
    // row count set lays the whole grid out again.
    class Batch {
    public:
        explicit Batch(MSGrid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MSGrid& m_grid;
    };

    // Empties every cell, headings included; sizes stay.
    void Clear();

    // Moves the keyboard focus on from the grid to the next (or previous) control.
    void moveFocusOn(bool forward);

Q_SIGNALS:
    void RowColChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool validRow(int r) const { return r >= 0 && r < Rows(); }
    bool validCol(int c) const { return c >= 0 && c < Cols(); }
    QTableWidgetItem* cellItem(int r, int c, bool create);
    const QTableWidgetItem* cellItem(int r, int c) const;
    Qt::Alignment qtAlignment(int alignment) const;
    void onViewCurrentChanged(int row, int col);
    void syncViewToCursor();
    void refit();
    void restructure(int fixedRows, int fixedCols);

    int m_fixedRows = 1;
    int m_fixedCols = 0;
    int m_row = 0;
    int m_col = 0;
    int m_borderStyle = 1;
    bool m_syncing = false;
    int m_userNavigation = 0;
    int m_batch = 0;
    bool m_refitPending = false;
    QList<int> m_colAlignment;
    QList<int> m_fixedAlignment;
};
