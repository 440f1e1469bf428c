#include "detailing/selvac/SVEntryGrids.h"

#include "detailing/entry/EntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/Clock.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <exception>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>

namespace {
Q_LOGGING_CATEGORY(lcGrids, "orlesk.svgrids")
} // namespace

using namespace EntryGrids;

SVEntryGrids::SVEntryGrids(SVEntry& core, const Controls& controls, QObject* parent)
    : EntryGridsOf(core, controls, parent) {
    const auto selColumns = m_core.SelSections_Columns();
    addEditorCells(*m_sel, selColumns, m_c.txtSel, m_c.cboSel);
    const auto& holeColumns = SVEntry::HoleGroups_Columns();
    for (int c = 0; c < int(holeColumns.size()); ++c)
        m_holes->addColumnCell(c, holeColumns[size_t(c)].editor == GridCells::EditorKind::Text
                                      ? static_cast<QWidget*>(m_c.txtHole)
                                      : static_cast<QWidget*>(m_c.cboHole));
    setupGrid(*m_c.selGrid, *m_sel, selColumns, SVEntry::RevisedText(Clock::now()));
    setupGrid(*m_c.holeGrid, *m_holes, holeColumns);
    m_c.holeGrid->setRows(99);

    m_c.txtSel->installEventFilter(this);
    // A paste into the revision cell meets the rule typing meets there.
    connect(m_c.txtSel, &RQTextBox::KeyPress, this, [this](int& ascii) {
        if (m_sel && m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == SVEntry::gfRevCode)
            revisionKeyPress(ascii);
    });
    m_c.selGrid->viewport()->installEventFilter(this);
    // A changed hole-grid editor marks the buffered mark as changed.
    auto edited = [this](const QString& text) {
        if (holeEditorChanged(text)) m_core.setBuffer_Dirty(true);
    };
    connect(m_c.txtHole, &QLineEdit::textEdited, this, edited);
    // A shape or size picked from the list gives the hole its code at once.
    connect(m_c.cboHole, &QComboBox::textActivated, this, [this, edited](const QString& text) {
        edited(text);
        commitCell([&] {
            ControllerRow row(*m_holes, m_holes->CurrentRow());
            m_core.HoleGroups_ShapeOrSizePicked(m_holes->IndexFromGridRow(m_holes->CurrentRow()),
                                                qint16(m_holes->CurrentCol()), text, row);
        });
    });

    connect(&m_core, &SVEntry::holeGridFill, this, &SVEntryGrids::HoleGroupsGrid_Fill);
}

// ---- layout and fill

void SVEntryGrids::HoleGroupsGrid_Fill() {
    const int n = m_core.Buffer_SVHoles().Count();
    setDeleteHole(n > 0);
    fillHoles(n);
}

void SVEntryGrids::setDeleteHole(bool value) {
    if (m_deleteHole == value) return;
    m_deleteHole = value;
    Q_EMIT deleteHoleChanged();
}

// ---- editors

bool SVEntryGrids::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_c.selGrid->viewport() && event->type() == QEvent::MouseButtonPress)
        selMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The revision letters take capitals and Backspace only.
    if (watched == m_c.txtSel && event->type() == QEvent::KeyPress &&
        m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == SVEntry::gfRevCode &&
        refusedRevisionKey(event))
        return true;
    return QObject::eventFilter(watched, event);
}

// ---- callbacks

void SVEntryGrids::sel_CellGotFocus(int lngRow, int lngCol) {
    selPhaseQtyEntry(lngRow, lngCol);
    const GridCells::Editor e = m_core.SelSections_Editor(m_sel->IndexFromGridRow(lngRow), qint16(lngCol));
    applyEditor(e, m_sel->Current_CellText(), m_c.txtSel, m_c.cboSel);
    m_landedText = selEditorText();
}

QString SVEntryGrids::selEditorText() const {
    const QWidget* editor = m_sel->Control_Current();
    return editor == m_c.txtSel ? m_c.txtSel->Text() : editor == m_c.cboSel ? m_c.cboSel->Text() : QString();
}

void SVEntryGrids::holes_CellGotFocus(int lngRow, int lngCol) {
    const GridCells::Editor e = m_core.HoleGroups_Editor(m_holes->IndexFromGridRow(lngRow), qint16(lngCol),
                                                         m_holes->CellText(lngRow, SVEntry::hcShape));
    if (e.kind == GridCells::EditorKind::None) return;
    m_holeMemo = m_holes->Current_CellText();
    applyEditor(e, m_holeMemo, m_c.txtHole, m_c.cboHole);
}

// A cell is never refused: a value its field cannot take ends the commit
// where it stands, and the row's check judges what the row then holds.
void SVEntryGrids::commitCell(const std::function<void()>& commit) {
    try {
        commit();
    } catch (const std::exception& e) {
        qCWarning(lcGrids) << "cell commit ended early:" << e.what();
    }
}

void SVEntryGrids::sel_CellLostFocus(int lngRow, int lngCol) {
    commitCell([&] {
        ControllerRow row(*m_sel, lngRow);
        if (m_core.SelSections_CellCommit(m_sel->IndexFromGridRow(lngRow), qint16(lngCol),
                                          editorText(false, lngCol), row))
            m_sel->setRow_Dirty(true);
    });
}

