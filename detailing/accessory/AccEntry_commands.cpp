// The accessory window's choosers, tabs, commands, copying and in-house exchange.
#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/AccessoryInHouse.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/InHouseFields.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/recordset/RecordSet.h"
#include "platform/vb/VbVariant.h"

void AccEntry::setMarkList(QStringList marks) {
    m_marks = std::move(marks);
    Q_EMIT markListChanged();
}

// Swaps the first entry equal to the old mark and goes through setMarkList, so the change is
// announced. An unknown mark, or a new one equal to the old, leaves the list alone and sends no
// signal. With A1, A1, B2, renaming A1 to C3 gives C3, A1, B2.
void AccEntry::MarkList_Rename(const QString& from, const QString& to) {
    const qsizetype i = m_marks.indexOf(from);
    if (i < 0 || from == to) return;
    QStringList marks = m_marks;
    marks[i] = to;
    setMarkList(marks);
}

// The index is a 1-based place in the collection and has to name an accessory, so callers rule out
// 0 first. The buffer gets a clone, which keeps edits away from the stored accessory until they
// are accepted.
void AccEntry::loadStored(qint32 index) {
    const clsAccessory& a = Buffer_Accessories().Item(index);
    m_markShown = a.mark();
    setBuffer_Accessory(a.Clone());
    setBuffer_New(false);
}

// Builds the question's title around the buffer's mark, as in "Moving from mark A1 to mark B2", so
// the text passed in has to begin with its own space. False tells the caller to stop and stay on
// the mark.
bool AccEntry::leaveMark(const QString& to) {
    return LeaveMark(QStringLiteral("Moving from mark ") + Buffer_Mark() + to);
}

void AccEntry::DropEdits() {
    setBuffer_Accessory(NewAccessory());
    setBuffer_New(false);
}

// ---- the choosers

void AccEntry::setOpeningType(AccessoryType type) {
    // None changes nothing. Another type is taken without asking about edits, and neither the mark
    // list nor the grid's place is touched here.
    if (type == AccessoryType::None) return;
    takeType(type);
    panelInit();
    setBuffer_Accessory(NewAccessory());
    panelShow();
    Q_EMIT typeChanged();
    changed(fAccType);
}

void AccEntry::cboType_Click(AccessoryType chosen) {
    if (SkipClickEvents || chosen == AccessoryType::None) return;
    const AccessoryType old = m_accType;
    // The type already chosen, picked again, is no move.
    if (chosen == old) return;
    if (DetailsTabChosen() && Buffer_Dirty()) {
        // The edited accessory is asked about under its own type.
        const QString title = QStringLiteral("Moving from ") + AccessoryTypes::Name(old).trimmed().toLower() +
                              QStringLiteral(" to ") + AccessoryTypes::Name(chosen).trimmed().toLower();
        if (!AcceptAnswered(AskToAccept(title))) {
            // The list shows the type still chosen.
            changed(fAccType);
            return;
        }
    }
    takeType(chosen);
    setBuffer_Dirty(false);
    panelInit();
    Q_EMIT typeChanged();
    changed(fAccType);

    clsAccessories& list = Buffer_Accessories();
    QStringList marks;
    for (const clsAccessory& a : list.Accessories())
        if (a.AccType() == chosen) marks << a.mark();
    setMarkList(marks);

    // The grid stands on the type's first accessory.
    m_selIndex = list.AccType_Item(1, chosen);
    Q_EMIT selGridRefresh();
    // AccType_Item answers with a place in the whole collection, 0 when the type has no accessory.
    // If the collection holds types X, Y, Y and Y is chosen, m_selIndex becomes 2.
    if (m_selIndex > 0) {
        loadStored(m_selIndex);
    } else {
        m_markShown.clear();
        setBuffer_Accessory(NewAccessory());
        setBuffer_New(DetailsTabChosen());
    }
    panelShow();
    if (DetailsTabChosen()) setEnabled(enDelete, m_selIndex > 0);
    if (SelectedTabChosen()) Q_EMIT selGridTypeShown();
}

void AccEntry::cboMark_Change() {
    if (SkipChangeEvents) return;
    setBuffer_Dirty(true);
}

