#pragma once
// A recorded document as plain text lines, one per drawing operation, with
// positions rounded to whole twips: what tests compare with kept recordings,
// and what a person reads to see what a report put where.
#include <QStringList>

class PrintControl;

namespace PrintRecording {
// "page 2" before each page's operations; then e.g.
//   text 850,1134 Arial 10 b #ff0000 "Mark"
//   line 850,2000 11056,2000 #0000ff solid
//   rect 100,100 200,200 #000000 solid fill #ffffff
//   ellipse ...  picture 0 x,y x2,y2
QStringList lines(const PrintControl& control);
} // namespace PrintRecording
