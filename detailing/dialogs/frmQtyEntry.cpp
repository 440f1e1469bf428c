/*
 * Edits a cloned set of phase quantity rows in a grid, with one text box serving as the editor of
 * the quantity column, and gives the owner window the result only on Accept. The first showing
 * clones the owner's rows, builds the grid and fills it. From then on the grid callbacks carry
 * text from cell to editor and from editor to row, and the buttons push pending text through the
 * same callback before they act. Filling the grid always runs with its row and column change
 * handling skipped, and the previous setting is put back afterwards. A file-wide pointer to the
 * dialog on the screen lets other code reach the working rows.
 */
#include "detailing/dialogs/frmQtyEntry.h"

#include "detailing/grid/basGrid.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/grid/GridEditor.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/QtyEntryOwner.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQKeys.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

#include <limits>
#include <QDateTime>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {
// Here mm stands for the month and, after hh, for the minutes. A Qt pattern reads mm as minutes
// only, so this string is for vb::formatDate and not for QDateTime::toString.
const QString kDateFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");

// Not owned. It is set when a dialog is shown and cleared when that dialog is hidden or destroyed.
frmQtyEntry* g_visible = nullptr;

// A zero day means no date, and its cell stays blank.
QString dateCell(const QDateTime& when) {
    return vb::isZeroDay(when) ? QString() : vb::formatDate(when, kDateFormat);
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
// quantity editor would then click one of them. The parent widget owns the button.
QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    rqunits::place(b, left, top, width, 345);
    return b;
}
} // namespace