void AccEntry::cboMark_Click(const QString& chosen) {
    if (SkipClickEvents) return;
    const QString picked = chosen.trimmed();
    clsAccessories& list = Buffer_Accessories();
    qint32 i = list.IndexByMark(picked, m_accType);
    if (DetailsTabChosen()) {
        // The accessory left is the one named before the pick, with its own edits.
        const MarkLeft left = LeftMark(Buffer_Mark());
        if (left.edited) {
            {
                const ScopedFlag click(SkipClickEvents);
                setBuffer_Mark(left.mark);
            }
            // Leaving the edited mark may change the collection, so the target is remembered by
            // its ID and looked up again afterwards; the place found before might no longer fit. A
            // pick that named no accessory keeps 0.
            const QString targetID = i >= 1 ? list.Item(i).ID() : QString();
            if (!leaveMark(QStringLiteral(" to mark ") + picked)) {
                changed(fMark);
                return;
            }
            i = targetID.isEmpty() ? 0 : list.IndexByID(targetID, m_accType);
        }
    }
    if (i >= 1) {
        loadStored(i);
    } else {
        // A mark that names no accessory of the type stays the buffer's mark.
        setBuffer_Mark(picked);
    }
    m_markShown = picked;
}

void AccEntry::txtArray_Change(qint16 Index) {
    if (Index == 6 || Index == 7) setBuffer_Dirty(true);
}

void AccEntry::txtNotes_Change() {
    setBuffer_Dirty(true);
}

void AccEntry::txtArray_GotFocus(qint16 Index, bool shift) {
    if (Index != 6 || !OpenProject::IsPhased()) return;
    // The quantity of a phased mark is never typed: the focus moves on first.
    if (shift)
        Q_EMIT focusRequested(cboArray_1, -1);
    else
        Q_EMIT focusRequested(InHouse() ? txtNotes_2 : txtArray_7, -1);
    if (Window().ShowQtyEntry()) PhaseQtysAccepted();
}

void AccEntry::PhaseQtysAccepted() {
    // The phases' total can exceed the 16-bit quantity of the accessory, so it is held to that
    // range: 40000 becomes 32767.
    const qint16 qty = qint16(std::clamp<qint32>(Buffer_PhaseQtys().Qty(), -32768, 32767));
    if (qty == Buffer_Qty()) return;
    setBuffer_Qty(qty);
    txtArray_Change(6);
}

// ---- tabs

void AccEntry::OpenOnChosenTab() {
    qint32 t = AccessoryOptions::ChosenTab(m_options);
    // Any stored tab other than 1 or 2 falls back to the grid's tab in-house and to the details
    // tab otherwise.
    if (t < 1 || t > 2) t = InHouse() ? tabSelected : tabDetails;
    QStringList marks;
    for (const clsAccessory& a : Buffer_Accessories().Accessories())
        if (a.AccType() == m_accType) marks << a.mark();
    setMarkList(marks);
    SwitchPhased(OpenProject::IsPhased());
    m_selIndex = Buffer_Accessories().AccType_Item(1, m_accType);
    panelInit();
    // With no tab chosen, tabArray_Click takes t as a real move even if that tab was chosen
    // before, and loads the type's first accessory through its tabNone branches.
    setChosenTab(tabNone);
    tabArray_Click(t);
    panelShow();
}

void AccEntry::tabArray_Click(qint32 tab) {
    // A click on the chosen tab, or on anything but the two tabs, does nothing. A move refused
    // further down sends tabChanged with the old tab, so the window goes back to it.
    const qint32 old = ChosenTab();
    if (tab == old || (tab != tabDetails && tab != tabSelected)) return;
    Q_EMIT captionChanged();
    clsAccessories& list = Buffer_Accessories();
    const qint32 first = list.AccType_Item(1, m_accType);

    if (tab == tabDetails) {
        if (first == 0) {
            setBuffer_Accessory(NewAccessory());
        } else if (old == tabNone) {
            loadStored(first);
        } else {
            if (!SelectedGridsGiveUp()) {
                Q_EMIT tabChanged(old);
                return;
            }
            loadStored(Current_Accessory() ? m_selIndex : first);
        }
    } else {
        if (Buffer_Dirty()) {
            if (!LeaveForSelected()) {
                Q_EMIT tabChanged(old);
                return;
            }
        } else if (first == 0) {
            setBuffer_Accessory(NewAccessory());
        } else if (old == tabNone) {
            loadStored(first);
        }
    }

    setChosenTab(tab);
    Q_EMIT tabChanged(tab);
    Q_EMIT captionChanged();
    // Asked again rather than reusing first, because settling the edits may have added the type's
    // first accessory.
    const bool any = list.AccType_Item(1, m_accType) > 0;
    if (tab == tabDetails) {
        if (any) {
            setEnabled(enDelete, true);
        } else {
            setBuffer_New(true);
            setEnabled(enDelete, false);
        }
        FocusMarkField();
        return;
    }

    // Grid rows are committed as they are left, so Accept is off while the grid shows.
    setAcceptEnabled(false);
    setNewEnabled(true);
    // The buffer's mark decides the row: when the collection has it under this type the grid goes
    // there, otherwise the buffer follows the grid's current accessory. m_selIndex is set before
    // selGridRefresh, so the refresh already finds the new place.
    qint32 p = 0;
    if (list.Count()) {
        p = list.IndexByMark(Buffer_Mark(), m_accType);
        if (p > 0)
            m_selIndex = p;
        else if (const clsAccessory* row = Current_Accessory())
            setBuffer_Accessory(row->Clone());
    }
    Q_EMIT selGridRefresh();
    if (p > 0) {
        setBuffer_Accessory(list.Item(p).Clone());
        Q_EMIT selGridGotoIndex(p);
    }
}

