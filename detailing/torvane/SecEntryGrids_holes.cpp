// The Torvane entry window's hole grid, driven through its controller from
// the entry core's hole-grid rules.
#include "detailing/entry/EntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/SecEntryGrids.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <exception>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcHoleGrid, "orlesk.tvholegrid")
} // namespace

using namespace EntryGrids;

void SecEntryGrids::holes_Setup() {
    const auto& columns = SecEntry::HoleGroups_Columns();
    addEditorCells(*m_holes, columns, m_c.txtHole, m_c.cboHole);
    setupGrid(*m_c.holeGrid, *m_holes, columns);
    m_c.holeGrid->setRows(99);

    connect(m_c.txtHole, &QLineEdit::textEdited, this, &SecEntryGrids::holes_EditorChanged);
    // Both signals fire only for the user's own input, so loading an editor from code does not
    // count as an edit. A picked entry is reported as an edit first, and only then as a group
    // choice.
    connect(m_c.cboHole, &QComboBox::textActivated, this, [this](const QString& text) {
        holes_EditorChanged(text);
        holes_GroupPicked(text);
    });
    connect(&m_core, &SecEntry::holeGridFill, this, &SecEntryGrids::HoleGroupsGrid_Fill);
}

void SecEntryGrids::HoleGroupsGrid_Fill() {
    // With no buffered holes the delete command is switched off before the rows are filled.
    const int n = m_core.Buffer_TVHoles().Count();
    m_core.setEnabled(SecEntry::enDeleteHole, n > 0);
    fillHoles(n);
}

void SecEntryGrids::holes_CellGotFocus(int row, int col) {
    const GridCells::Editor e = m_core.HoleGroups_Editor(m_holes->IndexFromGridRow(row), qint16(col));
    if (e.kind == GridCells::EditorKind::None) return;
    // The text is kept as it stood on entry, before the editor is loaded with it and the user can
    // change it.
    m_holeMemo = m_holes->Current_CellText();
    applyEditor(e, m_holeMemo, m_c.txtHole, m_c.cboHole);
}

void SecEntryGrids::holes_CellLostFocus(int row, int col) {
    const auto& columns = SecEntry::HoleGroups_Columns();
    // The column must be checked before it is used as an index: cast to size_t, -1 would become a
    // huge subscript.
    if (col < 0 || col >= int(columns.size())) return;
    const GridCells::EditorKind kind = columns[size_t(col)].editor;
    if (kind == GridCells::EditorKind::None) return;
    const QString text = kind == GridCells::EditorKind::List ? m_c.cboHole->Text() : m_c.txtHole->Text();
    // A cell is never refused: the row's check judges what the row then holds.
    try {
        ControllerRow cells(*m_holes, row);
        if (m_core.HoleGroups_CellCommit(m_holes->IndexFromGridRow(row), qint16(col), text, cells)) {
            m_holes->setRow_Dirty(true);
            // A hole belongs to the buffered bar, so the bar's own row is marked too. Without
            // this, sel_RowLostFocus would hand the core a clean flag although the holes had
            // changed.
            m_sel->setRow_Dirty(true);
        }
    } catch (const std::exception& e) {
        qCWarning(lcHoleGrid) << "cell commit ended early:" << e.what();
    }
}

void SecEntryGrids::holes_RowGotFocus(int row) {
    // The flag covers one visit to a row: holes_CellLostFocus sets it, holes_RowLostFocus reads
    // it, and it starts clean here.
    m_holes->setRow_Dirty(false);
    const int index = m_holes->IndexFromGridRow(row);
    const SecEntry::HoleRowEnables e = m_core.HoleGroups_RowEnables(index);
    m_core.setEnabled(SecEntry::enDeleteHole, e.deleteHole);
    // The delete command has been updated by now even for a row without a hole. With 3 holes,
    // index 4 stops here, so the current hole and the enabled columns stay as the previous row
    // left them.
    if (index < 1 || index > m_core.Buffer_TVHoles().Count()) return;
    // The current hole follows the grid (a new row copies it).
    m_core.HoleGroups_GotoIndex(index);
    applyEnables(*m_holes, std::vector<std::optional<bool>>(e.columns.begin(), e.columns.end()));
}

void SecEntryGrids::holes_RowLostFocus(int row, bool& cancel) {
    ControllerRow cells(*m_holes, row);
    // The grid being left comes first and the other second, the reverse of sel_RowLostFocus. The
    // core's result goes to rowLeft together with cancel, which is how leaving the row can be
    // stopped.
    rowLeft(m_core.HoleGroups_RowCommit(m_holes->IndexFromGridRow(row), m_holes->Row_Dirty(),
                                        skipCommit(*m_holes, true), cells),
            *m_holes, *m_sel, cancel);
}

void SecEntryGrids::holes_EditorChanged(const QString& text) {
    if (holeEditorChanged(text)) m_core.HoleGroups_EditorChanged();
}

void SecEntryGrids::holes_GroupPicked(const QString& text) {
    // One combo box serves the whole grid, so the current column decides whether the picked text
    // is a hole group.
    if (m_holes->CurrentCol() != SecEntry::hcHoleGroup) return;
    ControllerRow cells(*m_holes, m_holes->CurrentRow());
    m_core.HoleGroups_GroupPicked(m_holes->IndexFromGridRow(m_holes->CurrentRow()), text, cells);
}
