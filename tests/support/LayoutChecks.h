#pragma once
// Checks of a laid-out window at the fonts we ship: a label's text must fit the
// label and keep clear of the control beside it.
#include <QStringList>

class QWidget;

namespace testsupport {
// One line per label of window whose text is cut short or comes within two
// pixels of a control to its right on the same line.
QStringList labelsTouchingOrClipped(const QWidget* window);
} // namespace testsupport