// ---- commands

void AccEntry::cmdArray_Click(qint16 Index) {
    if (!Window().CommandHasFocus()) return;
    switch (Index) {
    case cmdNew:
        if (DetailsTabChosen())
            Details_New();
        else if (SelectedTabChosen())
            Selected_New();
        break;
    case cmdAccept:
        // A failed check here, or a refused AcceptMark below, returns before the edited flag is
        // lowered, so the edits are still pending.
        if (!ValOK()) return;
        if (DetailsTabChosen()) {
            if (!AcceptMark()) return;
            setEnabled(enDelete, true);
        }
        setBuffer_Dirty(false);
        // The focus goes back to the mark rather than on to the next button,
        // where Return would delete the mark just kept.
        if (DetailsTabChosen()) FocusMarkField();
        break;
    case cmdDelete:
        if (DetailsTabChosen()) {
            if (!ConfirmDelete(Buffer_Mark())) return;
            Details_Delete();
        } else if (SelectedTabChosen())
            Selected_Delete();
        break;
    case cmdCopy:
        // The edits are settled before the copy window opens, because copyAccessory reads the
        // stored accessory and not the buffer.
        if (!leaveMark(QStringLiteral(" to a new mark"))) return;
        Window().ShowCopyMark();
        break;
    case cmdPhaseQtys:
        if (Window().ShowQtyEntry()) PhaseQtysAccepted();
        break;
    default:
        break;
    }
}

// The edited mark is settled first, and a refusal keeps the buffer. m_markShown is emptied because
// the new buffer comes from no stored accessory.
void AccEntry::Details_New() {
    if (!leaveMark(QStringLiteral(" to a new mark"))) return;
    m_markShown.clear();
    setBuffer_Accessory(NewAccessory());
    setBuffer_New(true);
    FocusMarkField();
}

void AccEntry::Details_Delete() {
    clsAccessories& list = Buffer_Accessories();
    // Only the accessory the buffer was loaded from, while the mark field
    // still names it: a mark typed over a new buffer removes nothing.
    const qint32 i = NamedIndex();
    if (i >= 1) {
        // The mark is read from the accessory before Remove takes it out. removeOne drops one
        // entry, so a second accessory with the same mark keeps its own.
        QStringList marks = m_marks;
        marks.removeOne(list.Item(i).mark());
        setMarkList(marks);
        list.Remove(i);
    }
    // While the type still has accessories, the buffer moves to the one named last in the mark
    // list or, if that mark is not found, to the type's last in the collection. With three left
    // that is AccType_Item(3, m_accType).
    if (list.AccType_Item(1, m_accType) > 0) {
        setBuffer_Dirty(false);
        const QString last = m_marks.isEmpty() ? QString() : m_marks.last();
        const qint32 j = list.IndexByMark(last, m_accType);
        loadStored(j > 0 ? j : list.AccType_Item(list.AccType_Count(m_accType), m_accType));
    } else {
        setEnabled(enDelete, false);
        m_markShown.clear();
        setBuffer_Accessory(NewAccessory());
        setBuffer_New(true);
    }
    FocusMarkField();
    OpenProject::setDirty(true);
}

void AccEntry::Selected_New() {
    // The row being edited must be committed before the collection grows; if that is refused,
    // nothing is added.
    if (!Window().CommitRow(EntryWindow::grdSelected)) return;
    clsAccessories& list = Buffer_Accessories();
    const clsAccessory& added = list.Add({.AccType = m_accType});
    m_selIndex = list.Count();
    setBuffer_Accessory(added.Clone());
    // An empty entry stands for the mark not yet given; MarkList_Rename can replace it once the
    // row has its mark.
    setMarkList(m_marks + QStringList{QString()});
    Q_EMIT selGridFillRow(m_selIndex);
    Window().EnterNewRow(EntryWindow::grdSelected, m_selIndex);
    // The accessory is already stored, so the buffer is not new even though it has no mark yet.
    setBuffer_New(false);
    setEnabled(enDelete, true);
    OpenProject::setDirty(true);
}

