// The Torvane entry core's accepting of the edited bar, its command buttons
// and the rows its commands add and delete.
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TVHoleGenerators.h"
#include "framework/Clock.h"

// ---- accepting

bool SecEntry::AcceptMark() {
    clsTorvanes& list = Buffer_Torvanes();
    qint32 index = 0;
    if (!acceptTarget(index)) return false;
    if (index == 0) {
        std::optional<clsPhaseQtys> rows = acceptedPhaseQtys(Buffer_RevCode());
        clsTorvanes::NewBar v;
        v.mark = Buffer_Mark();
        v.SecRange = Buffer_SecRange();
        v.SecRef = Buffer_SecRef();
        v.Qty = Buffer_Qty();
        v.RevCode = Buffer_RevCode();
        v.revised = Buffer_Revised();
        v.SpanType = Buffer_SpanType();
        // The notes typed for a new bar are kept, as for a changed one.
        if (InHouse()) {
            v.Notes_2 = Buffer_Notes_2();
            v.Notes_3 = Buffer_Notes_3();
        }
        v.Overhang = Buffer_Overhang();
        v.Datum_LOH = Buffer_Datum_LOH();
        v.Datum_1t2 = Buffer_Datum_1t2();
        v.Datum_2t3 = Buffer_Datum_2t3();
        v.Datum_3t4 = Buffer_Datum_3t4();
        v.Datum_ROH = Buffer_Datum_ROH();
        v.CleatHoles = Buffer_CleatHoles();
        v.StayHoles = Buffer_StayHoles();
        v.FireSlots = Buffer_FireSlots();
        v.SleeveHoles = Buffer_SleeveHoles();
        v.Restraints = Buffer_Restraints();
        v.RestraintPos = Buffer_RestraintPos();
        v.setHoles(Buffer_TVHoles().Clone());
        v.PhaseQtys = std::move(rows);
        clsTVSection& added = list.Add(std::move(v));
        setBuffer_TVSection(added.Clone());
        setBuffer_New(false);
        QStringList marks = m_lists[lstMark];
        marks << Buffer_Mark();
        setList(lstMark, marks);
    } else {
        clsTVSection& item = list.Item(index);
        writeChanged(item, [&](clsTVSection& bar) {
            writeSpanValues(bar, *m_buffer);
            if (InHouse()) {
                bar.setNotes_2(Buffer_Notes_2());
                bar.setNotes_3(Buffer_Notes_3());
            }
        });

        QStringList marks = m_lists[lstMark];
        if (index - 1 < marks.size()) {
            marks[index - 1] = Buffer_Mark();
            setList(lstMark, marks);
        }
        {
            ScopedFlag events(Skip_ControlEvents);
            setBuffer_Mark(item.mark());
        }
        // The buffer becomes a clone of the stored bar; the fields already show it.
        m_buffer = item.Clone();
    }
    OpenProject::setDirty(true);
    return true;
}

// ---- command buttons

void SecEntry::cmdArray_Click(qint16 Index) {
    Guarded(QStringLiteral("cmdArray_Click"), [&] { Base::cmdArray_Click(Index); });
}

void SecEntry::RedrawPicture() {
    sDisplayPreview();
}

void SecEntry::Details_New() {
    if (!LeaveMark(QStringLiteral("Moving from mark ") + Buffer_Mark() + QStringLiteral(" to a new mark")))
        return;
    const QString range = Buffer_SecRange(), ref = Buffer_SecRef();
    setBuffer_TVSection(NewMark());
    if (!ref.trimmed().isEmpty()) {
        // The new bar keeps the section in hand, each value through its list's own handling.
        if (range != Buffer_SecRange()) {
            setBuffer_SecRange(range);
            cboSecRange_Click();
        }
        if (ref != Buffer_SecRef()) {
            setBuffer_SecRef(ref);
            cboArray_Click(4);
        }
    }
    setBuffer_New(true);
    Q_EMIT focusRequested(cboArray_1);
}

