#pragma once
// What the entry windows' widgets share beside their cores: the controls laid
// at twip places, opening inside the main window as a child at its remembered place (or
// bringing the open one forward), the command buttons the function keys put
// the focus on, and the answers every window gives its core about command
// focus and its grids.
#include "detailing/entry/EntryGridOwner.h"
#include "detailing/entry/EntryWindow.h"
#include "detailing/project/DetailingWindows.h"

#include <functional>
#include <memory>
#include <QKeySequence>
#include <QList>
#include <QStringList>

class EntryCore;
class MSGrid;
class QCloseEvent;
class QFrame;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabBar;
class QtyEntryOwner;
class RQ2CheckBox;
class QMdiArea;
class QMdiSubWindow;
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

// A grid's caption holder standing on its frame's top border, as a group
// box's title does: opaque, in front of the frame, and as wide as its caption,
// so the border stops either side of the text instead of running through it.
void captionOnFrame(QWidget* holder);
// A wrapped note whose width follows the window: its font is condensed as far
// as it must be for the whole text to fit the note's box at every width.
void keepNoteWhole(QLabel* note);
// A box the user cannot scroll (a disabled one) showing a value wider than
// itself: its font is condensed as far as each value needs.
void keepTextWhole(QLineEdit* box);

// The bar's picture drawn afresh at size on white: fill gives the drawing
// its bar; the program's catalogues stand in where fill gave none. False
// (nothing drawn) when the picture is too small to hold a bar. size is in the
// window's pixels; the image holds ratio screen pixels to each of them, so that
// a scaled screen shows the bar sharp rather than enlarged.
bool paintBarPicture(QImage& picture, const QSize& size, qreal ratio,
                     const std::function<void(SectionDrawing&)>& fill);

// The main window's MDI area; null in a bare test.
QMdiArea* mainArea();
// Shows a new window as a child of the main window (or as a window of its own
// without one), at the place its position memory gives it; returns the child
// frame, or null.
QWidget* showInMain(QWidget* window);
// Ctrl+F4 closes a child window whatever keys the desktop gives Close
// (desktop; Ctrl+W alone on most Linux desktops): the child's Close takes both.
void closeOnCtrlF4(QMdiSubWindow* child, const QList<QKeySequence>& desktop);
// Brings an open window (with its child frame) to the front, restored from an
// icon, otherwise as it was.
void bringForward(QWidget* window, QWidget* mdiChild);
// Makes the window's child frame the active one, restored from an icon.
void activate(QWidget* window, QWidget* mdiChild);

// The command a function key runs puts the focus on its button first (F7
// New, F8 Accept, F9 Delete, F11 Add Hole, F12 Delete Hole), so that the
// field being left is checked as a click would check it. False when the
// focus stayed where it was (a grid row that failed its check).
bool focusCommandForKey(int key, const QList<QPushButton*>& cmdArray);
// The click that runs a command left the focus on one of the buttons; a
// window without a focus of its own lets the click stand.
bool commandHasFocus(const QWidget* window, const QList<QPushButton*>& cmdArray);
// A control the window names takes the focus when it can. A box or a mark
// list given the focus holds a value the user is done with (refused by a
// check, or the mark just accepted): its text is selected, so that what the
// user types next replaces it.
void focusSelected(QWidget* w);
// The grid's row edit is dropped: its editor goes without being checked or written.
void dropRowEdit(clsRQGrid& grid);

// ---- mirroring the core: each writes the control with its signals
// blocked, and only what differs (a number being typed is left alone).
void mirrorText(RQTextBox* box, const QString& value);
void mirrorNumber(RQTextBox* box, qint32 value);
void mirrorComboText(RQComboBox* combo, const QString& value);
// A list position; -1 (nothing chosen) for one the list does not have.
void mirrorIndex(RQComboBox* combo, int index);
void mirrorTick(RQ2CheckBox* box, bool value);
// The list's entries; an editable combo keeps what was typed.
void mirrorList(RQComboBox* combo, const QStringList& items);
// The tab strip on the tab shown, its captions with the F3 hint, and the
// panel of that tab the only one visible.
void mirrorTab(QTabBar* strip, qint32 tab, qint32 chosenTab, QWidget* details, QWidget* selected);

// Holds a window's core so that it is made before the owners that answer through it.
template <typename Core> struct CoreHolder {
    explicit CoreHolder(std::unique_ptr<Core> c) : core(std::move(c)) {}
    std::unique_ptr<Core> core;
};

// The window's name, caption, font and design size (in twips), and the core
// answered by it.
void setUpWindow(QWidget* window, EntryWindow* answers, EntryCore& core, const QString& name,
                 const QString& caption, int widthTwips, int heightTwips);
// The window is going: it is no longer the family's shown one, and the core
// is left without it.
void windowGone(QObject* window, EntryCore& core, int family);

// ---- the grids and their editors: a text box and a list for each grid,
// made hidden in the grid's frame under the given names (text box and list of
// the Selected grid, then of the hole grid).
EntryGridOwner::Controls gridControls(MSGrid* selGrid, QFrame* selFrame, MSGrid* holeGrid, QFrame* holeFrame,
                                      const QStringList& names);

// A key pressed anywhere in the window: a command key first puts the focus
// on its button (when it came from a control), then the core's key map runs.
// True when the key was swallowed.
bool windowKeyDown(EntryCore& core, QKeyEvent* key, const QList<QPushButton*>& cmdArray, bool fromControl);

// In-house mode: reads the order line's marks (get). When they cannot be read
// the user is told why under the window's caption and false comes back: the
// window is not opened, as closing it would hand an empty line back. Read, the
// sections and hole types of theirs the catalogue lacks (notInCatalogue's
// lines) are told of.
bool readOrderLine(const std::function<void()>& get, const QString& caption,
                   const std::function<QString()>& notInCatalogue);
// In-house mode, closing: hands the marks back (put answers why not). When
// they cannot be, the user is told why under the title and chooses: try again,
// close without handing back (the line is then left, not done: true), or keep
// the window open (false).
bool handBackOrderLine(const std::function<QString()>& put, const QString& title);

// The window closing once its core let it (mayClose). In in-house mode the
// marks are handed back first (put answers why not; the window then stays
// unless the user chooses to close it without them). It is then no longer the family's shown window nor
// counted as a child (counted), and in in-house mode the main window takes up
// the next order line.
void closeWindow(QCloseEvent* event, bool mayClose, bool inHouse, const std::function<QString()>& put,
                 const QString& exitTitle, int family, bool& counted);

// The quantity-by-phase dialog over the window that owns the quantities;
// true when it was accepted.
bool showQtyEntry(QWidget* window, QtyEntryOwner& owner);

} // namespace entryform

// What a window with the two controlled grids answers its core: the grids'
// focus, commits and dropped edits go to the grid's controller.
class EntryGridWindow : public EntryWindow {
public:
    bool GridHasFocus(Grid grid) override;
    bool Grid_LostFocus(Grid grid) override;
    bool Row_Dirty(Grid grid) override;
    void DropRowEdit(Grid grid) override;
    void EnterNewRow(Grid grid, qint32 index) override;

protected:
    virtual clsRQGrid& rqGrid(Grid grid) const = 0;
};
