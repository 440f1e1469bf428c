#include "detailing/eavesbeam/EBEntryGrids.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/entry/EntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "framework/Clock.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

using EntryGrids::ControllerRow;

EBEntryGrids::EBEntryGrids(EBEntry& core, const Controls& controls, QObject* parent)
    : EntryGridsOf(core, controls, parent) {
    const auto selColumns = m_core.SelSections_Columns();
    addEditorCells(*m_sel, selColumns, m_c.txtSel, m_c.cboSel);
    const auto& holeColumns = EBEntry::HoleGroups_Columns();
    addEditorCells(*m_holes, holeColumns, m_c.txtHole, m_c.cboHole);
    const QString now = EBEntry::RevisedText(Clock::now());
    EntryGrids::setupGrid(*m_c.selGrid, *m_sel, selColumns, now);
    EntryGrids::setupGrid(*m_c.holeGrid, *m_holes, holeColumns);
    m_c.holeGrid->setRows(99);

    m_c.txtSel->installEventFilter(this);
    // A paste into the revision cell meets the rule typing meets there.
    connect(m_c.txtSel, &RQTextBox::KeyPress, this, [this](int& ascii) {
        if (m_sel && m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == EBEntry::gfRevCode)
            revisionKeyPress(ascii);
    });
    // The grid's clicks arrive at its viewport.
    m_c.selGrid->viewport()->installEventFilter(this);
    // A changed hole-grid editor marks the buffered beam as changed; a type
    // chosen from the list is drawn at once.
    auto edited = [this](const QString& text) {
        if (holeEditorChanged(text)) m_core.setBuffer_Dirty(true);
    };
    connect(m_c.txtHole, &QLineEdit::textEdited, this, edited);
    connect(m_c.cboHole, &QComboBox::textActivated, this, [this, edited](const QString& text) {
        edited(text);
        if (m_holes->CurrentCol() == EBEntry::hcHoleType)
            guarded("cboGrid_HoleGroups_Click", [&] {
                m_core.HoleGroups_TypeChosen(m_holes->IndexFromGridRow(m_holes->CurrentRow()), text);
            });
    });

    connect(&m_core, &EBEntry::holeGridFill, this, &EBEntryGrids::HoleGroupsGrid_Fill);
}

void EBEntryGrids::guarded(const char* procedure, const std::function<void()>& action) {
    m_core.Guarded(QString::fromLatin1(procedure), action);
}

// ---- layout and fill

void EBEntryGrids::HoleGroupsGrid_Fill() {
    const int n = m_core.Buffer_EBHoles().Count();
    setDeleteHole(n > 0);
    fillHoles(n);
}

void EBEntryGrids::setDeleteHole(bool value) {
    if (m_deleteHole == value) return;
    m_deleteHole = value;
    Q_EMIT deleteHoleChanged();
}

// ---- editors

void EBEntryGrids::applyEditor(const GridCells::Editor& e, const QString& text, bool hole) {
    EntryGrids::applyEditor(e, text, hole ? m_c.txtHole : m_c.txtSel, hole ? m_c.cboHole : m_c.cboSel);
}

