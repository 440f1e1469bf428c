#pragma once
#include "platform/vb/VbKeyCodes.h"

#include <QChar>
#include <Qt>

class QAbstractItemView;
class QKeyEvent;
class QWidget;

// The key codes and shift states (VbKeyCodes.h), and their Qt keys.
namespace rqkeys {

using namespace vb::keys;

// 0 for keys that have no code of their own.
int keyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);
// The Qt key for a key code (the inverse of keyCode), Qt::Key_unknown when none.
int qtKey(int keyCode);

// The decimal mark number fields type and show: the locale's, or "." where the
// locale's is not a single character.
QChar decimalMark();
// True for the numeric keypad's decimal key, whichever mark the layout gives it
// (a German keypad's KP_Separator types ",", a British one's KP_Decimal ".").
bool isKeypadDecimal(const QKeyEvent* event);
// The key as a typed decimal mark: same key state, decimalMark() as its text.
QKeyEvent decimalKeyEvent(const QKeyEvent* event);
// Makes a plain number field's keypad decimal key type decimalMark(), as the
// in-house number boxes do; a layout's "," read in a "." locale is no number.
void typeDecimalFromKeypad(QWidget* field);
// The same for the cell editors a table of numbers opens.
void typeDecimalFromKeypadInCells(QAbstractItemView* table);

} // namespace rqkeys
