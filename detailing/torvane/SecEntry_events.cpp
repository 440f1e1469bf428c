// The Torvane entry core's field events: the span, overhang and restraint
// rules, the range and section lists, the tie rule, and choosing a stored mark.
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

// ---- focus and typing

void SecEntry::txtArray_GotFocus(qint16 Index, bool shift) {
    Guarded(QStringLiteral("txtArray_GotFocus"), [&] {
        if (Index != 6 || !OpenProject::IsPhased()) return;
        // The quantity of a phased project is the phases' total, entered by phase.
        Q_EMIT focusRequested(shift ? cboArray_1 : txtArray_7);
        if (!Window().ShowQtyEntry()) return;
        const qint16 qty = qint16(Buffer_PhaseQtys().Qty());
        if (qty == Buffer_Qty()) return;
        setBuffer_Qty(qty);
        txtArray_Change(6);
    });
}

void SecEntry::cboArray_Change(qint16 Index) {
    Guarded(QStringLiteral("cboArray_Change"), [&] {
        if (Skip_MarkChange) return;
        if (Index == 1) setBuffer_Dirty(true);
    });
}

void SecEntry::txtArray_Change(qint16 Index) {
    Guarded(QStringLiteral("txtArray_Change"), [&] {
        switch (Index) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 5: {
            setBuffer_Dirty(true);
            {
                ScopedFlag preview(Skip_Preview);
                sRefreshHoles_Restraints();
            }
            sDisplayPreview();
            break;
        }
        case 1:
        case 6:
            setBuffer_Dirty(true);
            break;
        default:
            // The revision letter is not a change of the mark: accepting steps it.
            break;
        }
    });
}

void SecEntry::txtNotes_Change() {
    setBuffer_Dirty(true);
}

// ---- list choices

bool SecEntry::tieRefused() {
    if (Buffer_Restraints() != 4) return false;
    switch (Buffer_SecDepth()) {
    case 235:
    case 265:
    case 300:
    case 350:
        break;
    default:
        return false;
    }
    Common().MsgBox(
        QStringLiteral("Grapnel ties are not available for sections depths of 235, 265, 300 or 350"),
        vb::vbOKOnly + vb::vbCritical, QStringLiteral("Warning"));
    setBuffer_Restraints(0);
    return true;
}

void SecEntry::cboArray_Click(qint16 Index) {
    Guarded(QStringLiteral("cboArray_Click"), [&] {
        if (Skip_ControlEvents) return;
        switch (Index) {
        case 1:
            cboMark_Click(Buffer_Mark());
            break;
        case 4:
            setBuffer_Dirty(true);
            if (tieRefused()) {
                // The restraint list falls back to "None", with that choice's own handling.
                setBuffer_RestraintPos(-1);
                setEnabled(enRestraintPos, false);
            }
            {
                ScopedFlag preview(Skip_Preview);
                sRefreshHoles_Restraints();
            }
            sDisplayPreview();
            break;
        case 7:
            setBuffer_Dirty(true);
            if (Buffer_Restraints() > 0 && tieRefused()) {
                setBuffer_RestraintPos(-1);
                setEnabled(enRestraintPos, false);
                sRefreshHoles_Restraints();
                break;
            }
            if (Buffer_Restraints() > 0) {
                if (Buffer_RestraintPos() == -1) setBuffer_RestraintPos(0);
                setEnabled(enRestraintPos, true);
            } else if (Buffer_Restraints() == 0) {
                setBuffer_RestraintPos(-1);
                setEnabled(enRestraintPos, false);
            }
            sRefreshHoles_Restraints();
            break;
        default:
            spanListClick(Index);
            break;
        }
    });
}

void SecEntry::cboSecRange_Click() {
    Guarded(QStringLiteral("cboSecRange_Click"), [&] {
        setBuffer_Dirty(true);
        const QString previous = Buffer_SecRef();
        SecRefList_Fill();
        const QStringList refs = ListItems(lstSecRef);
        // The section list keeps its reference when the range has it, else takes
        // its first; writing the list's choice runs the section's own handling.
        const QString chosen = refs.contains(previous) ? previous : refs.isEmpty() ? QString() : refs.first();
        if (chosen != previous) {
            setBuffer_SecRef(chosen);
            if (!chosen.isEmpty()) cboArray_Click(4);
        }
    });
}

void SecEntry::chkArray_Click(qint16 Index) {
    Guarded(QStringLiteral("chkArray_Click"), [&] {
        if (Skip_ControlEvents) return;
        switch (Index) {
        case 0:
            setBuffer_Dirty(true);
            sRefreshHoles_Cleat();
            break;
        case 1:
            setBuffer_Dirty(true);
            sRefreshHoles_Stay();
            break;
        case 2:
            setBuffer_Dirty(true);
            sRefreshHoles_FireSlots();
            break;
        default:
            break;
        }
    });
}

void SecEntry::picDatumTab_Click(qint16 Index) {
    Guarded(QStringLiteral("picDatumTab_Click"), [&] {
        if (SelectedTabChosen() || Index == DisplayDatum()) return;
        setDisplayDatum(Index);
    });
}

// ---- choosing a stored mark

void SecEntry::cboMark_Click(const QString& chosen) {
    Guarded(QStringLiteral("cboMark_Click"), [&] {
        if (Skip_ControlEvents) return;
        const QString mark = chosen.trimmed();
        clsTorvanes& bars = Buffer_Torvanes();
        const qint32 target = bars.Count() ? bars.IndexByMark(mark) : 0;
        if (DetailsTabChosen()) {
            // The mark left is the one named before the pick, with its own edits.
            const MarkLeft left = LeftMark(Buffer_Mark());
            if (target > 0 && left.edited) {
                const QString targetID = bars.Item(target).ID();
                // The edited mark keeps its name while the user answers, and
                // is accepted under it.
                {
                    ScopedFlag click(Skip_ControlEvents);
                    ScopedFlag change(Skip_MarkChange);
                    setBuffer_Mark(left.mark);
                }
                if (!LeaveMark(QStringLiteral("Moving from mark ") + left.mark + QStringLiteral(" to mark ") +
                               bars.Item(target).mark()))
                    return;
                const qint32 i = bars.IndexByID(targetID);
                if (i > 0) loadStored(i);
                return;
            }
            ScopedFlag click(Skip_ControlEvents);
            ScopedFlag change(Skip_MarkChange);
            setBuffer_Mark(mark);
        }
        if (target > 0) loadStored(target);
    });
}

void SecEntry::loadStored(qint32 index) {
    setBuffer_TVSection(Buffer_Torvanes().Item(index).Clone());
    setBuffer_Dirty(false);
    setBuffer_New(false);
}
