#pragma once
#include <QColor>

// Colours as the forms give them: a long holding red + 256 green + 65536 blue,
// or a system colour (0x80000000 plus the system colour's index).
namespace rqcolors {

constexpr qint64 FocusBack = 8454143;             // pale yellow behind the field that has the focus
constexpr qint64 WindowBackground = 0x80000005LL; // system window background
constexpr qint64 WindowText = 0x80000008LL;
constexpr qint64 ButtonFace = 0x8000000FLL;
constexpr qint64 ButtonText = 0x80000012LL;
constexpr qint64 ApplicationWorkspace = 0x8000000CLL;

QColor fromVb(qint64 value);
qint64 toVb(const QColor& colour); // always the plain RGB long
QColor focusBack();
QColor windowBackground();

} // namespace rqcolors
