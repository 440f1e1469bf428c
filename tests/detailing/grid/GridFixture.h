/*
 * Builds a live window around one grid and its controller, so that tests can drive it with real
 * key presses and clicks and then compare the callbacks the controller made. SetUp wires grid,
 * editors, caption and owner together, shows the window and empties the log, so a test starts with
 * the focus on the button before the grid. The input helpers send an event and then run the event
 * loop, because focus work that follows is queued. The owner writes each callback to one shared
 * log and then runs an optional hook, through which a test can refuse a step or change the grid
 * midway.
 */
#pragma once
// A shown and active window with a controlled grid, its editors and two
// buttons around it, and an owner that records every callback.
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/grid/IGridOwner.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

struct RecordingOwner : IGridOwner {
    QStringList log;
    // An empty hook is skipped. The bool is the controller's own cancel flag, passed on by
    // reference, so setting it to true refuses the step; row and column come by value, so a hook
    // can't redirect the controller.
    std::function<void(int row, int col, bool&cancel)> onCellLost, onRowLost, onGridLost;
    std::function<void(int row, int col)> onRowGot, onCellGot;
    std::function<void(bool allocate, bool& cancel)> onAddNew;
    std::function<void(int row, bool& cancel)> onDelete;

    // Row comes before column in the entries: at("RowLost", 2, 1) gives "RowLost 2,1".
    static QString at(const char* what, int r, int c) {
        return QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(r).arg(c);
    }
    void GridCell_GotFocus(MSGrid*, clsRQGridCell*, int& r, int& c) override {
        log << at("CellGot", r, c);
        if (onCellGot) onCellGot(r, c);
    }
    void GridCell_LostFocus(MSGrid*, clsRQGridCell*, int& r, int& c, bool& cancel) override {
        // Logged before the hook runs, so a refused step still leaves its entry.
        log << at("CellLost", r, c);
        if (onCellLost) onCellLost(r, c, cancel);
    }
    void GridRow_GotFocus(MSGrid*, clsRQGridCell*, int& r, int& c) override {
        log << at("RowGot", r, c);
        if (onRowGot) onRowGot(r, c);
    }
    void GridRow_LostFocus(MSGrid*, clsRQGridCell*, int& r, int& c, bool& cancel) override {
        log << at("RowLost", r, c);
        if (onRowLost) onRowLost(r, c, cancel);
    }
    void Grid_GotFocus(MSGrid*, clsRQGridCell*, int& r, int& c) override { log << at("GridGot", r, c); }
    void Grid_LostFocus(MSGrid*, clsRQGridCell*, int& r, int& c, bool& cancel) override {
        log << at("GridLost", r, c);
        if (onGridLost) onGridLost(r, c, cancel);
    }
    void GridRow_AddNew(MSGrid*, bool allocate, bool& cancel) override {
        log << QStringLiteral("AddNew %1").arg(allocate ? "new-id" : "buffer-id");
        if (onAddNew) onAddNew(allocate, cancel);
    }
    void GridRow_Delete(MSGrid*, int& row, bool& cancel) override {
        log << QStringLiteral("Delete %1").arg(row);
        if (onDelete) onDelete(row, cancel);
    }
    // Empties the log as it returns it, so the next comparison sees just the callbacks made since.
    QStringList take() {
        QStringList taken = log;
        log.clear();
        return taken;
    }
};

// Lets queued work (the editor upkeep after focus and scroll changes) run.
inline void settle() {
    // Handling one event may post another, so a single pass might leave follow-up work queued.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class GridWindow : public ::testing::Test {
protected:
    static constexpr int kDataRows = 3;
    static constexpr int kRowHeight = 20;
    static constexpr int kColWidth = 100;

    // Parent of the widgets below, which are plain pointers and dangle once it is reset.
    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    QLabel* caption = nullptr;
    MSGrid* grid = nullptr;
    QLineEdit* ed0 = nullptr;
    QLineEdit* ed1 = nullptr;
    QComboBox* ed2 = nullptr;
    QPushButton* after = nullptr;
    // Declared before the controller, which is given its address, so it outlives the controller on
    // destruction.
    RecordingOwner owner;
    clsRQGrid rq;

    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(520, 360);
        before = new QPushButton("Before", window.get());
        before->setGeometry(10, 5, 80, 24);
        caption = new QLabel("&Holes", window.get());
        caption->setGeometry(100, 5, 80, 24);
        grid = new MSGrid(window.get());
        // 2 + 20 * 4 = 82 pixels: the heading, three data rows and one pixel for each edge. A
        // fourth data row fits only by scrolling.
        grid->setGeometry(10, 50, 340, 2 + kRowHeight * (kDataRows + 1));
        caption->setBuddy(grid);
        ed0 = new RQTextBox(window.get());
        ed1 = new RQTextBox(window.get());
        auto* combo = new RQComboBox(window.get());
        combo->AddItems({"M12", "M16", "M20"});
        ed2 = combo;
        after = new QPushButton("After", window.get());
        after->setGeometry(10, 300, 80, 24);

        grid->setCols(3);
        setDataRowCount(kDataRows);
        for (int c = 0; c < 3; ++c) {
            grid->setColWidth(c, kColWidth);
            grid->setTextMatrix(0, c, QStringLiteral("Col%1").arg(c));
        }
        grid->setRowHeight(0, kRowHeight);

        rq.setGrid(grid);
        rq.setParent(&owner);
        rq.setCaption(caption);
        rq.addColumnCell(0, ed0);
        rq.addColumnCell(1, ed1);
        rq.addColumnCell(2, ed2);
        rq.setDataRows(kDataRows);

        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        before->setFocus();
        settle();
        owner.log.clear();
    }

    void TearDown() override {
        // The window goes first, so the controller never sees its widgets die.
        window.reset();
    }

    // The grid shows n data rows, each cell named after its place.
    void setDataRowCount(int n) {
        // Counts the heading too: n = 3 gives Rows() 4. The controller's own DataRows() is not
        // touched here and has to be kept in step separately.
        grid->setRows(1 + n);
        for (int r = 1; r <= n; ++r) {
            grid->setRowHeight(r, kRowHeight);
            for (int c = 0; c < grid->Cols(); ++c)
                grid->setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
    }

    QWidget* focus() const { return QApplication::focusWidget(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focus();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
        settle();
    }

    // Takes grid coordinates, which include the fixed rows, while the model starts after them:
    // with one fixed row, grid row 2 is model row 1.
    void clickCell(int r, int c) {
        const QRect rect =
            grid->visualRect(grid->model()->index(r - grid->FixedRows(), c - grid->FixedCols()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        settle();
    }

    // Tabs from the button before the grid into it.
    void enterByTab() {
        before->setFocus();
        settle();
        owner.log.clear();
        press(Qt::Key_Tab);
    }

    // In window coordinates, because the editors are children of the window and not of the grid.
    // The added 1 is the grid's edge: with RowPos(2) at 40, y is 50 + 1 + 40 = 91.
    QRect cellRect(int r, int c) const {
        return QRect(grid->x() + 1 + grid->ColPos(c), grid->y() + 1 + grid->RowPos(r), grid->ColWidth(c),
                     grid->RowHeight(r));
    }
};
