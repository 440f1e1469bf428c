// The Torvane entry window's Selected grid, driven through its controller
// from the entry core's Selected-grid rules.
#include "detailing/entry/EntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/SecEntryGrids.h"
#include "framework/Clock.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <exception>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>

namespace {
Q_LOGGING_CATEGORY(lcSelGrid, "orlesk.tvselgrid")
} // namespace

using namespace EntryGrids;

void SecEntryGrids::sel_Setup() {
    const auto columns = m_core.SelSections_Columns();
    addEditorCells(*m_sel, columns, m_c.txtSel, m_c.cboSel);
    // The Revised column is as wide as a full date and time.
    setupGrid(*m_c.selGrid, *m_sel, columns, Clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    m_c.cboSel->setAutoComplete(true);
    m_c.txtSel->installEventFilter(this);
    // A paste into the revision cell meets the rule typing meets there.
    connect(m_c.txtSel, &RQTextBox::KeyPress, this, [this](int& ascii) {
        if (m_sel && m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == SecEntry::gfRevCode)
            revisionKeyPress(ascii);
    });
    // The grid's clicks arrive at its viewport.
    m_c.selGrid->viewport()->installEventFilter(this);
}

bool SecEntryGrids::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_c.selGrid->viewport() && event->type() == QEvent::MouseButtonPress)
        sel_MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The revision letters take capitals and Backspace only.
    if (watched == m_c.txtSel && event->type() == QEvent::KeyPress &&
        m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == SecEntry::gfRevCode &&
        refusedRevisionKey(event))
        return true;
    return QObject::eventFilter(watched, event);
}

void SecEntryGrids::sel_MouseDown(QPoint at) {
    // The controller never moves onto the locked quantity of a phased row, so
    // the clicked cell is taken from the click itself; the core is asked once
    // the controller has dealt with the click and only if it reached that row.
    const QModelIndex cell = m_c.selGrid->indexAt(at);
    if (!cell.isValid()) return;
    const int row = cell.row() + m_c.selGrid->FixedRows(), col = cell.column() + m_c.selGrid->FixedCols();
    if (m_core.Field_FromGridColumn(qint16(col)) != SecEntry::gfQty) return;
    QMetaObject::invokeMethod(
        this,
        [this, row, col] {
            if (m_sel->CurrentRow() != row) return;
            const qint32 index = m_sel->IndexFromGridRow(row);
            if (!m_core.SelSections_MouseDown(index, qint16(col))) return;
            const QStringList texts = m_core.SelSections_RowTexts(m_core.Buffer_Torvanes().Item(index));
            ControllerRow(*m_sel, row).setText(col, texts.value(col));
            m_sel->setRow_Dirty(true);
        },
        Qt::QueuedConnection);
}

void SecEntryGrids::sel_CellGotFocus(int row, int col) {
    selPhaseQtyEntry(row, col);
    const GridCells::Editor e = m_core.SelSections_Editor(m_sel->IndexFromGridRow(row), qint16(col));
    if (e.kind == GridCells::EditorKind::None) return;
    applyEditor(e, m_sel->Current_CellText(), m_c.txtSel, m_c.cboSel);
}

void SecEntryGrids::sel_CellLostFocus(int row, int col) {
    const auto columns = m_core.SelSections_Columns();
    if (col < 0 || col >= int(columns.size())) return;
    const QString text =
        columns[size_t(col)].editor == GridCells::EditorKind::List ? m_c.cboSel->Text() : m_c.txtSel->Text();
    // A cell is never refused: a value its field cannot take ends the commit
    // where it stands, and the row's check judges what the row then holds.
    try {
        ControllerRow cells(*m_sel, row);
        if (m_core.SelSections_CellCommit(m_sel->IndexFromGridRow(row), qint16(col), text, cells))
            m_sel->setRow_Dirty(true);
    } catch (const std::exception& e) {
        qCWarning(lcSelGrid) << "cell commit ended early:" << e.what();
    }
}

void SecEntryGrids::sel_RowGotFocus(int row) {
    m_sel->setRow_Dirty(false);
    const int index = m_sel->IndexFromGridRow(row);
    // On the blank row the previous row's enabled cells stay.
    if (index < 1 || index > m_core.Buffer_Torvanes().Count()) return;
    m_core.SelSections_RowEntered(index);
    applyEnables(*m_sel, m_core.SelSections_Enables());
}

void SecEntryGrids::sel_RowLostFocus(int row, bool& cancel) {
    ControllerRow cells(*m_sel, row);
    rowLeft(m_core.SelSections_RowCommit(m_sel->IndexFromGridRow(row), m_sel->Row_Dirty(),
                                         skipCommit(*m_sel, false), cells),
            *m_sel, *m_holes, cancel);
}