bool EBEntryGrids::eventFilter(QObject* watched, QEvent* event) {
    // A mouse-down on the Qty column of a phased project asks for the row's
    // phase quantities once the controller has dealt with the click. The
    // controller never stands on that locked column, so the clicked cell is
    // read from the click, and only a row the controller reached is asked.
    if (watched == m_c.selGrid->viewport() && event->type() == QEvent::MouseButtonPress)
        selMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The revision letters take capitals and Backspace only.
    if (watched == m_c.txtSel && event->type() == QEvent::KeyPress &&
        m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == EBEntry::gfRevCode) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Ctrl and Alt keys type nothing: Ctrl+V, Ctrl+C and the rest still edit.
        const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        qint16 ascii = typed.size() == 1 && !chord ? qint16(typed[0].unicode()) : 0;
        if (ascii >= 32) {
            EBEntry::txtArray_KeyPress(7, ascii);
            if (ascii == 0) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- callbacks

void EBEntryGrids::sel_CellGotFocus(int lngRow, int lngCol) {
    selPhaseQtyEntry(lngRow, lngCol);
    const GridCells::Editor e = m_core.SelSections_Editor(qint16(lngCol));
    if (e.kind == GridCells::EditorKind::None) return;
    applyEditor(e, m_sel->Current_CellText(), false);
}

void EBEntryGrids::holes_CellGotFocus(int, int lngCol) {
    const GridCells::Editor e = m_core.HoleGroups_Editor(qint16(lngCol));
    if (e.kind == GridCells::EditorKind::None) return;
    m_holeMemo = m_holes->Current_CellText();
    applyEditor(e, m_holeMemo, true);
}

// A cell is never refused: an error ends the commit where it stands, and the
// row's check judges what the row then holds.
void EBEntryGrids::sel_CellLostFocus(int lngRow, int lngCol) {
    ControllerRow row(*m_sel, lngRow);
    const QString text = editorText(false, lngCol);
    const QString shown = m_sel->CellText(lngRow, lngCol);
    if (m_core.SelSections_CellCommit(m_sel->IndexFromGridRow(lngRow), qint16(lngCol), text, shown, row)) {
        row.setText(lngCol, text);
        m_sel->setRow_Dirty(true);
    }
}

void EBEntryGrids::holes_CellLostFocus(int lngRow, int lngCol) {
    const QString text = editorText(true, lngCol);
    const QString shown = m_holes->CellText(lngRow, lngCol);
    if (m_core.HoleGroups_CellCommit(m_holes->IndexFromGridRow(lngRow), qint16(lngCol), text, shown)) {
        m_holes->setCellText(lngRow, lngCol, text);
        m_holes->setRow_Dirty(true);
        m_sel->setRow_Dirty(true);
    }
}

void EBEntryGrids::sel_RowGotFocus(int lngRow) {
    m_sel->setRow_Dirty(false);
    const int index = m_sel->IndexFromGridRow(lngRow);
    if (index < 1 || index > m_core.Buffer_EavesBeams().Count()) return;
    ControllerRow row(*m_sel, lngRow);
    m_core.SelSections_RowEntered(index, row);
}

void EBEntryGrids::holes_RowGotFocus(int lngRow) {
    m_holes->setRow_Dirty(false);
    const int index = m_holes->IndexFromGridRow(lngRow);
    const EBEntry::HoleRowEnables e = m_core.HoleGroups_RowEnables(index);
    setDeleteHole(e.deleteHole);
    if (index < 1 || index > m_core.Buffer_EBHoles().Count()) return;
    m_core.HoleGroups_GotoIndex(index);
    if (e.columns)
        for (int c : {EBEntry::hcDatum, EBEntry::hcLeftOrRight, EBEntry::hcDimension, EBEntry::hcHoleType})
            if (clsRQGridCell* cell = m_holes->Cell_ByPosition(std::nullopt, c)) cell->setEnabled(*e.columns);
}

void EBEntryGrids::sel_RowLostFocus(int lngRow, bool& cancel) {
    ControllerRow row(*m_sel, lngRow);
    rowLeft(m_core.SelSections_RowCommit(m_sel->IndexFromGridRow(lngRow), m_sel->Row_Dirty(),
                                         EntryGrids::skipCommit(*m_sel, false), row),
            *m_sel, *m_holes, cancel);
}

void EBEntryGrids::holes_RowLostFocus(int lngRow, bool& cancel) {
    ControllerRow row(*m_holes, lngRow);
    rowLeft(m_core.HoleGroups_RowCommit(m_holes->IndexFromGridRow(lngRow), m_holes->Row_Dirty(),
                                        EntryGrids::skipCommit(*m_holes, true), row),
            *m_holes, *m_sel, cancel);
}

void EBEntryGrids::sel_Delete(int lngRow, bool& cancel) {
    cancel = !m_core.SelSections_Delete(m_sel->IndexFromGridRow(lngRow));
}