void AccEntry::Selected_Delete() {
    // The row goes with whatever was typed into it, never written unchecked.
    Window().DropRowEdit(EntryWindow::grdSelected);
    clsAccessories& list = Buffer_Accessories();
    const clsAccessory* row = Current_Accessory();
    if (!row) return;
    QStringList marks = m_marks;
    marks.removeOne(row->mark());
    setMarkList(marks);
    const qint32 at = m_selIndex;
    list.Remove(at);
    OpenProject::setDirty(true);
    // The grid stays on the same row, or the type's new last one.
    qint32 next = 0;
    // Remove closes the gap, so the search begins at the removed place. Removing place 1 from X,
    // Y, X leaves Y, X and finds 2. Removing place 3 finds nothing after it, and the fallback
    // takes the type's last one, place 1.
    for (qint32 i = at; i <= list.Count() && next == 0; ++i)
        if (list.Item(i).AccType() == m_accType) next = i;
    if (next == 0 && list.AccType_Count(m_accType) > 0)
        next = list.AccType_Item(list.AccType_Count(m_accType), m_accType);
    m_selIndex = next;
    if (next > 0)
        setBuffer_Accessory(list.Item(next).Clone());
    else
        setBuffer_Accessory(NewAccessory());
    Q_EMIT selGridRefresh();
    if (next > 0) Q_EMIT selGridGotoIndex(next);
}

bool AccEntry::SelAccessories_PhaseQtyCell(qint32 index) {
    clsAccessories& list = Buffer_Accessories();
    if (index < 1 || index > list.Count() || list.Item(index).AccType() != m_accType) return false;
    if (!Window().ShowQtyEntry()) return false;
    const qint16 qty = qint16(std::clamp<qint32>(Buffer_PhaseQtys().Qty(), -32768, 32767));
    // Unlike PhaseQtysAccepted, this writes straight to the stored accessory and needs no later
    // Accept. The phase rows are cloned, so the accessory gets its own set apart from the
    // buffer's.
    clsAccessory& a = list.Item(index);
    a.setPhaseQtys(Buffer_PhaseQtys().Clone());
    a.setQty(qty);
    setBuffer_Qty(qty);
    Q_EMIT selGridFillRow(index);
    OpenProject::setDirty(true);
    return true;
}

// ---- copying

QStringList AccEntry::CopyMark_Marks() const {
    // Read from the collection and not from m_marks, so the marks offered are those copyAccessory
    // can find.
    QStringList marks;
    for (const clsAccessory& a : Buffer_Accessories().Accessories())
        if (a.AccType() == m_accType) marks << a.mark();
    return marks;
}

bool AccEntry::CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) {
    (void)oppositeHand; // accessories have no hand
    // Stays false if copyAccessory breaks off with an error, so an unfinished copy is not reported
    // as made.
    bool ok = false;
    Guarded(QStringLiteral("CopyMark_cmdClick"), [&] { ok = copyAccessory(from, to, focusTo); });
    return ok;
}

bool AccEntry::copyAccessory(const QString& from, const QString& to, qint16& focusTo) {
    clsAccessories& list = Buffer_Accessories();
    const AccessoryType type = m_accType;
    const QString mark = to.trimmed();
    // Marks are looked up within the current type, so an accessory of another type with the same
    // mark plays no part. A result of 0 refuses the copy before anything is added.
    const qint32 s = CopyMarkSource(
        from.trimmed(), mark, [&](const QString& m) { return list.IndexByMark(m, type); }, focusTo);
    if (s == 0) return false;
    const clsAccessory& source = list.Item(s);
    // The copy is filled item by item instead of cloned, so what is not set here, such as the
    // notes and revision letters, is not carried over.
    clsAccessory& copy = list.Add();
    copy.setAccType(source.AccType());
    copy.setMark(mark);
    copy.setQty(source.Qty());
    for (int i = 0; i < source.FieldTypeCount_Boolean(); ++i)
        copy.setField_Boolean(i, source.Field_Boolean(i));
    for (int i = 0; i < source.FieldTypeCount_Integer(); ++i)
        copy.setField_Integer(i, source.Field_Integer(i));
    for (int i = 0; i < source.FieldTypeCount_String(); ++i)
        copy.setField_String(i, source.Field_String(i));
    // The rows are cloned before their stamps are cleared, which leaves the source's own stamps as
    // they were.
    clsPhaseQtys rows = source.PhaseQtys().Clone();
    EntryRevision::ClearStamps(rows);
    copy.setPhaseQtys(std::move(rows));

    m_markShown = mark;
    setBuffer_Accessory(copy.Clone());
    setBuffer_New(false);
    setEnabled(enDelete, true);
    setMarkList(m_marks + QStringList{mark});
    if (SelectedTabChosen()) {
        m_selIndex = list.Count();
        Q_EMIT selGridRefresh();
        Q_EMIT selGridGotoIndex(m_selIndex);
    }
    OpenProject::setDirty(true);
    return true;
}

