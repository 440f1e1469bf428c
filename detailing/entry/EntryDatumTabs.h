#pragma once
// The datum tabs under a bar's picture (the windows of a bar on supports):
// six tabs, 0 the whole bar, 1 the left overhang, 2-4 the spans 1-2, 2-3,
// 3-4, 5 the right overhang. Which show, the border picture that joins each to its
// neighbours, their places edge to edge ending at the picture's right edge,
// their caption pictures, and the Alt keys that show them.
#include <array>
#include <QString>
#include <QtGlobal>

namespace EntryDatumTabs {

// Which tabs show, and each tab's border picture (a key of the main window's
// datum images: "L_GW", "M_GWG", ...); empty where a tab takes none.
struct Look {
    std::array<bool, 6> visible{};
    std::array<QString, 6> border;
};

// The look for the segments in use, the shown tab drawn white. A shown tab
// out of range or not in use counts as the whole bar (0).
Look Borders(const std::array<bool, 6>& used, qint16 shown);

// The lefts of the visible tabs, edge to edge in index order, the last ending
// at rightEdge; a hidden tab keeps its left (-1 given back).
std::array<int, 6> Lefts(const Look& look, int rightEdge, const std::array<int, 6>& widths);

// The caption picture key of a tab, plain or bold; empty outside 0-5.
QString Picture(qint16 tab, bool bold);

// The tab an Alt key shows: Alt+L the whole bar, Alt+O the overhang (with
// both, the left one unless a span is shown, whose right one it takes),
// Alt+1 to Alt+3 the spans; -1 for none (another key, no overhang, or the tab
// not in use), when the key passes on.
qint16 AltKeyTab(int key, qint16 overhang, qint16 shown, const std::array<bool, 6>& used);

} // namespace EntryDatumTabs
