// The Selvac entry core as the copy dialog's owner: a mark copied to a new
// mark, plain or opposite hand (turned end for end).
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/KeyedCollection.h"

#include <algorithm>
#include <QSignalBlocker>

namespace {
// A hole's support seen from the other end, by span type.
qint16 mirroredDatum(qint16 datum, qint16 spanType) {
    switch (datum) {
    case 1:
        return 6;
    case 6:
        return 1;
    case 2:
        return spanType == 2 ? 5 : spanType == 1 ? 4 : 3;
    case 3:
        return spanType == 2 ? 4 : spanType == 1 ? 3 : 2;
    case 4:
        return spanType == 2 ? 3 : spanType == 1 ? 2 : 4;
    case 5:
        return spanType == 2 ? 2 : 5;
    default:
        return datum;
    }
}
} // namespace

QStringList SVEntry::CopyMark_Marks() const {
    QStringList marks;
    for (const clsSVSection& bar : Buffer_Selvacs())
        marks << bar.mark();
    return marks;
}

std::unique_ptr<clsSVSection> SVEntry::copyOf(const clsSVSection& src, const QString& to,
                                              bool oppositeHand) const {
    // A new bar (its ID given when it joins the project) with the source's
    // values; its revision, extraction and notes stay those of a new bar.
    auto bar = std::make_unique<clsSVSection>();
    bar->setMark(to);
    bar->setAssembly(src.assembly());
    bar->setQty(src.Qty());
    writeBarValues(*bar, src, false);
    bar->setHoles(src.Holes().Clone());
    bar->setPhaseQtys(src.PhaseQtys().Clone());
    EntryRevision::ClearStamps(bar->PhaseQtys());
    if (!oppositeHand) return bar;

    const qint16 overhang = src.Overhang();
    bar->setOverhang(overhang == 1 ? qint16(2) : overhang == 2 ? qint16(1) : overhang);
    bar->setDatum_LOH(src.Datum_ROH());
    bar->setDatum_ROH(src.Datum_LOH());
    if (src.SpanType() == 2) {
        bar->setDatum_1t2(src.Datum_3t4());
        bar->setDatum_3t4(src.Datum_1t2());
    } else if (src.SpanType() == 1) {
        bar->setDatum_1t2(src.Datum_2t3());
        bar->setDatum_2t3(src.Datum_1t2());
    }
    // The sleeve end turns with the sleeve holes, so rebuilding them keeps them there.
    const qint16 sleeves = src.SleeveHoles();
    bar->setSleeveHoles(sleeves == 1 ? qint16(2) : sleeves == 2 ? qint16(1) : sleeves);

    bar->setCrimpendLeft(src.CrimpendRight());
    bar->setCrimpendLeft_NS(src.CrimpendRight_NS());
    bar->setCrimpendLeft_Depth(src.CrimpendRight_Depth());
    bar->setNotchLeft_Type(src.NotchRight_Type());
    bar->setCrimpendRight(src.CrimpendLeft());
    bar->setCrimpendRight_NS(src.CrimpendLeft_NS());
    bar->setCrimpendRight_Depth(src.CrimpendLeft_Depth());
    bar->setNotchRight_Type(src.NotchLeft_Type());
    for (const auto& [left, right] : {std::pair{1, 2}, std::pair{3, 4}}) {
        bar->setNotch_Depth(left, src.Notch_Depth(right));
        bar->setNotch_Length(left, src.Notch_Length(right));
        bar->setNotch_Depth(right, src.Notch_Depth(left));
        bar->setNotch_Length(right, src.Notch_Length(left));
    }

    for (clsSVHole& hole : bar->Holes()) {
        if (hole.Position() == clsSVHole::posLeftCrimpend)
            hole.setPosition(clsSVHole::posRightCrimpend);
        else if (hole.Position() == clsSVHole::posRightCrimpend)
            hole.setPosition(clsSVHole::posLeftCrimpend);
        hole.setDatum(mirroredDatum(hole.Datum(), src.SpanType()));
        if (hole.LeftOrRight() == 0)
            hole.setLeftOrRight(1);
        else if (hole.LeftOrRight() == 1)
            hole.setLeftOrRight(0);
    }
    return bar;
}

bool SVEntry::CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) {
    focusTo = -1;
    if (!Window().CommandHasFocus()) return false;
    clsSelvacs& list = Buffer_Selvacs();
    const QString assembly = Buffer_Assembly();
    const QString mark = to.trimmed();

    // The new mark follows the rules of a typed mark, within the assembly.
    const qint32 src = CopyMarkSource(
        from, mark, [&](const QString& m) { return list.IndexByBothMarks(assembly, m); }, focusTo);
    if (src == 0) return false;

    std::unique_ptr<clsSVSection> copy = copyOf(list.Item(src), mark, oppositeHand);

    // The copy passes the checks of an accepted mark before it joins the
    // project. It is judged in the buffer, unseen by the window, and the
    // edited mark comes back when it is refused.
    std::unique_ptr<clsSVSection> edited = std::move(m_buffer);
    const bool wasNew = Buffer_New(), wasDirty = Buffer_Dirty();
    const QString wasLoadedAssembly = LoadedAssembly();
    const qint16 wasAssemblyQty = m_AssemblyQty;
    bool passed = false;
    {
        const QSignalBlocker quiet(this);
        m_buffer = copy->Clone();
        m_AssemblyQty = copy->AssemblyQty();
        setBuffer_New(true);
        setLoadedAssembly(copy->assembly());
        const qint32 tab = ChosenTab();
        // The checks judge it as a mark of the Details tab.
        SelvacOptions::setChosenTab(m_options, tabDetails);
        passed = Valid_Section();
        SelvacOptions::setChosenTab(m_options, tab);
        m_buffer = std::move(edited);
        m_AssemblyQty = wasAssemblyQty;
        setLoadedAssembly(wasLoadedAssembly);
        setBuffer_New(wasNew);
        setBuffer_Dirty(wasDirty);
    }
    if (!passed) return false;

    const QString id = list.NextID(QStringLiteral("SV"));
    copy->setID(id);
    clsSVSection& added = list.Selvacs().Add(id, std::move(copy));
    setBuffer_SVSection(added.Clone());
    setLoadedAssembly(added.assembly());
    setBuffer_New(false);
    if (SelectedTabChosen()) {
        // The grid goes to the copy's row: left on the source's, what is typed
        // there would be checked and kept as the copy in hand.
        const qint32 at = Buffer_ListIndex();
        setSelSections_CurrentIndex(at);
        Q_EMIT selGridRefresh();
        Q_EMIT selGridGotoIndex(at);
    }
    OpenProject::setDirty(true);
    return true;
}
