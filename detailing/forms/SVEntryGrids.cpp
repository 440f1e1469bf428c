#include "detailing/forms/SVEntryGrids.h"

#include "detailing/forms/SVEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/clsSVHoles.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/SelvacHoleTypeList.h"
#include "platform/catalogue/SelvacSectionList.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <cmath>
#include <exception>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcGrids, "orlesk.svgrids")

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

// Holds the controller's row-and-column guard for one scope.
class SkipChanges {
public:
    explicit SkipChanges(clsRQGrid& rq) : m_rq(rq), m_saved(rq.Skip_RowColChange()) {
        rq.setSkip_RowColChange(true);
    }
    ~SkipChanges() { m_rq.setSkip_RowColChange(m_saved); }
    SkipChanges(const SkipChanges&) = delete;
    SkipChanges& operator=(const SkipChanges&) = delete;

private:
    clsRQGrid& m_rq;
    bool m_saved;
};
} // namespace

// The row being committed, through its controller.
class SVEntryGrids::ControllerRow : public GridCells::Row {
public:
    ControllerRow(clsRQGrid& rq, int row) : m_rq(rq), m_row(row) {}
    QString text(int column) const override { return m_rq.CellText(m_row, column); }
    void setText(int column, const QString& text) override { m_rq.setCellText(m_row, column, text); }
    void setEnabled(int column, bool enabled) override {
        if (clsRQGridCell* cell = m_rq.Cell_ByPosition(std::nullopt, column)) cell->setEnabled(enabled);
    }

private:
    clsRQGrid& m_rq;
    int m_row;
};

SVEntryGrids::SVEntryGrids(SVEntry& core, const Controls& controls, QObject* parent)
    : QObject(parent), m_core(core), m_c(controls), m_sel(std::make_unique<clsRQGrid>()),
      m_holes(std::make_unique<clsRQGrid>()) {
    m_sel->setGrid(m_c.selGrid);
    m_sel->setParent(this);
    m_holes->setGrid(m_c.holeGrid);
    m_holes->setParent(this);
    const auto selColumns = m_core.SelSections_Columns();
    for (int c = 0; c < int(selColumns.size()); ++c) {
        if (selColumns[size_t(c)].editor == GridCells::EditorKind::Text) m_sel->addColumnCell(c, m_c.txtSel);
        if (selColumns[size_t(c)].editor == GridCells::EditorKind::List) m_sel->addColumnCell(c, m_c.cboSel);
    }
    const auto& holeColumns = SVEntry::HoleGroups_Columns();
    for (int c = 0; c < int(holeColumns.size()); ++c)
        m_holes->addColumnCell(c, holeColumns[size_t(c)].editor == GridCells::EditorKind::Text
                                      ? static_cast<QWidget*>(m_c.txtHole)
                                      : static_cast<QWidget*>(m_c.cboHole));
    setupGrid(*m_c.selGrid, *m_sel, selColumns);
    setupGrid(*m_c.holeGrid, *m_holes, holeColumns);
    m_c.holeGrid->setRows(99);

    // Return in an editor is the controller's (it moves on), never a character.
    for (RQTextBox* t : {m_c.txtSel, m_c.txtHole})
        t->setEnableReturn(false);
    for (RQComboBox* b : {m_c.cboSel, m_c.cboHole})
        b->setEnableReturn(false);
    m_c.txtSel->installEventFilter(this);
    // A changed hole-grid editor marks the buffered mark as changed.
    auto edited = [this](const QString& text) {
        if (text == m_holeMemo) return;
        m_holeMemo = text;
        m_core.setBuffer_Dirty(true);
    };
    connect(m_c.txtHole, &QLineEdit::textEdited, this, edited);
    connect(m_c.cboHole, &QComboBox::textActivated, this, edited);

    connect(&m_core, &SVEntry::holeGridFill, this, &SVEntryGrids::HoleGroupsGrid_Fill);
    connect(&m_core, &SVEntry::holeGridFillRow, this, &SVEntryGrids::HoleGroupsGrid_FillRow);
    connect(&m_core, &SVEntry::selGridRefresh, this, &SVEntryGrids::sGrid_SelSections_Refresh);
    connect(&m_core, &SVEntry::selGridFillRow, this, &SVEntryGrids::SelSectionsGrid_FillRow);
}

SVEntryGrids::~SVEntryGrids() {
    if (m_c.txtSel) m_c.txtSel->removeEventFilter(this);
}

// ---- layout and fill

int SVEntryGrids::dataRowHeight(const clsRQGrid& rq) const {
    const QFontMetrics fm(rq.Grid()->font());
    return std::max(fm.height() + 4, rq.MaxControlHeight());
}

