#pragma once
// The old platform's named values, as the programs' code spells them: the
// message-box buttons, icons, defaults and answers, and the key codes and
// shift states of the key events.

namespace vb {

// Message-box buttons, icons and defaults, with the old platform's values so
// that callers can combine them as they always did. Two sets are not the old
// platform's: OK and Ignore, for an error that can be silenced, and Yes and
// Cancel, for a question whose only ways are to go on or to stop (the old
// library's confirmation boxes offered it).
constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
              vbRetryCancel = 5, vbOKIgnore = 6, vbYesCancel = 7;
constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;
constexpr int vbApplicationModal = 0, vbSystemModal = 4096;
// Answers.
constexpr int vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;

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
