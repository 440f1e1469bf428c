#pragma once
// What the entry windows' grid owners share when they drive a grid through its
// controller: laying a grid out from its column descriptions, writing rows,
// filling it, setting an editor up for a cell, enabling a row's cells, and the
// rule that a row left for Delete (or Delete Hole) is not checked.
#include "detailing/entry/GridCells.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class MSGrid;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

namespace EntryGrids {

// Holds the controller's row-and-column guard for one scope.
class SkipChanges {
public:
    explicit SkipChanges(clsRQGrid& rq);
    ~SkipChanges();
    SkipChanges(const SkipChanges&) = delete;
    SkipChanges& operator=(const SkipChanges&) = delete;

private:
    clsRQGrid& m_rq;
    bool m_saved;
};

// A grid row through its controller, as the cores' commits read and write it.
class ControllerRow : public GridCells::Row {
public:
    ControllerRow(clsRQGrid& rq, int row) : m_rq(rq), m_row(row) {}
    QString text(int column) const override;
    void setText(int column, const QString& text) override;
    void setEnabled(int column, bool enabled) override;

private:
    clsRQGrid& m_rq;
    int m_row;
};

// One fixed header row of captions; each column as wide as the wider of its
// sample (a catalogue's widest entry where the column says so; nowSample for
// Sample::Now) and its caption, with a margin. Columns narrower in all than
// the grid are widened in proportion to fill it, and again when it is resized.
void setupGrid(MSGrid& grid, clsRQGrid& rq, const std::vector<GridCells::Column>& columns,
               const QString& nowSample = QString());
int dataRowHeight(const clsRQGrid& rq);
void writeRow(MSGrid& grid, clsRQGrid& rq, int gridRow, const QStringList& texts);
// count rows from texts(1 .. count), or one blank row; the current cell kept
// inside the rows and the controller told how many rows hold data.
void fill(MSGrid& grid, clsRQGrid& rq, int count, const std::function<QStringList(int)>& texts);
// The same with texts that may be missing: a value without a text leaves its
// cell as it was (a datum, side or position with no text of its own).
void writeRow(MSGrid& grid, clsRQGrid& rq, int gridRow, const std::vector<std::optional<QString>>& texts);
void fill(MSGrid& grid, clsRQGrid& rq, int count,
          const std::function<std::vector<std::optional<QString>>(int)>& texts);
// Sets every property of the cell's editor, then its text.
void applyEditor(const GridCells::Editor& e, const QString& text, RQTextBox* textBox, RQComboBox* list);
// Enables or disables the columns' editor cells; none leaves a column as it was.
void applyEnables(clsRQGrid& rq, const std::vector<std::optional<bool>>& columns);
// The row is left for Delete (cmdArray 2), or for Delete Hole (cmdArray 7) on a
// hole grid: its check is skipped.
bool skipCommit(const clsRQGrid& rq, bool holeGrid);

} // namespace EntryGrids
