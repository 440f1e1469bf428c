#pragma once
// The old platform's key codes and shift states, as the programs' code spells them.

namespace vb {

// Key codes and shift states of the key-down and key-up events, as the forms
// test them (112 is F1, 13 Return, shift state 1 Shift, 2 Ctrl, 4 Alt).
namespace keys {
constexpr int vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
              vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32;
constexpr int vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36;
constexpr int vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40;
constexpr int vbKeyInsert = 45, vbKeyDelete = 46, vbKeyF1 = 112;
constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;
} // namespace keys

} // namespace vb