// Only the widgets are made here. The rows are fetched at the first showing, so the parent form
// can still be set between construction and exec().
frmQtyEntry::frmQtyEntry(QWidget* parentForm)
    : QDialog(parentForm, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_Parent(parentForm) {
    setObjectName(QStringLiteral("frmQtyEntry"));
    setWindowTitle(QStringLiteral("Analyse Quantity by Phase"));
    setFont(rqfonts::msSansSerif());
    resize(rqunits::twipsRect(0, 0, 6030, 2730).size());

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraArray_0"));
    rqunits::place(frame, 45, -40, 5950, 2340);
    fraArray << frame;
    auto* grid = new MSGrid(frame);
    grid->setObjectName(QStringLiteral("grdArray_0"));
    rqunits::place(grid, 30, 120, 5890, 2185);
    grdArray << grid;
    auto* editor = new RQTextBox(frame);
    editor->setObjectName(QStringLiteral("txtArray_0"));
    editor->setBackColor(rqcolors::focusBack());
    editor->setAlignment(1);
    editor->setEnableReturn(false);
    editor->hide();
    txtArray << editor;

    cmdArray << button(this, QStringLiteral("&Accept"), 3930, 2355, 1000);
    cmdArray << button(this, QStringLiteral("&Cancel"), 4995, 2355, 1000);
    cmdArray << button(this, QStringLiteral("&Project Properties..."), 45, 2355, 1605);
    for (int i = 0; i < cmdArray.size(); ++i)
        cmdArray[i]->setObjectName(QStringLiteral("cmdArray_%1").arg(i));
    // By creation order Tab would reach Accept before Project Properties. This chain goes from the
    // grid to Project Properties, then Accept, then Cancel.
    setTabOrder(grid, cmdArray[2]);
    setTabOrder(cmdArray[2], cmdArray[0]);
    setTabOrder(cmdArray[0], cmdArray[1]);

    rqfrm = new RQForm(this);
    rqResize = new RQResize(this);

    // textEdited reports typing only, not setText(), so loading a cell's text into the editor does
    // not enable Accept.
    connect(editor, &QLineEdit::textEdited, this, &frmQtyEntry::txtQty_Edited);
    connect(cmdArray[0], &QPushButton::clicked, this, &frmQtyEntry::cmdAccept_Click);
    connect(cmdArray[1], &QPushButton::clicked, this, &frmQtyEntry::cmdCancel_Click);
    connect(cmdArray[2], &QPushButton::clicked, this, &frmQtyEntry::cmdProjectProperties_Click);
}

frmQtyEntry::~frmQtyEntry() {
    // Without this, VisibleRows() would hand out a pointer into a destroyed dialog. The grid
    // helper is then released while the child widgets it was given still exist, since the base
    // class deletes them later.
    if (g_visible == this) g_visible = nullptr;
    m_grid.reset();
}

// The pointer leads into the dialog itself, so it must not be kept beyond the call that needs it.
clsPhaseQtys* frmQtyEntry::VisibleRows() {
    return g_visible ? &g_visible->m_Buffer_PhaseQtys : nullptr;
}

// Gives null both when there is no parent and when the parent does not implement QtyEntryOwner, so
// callers test the result before use.
QtyEntryOwner* frmQtyEntry::owner() const {
    return dynamic_cast<QtyEntryOwner*>(m_Parent.data());
}

// ---------------------------------------------------------------- loading

void frmQtyEntry::setVisible(bool visible) {
    // Loading comes before the base call so that sizes and contents are settled when the window
    // appears. A later showing of the same object keeps its rows and only enters the first cell
    // again.
    if (visible && !m_loaded) Form_Load();
    QDialog::setVisible(visible);
    if (visible) {
        g_visible = this;
        Form_Activate();
    } else if (g_visible == this) {
        g_visible = nullptr;
    }
}

void frmQtyEntry::Form_Load() {
    m_loaded = true;
    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    clsHaldor& haldor = Haldor();
    RQHelpLine* help = haldor.HelpLine();
    QGroupBox* frame = fraArray[0];
    MSGrid* grid = grdArray[0];
    RQTextBox* editor = txtArray[0];

    rqResize->setWidth(6165);
    rqResize->setHeight(1545);
    rqResize->AddControl(frame, RQResize::FollowWidth, this, 45);
    rqResize->AddControl(frame, RQResize::FollowHeight, this, 465);
    rqResize->AddControl(grid, RQResize::FollowWidth, frame);
    rqResize->AddControl(grid, RQResize::FollowHeight, frame);
    for (QPushButton* b : cmdArray)
        rqResize->AddControl(b, RQResize::KeepBottomDistance, this, 45);
    rqResize->AddControl(cmdArray[1], RQResize::KeepRightDistance, this, 45);
    // Accept keeps 1105 from the right edge: the 45 margin, Cancel's width of 1000 and a gap of
    // 60.
    rqResize->AddControl(cmdArray[0], RQResize::KeepRightDistance, this, 45 + 1000 + 60);
    rqResize->setEnabled(true);

    haldor.SetUpForm(
        rqfrm,
        {.width = 6150, .height = 3135, .lastSize = true, .moveCursorToDefault = false, .windowFlag = true});

    editor->setHelpLine(help);
    editor->setHelpText(QStringLiteral("Enter the quantity allocated to this phase"));
    editor->setFormat(QStringLiteral("0"));
    // Agrees with the #### pattern used for the cells, so a zero quantity is blank in the editor
    // as well as in the grid.
    editor->setFormatZeroAsBlank(true);
    editor->setInputMask(QStringLiteral("###0"));

    // Stays off until txtQty_Edited sees a quantity that differs from the row's.
    cmdArray[0]->setEnabled(false);

    if (!m_Parent) m_Parent = Common().MDIActiveForm(haldor.MainWindow());
    if (QtyEntryOwner* o = owner()) {
        // A flag left from an earlier opening must not count for this one.
        o->setQtyEntry_Accept(false);
        // The owner's rows replace any set beforehand through setBuffer_PhaseQtys(). When the
        // owner has none, the rows already held are kept.
        if (clsPhaseQtys* rows = o->QtyEntry_Buffer_PhaseQtys()) m_Buffer_PhaseQtys = rows->Clone();
    }

    // The order matters: the column widths are measured from the rows loaded above, and
    // RefreshQtyGrid() uses the grid helper created by SetupQtyGrid().
    SetupQtyGrid();
    RefreshQtyGrid();

    // The columns are measured in the dialog's font; whatever size the window was
    // left at, it never opens too narrow to show them all side by side.
    setMinimumWidth(qMax(minimumWidth(), width() - grid->width() + basGrid::ColumnsWidth(*grid)));
}

void frmQtyEntry::Form_Activate() {
    // Row 0 holds the headers and column 0 the phase, so this is the first phase's quantity.
    if (m_grid) m_grid->SetRowCol(1, 1);
}

// ---------------------------------------------------------------- the quantity grid

int frmQtyEntry::rowHeight() const {
    const QFontMetrics fm(font());
    // A row is never lower than the tallest editing control, which would otherwise overlap the row
    // below.
    return qMax(fm.height() + rqunits::toPixels(60), m_grid ? m_grid->MaxControlHeight() : 0);
}

void frmQtyEntry::SetupQtyGrid() {
    MSGrid* grid = grdArray[0];
    // The old helper goes first, so that two never work on the same grid and editor.
    m_grid.reset();
    m_grid = std::make_unique<clsRQGrid>();
    clsRQGrid& rq = *m_grid;
    rq.setGrid(grid);
    rq.setParent(this);
    const QFontMetrics fm(font());
    // The height is set before the editor is added, because rowHeight() asks the helper for its
    // tallest control.
    txtArray[0]->resize(txtArray[0]->width(), fm.height() + rqunits::toPixels(60));
    rq.Add(std::nullopt, txtArray[0], nullptr, 1, -1, &rq, true);

    const bool skip = rq.Skip_RowColChange();
    rq.setSkip_RowColChange(true);

    grid->setCols(6);
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setRowHeight(0, fm.height() + rqunits::toPixels(60));

    const int pad = rqunits::toPixels(100);
    const QFont shown = font();
    const auto cellWidth = [&](const QString& text) { return basGrid::TextCellWidth(*grid, shown, text); };
    // References longer than eight characters are shown whole.
    int phaseWidth = int(8 * Common().AverageFontWidth(font(), this));
    for (const clsPhaseQty& row : m_Buffer_PhaseQtys)
        phaseWidth = qMax(phaseWidth, cellWidth(row.PhaseRef()));
    // Four digits are as many as the editor's mask admits.
    const int qtyWidth = cellWidth(QStringLiteral("9999"));
    const int codeWidth = cellWidth(QStringLiteral("WWW"));
    // The pattern gives every date the same number of characters, so the present moment serves as
    // a sample.
    const int dateWidth = cellWidth(vb::formatDate(QDateTime::currentDateTime(), kDateFormat));
    const struct {
        const char* header;
        int alignment;
        int width;
    } columns[] = {
        {"Phase", 0, phaseWidth},  {"Qty", 1, qtyWidth},   {"Rev.", 0, codeWidth},
        {"Revised", 2, dateWidth}, {"Ext.", 0, codeWidth}, {"Extracted", 2, dateWidth},
    };
    for (int c = 0; c < 6; ++c) {
        const QString header = QString::fromLatin1(columns[c].header);
        grid->setTextMatrix(0, c, header);
        grid->setFixedAlignment(c, 2);
        grid->setColAlignment(c, columns[c].alignment);
        // The wider of sample and header decides: with a sample of 30, a header of 38 and a pad of
        // 7 the column gets 45.
        grid->setColWidth(c, qMax(columns[c].width, cellWidth(header)) + pad);
    }

    rq.setSkip_RowColChange(skip);
}

void frmQtyEntry::RefreshQtyGrid() {
    MSGrid* grid = grdArray[0];
    clsRQGrid& rq = *m_grid;
    const bool enabled = rq.Enabled();
    // Disabled while the rows are replaced. commitEditor() does nothing in this state, so old
    // editor text cannot reach a new row.
    rq.setEnabled(false);
    const int n = m_Buffer_PhaseQtys.Count();

    const bool skip = rq.Skip_RowColChange();
    rq.setSkip_RowColChange(true);
    if (n > 0) {
        grid->setRows(n + 1);
        for (int i = 1; i <= n; ++i)
            ShowQtyRow(i);
    } else {
        // With no rows the grid still keeps one blank line under the header. It has no row in the
        // buffer, which is why the callbacks check the index against Count().
        grid->setRows(2);
        grid->setRowHeight(1, rowHeight());
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(1, c, QString());
    }
    // The old position may lie beyond the new rows. With three rows left the grid has four lines,
    // so a current row of 6 becomes 3. Helper and grid are both set, to keep them in agreement.
    const int row = qBound(grid->FixedRows(), rq.CurrentRow(), grid->Rows() - 1);
    const int col = qBound(grid->FixedCols(), rq.CurrentCol(), grid->Cols() - 1);
    rq.setCurrentRow(row);
    rq.setCurrentCol(col);
    grid->setRow(row);
    grid->setCol(col);
    rq.setSkip_RowColChange(skip);

    rq.setEnabled(enabled);
    // Counts real rows only, so it is 0 while the blank line shows.
    rq.setDataRows(n);
}

void frmQtyEntry::ShowQtyRow(int index) {
    MSGrid* grid = grdArray[0];
    clsRQGrid& rq = *m_grid;
    // RefreshQtyGrid() calls this with the flag already up. Putting back the saved value, and not
    // false, keeps it up for the rest of that loop.
    const bool skip = rq.Skip_RowColChange();
    rq.setSkip_RowColChange(true);

    // The index counts from 1, as the buffer's does, and the grid grows if the row is not there
    // yet.
    const int row = rq.GridRowFromIndex(index);
    if (grid->Rows() < row + 1) grid->setRows(row + 1);
    grid->setRowHeight(row, rowHeight());
    const clsPhaseQty& qty = m_Buffer_PhaseQtys.Item(index);
    grid->setTextMatrix(row, 0, qty.PhaseRef());
    grid->setTextMatrix(row, 1, vb::Format(double(qty.Qty()), QStringLiteral("####")));
    grid->setTextMatrix(row, 2, qty.RevCode());
    grid->setTextMatrix(row, 3, dateCell(qty.revised()));
    grid->setTextMatrix(row, 4, qty.ExtCode());
    grid->setTextMatrix(row, 5, dateCell(qty.extracted()));

    rq.setSkip_RowColChange(skip);
}

// ---------------------------------------------------------------- grid callbacks

void frmQtyEntry::GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&) {
    if (grdGrid != grdArray[0] || !m_grid) return;
    const int index = m_grid->IndexFromGridRow(lngRow);
    // On the blank line the check fails and the copy taken earlier stays.
    if (index >= 1 && index <= m_Buffer_PhaseQtys.Count())
        m_Buffer_PhaseQty = m_Buffer_PhaseQtys.Item(index).Clone();
}