void SVEntryGrids::holes_CellLostFocus(int lngRow, int lngCol) {
    commitCell([&] {
        ControllerRow row(*m_holes, lngRow);
        if (m_core.HoleGroups_CellCommit(m_holes->IndexFromGridRow(lngRow), qint16(lngCol),
                                         editorText(true, lngCol), row)) {
            m_holes->setRow_Dirty(true);
            m_sel->setRow_Dirty(true);
        }
    });
}

void SVEntryGrids::sel_RowGotFocus(int lngRow) {
    m_sel->setRow_Dirty(false);
    const int index = m_sel->IndexFromGridRow(lngRow);
    if (index < 1 || index > m_core.Buffer_Selvacs().Count()) return;
    m_core.SelSections_RowEntered(index);
    applyEnables(*m_sel, m_core.SelSections_Enables(true));
}

void SVEntryGrids::holes_RowGotFocus(int lngRow) {
    m_holes->setRow_Dirty(false);
    const int index = m_holes->IndexFromGridRow(lngRow);
    const SVEntry::HoleRowEnables e = m_core.HoleGroups_RowEnables(index);
    setDeleteHole(e.deleteHole);
    if (index < 1 || index > m_core.Buffer_SVHoles().Count()) return;
    // The current hole follows the grid (a new row copies it).
    m_core.HoleGroups_GotoIndex(index);
    applyEnables(*m_holes, std::vector<std::optional<bool>>(e.columns.begin(), e.columns.end()));
}

void SVEntryGrids::sel_RowLostFocus(int lngRow, bool& cancel) {
    ControllerRow row(*m_sel, lngRow);
    bool refill = false;
    const SVEntry::RowCommit r = m_core.SelSections_RowCommit(
        m_sel->IndexFromGridRow(lngRow), m_sel->Row_Dirty(), skipCommit(*m_sel, false), row, refill);
    if (!rowLeft(r, *m_sel, *m_holes, cancel)) return;
    // Other rows show the assembly's quantity too; they are written once
    // the controller has finished leaving this row.
    if (refill) QMetaObject::invokeMethod(this, &SVEntryGrids::refillAfterRowLeft, Qt::QueuedConnection);
}

void SVEntryGrids::refillAfterRowLeft() {
    QWidget* editor = m_sel->Control_Current();
    QLineEdit* line = editor == m_c.txtSel   ? m_c.txtSel
                      : editor == m_c.cboSel ? m_c.cboSel->lineEdit()
                                             : nullptr;
    const auto inCell = [&] {
        const int row = m_sel->CurrentRow();
        return row >= m_c.selGrid->FixedRows() && row < m_c.selGrid->Rows() && m_sel->CurrentCol() >= 0;
    };
    // Keys typed ahead may have reached the cell landed on before this ran.
    // The refill commits that editor and loads it again, which would put the
    // cursor at the end of what was typed: the next key would land there.
    const bool typedInto = line && inCell() && (selEditorText() != m_landedText || line->isModified());
    const QString typed = line ? line->text() : QString();
    const int cursor = line ? line->cursorPosition() : 0;
    const int selStart = line ? line->selectionStart() : -1;
    const int selLength = line ? line->selectionLength() : 0;
    sGrid_SelSections_Refresh();
    if (!inCell()) return;
    if (typedInto) {
        if (m_sel->Control_Current() != editor || line->text() != typed) return;
        if (selLength > 0)
            line->setSelection(cursor == selStart ? selStart + selLength : selStart,
                               cursor == selStart ? -selLength : selLength);
        else
            line->setCursorPosition(cursor);
        line->setModified(true);
        return;
    }
    // The cell landed on took its editor's text before the refill: left
    // showing the old quantity, leaving the cell would write that back as an
    // edit and undo the quantity just typed on the other row.
    const QString text = m_sel->Current_CellText();
    // Typing replaces the text as it would have on entering the cell.
    const bool allSelected = line && line->hasSelectedText() && line->selectedText() == line->text();
    if (editor == m_c.txtSel)
        m_c.txtSel->setStoredText(text);
    else if (editor == m_c.cboSel)
        m_c.cboSel->setText(text);
    if (!line || m_sel->Control_Current() != editor) return;
    if (allSelected) {
        line->selectAll();
        return;
    }
    // A cursor move typed ahead alone (Home, Left) stands, as keys typed do:
    // the text loaded put the cursor at its end, and the next digit went there.
    // Left at the end of the old quantity, it is at the end of the new one.
    if (selLength > 0 && line->text() == typed)
        line->setSelection(cursor == selStart ? selStart + selLength : selStart,
                           cursor == selStart ? -selLength : selLength);
    else
        line->setCursorPosition(cursor >= typed.size() ? int(line->text().size())
                                                       : qMin(cursor, int(line->text().size())));
}

void SVEntryGrids::holes_RowLostFocus(int lngRow, bool& cancel) {
    ControllerRow row(*m_holes, lngRow);
    rowLeft(m_core.HoleGroups_RowCommit(m_holes->IndexFromGridRow(lngRow), m_holes->Row_Dirty(),
                                        skipCommit(*m_holes, true), row),
            *m_holes, *m_sel, cancel);
}

void SVEntryGrids::sel_Delete(int lngRow, bool& cancel) {
    cancel = m_core.SelSections_Delete(m_sel->IndexFromGridRow(lngRow));
}
