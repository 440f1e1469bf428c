/*
 * Holds one bar as a private buffer, loads it from the project's list and writes it back there.
 * Loading clones a project bar through setBuffer_Section, edits change the buffer and signal their
 * field, and accepting copies the buffer's values into the list's bar. On the Selected tab both
 * are in play: the buffer mirrors the current row's bar, and its holes and quantity rows are
 * cloned back when a grid is left. currentSection follows the chosen tab, so the point in a switch
 * where the tab is set matters. writeChanged and selRowCommit work out every new value before they
 * touch the project's bar.
 */
#pragma once
// The members of EntryBuffer, for the core sources that instantiate it.
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryBuffer.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"

#include <algorithm>

// Takes ownership of the bar. The members use m_buffer without a null test, so a real bar has to
// be passed in.
template <class Core, class Section, class Sections>
EntryBuffer<Core, Section, Sections>::EntryBuffer(std::unique_ptr<Section> buffer, QObject* parent)
    : EntryCore(parent), m_buffer(std::move(buffer)) {}

// Defined here because deleting the buffer needs the complete Section class, which the windows
// that include only the header may not have.
template <class Core, class Section, class Sections>
EntryBuffer<Core, Section, Sections>::~EntryBuffer() = default;

template <class Core, class Section, class Sections>
std::unique_ptr<Section> EntryBuffer<Core, Section, Sections>::NewMark() {
    auto mark = std::make_unique<Section>();
    // Without an open project there are no phases to ask for, so no quantity rows are added.
    if (HasProject())
        for (const clsPhase& phase : OpenProject::Phases())
            mark->PhaseQtys().Add(phase.Ref());
    return mark;
}

// ---- values every family has

template <class Core, class Section, class Sections>
template <class Owner, class SetOwner>
bool EntryBuffer<Core, Section, Sections>::writeText(const QString& (Owner::*get)() const,
                                                     void (SetOwner::*set)(const QString&),
                                                     const QString& value) {
    // Each call goes through the part of the buffer that declares the member.
    const Owner& owner = *m_buffer;
    SetOwner& setOwner = *m_buffer;
    if (SameText((owner.*get)(), value)) return false;
    (setOwner.*set)(value.trimmed());
    // True lets the setter signal its field; a text that counts as the same returns false above
    // and signals nothing.
    return true;
}

template <class Core, class Section, class Sections>
QString EntryBuffer<Core, Section, Sections>::Buffer_Mark() const {
    return m_buffer->mark().trimmed();
}