void SVEntryGrids::setupGrid(MSGrid& grid, clsRQGrid& rq, const std::vector<GridCells::Column>& columns) {
    SkipChanges skip(rq);
    const QFontMetrics fm(grid.font());
    grid.setCols(int(columns.size()));
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRowHeight(0, fm.height() + 4);
    for (int c = 0; c < int(columns.size()); ++c) {
        const GridCells::Column& col = columns[size_t(c)];
        QString sample = col.sample;
        switch (col.sampleFrom) {
        case GridCells::Sample::Text:
            break;
        case GridCells::Sample::WidestShape:
            sample = Catalogues::holeTypes().SelvacHoleTypes().WidestShape(fm, true, -1, std::nullopt, -1) +
                     sample;
            break;
        case GridCells::Sample::WidestSize:
            sample = Catalogues::holeTypes().SelvacHoleTypes().WidestSize(fm, std::nullopt, true, -1,
                                                                          std::nullopt, -1) +
                     sample;
            break;
        case GridCells::Sample::WidestRange:
            sample = Catalogues::sections().SelvacSections().WidestRange(fm, true, true, false) + sample;
            break;
        case GridCells::Sample::WidestRef:
            sample = Catalogues::sections().SelvacSections().WidestRef(fm, true, true, false, std::nullopt) +
                     sample;
            break;
        case GridCells::Sample::Now:
            sample = SVEntry::RevisedText(Clock::now());
            break;
        case GridCells::Sample::WidestTVGroup:
            sample = Catalogues::holeTypes().TorvaneHoleTypes().WidestGroupName(
                         fm, QStringLiteral("*"), true, TorvaneHoleTypeList::ParameterNotPassed) +
                     sample;
            break;
        case GridCells::Sample::WidestTVType:
            sample = Catalogues::holeTypes().TorvaneHoleTypes().WidestTypeName(
                         fm, QStringLiteral("*"), true, TorvaneHoleTypeList::ParameterNotPassed) +
                     sample;
            break;
        }
        grid.setFixedAlignment(c, 2);
        grid.setColAlignment(c, alignmentOf(col.align));
        grid.setTextMatrix(0, c, col.caption);
        // The wider of sample and caption, and a margin.
        grid.setColWidth(c, std::max(fm.horizontalAdvance(sample), fm.horizontalAdvance(col.caption)) + 7);
    }
}

void SVEntryGrids::writeRow(MSGrid& grid, clsRQGrid& rq, int gridRow, const QStringList& texts) {
    SkipChanges skip(rq);
    if (grid.Rows() < gridRow + 1) grid.setRows(gridRow + 1);
    grid.setRowHeight(gridRow, dataRowHeight(rq));
    for (int c = 0; c < texts.size(); ++c)
        grid.setTextMatrix(gridRow, c, texts[c]);
}

void SVEntryGrids::fill(MSGrid& grid, clsRQGrid& rq, int count,
                        const std::function<QStringList(int)>& texts) {
    // A disabled controller commits and hides its editor first; the rows are
    // then written with no editor shown.
    const bool wasEnabled = rq.Enabled();
    rq.setEnabled(false);
    {
        SkipChanges skip(rq);
        if (count > 0) {
            grid.setRows(count + 1);
        } else {
            grid.setRows(2);
            writeRow(grid, rq, 1, QStringList(grid.Cols(), QString()));
        }
        for (int i = 1; i <= count; ++i)
            writeRow(grid, rq, rq.GridRowFromIndex(i), texts(i));
        if (rq.CurrentRow() > grid.Rows() - 1) rq.setCurrentRow(grid.Rows() - 1);
        if (rq.CurrentRow() >= grid.FixedRows()) grid.setRow(rq.CurrentRow());
        if (rq.CurrentCol() >= 0 && rq.CurrentCol() < grid.Cols()) grid.setCol(rq.CurrentCol());
    }
    rq.setEnabled(wasEnabled);
    rq.setDataRows(count);
}

void SVEntryGrids::sGrid_SelSections_Refresh() {
    const clsSelvacs& list = m_core.Buffer_Selvacs();
    m_core.setEnabled(SVEntry::enDelete, list.Count() > 0);
    m_core.setEnabled(SVEntry::enAddHole, list.Count() > 0);
    fill(*m_c.selGrid, *m_sel, list.Count(),
         [&](int i) { return m_core.SelSections_RowTexts(list.Item(i)); });
}

