// The Selvac entry core's field events: the lists each field fills, the
// cascade from the assembly to the section's options, the span, overhang,
// restraint and compound rules, and choosing a stored mark.
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/KeyedCollection.h"

namespace {
// Callers in these events reach the list only after hasSections() has said yes, either directly or
// through a non-null record from recordOf(). Keep that order when adding a use.
const SelvacSectionList& sectionList() {
    return SelvacCatalogues::sections();
}

// A record the catalogue holds, or none for a blank or unknown reference.
const SelvacSectionRecord* recordOf(const QString& reference) {
    // The pointer refers to the catalogue's own record, so callers read it and must not delete it.
    // Spaces alone count as blank, but the lookup itself uses the reference untrimmed.
    if (reference.trimmed().isEmpty() || !SelvacCatalogues::hasSections()) return nullptr;
    return sectionList().Exists(reference) ? &sectionList().Item(reference) : nullptr;
}
} // namespace

// ---- lists and remembered texts

void SVEntry::setList(List list, QStringList items) {
    // An equal list emits nothing, so focusing a field twice does not refill its control. The new
    // items are stored before the signal, so a listener that reads the list back sees them.
    if (m_lists[list] == items) return;
    m_lists[list] = std::move(items);
    Q_EMIT listChanged(list);
}

// Keeps the text each list had when it was last handled. cboAssembly_Change compares against the
// assembly's copy to tell a new assembly from the same one, so remembering too early would hide
// the change from it.
void SVEntry::remember(List list) {
    switch (list) {
    case lstAssembly:
        m_remembered[list] = Buffer_Assembly();
        break;
    case lstMark:
        m_remembered[list] = Buffer_Mark();
        break;
    case lstSecRange:
        m_remembered[list] = Buffer_SecRange();
        break;
    case lstSecRef:
        m_remembered[list] = Buffer_SecRef();
        break;
    case lstRestraints:
        m_remembered[list] = RestraintText(Buffer_Restraints());
        break;
    }
}

// Only the mark list (1) is filled on focus. It offers the marks of bars under the assembly now in
// the buffer, in the bars' own order and without removing repeats.
void SVEntry::cboArray_GotFocus(qint16 Index) {
    if (Index != 1) return;
    QStringList marks;
    const QString assembly = Buffer_Assembly();
    for (const clsSVSection& bar : Buffer_Selvacs())
        if (Assemblies::SameMark(bar.assembly(), assembly)) marks << bar.mark();
    setList(lstMark, marks);
}

void SVEntry::cboAssembly_GotFocus() {
    setList(lstAssembly, Buffer_Selvacs().AssemblyMarks());
}

// The quantity box (6) of a phased project passes its focus on in the direction of travel. Going
// back, it falls to the mark when the assembly is disabled; going forward, the target depends on
// the in-house layout.
void SVEntry::txtArray_GotFocus(qint16 Index, bool backwards) {
    if (Index != 6 || !OpenProject::IsPhased()) return;
    // The quantity of a phased project is the phases' total, entered by phase.
    if (backwards)
        Q_EMIT focusRequested(Enabled(enAssembly) ? cboAssembly : cboArray_1);
    else
        Q_EMIT focusRequested(InHouse() ? txtNotes_2 : txtArray_7);
    if (!Window().ShowQtyEntry()) return;
    // The phases' total is cut to 16 bits before the comparison. An unchanged total returns here,
    // so opening the phase window and confirming the same figures does not mark the bar as edited.
    const qint16 qty = qint16(Buffer_PhaseQtys().Qty());
    if (qty == Buffer_Qty()) return;
    setBuffer_Qty(qty);
    txtArray_Change(6);
}

// ---- typing

void SVEntry::cboArray_Change(qint16 Index) {
    // Typing in the lists only remembers the text, and only the mark (1) sets the edited state
    // here. The range, the reference and the restraints set it in their click handling, where
    // their consequences are worked out.
    if (SkipFieldChange) return;
    if (Index == 1) setBuffer_Dirty(true);
    switch (Index) {
    case 0:
        remember(lstSecRange);
        break;
    case 1:
        remember(lstMark);
        break;
    case 4:
        remember(lstSecRef);
        break;
    case 7:
        remember(lstRestraints);
        break;
    default:
        break;
    }
}