void frmQtyEntry::GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int&, int& lngCol) {
    if (grdGrid != grdArray[0] || !m_grid) return;
    if (lngCol == 1) txtArray[0]->setText(m_grid->Current_CellText());
}

void frmQtyEntry::GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol, bool&) {
    if (grdGrid != grdArray[0] || !m_grid) return;
    const int index = m_grid->IndexFromGridRow(lngRow);
    // Only the quantity column is edited, and the blank line has no row to write to.
    if (index < 1 || index > m_Buffer_PhaseQtys.Count() || lngCol != 1) return;
    const QString text = txtArray[0]->Text();
    m_grid->setCurrent_CellText(text);
    clsPhaseQty& row = m_Buffer_PhaseQtys.Item(index);
    // The cell gets the text and the row the number read from it. A row of 12 left with 12 in the
    // editor is not written at all.
    const qint16 qty = editorQty(text);
    if (qty != row.Qty()) row.setQty(qty);
}

void frmQtyEntry::GridRow_AddNew(MSGrid*, bool, bool& blnCancel) {
    // The rows come from the owner, so none can be added in the grid.
    blnCancel = true;
}

qint16 frmQtyEntry::editorQty(const QString& text) const {
    const vb::Variant number = Common().MakeNumeric(vb::Variant(text), vb::Variant(0));
    // The editor takes four digits; anything beyond a row's range counts as nothing typed.
    const double value = number.toDouble();
    // Compared as a double, before the narrowing: 9999 passes, while 40000 is over the 16-bit
    // limit of 32767 and gives 0.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) return 0;
    return number.toInt16();
}