// ---- in-house exchange

void AccEntry::InHouse_Get() {
    OrderSelection* order = OrderSelection::current();
    qint32 lineType = -1;
    if (order) {
        order->LineType(lineType);
        setOrderSection(order->SectionName());
    }
    std::optional<RecordSet> marks = order ? order->Marks(QStringLiteral("Accessory")) : std::nullopt;
    InHouse_LoadAccessories(lineType, marks ? &*marks : nullptr);
    // The order line fixes the type (a valley beam, which the list does not offer, included).
    setOpeningType(AccessoryInHouse::TypeOfLine(lineType));
}

// An empty result means the accessories were saved or there is no order to save to; otherwise the
// text is the error's message.
QString AccEntry::InHouse_Put() {
    OrderSelection* order = OrderSelection::current();
    return order ? InHouse_SaveAccessories(*order) : QString();
}

void AccEntry::InHouse_LoadAccessories(qint32 lineType, RecordSet* marks) {
    clsAccessories& list = Buffer_Accessories();
    // Cleared even when no marks are given, so accessories loaded earlier cannot remain.
    list.Clear();
    if (marks) AccessoryInHouse::Load(list, lineType, *marks);
}

RecordSet AccEntry::InHouse_Accessories() const {
    using namespace InHouseFields;
    // The columns and the values built below must keep the same order: mark, quantity, two notes,
    // one Boolean, six integers and two texts, thirteen in all.
    RecordSet set = Layout({{"Mark", adodb::adVarChar, 6},
                            {"Qty", adodb::adInteger, 4},
                            {"Notes_2", adodb::adVarChar, 60},
                            {"Notes_3", adodb::adVarChar, 60},
                            {"Field_Boolean_0", adodb::adBoolean, 1},
                            {"Field_Integer_0", adodb::adInteger, 4},
                            {"Field_Integer_1", adodb::adInteger, 4},
                            {"Field_Integer_2", adodb::adInteger, 4},
                            {"Field_Integer_3", adodb::adInteger, 4},
                            {"Field_Integer_4", adodb::adInteger, 4},
                            {"Field_Integer_5", adodb::adInteger, 4},
                            {"Field_String_0", adodb::adVarChar, 60},
                            {"Field_String_1", adodb::adVarChar, 60}},
                           QStringLiteral("Mark"));
    for (const clsAccessory& a : Buffer_Accessories().Accessories()) {
        // A slot the type lacks goes back as null, as the order left it.
        QList<QVariant> values{a.mark(), int(a.Qty()), a.Notes_2(), a.Notes_3()};
        values << (a.FieldCount_Boolean() > 0 ? QVariant(a.Field_Boolean(0)) : QVariant());
        // Six values go out whatever the type: one with two integer fields sends slots 0 and 1 and
        // then four nulls.
        for (int slot = 0; slot <= 5; ++slot)
            values << (slot < a.FieldCount_Integer() ? QVariant(a.Field_Integer(slot)) : QVariant());
        for (int slot = 0; slot <= 1; ++slot)
            values << (slot < a.FieldCount_String() ? QVariant(a.Field_String(slot)) : QVariant());
        AddRow(set, a.mark(), values);
    }
    return set;
}

// Building the set and saving it share one try, so a failure of either comes back as its message.
// Exceptions of other kinds pass through.
QString AccEntry::InHouse_SaveAccessories(OrderSelection& selection) const {
    try {
        RecordSet set = InHouse_Accessories();
        selection.SaveMarks(QStringLiteral("Accessory"), set);
        return QString();
    } catch (const RecordSetError& e) {
        return e.message();
    } catch (const CatalogueError& e) {
        return e.message();
    }
}
