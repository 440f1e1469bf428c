/*
 * Presents a QTableWidget through row and column numbers that count the headings, so a cell lies
 * in a header or, less the fixed counts, in the table. The cursor in m_row and m_col rules:
 * syncViewToCursor makes the view's current cell follow it, and onViewCurrentChanged takes the
 * view's cell back into it while a press or key holds m_userNavigation up. m_syncing mutes that
 * handler during the grid's own changes. Layout work goes through refit, which a Batch puts off
 * until it ends.
 */
#include "platform/grid/MSGrid.h"

#include <optional>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
// Holds a counter up for the life of a scope.
struct Raise {
    int& v;
    explicit Raise(int& value) : v(value) { ++v; }
    ~Raise() { --v; }
};
// Sets a flag for a scope, then restores the earlier value instead of false, so that a Hold inside
// another does not end the outer one early.
struct Hold {
    bool& v;
    bool old;
    explicit Hold(bool& value) : v(value), old(value) { v = true; }
    ~Hold() { v = old; }
};
} // namespace

MSGrid::MSGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);

    const int rowHeight = fontMetrics().height() + 4;
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setStretchLastSection(false);
        // Qt raises a nonzero section size to the minimum, so the style's own minimum would widen
        // narrow columns.
        h->setMinimumSectionSize(1);
    }
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setFixedHeight(rowHeight);
    verticalHeader()->setFixedWidth(64);

    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { onViewCurrentChanged(row, col); });

    setBorderStyle(1);
    // Called directly because the fields already hold 1 and 0: setFixedRows(1) would see no change
    // and leave the row header showing.
    restructure(1, 0);
    setRows(2);
    setCols(2);
}

int MSGrid::Rows() const {
    return m_fixedRows + rowCount();
}
int MSGrid::Cols() const {
    return m_fixedCols + columnCount();
}

void MSGrid::setRows(int n) {
    // The total cannot fall below the headings: with one fixed row, setRows(0) leaves the heading
    // and no data rows.
    n = std::max(n, m_fixedRows);
    {
        // A RowColChange handler may resize the grid while a key press still holds
        // m_userNavigation up; without this, the view's shift of its current cell would pass for
        // the user's move.
        Hold h(m_syncing);
        setRowCount(n - m_fixedRows);
    }
    // A cursor beyond the last row comes back silently, as the old grid did.
    if (m_row >= n) m_row = std::max(n - 1, 0);
    refit();
}

void MSGrid::setCols(int n) {
    n = std::max(n, m_fixedCols);
    {
        Hold h(m_syncing);
        setColumnCount(n - m_fixedCols);
    }
    // The alignment lists are indexed by the full column number and are not shortened, so a column
    // taken away and added again keeps its alignment.
    while (m_colAlignment.size() < n)
        m_colAlignment.append(0);
    while (m_fixedAlignment.size() < n)
        m_fixedAlignment.append(0);
    if (m_col >= n) m_col = std::max(n - 1, 0);
    refit();
}

void MSGrid::setFixedRows(int n) {
    n = std::clamp(n, 0, 1);
    if (n != m_fixedRows) restructure(n, m_fixedCols);
}

void MSGrid::setFixedCols(int n) {
    n = std::clamp(n, 0, 1);
    if (n != m_fixedCols) restructure(m_fixedRows, n);
}

// Moves every text, height and width to its place under a new number of
// heading rows and columns; the total rows and columns stay.
void MSGrid::restructure(int fixedRows, int fixedCols) {
    // A total smaller than the new heading count grows to it: a grid of no rows given a heading
    // row has one.
    const int rows = std::max(Rows(), fixedRows);
    const int cols = std::max(Cols(), fixedCols);
    // Everything is read under the old fixed counts, before they change. Going from one fixed row
    // to none with 5 rows in all, row 0 moves from the column header to table row 0, and the table
    // grows from 4 rows to 5.
    QList<QStringList> texts;
    QList<int> heights, widths;
    for (int r = 0; r < Rows(); ++r) {
        QStringList line;
        for (int c = 0; c < Cols(); ++c)
            line.append(TextMatrix(r, c));
        texts.append(line);
        heights.append(RowHeight(r));
    }
    for (int c = 0; c < Cols(); ++c)
        widths.append(ColWidth(c));

    {
        Hold h(m_syncing);
        clear();
        setRowCount(0);
        setColumnCount(0);
        m_fixedRows = fixedRows;
        m_fixedCols = fixedCols;
        horizontalHeader()->setVisible(m_fixedRows > 0);
        verticalHeader()->setVisible(m_fixedCols > 0);
        setRowCount(rows - m_fixedRows);
        setColumnCount(cols - m_fixedCols);
    }
    while (m_colAlignment.size() < cols)
        m_colAlignment.append(0);
    while (m_fixedAlignment.size() < cols)
        m_fixedAlignment.append(0);
    refit();
    for (int r = 0; r < texts.size(); ++r) {
        setRowHeight(r, heights[r]);
        for (int c = 0; c < texts[r].size(); ++c)
            if (!texts[r][c].isEmpty()) setTextMatrix(r, c, texts[r][c]);
    }
    for (int c = 0; c < widths.size(); ++c)
        setColWidth(c, widths[c]);
    // The cursor keeps its number, not its kind of cell: row 0 may turn from a heading into a data
    // row. No RowColChange is raised here.
    m_row = std::clamp(m_row, 0, std::max(Rows() - 1, 0));
    m_col = std::clamp(m_col, 0, std::max(Cols() - 1, 0));
    syncViewToCursor();
}