template <class Core, class Section, class Sections>
qint16 EntryBuffer<Core, Section, Sections>::Buffer_Qty() const {
    return m_buffer->Qty();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::setBuffer_Qty(qint16 value) {
    // An equal value returns before the signal, so a handler that sets the same quantity back ends
    // here.
    if (m_buffer->Qty() == value) return;
    m_buffer->setQty(value);
    Q_EMIT core().fieldChanged(Core::fQty);
}

template <class Core, class Section, class Sections>
QString EntryBuffer<Core, Section, Sections>::Buffer_RevCode() const {
    return m_buffer->RevCode().trimmed();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::setBuffer_RevCode(const QString& value) {
    if (writeText(&Section::RevCode, &Section::setRevCode, value)) Q_EMIT core().fieldChanged(Core::fRevCode);
}

template <class Core, class Section, class Sections>
QDateTime EntryBuffer<Core, Section, Sections>::Buffer_Revised() const {
    return m_buffer->revised();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::setBuffer_Revised(const QDateTime& value) {
    // The comparison uses the date as KeptRevised leaves it, so a time that differs only in what
    // is dropped there counts as no change.
    const QDateTime when = EntryRevision::KeptRevised(value);
    if (when == m_buffer->revised()) return;
    m_buffer->setRevised(when);
    Q_EMIT core().fieldChanged(Core::fRevised);
}

template <class Core, class Section, class Sections>
QString EntryBuffer<Core, Section, Sections>::Buffer_RevisedText() const {
    return Core::RevisedText(m_buffer->revised());
}

template <class Core, class Section, class Sections>
QString EntryBuffer<Core, Section, Sections>::Buffer_Notes_2() const {
    return m_buffer->Notes_2().trimmed();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::setBuffer_Notes_2(const QString& value) {
    if (writeText(&Section::Notes_2, &Section::setNotes_2, value)) Q_EMIT core().fieldChanged(Core::fNotes_2);
}

template <class Core, class Section, class Sections>
QString EntryBuffer<Core, Section, Sections>::Buffer_Notes_3() const {
    return m_buffer->Notes_3().trimmed();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::setBuffer_Notes_3(const QString& value) {
    if (writeText(&Section::Notes_3, &Section::setNotes_3, value)) Q_EMIT core().fieldChanged(Core::fNotes_3);
}

template <class Core, class Section, class Sections>
clsPhaseQtys& EntryBuffer<Core, Section, Sections>::Buffer_PhaseQtys() const {
    return m_buffer->PhaseQtys();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::setBuffer_PhaseQtys(clsPhaseQtys rows) {
    // The rows are taken over without a signal and without touching the bar's quantity; bringing
    // that in line with their total is a separate step, as in PhaseQtysAccepted.
    m_buffer->setPhaseQtys(std::move(rows));
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::PhaseQtys_StampRevision(clsPhaseQtys& PhaseQtys,
                                                                   const QString& RevCode,
                                                                   const QDateTime& Revised) {
    EntryRevision::PhaseQtys_StampRevision(Project(), PhaseQtys, RevCode, Revised);
}

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::ValOK_Buffer_Qty(QString& message) const {
    return ValOK_Qty(Buffer_Qty(), message);
}

// ---- the grids' current rows

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::HoleGroups_GotoIndex(qint32 index) {
    if (m_holeIndex == index) return;
    m_holeIndex = index;
    Q_EMIT currentHoleChanged();
}

// The pointer leads into the buffer or the project's list and is not the caller's to delete. It
// depends on ChosenTab, so during a tab switch it still gives the bar of the tab being left until
// setChosenTab has run.
template <class Core, class Section, class Sections>
Section* EntryBuffer<Core, Section, Sections>::currentSection() const {
    switch (ChosenTab()) {
    case tabDetails:
        return m_buffer.get();
    case tabSelected: {
        Sections& list = SectionList();
        // Rows count from 1: in a list of three bars both 0 and 4 give none.
        if (m_selIndex < 1 || m_selIndex > list.Count()) return nullptr;
        return &list.Item(m_selIndex);
    }
    default:
        return nullptr;
    }
}

// ---- commands

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::cmdArray_Click(qint16 Index) {
    // The focus is asked about last, so an index out of range or a Crimpends command the family
    // lacks returns without a question to the window.
    if (Index < 0 || Index > 7 || (Index == 3 && !Core::HasCrimpends) || !Window().CommandHasFocus()) return;
    Core& c = core();
    switch (Index) {
    case 0: // New
        if (DetailsTabChosen()) {
            c.Details_New();
        } else if (SelectedTabChosen()) {
            // The row being edited has to be committed before another is added; when it is
            // refused, the list and the current row stay as they are.
            if (!Window().CommitRow(EntryWindow::grdSelected)) return;
            c.SelSections_AddNew();
            const qint32 count = SectionList().Count();
            // The new bar is taken as the list's last, so the count is its 1-based row: added to
            // four bars, it is row 5.
            setSelSections_CurrentIndex(count);
            Window().EnterNewRow(EntryWindow::grdSelected, count);
            // The bar already stands in the project's list, so acceptTarget must look up its place
            // there rather than answer 0 for a new bar.
            setBuffer_New(false);
            setEnabled(Core::enDelete, true);
            setEnabled(Core::enAddHole, true);
        }
        break;
    case 1: // Accept
        // Both tabs validate, but only Details goes on to AcceptMark, since on the Selected tab
        // the row commits write the project's bar. Either refusal returns before the dirty flag is
        // cleared, so the edits stay pending.
        if (!Valid_Section()) return;
        if (DetailsTabChosen() && !c.AcceptMark()) return;
        if (DetailsTabChosen() || Core::AcceptOnSelectedEnablesDelete) setEnabled(Core::enDelete, true);
        setBuffer_Dirty(false);
        // Accept disables itself; the focus goes back to the mark rather than
        // on to the next button, where Return would delete the mark just kept.
        if (DetailsTabChosen()) FocusMarkField();
        break;
    case 2: // Delete
        if (DetailsTabChosen()) {
            if (!ConfirmDelete(Buffer_Mark())) return;
            c.Details_Delete();
        } else if (SelectedTabChosen()) {
            c.Selected_Delete();
            // Back to the row now in the deleted one's place: F9 or a click
            // had put the focus on the Delete button, where Space or Return
            // would delete that row too.
            FocusSelectedGrid();
        }
        // A declined confirmation has returned before this. After a delete another bar may be in
        // hand, so the hole grid is filled afresh.
        Q_EMIT holeGridFill();
        break;
    case 3: // Crimpends
        CrimpendsCommand();
        break;
    case 4: // Copy
        // The copy dialog opens only after the bar in hand could be left; a false answer keeps the
        // user on it.
        if (!LeaveMark(QStringLiteral("Moving from mark ") + Buffer_Mark() +
                       QStringLiteral(" to a new mark")))
            return;
        Window().ShowCopyMark();
        break;
    case 5: // quantities by phase; the dialog's answer is what it returns
        if (Window().ShowQtyEntry()) PhaseQtysAccepted();
        break;
    case 6: // Add Hole
        AddHole();
        break;
    case 7: // Delete Hole
        DeleteHole();
        break;
    default:
        break;
    }
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::PhaseQtysAccepted() {
    const qint16 qty = qint16(Buffer_PhaseQtys().Qty());
    // The dialog may move quantities between phases without changing their sum: a total of 10
    // against a quantity of 10 stops here, against 8 it goes on to set 10.
    if (qty == Buffer_Qty()) return;
    setBuffer_Qty(qty);
    // setBuffer_Qty only signals the field, so the core's handling of a changed quantity has to be
    // called as well.
    core().txtArray_Change(6);
}

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::AcceptEdited() {
    // The hole grid gives up its row before the bar is validated, so that a cell still being
    // edited is not passed over. If it refuses, nothing is accepted.
    if (Window().GridHasFocus(EntryWindow::grdHoles) && !Window().Grid_LostFocus(EntryWindow::grdHoles))
        return false;
    // AcceptMark runs only on a bar that passed its checks, and the dirty flag is cleared only
    // after both succeed.
    if (!Valid_Section() || !core().AcceptMark()) return false;
    setEnabled(Core::enDelete, true);
    setBuffer_Dirty(false);
    return true;
}

// ---- accepting

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::acceptTarget(qint32& index) {
    // A changed bar is written into the very bar it was cloned from.
    index = Buffer_New() ? 0 : core().Buffer_ListIndex();
    // Only a bar loaded from the project can have gone missing; for a new bar 0 is the normal
    // answer. A false result leaves the buffer's revision date untouched.
    if (!Buffer_New() && index < 1) {
        EntryMessage::ReportMarkGone(Buffer_Mark());
        return false;
    }
    // The date has to be set before the values are written: acceptedPhaseQtys and writeChanged
    // read it back through Buffer_Revised to date the rows and the bar.
    setBuffer_Revised(Clock::now());
    return true;
}

template <class Core, class Section, class Sections>
qint32 EntryBuffer<Core, Section, Sections>::NamedListIndex() const {
    // This place follows the bar the buffer came from, while the test below follows the text in
    // the mark field. For a bar stored as A1 the field may read a1 and the place is still given;
    // once it reads A2 the result is 0.
    const qint32 i = core().Buffer_ListIndex();
    if (i < 1 || i > SectionList().Count()) return 0;
    return SectionList().Item(i).mark().trimmed().compare(Buffer_Mark(), Qt::CaseInsensitive) == 0 ? i : 0;
}

template <class Core, class Section, class Sections>
std::optional<clsPhaseQtys> EntryBuffer<Core, Section, Sections>::acceptedPhaseQtys(const QString& revCode) {
    if (core().InHouse()) return std::nullopt;
    // The buffer's own rows are stamped and a clone is returned, so the buffer and the project's
    // bar end with equal but separate rows.
    PhaseQtys_StampRevision(Buffer_PhaseQtys(), revCode, Buffer_Revised());
    return Buffer_PhaseQtys().Clone();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::writeChanged(Section& item,
                                                        const std::function<void(Section&)>& writeOwn) {
    const bool inHouse = core().InHouse();
    // Every new value first; the bar is written only once all are at hand.
    QString revCode = Buffer_RevCode();
    // The step is judged against the letter the project's bar still has, so this must come before
    // item.setRevCode.
    if (!inHouse) revCode = EntryRevision::AcceptedRevCode(revCode, item.RevCode());
    auto holes = m_buffer->Holes().Clone();
    // Follows the line above because the rows are stamped with the stepped letter, not with the
    // one the buffer held.
    std::optional<clsPhaseQtys> rows = acceptedPhaseQtys(revCode);

    item.setMark(Buffer_Mark());
    item.setQty(Buffer_Qty());
    if (!inHouse) {
        // The buffer takes the stepped letter too, so the window shows the same revision as the
        // bar.
        setBuffer_RevCode(revCode);
        item.setRevCode(revCode);
        item.setRevised(Buffer_Revised());
    }
    // The family's callback finds the mark, quantity and revision already in place. The holes and
    // quantity rows are set after it, so whatever it did to those would be replaced.
    writeOwn(item);
    item.setHoles(std::move(holes));
    if (rows) item.setPhaseQtys(std::move(*rows));
}

// ---- a Selected row committed

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::writeRowRevision(Section& bar, const QString& typed,
                                                            GridCells::Row& row) {
    // The old letters and date come from the project's bar, not the buffer, and are read before
    // either is written. The clock is read once, so bar, buffer, cell and stamped rows share one
    // time.
    const EntryRevision::RowRevision rev =
        EntryRevision::SelectedRowRevision(typed, bar.RevCode(), bar.revised(), Clock::now());
    const Core& c = core();
    // Only a stepped letter has to be put into the cell; otherwise the row is left showing what it
    // has.
    if (rev.stepped) row.setText(c.GridColumn_FromField(Core::gfRevCode), rev.letters);
    if (rev.lettersChanged) {
        bar.setRevCode(rev.letters);
        setBuffer_RevCode(rev.letters);
    }
    if (rev.dateChanged) {
        bar.setRevised(rev.now);
        setBuffer_Revised(rev.now);
        row.setText(c.GridColumn_FromField(Core::gfRevised), Core::RevisedText(rev.now));
    }
    // The rows stamped are those of the project's bar; the buffer's own rows are not touched here.
    if (rev.revised()) PhaseQtys_StampRevision(bar.PhaseQtys(), rev.letters, rev.now);
    return rev.lettersChanged;
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::FocusMarkField() {
    Q_EMIT core().focusRequested(Core::cboArray_1);
}

// ---- the project's questions about the bar in hand

template <class Core, class Section, class Sections>
QString EntryBuffer<Core, Section, Sections>::InHouse_NotInCatalogue() const {
    return SectionList().NotInCatalogue();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::SwitchPhased(bool isPhased) {
    setEnabled(Core::enPhaseQtys, isPhased);
}

template <class Core, class Section, class Sections>
MarkStamps* EntryBuffer<Core, Section, Sections>::BufferedStamps() {
    // The caller gets a view of the buffer, not ownership; loading another bar can replace the
    // object behind it.
    return m_buffer.get();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::QtyFollowedPhases() {
    // This path does not go through setBuffer_Qty, so it signals the field itself before the same
    // change handling that PhaseQtysAccepted runs.
    Q_EMIT core().fieldChanged(Core::fQty);
    core().txtArray_Change(6);
}

template <class Core, class Section, class Sections>
qint32 EntryBuffer<Core, Section, Sections>::HoleGroups_Count() const {
    return m_buffer->Holes().Count();
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::SelSections_GridLeft() {
    if (!SelectedTabChosen() || core().InHouse()) return;
    // A clone keeps the two apart: later edits of the buffered rows reach the bar only when they
    // are copied again.
    if (Section* bar = currentSection()) bar->setPhaseQtys(Buffer_PhaseQtys().Clone());
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::holeButtonsTail() {
    // On the Selected tab the hole grid edits the row's own bar.
    if (!SelectedTabChosen()) return;
    // The bar's holes are replaced as a whole by a clone, so a hole deleted in the buffer
    // disappears from the bar as well.
    if (Section* bar = currentSection()) bar->setHoles(m_buffer->Holes().Clone());
}

// ---- tabs

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::tabArray_Click(qint32 tab) {
    const qint32 old = ChosenTab();
    // A click on the tab already chosen, or a number that is neither tab, returns before any
    // signal goes out.
    if (tab == old || (tab != tabDetails && tab != tabSelected)) return;
    Q_EMIT captionChanged();
    // The window's load selects the first tab.
    if (old == tabNone) TabsOpening();
    // The switch runs while the old tab is still the chosen one, so currentSection inside it means
    // the bar being left.
    const bool ok = tab == tabDetails ? switchToDetails(old) : switchToSelected(old);
    if (!ok) {
        // The tab strip goes back to the tab still chosen.
        Q_EMIT tabChanged(old);
        return;
    }
    // From here currentSection answers for the new tab, which the code for the Selected tab below
    // relies on. It also comes before tabChanged, so a handler that asks for the chosen tab gets
    // the new one.
    core().setChosenTab(tab);
    Q_EMIT tabChanged(tab);
    TabShown();

    Sections& list = SectionList();
    if (tab == tabDetails) {
        RedrawPicture();
        // With an empty list switchToDetails has loaded an empty bar. It is marked new, so that
        // accepting does not look for it in the list, and there is nothing to delete.
        if (list.Count()) {
            setEnabled(Core::enDelete, true);
        } else {
            setBuffer_New(true);
            setEnabled(Core::enDelete, false);
            setEnabled(Core::enAddHole, true);
        }
        FocusFirstField();
        return;
    }

    setAcceptEnabled(false);
    setNewEnabled(true);
    // Ends as the grid row to show. A bar in hand at place 3 gives 3; one not in the list gives
    // the current row, say 2 of 5, or 1 when there is no valid current row. An empty list leaves
    // 0, and no row is chosen.
    qint32 i = 0;
    if (list.Count()) {
        // Asked before the buffer is reloaded on the next line, since that load can change which
        // project bar the buffer stands for.
        i = core().Buffer_ListIndex();
        if (const Section* row = currentSection()) setBuffer_Section(row->Clone());
    }
    // A bar in hand that the list does not hold (edits dropped, a new bar never
    // accepted) leaves the grid on its current row, else its first, whose bar is
    // then in hand: a hole added from here is that bar's, never one of a bar
    // that is nowhere.
    if (list.Count() && i < 1) i = m_selIndex >= 1 && m_selIndex <= list.Count() ? m_selIndex : 1;
    // The grid is refilled first, so that row i is there when selGridGotoIndex points to it.
    Q_EMIT selGridRefresh();
    if (i > 0) {
        // The grid's row of the bar that was in hand, whose bar is loaded.
        setSelSections_CurrentIndex(i);
        Q_EMIT selGridGotoIndex(i);
        ShowRowBar(list.Item(i));
    }
}

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::switchToDetails(qint32 old) {
    Sections& list = SectionList();
    if (!list.Count()) {
        LoadNewBar();
        return true;
    }
    // At the first opening no row has been chosen yet, so the project's first bar is shown.
    if (old == tabNone) {
        LoadStoredBar(list.Item(1));
        return true;
    }
    // Open cell edits have to be given up before the bar is cloned, or the Details tab would load
    // it without them. A refusal leaves everything on the Selected tab.
    if (!SelectedGridsGiveUp()) return false;
    if (Section* row = currentSection()) {
        // The holes edited in the hole grid belong to the row's bar.
        row->setHoles(m_buffer->Holes().Clone());
        // Cloned only after the holes were put into the row's bar; the other way round, Details
        // would show the old holes.
        LoadStoredBar(*row);
    } else {
        LoadStoredBar(list.Item(1));
    }
    return true;
}

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::switchToSelected(qint32 old) {
    // What happens to pending edits is settled by LeaveForSelected, and its answer decides the
    // switch. No bar is loaded on this path; tabArray_Click loads the row's bar after a true
    // answer.
    if (Buffer_Dirty()) return LeaveForSelected();
    Sections& list = SectionList();
    // An empty project gets an empty bar, and the first opening shows bar 1. Coming from Details
    // without edits needs no load here, because tabArray_Click does it.
    if (!list.Count())
        setBuffer_Section(NewMark());
    else if (old == tabNone)
        ShowRowBar(list.Item(1));
    return true;
}

template <class Core, class Section, class Sections> void EntryBuffer<Core, Section, Sections>::DropEdits() {
    setBuffer_Section(NewMark());
    // Cleared after the load, so the empty bar does not count as a new one waiting to be accepted,
    // whatever the load set.
    setBuffer_New(false);
}

template <class Core, class Section, class Sections> void EntryBuffer<Core, Section, Sections>::LoadNewBar() {
    // Whether the bar counts as new is not set here; tabArray_Click does that once the Details tab
    // is chosen.
    setBuffer_Section(NewMark());
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::LoadStoredBar(const Section& bar) {
    setBuffer_Section(bar.Clone());
    setBuffer_New(false);
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::ShowRowBar(const Section& bar) {
    // Unlike LoadStoredBar this leaves the new flag as it is.
    setBuffer_Section(bar.Clone());
}

// ---- the Selected grid

template <class Core, class Section, class Sections>
GridCells::RowCommit EntryBuffer<Core, Section, Sections>::selRowCommit(qint32 index, bool dirty, bool skip,
                                                                        GridCells::Row& row) {
    using GridCells::RowCommit;
    Sections& list = SectionList();
    if (index < 1 || index > list.Count() || !dirty) return RowCommit::Nothing;
    if (skip) return RowCommit::Skipped;
    // The checks look at the buffer, which has taken the cells as they were changed, so a refusal
    // comes before the project's bar is even fetched.
    if (!Valid_Section()) return RowCommit::Refused;
    Section& bar = list.Item(index);
    const auto& table = Core::SelFields();
    // Every value first: a number its field cannot hold refuses the row with
    // the project's bar as it was.
    std::vector<typename SelField::Write> writes;
    // readRow turns the cells into writes that run later, and a number out of range throws while
    // none has run. A quantity of 40000, for instance, is beyond the 32767 a qint16 can hold.
    try {
        writes = table.readRow(core(), bar, row);
    } catch (const std::exception&) {
        RowValueRefused();
        return RowCommit::Refused;
    }
    const EntryRowWrite w = table.writeRow(core(), bar, index, row, writes);
    // A row edited back to its old values changes nothing and does not mark the project, yet it
    // still counts as written.
    if (w.changed) OpenProject::setDirty(true);
    if (w.shaped) bar.setHoles(m_buffer->Holes().Clone());
    return RowCommit::Written;
}

template <class Core, class Section, class Sections>
void EntryBuffer<Core, Section, Sections>::RowValueRefused() const {
    EntryMessage::Refuse(
        QStringLiteral("A value of this row is too large for its field, so the changes cannot be accepted"));
}

template <class Core, class Section, class Sections>
auto EntryBuffer<Core, Section, Sections>::markField(
    qint16 id, std::function<bool(Core&, const QString&, GridCells::Row&)> commit,
    std::function<void(Core&, qint32, const QString&)> markWritten) -> SelField {
    using namespace GridCells;
    // The parts stand in the order used by all the field builders here: id, column, text shown,
    // editor, handling of a changed cell, and the write for a committed row.
    return {id,
            {QStringLiteral("Mark"), EditorKind::Text, Align::Left, QStringLiteral("WWWWWW")},
            [](const Core&, const Section& b) -> std::optional<QString> { return b.mark(); },
            [](const Core&) { return barFieldEditor(BarField::Mark); },
            std::move(commit),
            [markWritten](const Core&, const Section&, const QString& text, const EntryRowCells&) ->
            typename SelField::Write {
                // The text is captured by value because the write runs only after the whole row
                // has been read.
                return [markWritten, text](EntryRowCommit<Core, Section>& r) {
                    r.write.put(
                        r.bar.mark(), text,
                        [&](const QString& x) {
                            // The bar has its new mark before markWritten runs; an unchanged mark
                            // reaches neither call.
                            r.bar.setMark(x);
                            markWritten(r.core, r.index, x);
                        },
                        false);
                };
            }};
}

template <class Core, class Section, class Sections>
auto EntryBuffer<Core, Section, Sections>::qtyField(qint16 id, FieldFollow follow) -> SelField {
    using namespace GridCells;
    return {id,
            {QStringLiteral("Qty"), EditorKind::Text, Align::Right, QStringLiteral("9999")},
            [](const Core&, const Section& b) -> std::optional<QString> { return QString::number(b.Qty()); },
            [](const Core&) { return barFieldEditor(BarField::Qty); },
            [follow](Core& c, const QString& text, Row&) {
                // The buffer takes the number first, so follow sees the new quantity. The
                // project's bar gets it only when the row is committed.
                c.setBuffer_Qty(number16(text));
                follow(c);
                return false;
            },
            rowValue(&Section::Qty, &Section::setQty, number16, false)};
}

template <class Core, class Section, class Sections>
auto EntryBuffer<Core, Section, Sections>::revCodeField(qint16 id, FieldFollow follow) -> SelField {
    using namespace GridCells;
    return {id,
            {QStringLiteral("Rev."), EditorKind::Text, Align::Left, QStringLiteral("WWW")},
            [](const Core& c, const Section& b) -> std::optional<QString> {
                return c.InHouse() ? QString() : b.RevCode();
            },
            [](const Core&) { return barFieldEditor(BarField::RevCode); },
            [follow](Core& c, const QString& text, Row&) {
                c.setBuffer_RevCode(text);
                follow(c);
                return false;
            },
            [](const Core&, const Section&, const QString& text, const EntryRowCells&) ->
            typename SelField::Write {
                // A bar revised before steps its letter when the user left it.
                return [text](EntryRowCommit<Core, Section>& r) {
                    // writeRowRevision compares and writes by itself, so put is not used and the
                    // changed flag is set from its answer.
                    if (r.core.writeRowRevision(r.bar, text, r.row)) r.write.changed = true;
                };
            }};
}

template <class Core, class Section, class Sections>
auto EntryBuffer<Core, Section, Sections>::revisedField(qint16 id) -> SelField {
    using namespace GridCells;
    // The three null parts leave the column without editor, cell handling or write; its date
    // reaches the bar and the cell through writeRowRevision, when the revision letters are
    // committed.
    return {id,
            {QStringLiteral("Revised"), EditorKind::None, Align::Centre, QString(), Sample::Now},
            [](const Core& c, const Section& b) -> std::optional<QString> {
                return c.InHouse() ? QString() : Core::RevisedText(b.revised());
            },
            nullptr,
            nullptr,
            nullptr};
}

template <class Core, class Section, class Sections>
auto EntryBuffer<Core, Section, Sections>::notesField(qint16 id, FieldFollow follow) -> SelField {
    using namespace GridCells;
    // One builder serves both notes columns; an id other than gfNotes_2 is treated as Notes 3.
    const bool second = id == Core::gfNotes_2;
    // The notes are shown, and written by a row, in the in-house layout only.
    return {id,
            {second ? QStringLiteral("Notes 2") : QStringLiteral("Notes 3"), EditorKind::Text, Align::Left,
             QStringLiteral("WWWWWWWWWWWWWWW")},
            [second](const Core& c, const Section& b) -> std::optional<QString> {
                return !c.InHouse() ? QString() : second ? b.Notes_2() : b.Notes_3();
            },
            [second](const Core&) { return barFieldEditor(second ? BarField::Notes_2 : BarField::Notes_3); },
            [second, follow](Core& c, const QString& text, Row&) {
                if (second)
                    c.setBuffer_Notes_2(text);
                else
                    c.setBuffer_Notes_3(text);
                follow(c);
                return false;
            },
            [second](const Core&, const Section&, const QString& text, const EntryRowCells&) ->
            typename SelField::Write {
                return [second, text](EntryRowCommit<Core, Section>& r) {
                    Section& bar = r.bar;
                    // put calls the inner lambda before it returns, so capturing by reference
                    // holds there, while the outer lambda runs later and keeps its own copies.
                    r.write.put(
                        second ? bar.Notes_2() : bar.Notes_3(), text,
                        [&](const QString& x) {
                            if (second) {
                                bar.setNotes_2(x);
                                r.core.setBuffer_Notes_2(x);
                            } else {
                                bar.setNotes_3(x);
                                r.core.setBuffer_Notes_3(x);
                            }
                        },
                        false);
                };
            }};
}

template <class Core, class Section, class Sections>
bool EntryBuffer<Core, Section, Sections>::askRowPhaseQtys(qint32 index, GridCells::Row* row) {
    Sections& list = SectionList();
    // The index is tested first, so no dialog opens for a row outside the list. A dialog not
    // accepted returns with the bar and both quantities as they were.
    if (index < 1 || index > list.Count() || !Window().ShowQtyEntry()) return false;
    // Held within the range of qint16: a total of 40000 becomes 32767, where a plain cast would
    // wrap to -25536.
    const qint16 qty = qint16(std::clamp<qint32>(Buffer_PhaseQtys().Qty(), -32768, 32767));
    Section& bar = list.Item(index);
    bar.setPhaseQtys(Buffer_PhaseQtys().Clone());
    bar.setQty(qty);
    setBuffer_Qty(qty);
    const qint16 column = GridColumn_FromField(Core::gfQty);
    // The cell is left alone when the caller gave no row or the layout has no Qty column.
    if (row && column >= 0) row->setText(column, GridCells::blankZero(qty));
    // Set even when the total is the same, because the split between the phases may have changed.
    OpenProject::setDirty(true);
    return true;
}
