// The Torvane entry core as the copy dialog's owner: a bar copied to a new mark.
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"

QStringList SecEntry::CopyMark_Marks() const {
    QStringList marks;
    for (const clsTVSection& bar : Buffer_Torvanes())
        marks << bar.mark();
    return marks;
}

bool SecEntry::CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) {
    (void)oppositeHand; // Torvane bars are copied as they are
    focusTo = -1;
    if (!Window().CommandHasFocus()) return false;
    bool done = false;
    Guarded(QStringLiteral("CopyMark_cmdClick"), [&] {
        clsTorvanes& list = Buffer_Torvanes();
        const QString mark = to.trimmed();
        // The new mark follows the rules of a typed mark.
        const qint32 src = CopyMarkSource(
            from, mark, [&](const QString& m) { return list.IndexByMark(m); }, focusTo);
        if (src == 0) return;

        clsTVSection& bar = list.Add();
        const clsTVSection& s = list.Item(src);
        bar.setMark(mark);
        bar.setQty(s.Qty());
        writeSpanValues(bar, s);
        bar.setHoles(s.Holes().Clone());
        bar.setPhaseQtys(s.PhaseQtys().Clone());
        EntryRevision::ClearStamps(bar.PhaseQtys());
        setBuffer_TVSection(bar.Clone());
        // The buffer holds a bar of the project now, not a new one.
        setBuffer_New(false);
        QStringList marks = m_lists[lstMark];
        marks << Buffer_Mark();
        setList(lstMark, marks);
        if (SelectedTabChosen()) {
            // The grid goes to the copy's row: left on the source's, what is typed
            // there would be checked and kept as the copy in hand.
            const qint32 at = Buffer_ListIndex();
            setSelSections_CurrentIndex(at);
            Q_EMIT selGridRefresh();
            Q_EMIT selGridGotoIndex(at);
        }
        OpenProject::setDirty(true);
        done = true;
    });
    return done;
}
