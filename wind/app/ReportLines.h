#pragma once
// How a report line stands in its table when the report is printed, kept on the
// line's paragraph in the report pane: the first line of a group that stays on one
// page where it fits (a table, a height's rows), kept on the page of the group after it
// too (a block's title), and the heading lines printed again at the top of each page a
// table continues on.
#include <QTextFormat>

namespace reportlines {

constexpr int FlagsProperty = QTextFormat::UserProperty + 1;

enum Flag {
    GroupStart = 1,
    KeepWithNext = 2,
    Heading = 4,
};

} // namespace reportlines
