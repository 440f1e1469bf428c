/*
 * Tells what kind of widget a floating grid editor is and reads or sets its caret, selection and
 * drop-down list by casting it at run time. The caret and selection functions go through
 * lineEditOf, so a text box and an editable combo box behave alike. An editor without a line edit
 * reports zero and is left untouched. Nothing is kept between calls.
 */
#include "detailing/grid/GridEditor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace GridEditor {

Kind kindOf(const QWidget* editor) {
    if (!editor) return Kind::None;
    if (qobject_cast<const QComboBox*>(editor)) return Kind::ComboBox;
    if (qobject_cast<const QLineEdit*>(editor)) return Kind::TextBox;
    if (qobject_cast<const QAbstractButton*>(editor)) return Kind::CheckBox;
    return Kind::Other;
}

QLineEdit* lineEditOf(const QWidget* editor) {
    // Qt gives null here for a combo box that only offers its list, so callers must test the
    // result.
    if (auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(const_cast<QWidget*>(editor));
}

int textLength(const QWidget* editor) {
    if (QLineEdit* edit = lineEditOf(editor)) return int(edit->text().size());
    // A list-only combo has no line edit; the length is then that of the entry it shows.
    if (auto* combo = qobject_cast<const QComboBox*>(editor)) return int(combo->currentText().size());
    return 0;
}

int selStart(const QWidget* editor) {
    QLineEdit* edit = lineEditOf(editor);
    if (!edit) return 0;
    // Qt reports a selection start of -1 when nothing is selected, hence the fallback to the
    // caret.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int selLength(const QWidget* editor) {
    QLineEdit* edit = lineEditOf(editor);
    return edit ? int(edit->selectedText().size()) : 0;
}

void setSelStart(QWidget* editor, int position) {
    if (QLineEdit* edit = lineEditOf(editor)) {
        edit->deselect();
        edit->setCursorPosition(position);
    }
}

void selectAll(QWidget* editor) {
    if (QLineEdit* edit = lineEditOf(editor)) edit->selectAll();
}

bool isDropDownList(const QWidget* editor) {
    auto* combo = qobject_cast<const QComboBox*>(editor);
    return combo && !combo->isEditable();
}

bool dropDownVisible(const QWidget* editor) {
    auto* combo = qobject_cast<const QComboBox*>(editor);
    return combo && combo->view() && combo->view()->isVisible();
}

void closeDropDown(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->hidePopup();
}

} // namespace GridEditor
