#pragma once
#include <Qt>

// Key codes and shift states of the key-down and key-up events, as the forms
// test them (112 is F1, 13 Return, shift state 1 Shift, 2 Ctrl, 4 Alt).
namespace rqkeys {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112;

constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// 0 for keys that have no code of their own.
int keyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);
// The Qt key for a key code (the inverse of keyCode), Qt::Key_unknown when none.
int qtKey(int keyCode);

} // namespace rqkeys