void MSGrid::setRow(int r) {
    // Numbers out of range and the present row are ignored without a signal. Otherwise the view is
    // brought into line first, so a handler of RowColChange finds both in agreement.
    if (!validRow(r) || r == m_row) return;
    m_row = r;
    syncViewToCursor();
    Q_EMIT RowColChange();
}

void MSGrid::setCol(int c) {
    if (!validCol(c) || c == m_col) return;
    m_col = c;
    syncViewToCursor();
    Q_EMIT RowColChange();
}

QString MSGrid::Text() const {
    return TextMatrix(m_row, m_col);
}
void MSGrid::setText(const QString& text) {
    setTextMatrix(m_row, m_col, text);
}

const QTableWidgetItem* MSGrid::cellItem(int r, int c) const {
    if (!validRow(r) || !validCol(c)) return nullptr;
    // The corner where both headings meet has no item, so it reads as empty and text set there is
    // dropped.
    if (r < m_fixedRows && c < m_fixedCols) return nullptr;
    if (r < m_fixedRows) return horizontalHeaderItem(c - m_fixedCols);
    if (c < m_fixedCols) return verticalHeaderItem(r - m_fixedRows);
    return item(r - m_fixedRows, c - m_fixedCols);
}

QTableWidgetItem* MSGrid::cellItem(int r, int c, bool create) {
    // as_const picks the other overload, which keeps the mapping from grid numbers to items in one
    // place.
    auto* found = const_cast<QTableWidgetItem*>(std::as_const(*this).cellItem(r, c));
    if (found || !create || !validRow(r) || !validCol(c)) return found;
    if (r < m_fixedRows && c < m_fixedCols) return nullptr;
    auto* made = new QTableWidgetItem;
    if (r < m_fixedRows || c < m_fixedCols) {
        made->setTextAlignment(qtAlignment(m_fixedAlignment.value(c)));
        if (r < m_fixedRows)
            setHorizontalHeaderItem(c - m_fixedCols, made);
        else
            setVerticalHeaderItem(r - m_fixedRows, made);
    } else {
        made->setTextAlignment(qtAlignment(m_colAlignment.value(c)));
        made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Hold h(m_syncing);
        setItem(r - m_fixedRows, c - m_fixedCols, made);
    }
    return made;
}

QString MSGrid::TextMatrix(int r, int c) const {
    if (r < m_fixedRows && c < m_fixedCols) return QString();
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->text() : QString();
}

void MSGrid::setTextMatrix(int r, int c, const QString& text) {
    const bool dataCell = validRow(r) && validCol(c) && r >= m_fixedRows && c >= m_fixedCols;
    // In a batch the view is not told of each data cell (it would work out
    // where the cell is shown and ask for its repaint every time); the
    // batch's end repaints the grid once.
    std::optional<QSignalBlocker> quiet;
    if (m_batch > 0 && dataCell) {
        quiet.emplace(model());
        // Needed though no size changed: the end of the batch calls refit, and so repaints, only
        // when this is set.
        m_refitPending = true;
    }
    if (QTableWidgetItem* it = cellItem(r, c, false)) {
        it->setText(text);
        return;
    }
    // Headings get their item from cellItem; a row or column out of range gets null there, and the
    // text is ignored.
    if (!dataCell) {
        if (QTableWidgetItem* it = cellItem(r, c, true)) it->setText(text);
        return;
    }
    // A new data cell takes its text before it joins the table.
    auto* made = new QTableWidgetItem(text);
    made->setTextAlignment(qtAlignment(m_colAlignment.value(c)));
    made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    Hold h(m_syncing);
    setItem(r - m_fixedRows, c - m_fixedCols, made);
}

