#pragma once
#include <QFont>

class QWidget;

// The fonts the forms were designed with, with the installed fonts that stand
// in for them.
namespace rqfonts {

// "MS Sans Serif" at the given size (8.25 points on every dialog), as its
// installed stand-in, Liberation Sans.
QFont msSansSerif(double pointSize = 8.25, bool bold = false);

// The stand-ins run wider than the design's font, so a caption sized for it
// may not fit: font itself when text fits width pixels, else font condensed
// just enough (never below 80 % of its width, however far that leaves it short).
QFont condensedToFit(const QFont& font, const QString& text, int width);
// The same for text wrapped into a box width x height pixels, made smaller
// too (to 80 % of its size) where condensing is not enough.
QFont condensedToFit(const QFont& font, const QString& text, const QSize& box);

// A caption as it shows: "&&" is "&", a single "&" marks the access key.
QString shownCaption(const QString& caption);
// Captions of window wider than the room their design gives them are drawn
// condensed to fit: labels, check boxes and option buttons, each kept two
// pixels short of the control beside it on its line, and lists, whose
// longest entry fits their text field. A wrapped label keeps its font. Run
// again after controls move or a list is filled.
void fitCaptions(QWidget* window);

} // namespace rqfonts