void SVEntry::txtArray_Change(qint16 Index) {
    // The revision letter is not a change of the mark: accepting steps it.
    if (Index >= 0 && Index <= 6) setBuffer_Dirty(true);
    // Boxes 0 and 2 to 5 only note that a length was typed; txtArray_LostFocus does the work once,
    // not at each keystroke. Lengths filled in by loading a mark clear the note, so leaving the
    // box recalculates nothing.
    if (Index == 0 || (Index >= 2 && Index <= 5)) m_lengthTyped = !LoadingMark();
}

void SVEntry::txtArray_LostFocus(qint16 Index) {
    if (Index != 0 && (Index < 2 || Index > 5)) return;
    // The end options are settled before the restraint holes are refreshed. Both steps run with
    // SkipPreview held, and the one preview call comes after the block has released it. That call
    // is made even when nothing was typed.
    if (m_lengthTyped) {
        m_lengthTyped = false;
        ScopedFlag preview(SkipPreview);
        ApplySectionEndOptions();
        sRefreshHoles_Restraints();
    }
    sDisplayPreview();
}

void SVEntry::txtAssemblyQty_Change() {
    setBuffer_Dirty(true);
}

void SVEntry::txtNotes_Change() {
    setBuffer_Dirty(true);
}

// ---- the assembly and what follows from it

void SVEntry::cboAssembly_Change() {
    // The order matters: the quantity's state first, then the ranges, then the references that
    // depend on the range, and the remembered text last because the comparison below needs the old
    // one. Going from blank to an assembly stored with quantity 4 fills in 4, while a second run
    // with the same name keeps a quantity typed since.
    if (SkipFieldChange) return;
    setBuffer_Dirty(true);
    const bool required = AssemblyQtyRequired();
    setEnabled(enAssemblyQty, required);
    if (!required) {
        setBuffer_AssemblyQty(0);
    } else if (Buffer_Assembly() != m_remembered[lstAssembly]) {
        bool found = false;
        const qint32 qty = Buffer_Selvacs().AssemblyQty(Buffer_Assembly(), found);
        if (found) setBuffer_AssemblyQty(qint16(qty));
    }
    rebuildRanges();
    rebuildSecRefs();
    remember(lstAssembly);
}

// Puts the default range first and adds the others without repeats. A range that is no longer
// offered gives way to the first one, and the click handling then rebuilds the references. While a
// mark loads, its stored range stays even if the list lacks it.
void SVEntry::rebuildRanges() {
    QStringList ranges;
    if (SelvacCatalogues::hasSections()) {
        const SelvacSectionList& list = sectionList();
        ranges << list.DefaultRange();
        for (const QString& r : list.Ranges(true, AssemblyQtyRequired(), Buffer_Compound()))
            if (!ranges.contains(r)) ranges << r;
    }
    setList(lstSecRange, ranges);
    if (ranges.contains(Buffer_SecRange()) || LoadingMark()) return;
    setBuffer_SecRange(ranges.isEmpty() ? QString() : ranges.first());
    if (!ranges.isEmpty()) cboArray_Click(0);
}

// The list depends on the assembly, the compound state and the range, so it is rebuilt after any
// of them changes. A reference that has dropped out is replaced by the first in the list, or by
// blank when the list is empty, except while loading.
void SVEntry::rebuildSecRefs() {
    QStringList refs;
    if (SelvacCatalogues::hasSections()) {
        const SelvacSectionList& list = sectionList();
        const bool assembled = AssemblyQtyRequired(), compound = Buffer_Compound();
        if (list.HasSections(true, assembled, compound, Buffer_SecRange()))
            refs = list.SectionReferences(true, assembled, compound, Buffer_SecRange());
    }
    setList(lstSecRef, refs);
    if (!refs.contains(Buffer_SecRef()) && !LoadingMark())
        setBuffer_SecRef(refs.isEmpty() ? QString() : refs.first());
    // Writing the reference list's text runs the reference's own handling.
    sectionOptions(!LoadingMark());
    remember(lstSecRef);
}

