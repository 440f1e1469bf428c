#pragma once
#include <QtGlobal>

class QAbstractButton;
class QRect;
class QWidget;

namespace rqmouse {
// The wheel turns a list, a spin box or a number only while it has the focus:
// turned over one the user has not gone into, it scrolls the window or grid
// that holds it, as the user scrolling means, and leaves the value and the
// focus where they were. A focused one takes the wheel as a choice.
void wheelOnlyWhenFocused(QWidget* control);
// A double click on the button presses it once: its second press is not a
// second command (a second row added, a second run of the same work).
void oneClickPerDoubleClick(QAbstractButton* button);
// A click pressed at pressedAt (the event's time) was the first of a double
// click: the second press, on area (global) of widget's window, is taken by
// nobody, so it neither takes the focus nor clicks what lies there.
void swallowSecondPress(QWidget* widget, quint64 pressedAt, const QRect& area);
// The same for every push button in the window but those that repeat while held.
void oneClickPerDoubleClickIn(QWidget* window);
} // namespace rqmouse
