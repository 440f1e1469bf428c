// The handle of TorvaneTestBars.h on the family's bars.
#include "TorvaneTestBars.h"

#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "MarkHandlesImpl.h"

namespace testmarks {

template <> clsTorvanes& MarkList<torvanebars::Bar, clsTorvanes>::collection() const {
    return TorvaneProject::torvanes(*m_project);
}

template <> torvanebars::Hole holeValue<torvanebars::Hole, clsTVHole>(const clsTVHole& h) {
    return {.ID = h.ID(),
            .Datum = h.Datum(),
            .LeftOrRight = h.LeftOrRight(),
            .Dimension = h.Dimension(),
            .HoleType = h.HoleType()};
}

template class MarkHandle<clsTVSection>;
template class BarHandle<clsTVSection, torvanebars::Hole>;
template class SpanBarHandle<clsTVSection, torvanebars::Hole>;
template class MarkList<torvanebars::Bar, clsTorvanes>;

} // namespace testmarks

namespace torvanebars {

void Bar::addHole(const NewHole& hole) const {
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