// With apply true, the section was chosen by the user: options it does not allow are cleared and
// the holes are worked out again. With apply false, a mark is loading: enabled states and lists
// are updated, but no buffer value is changed.
void SVEntry::sectionOptions(bool apply) {
    {
        ScopedFlag preview(SkipPreview);
        if (apply) setBuffer_Dirty(true);
        const SelvacSectionRecord* rec = recordOf(Buffer_SecRef());

        // Compound can be switched only when the section names a partner that the catalogue holds
        // and that is itself enabled.
        const SelvacSectionRecord* partner = rec ? recordOf(rec->CompoundPartnerRef()) : nullptr;
        setEnabled(enCompound, partner && partner->Enabled());

        // Options the section does not allow are disabled and, once the user
        // chose the section, cleared; each clearing runs its control's handling.
        const auto option = [&](Part part, bool allowed, bool value, auto clear) {
            setEnabled(part, allowed);
            if (!allowed && apply && value) clear();
        };
        option(enCleatHoles, rec && rec->CleatHolesAllowed(), Buffer_CleatHoles(), [&] {
            setBuffer_CleatHoles(false);
            chkArray_Click(0);
        });
        option(enStayHoles, rec && rec->StayHolesAllowed(), Buffer_StayHoles(), [&] {
            setBuffer_StayHoles(false);
            chkArray_Click(1);
        });
        option(enFireSlots, rec && rec->FireSlotsAllowed(), Buffer_FireSlots(), [&] {
            setBuffer_FireSlots(false);
            chkArray_Click(2);
        });
        option(enSleeveHoles, rec && rec->SleeveHolesAllowed(), Buffer_SleeveHoles() != 0, [&] {
            setBuffer_SleeveHoles(0);
            cboArray_Click(6);
        });

        const bool tubes = rec && rec->TubeRestraintsAllowed();
        const bool struts = rec && rec->RoofStrutsAllowed();
        QStringList restraints{RestraintText(0)};
        if (tubes) restraints << RestraintText(1);
        if (struts) restraints << RestraintText(2);
        setList(lstRestraints, restraints);
        const bool any = tubes || struts;
        if (apply) {
            if (!restraints.contains(RestraintText(Buffer_Restraints()))) {
                // The list falls back to its first item, "None".
                setBuffer_Restraints(0);
                cboArray_Click(7);
            }
            const qint16 r = Buffer_Restraints();
            // With neither kind allowed, this also resets the position to -1 when the restraint
            // was already 0, a case the list check above passes over because "None" is in the
            // list.
            if (!any || (r == 1 && !tubes) || (r == 2 && !struts)) {
                setBuffer_Restraints(0);
                setBuffer_RestraintPos(-1);
            }
        }
        setEnabled(enRestraints, any);
        setEnabled(enRestraintPos, any && Buffer_Restraints() > 0);

        // ApplySectionEndOptions may change the ends, so a loading mark takes only the enabled
        // state from the record. One or two formed or notched ends enable it; a section that
        // allows only a count of 0 does not.
        if (apply) {
            ApplySectionEndOptions();
        } else if (rec) {
            const bool formed = rec->CrimpendEndCountAllowed(1) || rec->CrimpendEndCountAllowed(2);
            const bool notched = rec->NotchEndCountAllowed(1) || rec->NotchEndCountAllowed(2);
            m_crimpendsEnabled = formed || notched;
        }
        setEnabled(enCrimpends, CrimpendsEnabled());

        // An assembly already entered keeps its box enabled so that it can still be edited or
        // cleared. A blank one is enabled only if the section's own range has sections for
        // assemblies in the present compound state.
        setEnabled(enAssembly,
                   !Buffer_Assembly().isEmpty() ||
                       (rec && sectionList().HasSections(true, true, Buffer_Compound(), rec->SecRange())));
        setEnabled(enAssemblyQty, AssemblyQtyRequired());

        // The holes are refreshed last, when the options and ends they depend on are settled, and
        // still under SkipPreview so that the preview is called once, after the block.
        if (apply) {
            sRefreshHoles_Cleat();
            sRefreshHoles_Stay();
            sRefreshHoles_Sleeve();
            sRefreshHoles_Restraints();
        }
    }
    sDisplayPreview();
}

