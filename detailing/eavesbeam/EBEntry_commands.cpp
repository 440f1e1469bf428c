// The eaves-beam entry core's command buttons, field events, tabs, copying and
// the project's questions about the beam in hand.
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "framework/KeyedCollection.h"

#include <QSignalBlocker>

void EBEntry::setMarkList(QStringList marks) {
    m_marks = std::move(marks);
    Q_EMIT markListChanged();
}

bool EBEntry::leaveQuestion(const QString& to) {
    return LeaveMark(QStringLiteral("Moving from mark ") + Buffer_Mark() + to);
}

// ---- command buttons

void EBEntry::PhaseQtysAccepted() {
    setBuffer_Qty(qint16(Buffer_PhaseQtys().Qty()));
}

void EBEntry::RedrawPicture() {
    Picture_Redraw();
}

void EBEntry::Details_New() {
    if (!leaveQuestion(QStringLiteral(" to a new mark"))) return;
    // A new beam keeps the section and angle of the one before.
    const QString secRef = Buffer_SecRef();
    const qint16 angle = Buffer_FlangeAngle();
    setBuffer_EBSection(NewBeam());
    if (!secRef.trimmed().isEmpty()) {
        setBuffer_SecRef(secRef);
        setBuffer_FlangeAngle(angle);
    }
    setBuffer_New(true);
    // Drawn again with the section and angle carried over, as the boxes show them.
    Picture_Redraw();
    Q_EMIT focusRequested(cboArray_1);
}

void EBEntry::Details_Delete() {
    clsEavesBeams& list = Buffer_EavesBeams();
    // The beam the buffer was loaded from, while its mark field names it; a
    // new beam removes nothing.
    const qint32 i = NamedListIndex();
    if (i >= 1) {
        list.Remove(i);
        QStringList marks = m_marks;
        if (i - 1 < marks.size()) marks.removeAt(i - 1);
        setMarkList(marks);
    }
    if (list.Count() > 0) {
        setBuffer_Dirty(false);
        loadStored(list.Count());
    } else {
        setEnabled(enDelete, false);
        setBuffer_EBSection(NewBeam());
        setBuffer_New(true);
    }
    Q_EMIT focusRequested(cboArray_1);
    OpenProject::setDirty(true);
}

void EBEntry::Selected_Delete() {
    // The row goes with whatever was typed into it, never written unchecked.
    Window().DropRowEdit(EntryWindow::grdSelected);
    const qint32 row = SelSections_CurrentIndex();
    if (row >= 1 && row - 1 < m_marks.size()) {
        QStringList marks = m_marks;
        marks.removeAt(row - 1);
        setMarkList(marks);
    }
    if (!SelSections_Delete(row)) return;
    const qint32 count = Buffer_EavesBeams().Count();
    const qint32 next = row <= count ? row : count;
    setSelSections_CurrentIndex(next);
    // The buffer still held the deleted beam, its holes and quantities
    // emptied: the beam now in hand is loaded, or leaving the grid would give
    // it those.
    if (next >= 1) setBuffer_EBSection(Buffer_EavesBeams().Item(next).Clone());
}

void EBEntry::loadStored(qint32 index) {
    LoadStoredBar(Buffer_EavesBeams().Item(index));
}

void EBEntry::LoadStoredBar(const clsEBSection& beam) {
    m_markShown = beam.mark();
    setBuffer_EBSection(beam.Clone());
    setBuffer_Dirty(false);
    setBuffer_New(false);
}

// ---- field events

void EBEntry::cboMark_Click(const QString& chosen) {
    if (Skip_ClickEvents) return;
    const QString picked = chosen.trimmed();
    clsEavesBeams& list = Buffer_EavesBeams();
    qint32 i = list.IndexByMark(picked);
    if (DetailsTabChosen() && i >= 1) {
        // The beam left is the one named before the pick, with its own edits.
        const MarkLeft left = LeftMark(Buffer_Mark());
        if (left.edited) {
            const QString targetID = list.Item(i).ID();
            // The edited beam keeps its mark while the user answers, and is
            // accepted under it.
            {
                ScopedFlag click(Skip_ClickEvents);
                setBuffer_Mark(left.mark);
            }
            m_markShown = left.mark;
            if (!leaveQuestion(QStringLiteral(" to mark ") + list.Item(i).mark())) return;
            i = list.IndexByID(targetID);
        }
    }
    if (i >= 1) {
        loadStored(i);
    } else {
        // A text that names no beam stays the buffer's mark.
        setBuffer_Mark(picked);
    }
    m_markShown = picked;
}

void EBEntry::cboArray_Change(qint16 Index) {
    if (Skip_ComboChange) return;
    if (Index == 1) setBuffer_Dirty(true);
}

