#include "detailing/accessory/AccEntryGrids.h"

#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/EntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "framework/Clock.h"
#include "platform/grid/MSGrid.h"

AccEntryGrids::AccEntryGrids(AccEntry& core, const Controls& controls, QObject* parent)
    : EntryGridOwner(controls, parent), m_core(core) {
    connect(&m_core, &AccEntry::selGridRefresh, this, &AccEntryGrids::sGrid_SelAccessories_Refresh);
    connect(&m_core, &AccEntry::selGridFillRow, this, &AccEntryGrids::SelAccessoriesGrid_FillRow);
    connect(&m_core, &AccEntry::selGridGotoIndex, this, &AccEntryGrids::SelAccessories_GotoIndex);
}

void AccEntryGrids::guarded(const char* procedure, const std::function<void()>& action) {
    m_core.Guarded(QString::fromLatin1(procedure), action);
}

void AccEntryGrids::sGrid_SelAccessories_Refresh() {
    std::vector<GridCells::Column> columns;
    const QStringList captions = m_core.SelAccessories_Captions();
    for (int c = 0; c < captions.size(); ++c) {
        GridCells::Column column;
        column.caption = captions[c];
        if (c == 1) column.align = GridCells::Align::Right;
        if (c == 0) column.sample = QStringLiteral("WWWWWW");
        columns.push_back(column);
    }
    EntryGrids::setupGrid(*m_c.selGrid, *m_sel, columns, AccEntry::RevisedText(Clock::now()));
    m_rows = m_core.SelAccessories_Indexes();
    const clsAccessories& list = m_core.Buffer_Accessories();
    EntryGrids::fill(*m_c.selGrid, *m_sel, int(m_rows.size()),
                     [&](int i) { return m_core.SelAccessories_RowTexts(m_rows[i - 1]); });
    for (int i = 0; i < m_rows.size(); ++i)
        m_sel->setRowKey(i, list.Item(m_rows[i]).ID());
}

void AccEntryGrids::SelAccessoriesGrid_FillRow(qint32 index) {
    if (!m_rows.contains(index)) {
        if (index < 1 || index > m_core.Buffer_Accessories().Count()) return;
        m_rows << index;
        m_sel->setDataRows(int(m_rows.size()));
        m_sel->setRowKey(int(m_rows.size()) - 1, m_core.Buffer_Accessories().Item(index).ID());
    }
    EntryGrids::writeRow(*m_c.selGrid, *m_sel, GridRowOf(index), m_core.SelAccessories_RowTexts(index));
}

int AccEntryGrids::GridRowOf(qint32 index) const {
    const qsizetype at = m_rows.indexOf(index);
    return at < 0 ? 0 : m_sel->GridRowFromIndex(int(at) + 1);
}

void AccEntryGrids::SelAccessories_GotoIndex(qint32 index) {
    const int row = GridRowOf(index);
    m_sel->SetRowCol(row > 0 ? row : m_sel->GridRowFromIndex(1), std::max(m_sel->CurrentCol(), 0),
                     std::nullopt, true);
}

void AccEntryGrids::sel_RowGotFocus(int row) {
    const int at = m_sel->IndexFromGridRow(row) - 1;
    if (at < 0 || at >= m_rows.size()) return;
    m_core.SelAccessories_RowEntered(m_rows[at]);
}