// ---- list choices

void SVEntry::cboArray_Click(qint16 Index) {
    // Code that sets a field without wanting its consequences holds SkipFieldClick. Code that does
    // want them, such as the clearing in sectionOptions, sets the buffer and then calls this with
    // the list's index.
    if (SkipFieldClick) return;
    switch (Index) {
    case 0:
        setBuffer_Dirty(true);
        rebuildSecRefs();
        remember(lstSecRange);
        break;
    case 1:
        markOrAssemblyChosen(lstMark, Buffer_Mark());
        break;
    case 4:
        sectionOptions(true);
        remember(lstSecRef);
        break;
    case 7:
        setBuffer_Dirty(true);
        // Restraint 0 goes with position -1 and a disabled position list. Choosing a kind turns -1
        // into 0, the first position, but changing from one kind to another keeps the position
        // already chosen.
        if (Buffer_Restraints() == 0) {
            setBuffer_RestraintPos(-1);
            setEnabled(enRestraintPos, false);
        } else {
            if (Buffer_RestraintPos() == -1) setBuffer_RestraintPos(0);
            setEnabled(enRestraintPos, true);
        }
        sRefreshHoles_Restraints();
        remember(lstRestraints);
        break;
    default:
        spanListClick(Index);
        break;
    }
}

void SVEntry::chkArray_Click(qint16 Index) {
    if (SkipFieldClick) return;
    setBuffer_Dirty(true);
    switch (Index) {
    case 0:
        sRefreshHoles_Cleat();
        break;
    case 1:
        sRefreshHoles_Stay();
        break;
    case 2:
        sRefreshHoles_FireSlots();
        break;
    case 3: {
        const bool c = Buffer_Compound();
        if (c) {
            // A compound bar is a single span without overhangs, stays or sleeves.
            if (Buffer_SpanType() != 0) {
                setBuffer_SpanType(0);
                cboArray_Click(2);
            }
            if (Buffer_Overhang() != 0) {
                setBuffer_Overhang(0);
                cboArray_Click(3);
            }
            // These are the overhangs and the second and third spans. Datum_1t2 is left alone
            // because it still holds the length of the single span.
            setBuffer_Datum_LOH(0);
            setBuffer_Datum_2t3(0);
            setBuffer_Datum_3t4(0);
            setBuffer_Datum_ROH(0);
            if (Buffer_StayHoles()) {
                setBuffer_StayHoles(false);
                chkArray_Click(1);
            }
            if (Buffer_SleeveHoles() != 0) {
                setBuffer_SleeveHoles(0);
                cboArray_Click(6);
            }
            // A 2 at either end becomes 1, while 0 and 1 stay. The grid's crimpend list likewise
            // offers "Out" for single bars only.
            if (Buffer_CrimpendLeft() == 2) setBuffer_CrimpendLeft(1);
            if (Buffer_CrimpendRight() == 2) setBuffer_CrimpendRight(1);
        }
        QStringList refs;
        const bool assembled = AssemblyQtyRequired();
        if (SelvacCatalogues::hasSections() &&
            sectionList().HasSections(true, assembled, c, Buffer_SecRange()))
            refs = sectionList().SectionReferences(true, assembled, c, Buffer_SecRange());
        setList(lstSecRef, refs);
        // The section becomes its compound (or single) partner.
        if (const SelvacSectionRecord* rec = recordOf(Buffer_SecRef())) {
            // The partner is copied before the range changes, because cboArray_Click(0) rebuilds
            // the references and may replace the current one with the first in the list. Comparing
            // afterwards still brings the bar to the right partner. The default range needs no
            // change of range.
            const QString partner = rec->CompoundPartnerRef();
            if (Buffer_SecRange() != sectionList().DefaultRange() && Buffer_SecRange() != rec->SecRange()) {
                setBuffer_SecRange(rec->SecRange());
                cboArray_Click(0);
            }
            if (Buffer_SecRef() != partner) {
                setBuffer_SecRef(partner);
                cboArray_Click(4);
            }
        }
        sDisplayPreview();
        break;
    }
    default:
        break;
    }
}