// Scrolling is per item, so the bar counts rows, not pixels: with one heading row, a value of 3
// means row 4.
int MSGrid::TopRow() const {
    return m_fixedRows + verticalScrollBar()->value();
}

void MSGrid::setTopRow(int r) {
    // Qt may still owe a layout after rows changed; setValue clips to the bar's range, so the
    // range must be brought up to date first.
    updateGeometries();
    verticalScrollBar()->setValue(std::max(0, r - m_fixedRows));
}

int MSGrid::LeftCol() const {
    return m_fixedCols + horizontalScrollBar()->value();
}

void MSGrid::setLeftCol(int c) {
    updateGeometries();
    horizontalScrollBar()->setValue(std::max(0, c - m_fixedCols));
}

int MSGrid::RowHeight(int r) const {
    if (!validRow(r)) return 0;
    if (r < m_fixedRows) return horizontalHeader()->height();
    return rowHeight(r - m_fixedRows);
}

void MSGrid::setRowHeight(int r, int h) {
    if (!validRow(r)) return;
    h = std::max(h, 0);
    if (r < m_fixedRows) {
        // The heading row is the header widget itself, so its height is the widget's and not that
        // of a section.
        horizontalHeader()->setFixedHeight(h);
    } else {
        QTableWidget::setRowHeight(r - m_fixedRows, h);
    }
    refit();
}

int MSGrid::ColWidth(int c) const {
    if (!validCol(c)) return 0;
    if (c < m_fixedCols) return verticalHeader()->width();
    return columnWidth(c - m_fixedCols);
}

void MSGrid::setColWidth(int c, int w) {
    if (!validCol(c)) return;
    w = std::max(w, 0);
    if (c < m_fixedCols) {
        verticalHeader()->setFixedWidth(w);
    } else {
        setColumnWidth(c - m_fixedCols, w);
    }
    refit();
}

int MSGrid::RowPos(int r) const {
    if (r < m_fixedRows) return 0;
    // The position from Qt counts from the viewport, which starts below the heading; the top
    // margin is the heading's height. With a margin of 20 and rows of 18, unscrolled, row 2 under
    // one heading is table row 1: 20 + 18 = 38.
    return viewportMargins().top() + rowViewportPosition(r - m_fixedRows);
}

int MSGrid::ColPos(int c) const {
    if (c < m_fixedCols) return 0;
    return viewportMargins().left() + columnViewportPosition(c - m_fixedCols);
}

bool MSGrid::RowIsVisible(int r) const {
    if (!validRow(r)) return false;
    if (r < m_fixedRows) return RowHeight(r) > 0;
    const int h = RowHeight(r);
    const int pos = rowViewportPosition(r - m_fixedRows);
    // Any overlap counts: in a viewport 100 high, a row of 20 shows at 99 and at -19, but not at
    // 100 or -20.
    return h > 0 && !isRowHidden(r - m_fixedRows) && pos < viewport()->height() && pos + h > 0;
}

bool MSGrid::ColIsVisible(int c) const {
    if (!validCol(c)) return false;
    if (c < m_fixedCols) return ColWidth(c) > 0;
    const int w = ColWidth(c);
    const int pos = columnViewportPosition(c - m_fixedCols);
    return w > 0 && !isColumnHidden(c - m_fixedCols) && pos < viewport()->width() && pos + w > 0;
}

