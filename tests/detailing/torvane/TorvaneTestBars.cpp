// The handle of TorvaneTestBars.h on the family's bars.
#include "TorvaneTestBars.h"

#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "MarkHandlesImpl.h"

TESTMARKS_LIST(torvanebars::Bar, clsTorvanes, TorvaneProject::torvanes)

namespace torvanebars {

void Bar::addHole(const NewHole& hole) const {
    // A value left out by the caller is passed on empty, so the new hole keeps its own for it.
    m_mark->Holes().Add(clsTVHoles::NewHole{.Datum = hole.Datum,
                                            .LeftOrRight = hole.LeftOrRight,
                                            .Dimension = hole.Dimension,
                                            .HoleType = hole.HoleType});
}

int Bars::IndexByMark(const QString& mark) const {
    return collection().IndexByMark(mark);
}

Bars bars(clsProject& project) {
    return Bars(project);
}

Bar addNewBar(clsProject& project, const NewBar& values) {
    return Bar(TorvaneProject::torvanes(project).Add(testmarks::newBarValues<clsTorvanes::NewBar>(values)));
}

} // namespace torvanebars

// sideHoleValue fills the values this hole shares with other families. The type is added here and
// would otherwise stay at the 0 that Hole starts with. The specialization has to be declared
// before any code that instantiates it, so it stays above the macro below.
template <> torvanebars::Hole testmarks::holeValue<torvanebars::Hole, clsTVHole>(const clsTVHole& h) {
    auto out = testmarks::sideHoleValue<torvanebars::Hole>(h);
    out.HoleType = h.HoleType();
    return out;
}

TESTMARKS_SPAN_BAR(clsTVSection, torvanebars::Hole)
