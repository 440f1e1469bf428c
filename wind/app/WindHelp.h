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

} // namespace WindHelp