void SecEntry::Details_Delete() {
    clsTorvanes& list = Buffer_Torvanes();
    // The bar the buffer was loaded from, while its mark field names it.
    const qint32 i = NamedListIndex();
    if (i >= 1 && i <= list.Count()) {
        list.Remove(i);
        QStringList marks = m_lists[lstMark];
        if (i - 1 < marks.size()) {
            marks.removeAt(i - 1);
            setList(lstMark, marks);
        }
    }
    if (list.Count() > 0) {
        setBuffer_Dirty(false);
        // The list's last mark is shown.
        loadStored(list.Count());
        {
            ScopedFlag events(Skip_ControlEvents);
            setBuffer_Mark(Buffer_TVSection().mark());
        }
    } else {
        setEnabled(enDelete, false);
        setBuffer_TVSection(NewMark());
        setBuffer_New(true);
    }
    Q_EMIT focusRequested(cboArray_1);
    OpenProject::setDirty(true);
}

void SecEntry::Selected_Delete() {
    Window().DropRowEdit(EntryWindow::grdSelected);
    const qint32 row = SelSections_CurrentIndex();
    QStringList marks = m_lists[lstMark];
    if (row >= 1 && row <= marks.size()) {
        marks.removeAt(row - 1);
        setList(lstMark, marks);
    }
    if (!SelSections_Delete(row)) return;
    const qint32 count = Buffer_Torvanes().Count();
    const qint32 next = row <= count ? row : count;
    setSelSections_CurrentIndex(next);
    // The buffer still held the deleted bar, its holes and quantities
    // emptied: the bar now in hand is loaded, or leaving the grid would give
    // it those.
    SelSections_RowEntered(next);
}

// ---- rows added and deleted

void SecEntry::HoleGroups_AddNew(bool AllocateNewID) {
    if (AllocateNewID) m_template.ID.clear();
    clsTVHoles& holes = Buffer_TVHoles();
    if (!m_template.ID.trimmed().isEmpty()) {
        clsTVHoles::NewHole h;
        h.ID = m_template.ID;
        h.Datum = m_template.Datum;
        h.LeftOrRight = m_template.LeftOrRight;
        h.Dimension = m_template.Dimension;
        h.HoleType = m_template.HoleType;
        holes.Add(h);
    } else if (const clsTVHole* current = Current_TVHole();
               current && !TVHoleGenerators::IsGeneratedKey(current->ID())) {
        // A user's hole lends its datum, side and type; its distance is typed
        // anew. Generated ones belong to their group.
        clsTVHoles::NewHole h;
        h.Datum = current->Datum();
        h.LeftOrRight = current->LeftOrRight();
        h.HoleType = current->HoleType();
        holes.Add(h);
    } else {
        holes.Add();
    }
    setBuffer_Dirty(true);
    ChangedOnSelectedTab();
    Q_EMIT holeGridFill();
}

void SecEntry::HoleGroups_Delete(qint32 index) {
    clsTVHoles& holes = Buffer_TVHoles();
    if (index < 1 || index > holes.Count()) return;
    holes.Remove(index);
    if (m_holeIndex > holes.Count()) HoleGroups_GotoIndex(holes.Count());
    setBuffer_Dirty(true);
    ChangedOnSelectedTab();
    Q_EMIT holeGridFill();
}

void SecEntry::SelSections_AddNew() {
    clsTorvanes::NewBar v;
    const QString ref = Buffer_SecRef();
    if (!ref.trimmed().isEmpty()) {
        v.SecRange = Buffer_SecRange();
        v.SecRef = ref;
    }
    clsTorvanes& list = Buffer_Torvanes();
    const clsTVSection& added = list.Add(std::move(v));
    QStringList marks = m_lists[lstMark];
    marks << added.mark();
    setList(lstMark, marks);
    setBuffer_Dirty(false);
    Q_EMIT selGridFillRow(list.Count());
    OpenProject::setDirty(true);
}

bool SecEntry::SelSections_Delete(qint32 index) {
    clsTorvanes& list = Buffer_Torvanes();
    OpenProject::setDirty(true);
    if (index < 1 || index > list.Count()) return false;
    // The buffer held a clone of the row's bar; it goes with the bar.
    Buffer_TVHoles().Clear();
    if (!InHouse()) Buffer_PhaseQtys().Clear();
    list.Remove(index);
    Q_EMIT selGridRefresh();
    return true;
}

bool SecEntry::SelSections_MouseDown(qint32 index, qint16 column) {
    if (column != 1 || !OpenProject::IsPhased()) return false;
    bool accepted = false;
    Guarded(QStringLiteral("grdArray_MouseDown"), [&] { accepted = askRowPhaseQtys(index, nullptr); });
    return accepted;
}