void SVEntry::picDatumTab_Click(qint16 Index) {
    if (SelectedTabChosen() || Index == DisplayDatum()) return;
    setDisplayDatum(Index);
}

// ---- choosing a stored mark

void SVEntry::cboMark_Click(const QString& chosen) {
    markOrAssemblyChosen(lstMark, chosen);
}

void SVEntry::cboAssembly_Click(const QString& chosen) {
    markOrAssemblyChosen(lstAssembly, chosen);
}

// One name comes from the pick and the other from the buffer, and together they find the stored
// bar. On the Details tab an edited bar must first be left through LeaveMark; elsewhere a match is
// loaded straight away.
void SVEntry::markOrAssemblyChosen(List list, const QString& chosen) {
    if (SkipFieldClick) return;
    const bool isMark = list == lstMark;
    const QString assembly = isMark ? Buffer_Assembly() : chosen.trimmed();
    const QString mark = isMark ? chosen.trimmed() : Buffer_Mark();
    clsSelvacs& bars = Buffer_Selvacs();
    if (DetailsTabChosen()) {
        const qint32 target = bars.Count() ? bars.IndexByBothMarks(assembly, mark) : 0;
        // The mark left is the one named before the pick, with its own edits.
        const MarkLeft left = LeftMark(Buffer_Mark());
        if (target > 0 && left.edited) {
            // The target is held by its ID because accepting the edited bar can change positions
            // in the list. It is looked up again after LeaveMark, and nothing is loaded if it is
            // gone.
            const QString targetID = bars.Item(target).ID();
            const QString title = QStringLiteral("Moving from mark ") + left.mark +
                                  QStringLiteral(" to mark ") + bars.Item(target).mark();
            // The edited mark keeps its own names while the user answers, and
            // is accepted under them.
            {
                ScopedFlag click(SkipFieldClick);
                setBuffer_Mark(left.mark);
                if (!SameText(Buffer_Assembly(), left.assembly)) setBuffer_Assembly(left.assembly);
            }
            remember(lstAssembly);
            remember(lstMark);
            // If the move is refused, the entry stays on the edited bar, whose own mark and
            // assembly were put back above.
            if (!LeaveMark(title)) return;
            const qint32 i =
                bars.Selvacs().IndexWhere([&](const clsSVSection& b) { return b.ID() == targetID; });
            if (i > 0) loadStored(i);
            remember(list);
            return;
        }
        {
            ScopedFlag click(SkipFieldClick);
            if (isMark)
                setBuffer_Mark(chosen);
            else
                setBuffer_Assembly(chosen); // runs the assembly's change handling
        }
        // A mark with no stored bar leaves the buffer's contents in place as an edited bar under
        // the new name. If a bar is found below, loadStored clears the edited state again.
        if (isMark) setBuffer_Dirty(true);
    }
    if (bars.Count()) {
        const qint32 i = bars.IndexByBothMarks(assembly, mark);
        if (i >= 1 && i <= bars.Count()) loadStored(i);
    }
    remember(list);
}

// The entry edits a clone, so the stored bar is not changed by typing. The edited and new states
// are cleared last, which undoes any edited state set while the fields were being filled.
void SVEntry::loadStored(qint32 index) {
    const clsSVSection& bar = Buffer_Selvacs().Item(index);
    setBuffer_SVSection(bar.Clone());
    setLoadedAssembly(bar.assembly());
    setBuffer_Dirty(false);
    setBuffer_New(false);
}

// cboAssembly_Change rebuilds the ranges, references and section options for the loaded bar. The
// span and overhang lists (2 and 3) then set their own states, and the mark and restraint texts,
// which that chain does not remember while loading, are remembered here.
void SVEntry::fieldStatesAfterLoad() {
    cboAssembly_Change();
    spanOrOverhangEnabling(2);
    spanOrOverhangEnabling(3);
    remember(lstMark);
    remember(lstRestraints);
}