void SVEntryGrids::SelSectionsGrid_FillRow(qint32 index) {
    const clsSelvacs& list = m_core.Buffer_Selvacs();
    if (index < 1 || index > list.Count()) return;
    writeRow(*m_c.selGrid, *m_sel, m_sel->GridRowFromIndex(index),
             m_core.SelSections_RowTexts(list.Item(index)));
}

void SVEntryGrids::HoleGroupsGrid_Fill() {
    const int n = m_core.Buffer_SVHoles().Count();
    m_deleteHole = n > 0;
    fill(*m_c.holeGrid, *m_holes, n, [&](int i) { return m_core.HoleGroups_RowTexts(i); });
}

void SVEntryGrids::HoleGroupsGrid_FillRow(qint32 index) {
    if (index < 1 || index > m_core.Buffer_SVHoles().Count()) return;
    writeRow(*m_c.holeGrid, *m_holes, m_holes->GridRowFromIndex(index), m_core.HoleGroups_RowTexts(index));
}

// ---- editors

void SVEntryGrids::applyEditor(const GridCells::Editor& e, const QString& text, bool hole) {
    if (e.kind == GridCells::EditorKind::Text) {
        RQTextBox* t = hole ? m_c.txtHole : m_c.txtSel;
        t->setStatusTip(e.helpText);
        t->setFormat(e.format);
        t->setFormatZeroAsBlank(e.formatZeroAsBlank);
        t->setInputMask(e.inputMask);
        t->setMaxLength(e.maxLength);
        t->setDisabledKeys(e.disabledKeys);
        t->setText(text);
    } else if (e.kind == GridCells::EditorKind::List) {
        RQComboBox* c = hole ? m_c.cboHole : m_c.cboSel;
        c->setStatusTip(e.helpText);
        c->setLimitToList(e.limitToList);
        c->setInputMask(e.inputMask);
        c->setMaxLength(e.maxLength);
        c->setDisabledKeys(e.disabledKeys);
        c->setFormat(e.format);
        c->setFormatZeroAsBlank(e.formatZeroAsBlank);
        c->Clear();
        c->AddItems(e.items);
        c->setText(text);
    }
}

QString SVEntryGrids::editorText(bool hole, int col) const {
    const bool list =
        hole ? SVEntry::HoleGroups_Columns().at(size_t(col)).editor == GridCells::EditorKind::List
             : m_core.SelSections_Columns().at(size_t(col)).editor == GridCells::EditorKind::List;
    if (list) return (hole ? m_c.cboHole : m_c.cboSel)->Text();
    return (hole ? m_c.txtHole : m_c.txtSel)->Text();
}

bool SVEntryGrids::eventFilter(QObject* watched, QEvent* event) {
    // The revision letters take capitals and Backspace only.
    if (watched == m_c.txtSel && event->type() == QEvent::KeyPress &&
        m_core.Field_FromGridColumn(qint16(m_sel->CurrentCol())) == SVEntry::gfRevCode) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!typed.isEmpty() && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Return &&
            key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            !(typed.size() == 1 && typed[0] >= QLatin1Char('A') && typed[0] <= QLatin1Char('Z')))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- callbacks

void SVEntryGrids::GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol) {
    if (grdGrid == m_c.selGrid) {
        ControllerRow row(*m_sel, lngRow);
        if (m_core.SelSections_PhaseQtyEntry(m_sel->IndexFromGridRow(lngRow), qint16(lngCol),
                                             qint16(m_sel->PreviousCol()), row))
            m_sel->setRow_Dirty(true);
        const GridCells::Editor e =
            m_core.SelSections_Editor(m_sel->IndexFromGridRow(lngRow), qint16(lngCol));
        applyEditor(e, m_sel->Current_CellText(), false);
    } else if (grdGrid == m_c.holeGrid) {
        const GridCells::Editor e = m_core.HoleGroups_Editor(
            m_holes->IndexFromGridRow(lngRow), qint16(lngCol), m_holes->CellText(lngRow, SVEntry::hcShape));
        if (e.kind == GridCells::EditorKind::None) return;
        m_holeMemo = m_holes->Current_CellText();
        applyEditor(e, m_holeMemo, true);
    }
}

void SVEntryGrids::GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol, bool&) {
    // A cell is never refused: a value its field cannot take ends the commit
    // where it stands, and the row's check judges what the row then holds.
    try {
        if (grdGrid == m_c.selGrid) {
            ControllerRow row(*m_sel, lngRow);
            if (m_core.SelSections_CellCommit(m_sel->IndexFromGridRow(lngRow), qint16(lngCol),
                                              editorText(false, lngCol), row))
                m_sel->setRow_Dirty(true);
        } else if (grdGrid == m_c.holeGrid) {
            ControllerRow row(*m_holes, lngRow);
            if (m_core.HoleGroups_CellCommit(m_holes->IndexFromGridRow(lngRow), qint16(lngCol),
                                             editorText(true, lngCol), row)) {
                m_holes->setRow_Dirty(true);
                m_sel->setRow_Dirty(true);
            }
        }
    } catch (const std::exception& e) {
        qCWarning(lcGrids) << "cell commit ended early:" << e.what();
    }
}

