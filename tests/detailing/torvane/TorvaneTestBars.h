#pragma once
// The Torvane bars of a project as the tests of the layers above the family
// (reports, the main window, the entry windows, the walk) build and read them:
// through a handle and plain values, so that those tests compile without the
// family's classes. Defined in TorvaneTestBars.cpp.
#include "MarkHandles.h"

#include <optional>

class clsTorvanes;
class clsTVSection;

namespace torvanebars {

// A hole as the bar holds it.
struct Hole {
    QString ID;
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    qint16 HoleType = 0;
};

// The values a new hole takes; those not given keep the new hole's.
struct NewHole {
    std::optional<qint16> Datum{};
    std::optional<qint16> LeftOrRight{};
    std::optional<qint32> Dimension{};
    std::optional<qint16> HoleType{};
};

// One bar, under the names the bar gives its values.
class Bar : public testmarks::SpanBarHandle<clsTVSection, Hole> {
public:
    using SpanBarHandle::SpanBarHandle;

    void addHole(const NewHole& hole) const;
};

// The bars of a project, from 1.
class Bars : public testmarks::MarkList<Bar, clsTorvanes> {
public:
    using MarkList::MarkList;
    // The place of the bar of that mark; 0 for none.
    int IndexByMark(const QString& mark) const;
};

Bars bars(clsProject& project);

// A new bar of the project made from the values given, as the imports and the
// entry windows add theirs; those not given keep the new bar's.
using NewBar = testmarks::NewBar;
Bar addNewBar(clsProject& project, const NewBar& values);

} // namespace torvanebars
