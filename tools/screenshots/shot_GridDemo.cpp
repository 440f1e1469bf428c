// A small hole grid driven by the grid controller, with its editor floating
// over the current cell.
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/IGridOwner.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The list of holes is the data and the grid only displays it. The controller rq places an editor
// over the current cell and reports back through the IGridOwner methods: these load the editor,
// store its text, or change the list and call fill to write the grid afresh.
class GridDemo : public QWidget, public IGridOwner {
public:
    GridDemo() {
        setWindowTitle(QStringLiteral("Grid controller"));
        auto* caption = new QLabel(QStringLiteral("&Holes"), this);
        caption->setGeometry(12, 8, 200, 20);
        grid = new MSGrid(this);
        grid->setGeometry(12, 30, 420, 170);
        caption->setBuddy(grid);
        datum = new RQTextBox(this);
        dimension = new RQTextBox(this);
        dimension->setAlignment(1);
        holeType = new RQComboBox(this);
        holeType->setComboStyle(RQComboBox::DropdownList);
        holeType->AddItems({"14 Round", "18 Round", "22 Round", "18x26 Slot"});
        auto* add = new QPushButton(QStringLiteral("&Add Hole (F11)"), this);
        add->setGeometry(12, 210, 130, 26);
        auto* remove = new QPushButton(QStringLiteral("&Delete Hole"), this);
        remove->setGeometry(150, 210, 130, 26);

        const QStringList heads{"Datum", "Dimension", "Hole Type"};
        const int widths[] = {90, 110, 180};
        grid->setCols(3);
        for (int c = 0; c < 3; ++c) {
            grid->setTextMatrix(0, c, heads[c]);
            grid->setFixedAlignment(c, 2);
            grid->setColWidth(c, widths[c]);
        }
        grid->setColAlignment(1, 1);

        // The controller needs its grid and its column editors before the first fill, which asks
        // it for the tallest control's height.
        rq.setGrid(grid);
        rq.setParent(this);
        rq.setCaption(caption);
        rq.addColumnCell(0, datum);
        rq.addColumnCell(1, dimension);
        rq.addColumnCell(2, holeType);
        holes = {{"A", "150", "14 Round"},
                 {"A", "375", "18 Round"},
                 {"B", "90", "18x26 Slot"},
                 {"B", "640", "14 Round"}};
        fill();
        // The buttons go through the controller and leave the list alone; the list changes in
        // GridRow_AddNew and GridRow_Delete.
        QObject::connect(add, &QPushButton::clicked, this, [this] { rq.Row_AddNew(std::nullopt, true); });
        QObject::connect(remove, &QPushButton::clicked, this, [this] { rq.Row_Delete(); });
    }

    // Public so that the registry's after-show function can open an editor from outside.
    void enter(int row, int col) { rq.SetRowCol(row, col, std::nullopt, true); }

    void GridCell_GotFocus(MSGrid*, clsRQGridCell*, int&, int&) override {
        // qobject_cast gives null for the other kind of control, so at most one of these two lines
        // acts.
        if (auto* box = qobject_cast<RQTextBox*>(rq.Control_Current())) box->setText(rq.Current_CellText());
        if (auto* box = qobject_cast<RQComboBox*>(rq.Control_Current())) box->setText(rq.Current_CellText());
    }
    void GridCell_LostFocus(MSGrid*, clsRQGridCell*, int& row, int& col, bool&) override {
        // The controller counts data rows from 1 and the list from 0.
        const int index = rq.IndexFromGridRow(row) - 1;
        if (index < 0 || index >= holes.size()) return;
        QString text;
        if (auto* box = qobject_cast<RQTextBox*>(rq.Control_Current())) text = box->Text();
        if (auto* box = qobject_cast<RQComboBox*>(rq.Control_Current())) text = box->Text();
        // The text goes into the list as well as the cell; kept in the cell alone, it would be
        // lost at the next fill.
        holes[index][col] = text;
        rq.setCurrent_CellText(text);
    }
    void GridRow_AddNew(MSGrid*, bool, bool&) override {
        holes.append({"A", "0", "14 Round"});
        fill();
    }
    void GridRow_Delete(MSGrid*, int& row, bool& cancel) override {
        const int index = rq.IndexFromGridRow(row) - 1;
        // With no holes the grid still shows one blank row, which has no entry to remove, so the
        // deletion is cancelled.
        if (index < 0 || index >= holes.size()) {
            cancel = true;
            return;
        }
        holes.removeAt(index);
        fill();
    }

private:
    // Row changes are skipped while the grid is rebuilt, so half-written rows do not set off the
    // editor handling. The earlier setting is put back at the end, not simply cleared, in case a
    // caller had already turned skipping on.
    void fill() {
        const bool skip = rq.Skip_RowColChange();
        rq.setSkip_RowColChange(true);
        // One heading row plus at least one more: four holes give 5 rows, none gives 2.
        grid->setRows(1 + std::max<int>(holes.size(), 1));
        grid->Clear();
        // Clear wipes the headings too, so they are written again.
        for (int c = 0; c < 3; ++c)
            grid->setTextMatrix(0, c, QStringList{"Datum", "Dimension", "Hole Type"}[c]);
        // Rows are made tall enough for the highest editor to fit over a cell.
        const int height = std::max(rq.MaxControlHeight(), grid->RowHeight(0));
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setRowHeight(r, height);
        for (int i = 0; i < holes.size(); ++i)
            for (int c = 0; c < 3; ++c)
                grid->setTextMatrix(i + 1, c, holes[i][c]);
        rq.setSkip_RowColChange(skip);
        // Passes the true count, 0 for an empty list, although a blank row is displayed.
        rq.setDataRows(int(holes.size()));
    }

    MSGrid* grid;
    RQTextBox* datum;
    RQTextBox* dimension;
    RQComboBox* holeType;
    clsRQGrid rq;
    QList<QStringList> holes;
};

// Opens on row 2, column 1, the dimension 375 of the second hole. The cast holds because the
// function before it makes a GridDemo.
const ScreenshotRegistry::Entry shot(
    QStringLiteral("GridDemo"), QSize(450, 250), [] { return new GridDemo; },
    [](QWidget* window) { static_cast<GridDemo*>(window)->enter(2, 1); });

} // namespace