void SVEntryGrids::GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&) {
    if (grdGrid == m_c.selGrid) {
        m_sel->setRow_Dirty(false);
        const int index = m_sel->IndexFromGridRow(lngRow);
        if (index < 1 || index > m_core.Buffer_Selvacs().Count()) return;
        m_core.SelSections_RowEntered(index);
        const auto enables = m_core.SelSections_Enables(true);
        for (size_t c = 0; c < enables.size(); ++c)
            if (enables[c])
                if (clsRQGridCell* cell = m_sel->Cell_ByPosition(std::nullopt, int(c)))
                    cell->setEnabled(*enables[c]);
    } else if (grdGrid == m_c.holeGrid) {
        m_holes->setRow_Dirty(false);
        const int index = m_holes->IndexFromGridRow(lngRow);
        const SVEntry::HoleRowEnables e = m_core.HoleGroups_RowEnables(index);
        m_deleteHole = e.deleteHole;
        if (index < 1 || index > m_core.Buffer_SVHoles().Count()) return;
        // The current hole follows the grid (a new row copies it).
        m_core.HoleGroups_GotoIndex(index);
        for (size_t c = 0; c < e.columns.size(); ++c)
            if (e.columns[c])
                if (clsRQGridCell* cell = m_holes->Cell_ByPosition(std::nullopt, int(c)))
                    cell->setEnabled(*e.columns[c]);
    }
}

bool SVEntryGrids::skipCommit(const clsRQGrid& rq, bool holeGrid) const {
    const QWidget* to = rq.Destination();
    if (!to) return false;
    const QString name = to->objectName();
    return name == QStringLiteral("cmdArray(2)") || (holeGrid && name == QStringLiteral("cmdArray(7)"));
}

void SVEntryGrids::GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&, bool& blnCancel) {
    if (grdGrid == m_c.selGrid) {
        ControllerRow row(*m_sel, lngRow);
        bool refill = false;
        const SVEntry::RowCommit r = m_core.SelSections_RowCommit(
            m_sel->IndexFromGridRow(lngRow), m_sel->Row_Dirty(), skipCommit(*m_sel, false), row, refill);
        if (r == SVEntry::RowCommit::Refused) {
            blnCancel = true;
            if (m_holes->HasFocus()) m_holes->setHasFocus(false);
            return;
        }
        if (r == SVEntry::RowCommit::Written) m_sel->setRow_Dirty(false);
        // Other rows show the assembly's quantity too; they are written once
        // the controller has finished leaving this row.
        if (refill)
            QMetaObject::invokeMethod(this, &SVEntryGrids::sGrid_SelSections_Refresh, Qt::QueuedConnection);
    } else if (grdGrid == m_c.holeGrid) {
        ControllerRow row(*m_holes, lngRow);
        const SVEntry::RowCommit r = m_core.HoleGroups_RowCommit(
            m_holes->IndexFromGridRow(lngRow), m_holes->Row_Dirty(), skipCommit(*m_holes, true), row);
        if (r == SVEntry::RowCommit::Refused) {
            blnCancel = true;
            if (m_sel->HasFocus()) m_sel->setHasFocus(false);
            return;
        }
        if (r == SVEntry::RowCommit::Written) m_holes->setRow_Dirty(false);
    }
}

void SVEntryGrids::Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int&, int&, bool&) {
    if (grdGrid == m_c.selGrid)
        m_core.SelSections_GridLeft();
    else if (grdGrid == m_c.holeGrid)
        m_core.HoleGroups_GridLeft();
}

void SVEntryGrids::GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool&) {
    if (grdGrid == m_c.selGrid)
        m_core.SelSections_AddNew();
    else if (grdGrid == m_c.holeGrid)
        m_core.HoleGroups_AddNew(AllocateNewID);
}

void SVEntryGrids::GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) {
    if (grdGrid == m_c.selGrid)
        blnCancel = m_core.SelSections_Delete(m_sel->IndexFromGridRow(lngRow));
    else if (grdGrid == m_c.holeGrid)
        m_core.HoleGroups_Delete(m_holes->IndexFromGridRow(lngRow));
}