Qt::Alignment MSGrid::qtAlignment(int alignment) const {
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int MSGrid::ColAlignment(int c) const {
    // value gives 0, which is left, for a column outside the list.
    return m_colAlignment.value(c);
}

void MSGrid::setColAlignment(int c, int alignment) {
    if (!validCol(c)) return;
    // Kept even for a heading column, which has no data cells to change; cells made later take
    // their alignment from this list.
    m_colAlignment[c] = alignment;
    for (int r = m_fixedRows; r < Rows(); ++r)
        if (c >= m_fixedCols)
            if (QTableWidgetItem* it = cellItem(r, c, false)) it->setTextAlignment(qtAlignment(alignment));
}

int MSGrid::FixedAlignment(int c) const {
    return m_fixedAlignment.value(c);
}

void MSGrid::setFixedAlignment(int c, int alignment) {
    if (!validCol(c)) return;
    m_fixedAlignment[c] = alignment;
    for (int r = 0; r < m_fixedRows; ++r)
        if (QTableWidgetItem* it = cellItem(r, c, true)) it->setTextAlignment(qtAlignment(alignment));
}

void MSGrid::setBorderStyle(int style) {
    m_borderStyle = style;
    if (style == 1) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // The frame takes room from the viewport, so the scroll ranges must be worked out again.
    refit();
}

int MSGrid::CellLeft() const {
    // ColPos counts from inside the frame, CellLeft from the control's outer edge.
    return frameWidth() + ColPos(m_col);
}
int MSGrid::CellTop() const {
    return frameWidth() + RowPos(m_row);
}

bool MSGrid::HasHorizontalScrollBar() const {
    return horizontalScrollBar()->isVisible();
}
int MSGrid::HorizontalScrollBarHeight() const {
    return horizontalScrollBar()->height();
}
bool MSGrid::HasVerticalScrollBar() const {
    return verticalScrollBar()->isVisible();
}
int MSGrid::VerticalScrollBarWidth() const {
    return verticalScrollBar()->width();
}

// A cell without an item already reads as empty, so none is made for it.
void MSGrid::Clear() {
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (QTableWidgetItem* it = cellItem(r, c, false)) it->setText(QString());
}

void MSGrid::moveFocusOn(bool forward) {
    focusNextPrevChild(forward);
}

// Only the user's clicks and keys move the cursor from inside the table view;
// every other change of the view's current cell is put back to the cursor.
void MSGrid::onViewCurrentChanged(int row, int col) {
    // Row or column is -1 when the view has lost its current cell. A change turned away here stays
    // in the view until the next syncViewToCursor.
    if (m_syncing || m_userNavigation == 0 || row < 0 || col < 0) return;
    const int r = row + m_fixedRows;
    const int c = col + m_fixedCols;
    if (r == m_row && c == m_col) return;
    m_row = r;
    m_col = c;
    Q_EMIT RowColChange();
}

void MSGrid::syncViewToCursor() {
    // Setting the current index raises currentCellChanged, which would otherwise come back into
    // onViewCurrentChanged.
    Hold h(m_syncing);
    if (m_row >= m_fixedRows && m_col >= m_fixedCols && validRow(m_row) && validCol(m_col)) {
        const int tr = m_row - m_fixedRows;
        const int tc = m_col - m_fixedCols;
        const QModelIndex index = model()->index(tr, tc);
        // The selection is checked too, since a cell can stay current after it was deselected.
        if (selectionModel()->currentIndex() != index || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        // A cursor on a heading has no cell in the model, so the view shows none as current or
        // selected.
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
}

MSGrid::Batch::Batch(MSGrid& grid) : m_grid(grid) {
    ++m_grid.m_batch;
}

MSGrid::Batch::~Batch() {
    // The count must drop before refit runs; with m_batch still above 0, refit would only mark
    // itself pending again. An inner Batch leaves the work to the outermost.
    if (--m_grid.m_batch == 0 && m_grid.m_refitPending) m_grid.refit();
}

void MSGrid::refit() {
    if (m_batch > 0) {
        m_refitPending = true;
        return;
    }
    m_refitPending = false;
    // Qt shows a section's number where a header has no item; an empty item keeps the heading
    // blank.
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c)) {
            auto* it = new QTableWidgetItem;
            it->setTextAlignment(qtAlignment(m_fixedAlignment.value(c + m_fixedCols)));
            setHorizontalHeaderItem(c, it);
        }
    for (int r = 0; r < rowCount(); ++r)
        if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem);
    updateGeometries();
    // Follows the new headings and ranges, and also takes in a cursor that setRows or setCols has
    // just pulled back.
    syncViewToCursor();
    viewport()->update();
}

void MSGrid::mousePressEvent(QMouseEvent* event) {
    {
        // Up only during Qt's own handling, so that the cell it makes current becomes the cursor.
        // The sync afterwards restores the highlight where the press changed the selection but not
        // the cursor.
        Raise r(m_userNavigation);
        QTableWidget::mousePressEvent(event);
    }
    syncViewToCursor();
}

void MSGrid::mouseMoveEvent(QMouseEvent* event) {
    // Dragging does not select or move the cursor.
    if (event->buttons() != Qt::NoButton) return;
    QTableWidget::mouseMoveEvent(event);
}

void MSGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    {
        Raise r(m_userNavigation);
        QTableWidget::mouseDoubleClickEvent(event);
    }
    syncViewToCursor();
}

void MSGrid::keyPressEvent(QKeyEvent* event) {
    const int before = m_row * 65536 + m_col;
    {
        Raise r(m_userNavigation);
        QTableWidget::keyPressEvent(event);
    }
    syncViewToCursor();
    // Automatic scrolling is off, so a cursor moved by a key has to be brought into view here; a
    // mouse press lands on a cell already showing.
    if (before != m_row * 65536 + m_col && currentIndex().isValid()) scrollTo(currentIndex());
}

void MSGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Qt makes a first cell current when the view gains focus without one; with the cursor on a
    // heading, that has to be undone.
    syncViewToCursor();
}