void EBEntry::cboArray_Click(qint16 Index) {
    if (Skip_ClickEvents) return;
    switch (Index) {
    case 0: // flange angle
    case 4: // section
        setBuffer_Dirty(true);
        Picture_Redraw();
        break;
    case 5: // strut position
        setBuffer_Dirty(true);
        StandardStrutHoles_Apply();
        break;
    default:
        break;
    }
}

void EBEntry::txtArray_Change(qint16 Index) {
    switch (Index) {
    case 0: { // span: the strut holes follow, drawn once
        setBuffer_Dirty(true);
        {
            ScopedFlag redraw(Skip_Redraw);
            StandardStrutHoles_Apply();
        }
        Picture_Redraw();
        break;
    }
    case 1:
    case 6:
        setBuffer_Dirty(true);
        break;
    default: // the revision letters alone leave the beam clean
        break;
    }
}

void EBEntry::txtArray_GotFocus(qint16 Index) {
    if (Index != 6 || !OpenProject::IsPhased()) return;
    if (Window().ShowQtyEntry()) setBuffer_Qty(qint16(Buffer_PhaseQtys().Qty()));
}

void EBEntry::txtNotes_Change() {
    setBuffer_Dirty(true);
}

void EBEntry::chkArray_Click(qint16 Index) {
    if (Skip_ClickEvents) return;
    if (Index == 0) {
        setBuffer_Dirty(true);
        StandardCleatHoles_Apply();
    } else if (Index == 1) {
        setBuffer_Dirty(true);
        strutHolesClicked();
    }
}

void EBEntry::strutHolesClicked() {
    if (Buffer_StrutHoles()) {
        if (Buffer_StrutPos() == -1) setBuffer_StrutPos(0);
        setEnabled(enStrutPos, true);
    } else {
        setBuffer_StrutPos(-1);
        setEnabled(enStrutPos, false);
    }
    StandardStrutHoles_Apply();
}

// ---- tabs

void EBEntry::OpenOnChosenTab() {
    qint32 t = EavesBeamOptions::ChosenTab(m_options);
    if (t < 1 || t > 2) t = InHouse() ? tabSelected : tabDetails;
    QStringList marks;
    for (const clsEBSection& beam : Buffer_EavesBeams().EavesBeams())
        marks << beam.mark();
    setMarkList(marks);
    SwitchPhased(OpenProject::IsPhased());
    setEnabled(enStrutPos, false);
    setChosenTab(tabNone);
    tabArray_Click(t);
}

void EBEntry::TabShown() {
    Q_EMIT captionChanged();
}

void EBEntry::setBuffer_Section(std::unique_ptr<clsEBSection> beam) {
    setBuffer_EBSection(std::move(beam));
}

QString EBEntry::ExitTitle() const {
    return QStringLiteral("Exit Eaves Beam Entry");
}

// ---- copying

QStringList EBEntry::CopyMark_Marks() const {
    QStringList marks;
    for (const clsEBSection& beam : Buffer_EavesBeams().EavesBeams())
        marks << beam.mark();
    return marks;
}

bool EBEntry::CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) {
    (void)oppositeHand; // eaves beams are not handed
    focusTo = -1;
    if (!Window().CommandHasFocus()) return false;
    bool done = false;
    Guarded(QStringLiteral("CopyMark_cmdClick"), [&] { done = copyBeam(from, to, focusTo); });
    return done;
}

bool EBEntry::copyBeam(const QString& from, const QString& to, qint16& focusTo) {
    clsEavesBeams& list = Buffer_EavesBeams();
    const QString mark = to.trimmed();
    const qint32 src = CopyMarkSource(
        from, mark, [&](const QString& m) { return list.IndexByMark(m); }, focusTo);
    if (src == 0) return false;
    const clsEBSection& source = list.Item(src);
    clsEavesBeams::NewBeam v;
    v.Mark = mark;
    v.Qty = source.Qty();
    v.SecRef = source.SecRef();
    v.Span = source.Span();
    v.FlangeAngle = source.FlangeAngle();
    v.CleatHoles = source.CleatHoles();
    v.StrutHoles = source.StrutHoles();
    v.StrutPos = source.StrutPos();
    v.setHoles(source.Holes().Clone());
    clsPhaseQtys rows = source.PhaseQtys().Clone();
    EntryRevision::ClearStamps(rows);
    v.PhaseQtys = std::move(rows);
    const clsEBSection& added = list.Add(std::move(v));
    // The copy is a beam of the project now, so a later Accept updates it.
    holdAdded(added);
    m_markShown = added.mark();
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
