#pragma once
// What the grid controller needs to know of a floating editor: its kind, its
// caret and selection, and its drop-down list. Text boxes are line edits,
// combo boxes combo boxes and check boxes buttons, so the in-house controls
// and plain Qt widgets serve alike.
class QLineEdit;
class QWidget;

namespace GridEditor {

enum class Kind { None, TextBox, ComboBox, CheckBox, Other };

Kind kindOf(const QWidget* editor);
// The line edit that holds the caret: the text box itself or an editable combo's.
QLineEdit* lineEditOf(const QWidget* editor);
int textLength(const QWidget* editor);
// Start of the selection, or the caret when nothing is selected.
int selStart(const QWidget* editor);
int selLength(const QWidget* editor);
// Puts the caret there and selects nothing.
void setSelStart(QWidget* editor, int position);
// Selects the editor's whole text, so that what is typed next replaces it.
void selectAll(QWidget* editor);
// A combo box that only offers its list (nothing can be typed).
bool isDropDownList(const QWidget* editor);
bool dropDownVisible(const QWidget* editor);
void closeDropDown(QWidget* editor);

} // namespace GridEditor