void frmQtyEntry::txtQty_Edited(const QString& text) {
    if (!m_grid) return;
    const int index = m_grid->IndexFromGridRow(m_grid->CurrentRow());
    if (index < 1 || index > m_Buffer_PhaseQtys.Count()) return;
    // The row itself is left alone here and is written when the cell loses focus or a button
    // commits. Accept is only ever switched on: with a row of 12, typing 1 and then 2 leaves it
    // enabled.
    if (editorQty(text) != m_Buffer_PhaseQtys.Item(index).Qty()) cmdArray[0]->setEnabled(true);
}

void frmQtyEntry::commitEditor() {
    // A hidden editor holds nothing pending. Otherwise its text is written as if the cell had been
    // left, since a button can act while the cell is still being edited.
    if (!m_grid || txtArray[0]->isHidden() || !m_grid->Enabled()) return;
    int row = m_grid->CurrentRow();
    int col = m_grid->CurrentCol();
    bool cancel = false;
    GridCell_LostFocus(grdArray[0], m_grid->Cell_Current(), row, col, cancel);
}

// ---------------------------------------------------------------- buttons

void frmQtyEntry::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape with reject() directly, bypassing the step that clears the
    // owner's accept flag.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmQtyEntry::cmdAccept_Click() {
    // Must come first, or the total and the rows handed over would lack the quantity still in the
    // editor.
    commitEditor();
    // The sum needs 32 bits: four phases of 9999 make 39996, more than a 16-bit row can hold.
    const qint32 total = m_Buffer_PhaseQtys.Qty();
    const QString tooMany = clsPhaseQtys::TotalQtyMessage(total);
    if (!tooMany.isEmpty()) {
        Common().MsgBox(QStringLiteral("Invalid Entry!\r- ") + tooMany, vb::vbCritical,
                        QStringLiteral("Cannot Proceed"));
        // The dialog stays open with the edits kept, and the current cell is entered again for
        // correction.
        if (m_grid->Enabled())
            m_grid->SetRowCol(m_grid->CurrentRow(), m_grid->CurrentCol(), std::nullopt, true);
        return;
    }
    if (QtyEntryOwner* o = owner()) {
        // The rows are handed over before the flag is raised, so an owner that sees the flag
        // already has them.
        o->QtyEntry_setBuffer_PhaseQtys(m_Buffer_PhaseQtys.Clone());
        o->setQtyEntry_Accept(true);
    }
    done(QDialog::Accepted);
}

void frmQtyEntry::cmdCancel_Click() {
    if (QtyEntryOwner* o = owner()) o->setQtyEntry_Accept(false);
    done(QDialog::Rejected);
}

void frmQtyEntry::cmdProjectProperties_Click() {
    // The refresh below rewrites the cells from the buffer, so text not yet committed would be
    // lost.
    commitEditor();
    // The grid is left as a click on the button leaves it: the phases may move
    // under the editor, which must not write its quantity into another row.
    if (m_grid) m_grid->setHasFocus(false);
    Detailing().ShowProjectProperties(false);
    // Phases may have been added or removed meanwhile, so the grid is filled again. If the project
    // is no longer phased there is nothing to split, and the dialog closes without handing rows
    // over.
    if (OpenProject::IsPhased()) {
        RefreshQtyGrid();
        Form_Activate();
        // The rows were read again: the quantity comes back selected, as on
        // opening, so that a number typed replaces it instead of running on.
        if (QWidget* editor = m_grid ? m_grid->Control_Current() : nullptr) GridEditor::selectAll(editor);
    } else {
        done(QDialog::Rejected);
    }
}
