#pragma once
// Help of the wind program: its help collection, shipped beside it as
// help/Galern2_2.qhc, shown in the suite's help window at its contents or at
// the page of a help context (a context number is the page's topic). A
// context without a page opens the contents and names the context.
#include <QString>

namespace WindHelp {

// The collection beside the program.
QString collectionFile();
void ShowHelpContents();
void ShowHelpContext(int context);
// F1 on a message box or a file dialog gives the help of the window that showed
// it: that window's help context when it has one ("helpContext"), else what F1
// in that window gives; a box with no owner opens the contents.
void install();

} // namespace WindHelp
