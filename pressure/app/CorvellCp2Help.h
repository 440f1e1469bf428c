#pragma once
// Help of the pressure-coefficient program: its help collection, shipped beside
// it as help/CorvellCp2.qhc, shown in the suite's help window. F1 anywhere in
// the program opens the page of the window in hand.
#include <QString>

namespace CorvellCp2Help {

// The collection beside the program.
QString collectionFile();
void ShowHelpContents();
// Makes F1 open the page of the window in hand, for the whole run.
void install();

} // namespace CorvellCp2Help
