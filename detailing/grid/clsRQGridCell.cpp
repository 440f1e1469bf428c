/*
 * Decides, for one editor cell, whether it covers the controller's current or previous position
 * and whether a key is allowed given its editor's state. Nothing is cached: each answer is worked
 * out at the call from the editor control and the controller's row and column. Enabling is stored
 * here, then handed to the controller.
 */
#include "detailing/grid/clsRQGridCell.h"

#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/GridEditor.h"
#include "platform/grid/MSGrid.h"

using GridEditor::Kind;

void clsRQGridCell::setID(const QString& id) {
    // A separate flag marks the ID as taken, so even an empty first ID blocks later ones.
    if (m_idSet) return;
    m_id = id;
    m_idSet = true;
}

void clsRQGridCell::setEnabled(bool enabled) {
    // Stored before the controller is told, so Enabled() already gives the new value during that
    // call; without a controller only the flag changes.
    m_enabled = enabled;
    if (m_parentClass) m_parentClass->cellEnabledChanged(this, enabled);
}

bool clsRQGridCell::CurrentCell() const {
    if (!m_parentClass) return false;
    // -1 matches any row or column: a cell with row -1, column 3 covers (5, 3) but not (5, 4).
    return (m_row == m_parentClass->CurrentRow() || m_row == -1) &&
           (m_col == m_parentClass->CurrentCol() || m_col == -1);
}

bool clsRQGridCell::PreviousCell() const {
    if (!m_parentClass) return false;
    return (m_row == m_parentClass->PreviousRow() || m_row == -1) &&
           (m_col == m_parentClass->PreviousCol() || m_col == -1);
}

bool clsRQGridCell::AllowKeyF2() const {
    switch (GridEditor::kindOf(m_control)) {
    case Kind::TextBox:
        return true;
    case Kind::ComboBox:
        return !GridEditor::isDropDownList(m_control);
    default:
        return false;
    }
}

bool clsRQGridCell::AllowKeyUp() const {
    // An open list keeps the arrow keys for itself.
    if (GridEditor::kindOf(m_control) == Kind::ComboBox) return !GridEditor::dropDownVisible(m_control);
    return true;
}

bool clsRQGridCell::AllowKeyDown() const {
    return AllowKeyUp();
}

bool clsRQGridCell::AllowKeyLeft() const {
    const Kind kind = GridEditor::kindOf(m_control);
    if (kind == Kind::ComboBox && GridEditor::isDropDownList(m_control)) return true;
    if (kind == Kind::TextBox || kind == Kind::ComboBox) return GridEditor::selStart(m_control) == 0;
    return true;
}

bool clsRQGridCell::AllowKeyRight() const {
    const Kind kind = GridEditor::kindOf(m_control);
    if (kind == Kind::ComboBox && GridEditor::isDropDownList(m_control)) return true;
    if (kind == Kind::TextBox || kind == Kind::ComboBox) {
        const int length = GridEditor::textLength(m_control);
        const int start = GridEditor::selStart(m_control);
        // With "abc", Right is allowed with the caret at 3 or all three characters selected from
        // 0; at 1 it stays in the text.
        return start == length || (start == 0 && GridEditor::selLength(m_control) == length);
    }
    return true;
}

bool clsRQGridCell::AllowKeyReturn() const {
    return true;
}
