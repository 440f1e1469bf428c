#pragma once
#include <QColor>

class QWidget;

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

// How far apart two colours read: 1 for the same, 21 for black on white.
double contrast(const QColor& a, const QColor& b);
// The colour where it reads on the background, else one of its hue made
// darker or lighter until it does (grey text becomes black or white). A
// desktop palette's text on a fixed pale background, or a fixed colour on a
// dark palette's background, stays readable; what already reads is untouched.
QColor readableOn(const QColor& colour, const QColor& background);
// The colour a widget's text is drawn over: its own background where it
// fills one, else that of the nearest widget behind it that does.
QColor backgroundBehind(const QWidget* widget);

} // namespace rqcolors
