#pragma once
// What the entry windows' widgets share beside their cores: the controls laid
// at twip places, opening inside the main window as a maximised child (or
// bringing the open one forward), the command buttons the function keys put
// the focus on, and the answers every window gives its core about command
// focus and its grids.
#include <functional>
#include <QList>

class QImage;
class QMdiArea;
class QSize;
class SectionDrawing;
class QPushButton;
class QWidget;
class QString;
class RQ2Label;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

namespace entryform {

// Controls at twip places: a label (transparent, its text 30 twips down to
// line up with the field beside it), a button, a combo and a text box.
RQ2Label* label(QWidget* parent, const QString& caption, int left, int top, int width);
QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width);
RQComboBox* combo(QWidget* parent, const char* name, int style, int left, int top, int width);
RQTextBox* box(QWidget* parent, const char* name, int left, int top, int width);

// The bar's picture drawn afresh at size on white: fill gives the drawing
// its bar; the program's catalogues stand in where fill gave none. False
// (nothing drawn) when the picture is too small to hold a bar.
bool paintBarPicture(QImage& picture, const QSize& size, const std::function<void(SectionDrawing&)>& fill);

// The main window's MDI area; null in a bare test.
QMdiArea* mainArea();
// Shows a new window as a maximised child of the main window (or as a window
// of its own without one); returns the child frame, or null.
QWidget* showInMain(QWidget* window);
// Brings an open window (with its child frame) to the front, maximised.
void bringForward(QWidget* window, QWidget* mdiChild);
// Makes the window's child frame the active one.
void activate(QWidget* window, QWidget* mdiChild);

// The command a function key runs puts the focus on its button first (F7
// New, F8 Accept, F9 Delete, F11 Add Hole, F12 Delete Hole), so that the
// field being left is checked as a click would check it.
void focusCommandForKey(int key, const QList<QPushButton*>& cmdArray);
// The click that runs a command left the focus on one of the buttons; a
// window without a focus of its own lets the click stand.
bool commandHasFocus(const QWidget* window, const QList<QPushButton*>& cmdArray);
// The grid's row edit is dropped: its editor goes without being checked or written.
void dropRowEdit(clsRQGrid& grid);

} // namespace entryform
