/*
 * Lays grids out from column descriptions, writes their rows and prepares cell editors. setupGrid
 * sets the columns and hands their measured widths to a ColumnFitter, which goes on adjusting them
 * as the grid is resized. Both fill overloads go through fillRows, which calls back into writeRow
 * for each item and then brings the controller's cursor and data-row count into line. Writes to
 * the grid are made under SkipChanges, so the controller does not take them for the user's moves.
 * ControllerRow and the functions after fillRows work through the controller or its editors.
 */
#include "detailing/entry/EntryGrids.h"

#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <numeric>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

namespace EntryGrids {

namespace {

int alignmentOf(GridCells::Align a) {
    switch (a) {
    case GridCells::Align::Left:
        return 0;
    case GridCells::Align::Right:
        return 1;
    case GridCells::Align::Centre:
        return 2;
    }
    return 0;
}

// A Widest column without a widest function is measured by its sample alone; with one, the sample
// is added after the widest entry.
QString sampleText(const GridCells::Column& col, const QFontMetrics& fm, const QString& nowSample) {
    switch (col.sampleFrom) {
    case GridCells::Sample::Text:
        return col.sample;
    case GridCells::Sample::Now:
        return nowSample;
    case GridCells::Sample::Widest:
        return (col.widest ? col.widest(fm) : QString()) + col.sample;
    }
    return col.sample;
}

// Keeps a grid's columns filling its width: columns narrower in all than the
// grid share the spare width by their own widths; wider ones keep their
// widths and scroll. Refits whenever the grid's viewport changes size.
class ColumnFitter : public QObject {
public:
    ColumnFitter(MSGrid& grid, std::vector<int> widths)
        : QObject(&grid), m_grid(grid), m_widths(std::move(widths)) {
        // setupGrid finds the previous fitter by this name when a grid is laid out again.
        setObjectName(QStringLiteral("columnFitter"));
        grid.viewport()->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Setting widths in fit can itself resize the viewport; m_fitting keeps that from starting
        // a second fit inside the first.
        if (event->type() == QEvent::Resize && watched == m_grid.viewport() && !m_fitting) fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit() {
        // The widths are indexed by column, so a grid whose column count has changed is left
        // alone. This matters while setupGrid runs again: setCols takes effect before the old
        // fitter is deleted.
        if (m_widths.size() != size_t(m_grid.Cols())) return;
        // New widths can bring a scroll bar in or out and so change the room
        // again: fit until it holds still.
        m_fitting = true;
        // Three passes at most, so a scroll bar that comes and goes with the widths cannot keep
        // the loop running.
        for (int pass = 0; pass < 3; ++pass) {
            const int room = m_grid.viewport()->width();
            const int total = std::accumulate(m_widths.begin(), m_widths.end(), 0);
            const int spare = total > 0 && room > total ? room - total : 0;
            int given = 0;
            for (int c = 0; c < m_grid.Cols(); ++c) {
                // The product is taken in 64 bits before dividing. Widths 60, 40 and 100 in a room
                // of 251 leave 51 spare, and the first two become 75 and 50.
                int w = m_widths[size_t(c)] + int(qint64(spare) * m_widths[size_t(c)] / total);
                // The last column takes what rounding down left over: 251 - 125 = 126 in that
                // example, where its own share would give 125.
                if (c == m_grid.Cols() - 1 && spare > 0) w = room - given;
                given += w;
                if (m_grid.ColWidth(c) != w) m_grid.setColWidth(c, w);
            }
            if (m_grid.viewport()->width() == room) break;
        }
        m_fitting = false;
    }

    MSGrid& m_grid;
    std::vector<int> m_widths;
    bool m_fitting = false;
};

} // namespace

// The earlier setting is saved, not assumed false, so guards can nest: writeRow's guard inside
// fillRows puts back true, and the outer one still holds.
SkipChanges::SkipChanges(clsRQGrid& rq) : m_rq(rq), m_saved(rq.Skip_RowColChange()) {
    rq.setSkip_RowColChange(true);
}

SkipChanges::~SkipChanges() {
    m_rq.setSkip_RowColChange(m_saved);
}

QString ControllerRow::text(int column) const {
    return m_rq.CellText(m_row, column);
}

void ControllerRow::setText(int column, const QString& text) {
    m_rq.setCellText(m_row, column, text);
}

// The cell is looked up by column with no row given, so m_row plays no part here. A column without
// an editor cell is passed over.
void ControllerRow::setEnabled(int column, bool enabled) {
    if (clsRQGridCell* cell = m_rq.Cell_ByPosition(std::nullopt, column)) cell->setEnabled(enabled);
}

void setupGrid(MSGrid& grid, clsRQGrid& rq, const std::vector<GridCells::Column>& columns,
               const QString& nowSample) {
    SkipChanges skip(rq);
    MSGrid::Batch batch(grid);
    const QFontMetrics fm(grid.font());
    // Our cells keep the style's text margins inside the column; the sample
    // must still fit between them.
    const int textMargins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    std::vector<int> widths;
    grid.setCols(int(columns.size()));
    // The heading and one data row, the same least size fillRows keeps for an empty list.
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRowHeight(0, fm.height() + 4);
    for (int c = 0; c < int(columns.size()); ++c) {
        const GridCells::Column& col = columns[size_t(c)];
        const QString sample = sampleText(col, fm, nowSample);
        // 2 is centred, as in alignmentOf: captions are centred whatever the column's own
        // alignment.
        grid.setFixedAlignment(c, 2);
        grid.setColAlignment(c, alignmentOf(col.align));
        grid.setTextMatrix(0, c, col.caption);
        // The wider of sample and caption, and a margin.
        widths.push_back(std::max(fm.horizontalAdvance(sample), fm.horizontalAdvance(col.caption)) + 7 +
                         textMargins);
    }
    // The old fitter must go before the new one is made, or both would answer each resize with
    // their own widths. On a first layout nothing is found, and deleting null does nothing.
    delete grid.findChild<QObject*>(QStringLiteral("columnFitter"), Qt::FindDirectChildrenOnly);
    // The fitter is a child of the grid, which deletes it.
    new ColumnFitter(grid, std::move(widths));
}

// Tall enough for the tallest editor as well as the text: a font height of 16 and a control height
// of 24 give 24.
int dataRowHeight(const clsRQGrid& rq) {
    const QFontMetrics fm(rq.Grid()->font());
    return std::max(fm.height() + 4, rq.MaxControlHeight());
}

void writeRow(MSGrid& grid, clsRQGrid& rq, int gridRow, const QStringList& texts) {
    SkipChanges skip(rq);
    // Rows count from 0 with the heading included, so writing row 5 needs 6 rows. The grid is only
    // ever grown here; fillRows is what shortens it.
    if (grid.Rows() < gridRow + 1) grid.setRows(gridRow + 1);
    const int height = dataRowHeight(rq);
    if (grid.RowHeight(gridRow) != height) grid.setRowHeight(gridRow, height);
    for (int c = 0; c < texts.size(); ++c)
        grid.setTextMatrix(gridRow, c, texts[c]);
}

// Differs from the overload above only in passing over missing texts; an empty string that is
// present still blanks its cell.
void writeRow(MSGrid& grid, clsRQGrid& rq, int gridRow, const std::vector<std::optional<QString>>& texts) {
    SkipChanges skip(rq);
    if (grid.Rows() < gridRow + 1) grid.setRows(gridRow + 1);
    const int height = dataRowHeight(rq);
    if (grid.RowHeight(gridRow) != height) grid.setRowHeight(gridRow, height);
    for (int c = 0; c < int(texts.size()); ++c)
        if (texts[size_t(c)]) grid.setTextMatrix(gridRow, c, *texts[size_t(c)]);
}

namespace {
// count rows, each written by writeItem(i), or one blank row.
void fillRows(MSGrid& grid, clsRQGrid& rq, int count, const std::function<void(int)>& writeItem) {
    // A disabled controller commits and hides its editor first; the rows are
    // then written with no editor shown.
    const bool wasEnabled = rq.Enabled();
    rq.setEnabled(false);
    {
        SkipChanges skip(rq);
        // The grid is laid out once, after the last row.
        MSGrid::Batch batch(grid);
        if (count > 0) {
            grid.setRows(count + 1);
        } else {
            grid.setRows(2);
            // The blank row is written out, so that a text left from an earlier fill does not stay
            // in it.
            writeRow(grid, rq, 1, QStringList(grid.Cols(), QString()));
        }
        for (int i = 1; i <= count; ++i)
            writeItem(i);
        // After a list shrinks from 8 items to 5 the grid has 6 rows, and a current row of 8 is
        // brought back to 5.
        if (rq.CurrentRow() > grid.Rows() - 1) rq.setCurrentRow(grid.Rows() - 1);
        // A grid the user has left keeps its cursor parked on the heading, so
        // no cell of it shows as the one in hand.
        if (rq.HasFocus()) {
            // A current row on the heading or a column outside the grid is not passed on to the
            // grid's cursor.
            if (rq.CurrentRow() >= grid.FixedRows()) grid.setRow(rq.CurrentRow());
            if (rq.CurrentCol() >= 0 && rq.CurrentCol() < grid.Cols()) grid.setCol(rq.CurrentCol());
        }
    }
    // Done after the inner block, when the batch has ended and the row-and-column guard is back as
    // it was.
    rq.setEnabled(wasEnabled);
    // With no items this is 0 although the grid shows a blank row, so that row does not count as
    // data.
    rq.setDataRows(count);
}
} // namespace

void fill(MSGrid& grid, clsRQGrid& rq, int count, const std::function<QStringList(int)>& texts) {
    fillRows(grid, rq, count, [&](int i) { writeRow(grid, rq, rq.GridRowFromIndex(i), texts(i)); });
}

void fill(MSGrid& grid, clsRQGrid& rq, int count,
          const std::function<std::vector<std::optional<QString>>(int)>& texts) {
    fillRows(grid, rq, count, [&](int i) { writeRow(grid, rq, rq.GridRowFromIndex(i), texts(i)); });
}

// One editor serves many cells, so each property is set again each time, or the last cell's mask
// or length would carry over. The editor for the kind must not be null; the other is not touched.
void applyEditor(const GridCells::Editor& e, const QString& text, RQTextBox* textBox, RQComboBox* list) {
    if (e.kind == GridCells::EditorKind::Text) {
        RQTextBox* t = textBox;
        t->setStatusTip(e.helpText);
        t->setHelpText(e.helpText);
        t->setFormat(e.format);
        t->setFormatZeroAsBlank(e.formatZeroAsBlank);
        t->setInputMask(e.inputMask);
        t->setMaxLength(e.maxLength);
        t->setDisabledKeys(e.disabledKeys);
        t->setStoredText(text);
    } else if (e.kind == GridCells::EditorKind::List) {
        RQComboBox* c = list;
        c->setStatusTip(e.helpText);
        c->setHelpText(e.helpText);
        c->setLimitToList(e.limitToList);
        c->setInputMask(e.inputMask);
        c->setMaxLength(e.maxLength);
        c->setDisabledKeys(e.disabledKeys);
        c->setFormat(e.format);
        c->setFormatZeroAsBlank(e.formatZeroAsBlank);
        // The last cell's items are cleared before this cell's are added, and the text is set
        // after both.
        c->Clear();
        c->AddItems(e.items);
        c->setText(text);
    }
}

// The position in the vector is the column number; columns past its end keep their state.
void applyEnables(clsRQGrid& rq, const std::vector<std::optional<bool>>& columns) {
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c])
            if (clsRQGridCell* cell = rq.Cell_ByPosition(std::nullopt, int(c))) cell->setEnabled(*columns[c]);
}

// With no destination known the answer is false, so the row is checked. Button 7 counts for a hole
// grid only: leaving a Selected row for it still runs the check.
bool skipCommit(const clsRQGrid& rq, bool holeGrid) {
    const QWidget* to = rq.Destination();
    if (!to) return false;
    // The windows name their buttons "cmdArray_2"; "cmdArray(2)" is the same control.
    const QString name = to->objectName();
    const auto is = [&](int index) {
        return name == QStringLiteral("cmdArray_%1").arg(index) ||
               name == QStringLiteral("cmdArray(%1)").arg(index);
    };
    return is(2) || (holeGrid && is(7));
}

} // namespace EntryGrids
