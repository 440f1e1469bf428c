#include "detailing/forms/EntryGridOwner.h"

#include "detailing/grid/clsRQGrid.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

EntryGridOwner::EntryGridOwner(const Controls& controls, QObject* parent)
    : QObject(parent), m_c(controls), m_sel(std::make_unique<clsRQGrid>()),
      m_holes(std::make_unique<clsRQGrid>()) {
    m_sel->setGrid(m_c.selGrid);
    m_sel->setParent(this);
    m_holes->setGrid(m_c.holeGrid);
    m_holes->setParent(this);
    // Return in an editor is the controller's (it moves on), never a character.
    for (RQTextBox* t : {m_c.txtSel, m_c.txtHole})
        t->setEnableReturn(false);
    for (RQComboBox* b : {m_c.cboSel, m_c.cboHole})
        b->setEnableReturn(false);
}

EntryGridOwner::~EntryGridOwner() {
    if (m_c.txtSel) m_c.txtSel->removeEventFilter(this);
    if (m_c.selGrid) m_c.selGrid->removeEventFilter(this);
}

void EntryGridOwner::addEditorCells(clsRQGrid& rq, const std::vector<GridCells::Column>& columns,
                                    RQTextBox* text, RQComboBox* list) {
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[size_t(c)].editor == GridCells::EditorKind::Text) rq.addColumnCell(c, text);
        if (columns[size_t(c)].editor == GridCells::EditorKind::List) rq.addColumnCell(c, list);
    }
}

bool EntryGridOwner::holeEditorChanged(const QString& text) {
    if (text == m_holeMemo) return false;
    m_holeMemo = text;
    return true;
}
