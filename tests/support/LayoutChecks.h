#pragma once
// Checks of a laid-out window at the fonts we ship: a label's text must fit the
// label and keep clear of the control beside it, a button's caption must fit
// beside its box, and no frame's border may run through a caption.
#include <QStringList>

class QWidget;

namespace testsupport {
// One line per label of window whose text is cut short (a wrapped text by its
// height too) or comes within two pixels of a control to its right on the
// same line.
QStringList labelsTouchingOrClipped(const QWidget* window);
// One line per push button, check box or radio button of window whose caption
// is wider than the room the style leaves it, or runs into the control to its
// right on the same line.
QStringList buttonCaptionsCut(const QWidget* window);
// One line per label of window whose text a frame's top or bottom border
// crosses, unless something opaque stands in front of the frame there.
QStringList captionsCrossedByFrames(const QWidget* window);
// One line per disabled text box of window whose text is wider than the box
// shows (the user cannot scroll it into view).
QStringList disabledBoxesCut(const QWidget* window);
// One line per visible button, box or list of window that reaches out of the
// widget holding it, so that part of it is cut off.
QStringList controlsCutByTheirHolders(const QWidget* window);
// One line per entry of a visible drop-down list of window (one that is
// picked from, not typed into) that is wider than the list shows it.
QStringList listEntriesCut(const QWidget* window);
// One line per cell of a visible grid of window whose text is wider than the
// cell shows it (the view elides it), and per column that runs past the
// grid's edge, so that the user must scroll to read it.
QStringList gridCellsCut(const QWidget* window);
// One line per visible caption (label, button, group box title) of window
// holding a character its own font has no glyph for: on a desktop with only
// that font installed it shows as an empty box.
QStringList charactersWithoutGlyphs(const QWidget* window);
} // namespace testsupport
