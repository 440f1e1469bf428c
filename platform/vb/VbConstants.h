#pragma once
// The old platform's named values of the message boxes, as the programs' code
// spells them: buttons, icons, defaults and answers. The key codes are in
// VbKeyCodes.h, apart, so that every caller of a message box does not take them.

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

} // namespace vb
