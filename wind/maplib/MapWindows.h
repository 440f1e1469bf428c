#pragma once
// What the map library's windows share: their Arial fonts by pixel height, being
// centred on the screen, and a panel in the highlight colour.
#include <QFont>

class QFrame;
class QWidget;

namespace MapWindows {

QFont arial(int pixels, bool bold = false);
void centreOnScreen(QWidget* window);
// A lowered panel in the highlight colour.
QFrame* highlightPanel(QWidget* parent);

} // namespace MapWindows
