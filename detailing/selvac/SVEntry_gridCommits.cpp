// Commits of the Selvac entry window's grids: one cell into the buffer (with
// the cells of the row that depend on it), and a changed row into the
// project's mark or the buffered hole.
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/SelvacHoleTypeList.h"
#include "platform/catalogue/SelvacSectionRecord.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbDate.h"

#include <algorithm>

using GridCells::blankZero;
using GridCells::number16;
using GridCells::number32;

namespace {
bool isYes(const QString& text) {
    return text == QStringLiteral("Yes");
}
} // namespace

// ---- hole grid

void SVEntry::HoleGroups_ApplyGroup(qint32 index, const QString& group, GridCells::Row& row) {
    const std::optional<int> code = HoleGroupTexts().code(group);
    if (!code || (*code > 3 && *code != 9)) return; // the generated groups are locked
    clsSVHole& h = Buffer_SVHoles().Item(index);
    if (*code == 9) {
        // Every value first: a section or hole code the catalogues lack changes nothing.
        const qint32 dimB = qint32(qint16(requiredSection().WebDepth() - 40));
        const SelvacHoleTypeRecord& bolt = SelvacHoleTypes().Item(QStringLiteral("14"));
        h.setHoleType(9);
        row.setEnabled(hcDimA, false);
        h.setDimA(0);
        row.setText(hcDimA, QString());
        row.setEnabled(hcDimB, false);
        h.setDimB(dimB);
        row.setText(hcDimB, blankZero(dimB));
        row.setEnabled(hcShape, false);
        row.setEnabled(hcSize, false);
        h.setHQFCode(QStringLiteral("14"));
        row.setText(hcShape, bolt.Shape());
        row.setText(hcSize, bolt.Size());
        return;
    }
    h.setHoleType(qint16(*code));
    const auto en = HoleGroupEnables(qint16(*code));
    for (int k = 0; k < 4; ++k)
        row.setEnabled(hcDimA + k, en[size_t(k)].value_or(true));
    if (*code == 0 || *code == 1) {
        h.setDimB(0);
        row.setText(hcDimB, QString());
    }
    if (*code == 1 || *code == 3) {
        h.setDimA(0);
        row.setText(hcDimA, QString());
    }
}

// The size a hole takes with a new shape: the size it has when the shape
// comes in it (as picking the shape from the list left it), else the shape's
// first size for the section and the hole's position; empty when it has none.
QString SVEntry::ShapeSize(const QString& shape, const QString& size, qint32 position) const {
    if (!SelvacHoleTypes().Code(shape, size).isEmpty()) return size;
    const SelvacSectionRecord& r = requiredSection();
    return SelvacHoleTypes().Sizes(shape, true, r.SectionLine(), r.HoleTypeKey(), position).value(0);
}

void SVEntry::HoleGroups_ShapeOrSizePicked(qint32 index, qint16 column, const QString& text,
                                           GridCells::Row& row) {
    if (column != hcShape && column != hcSize) return;
    clsSVHoles& holes = Buffer_SVHoles();
    if (index < 1 || index > holes.Count()) return;
    clsSVHole& h = holes.Item(index);
    QString shape = text, size = text;
    if (column == hcShape) {
        size = ShapeSize(shape, row.text(hcSize), h.Position());
        row.setText(hcSize, size);
    } else {
        shape = row.text(hcShape);
    }
    h.setHQFCode(SelvacHoleTypes().Code(shape, size));
    sDisplayPreview();
}

bool SVEntry::HoleGroups_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row) {
    clsSVHole* taken = holeCellTaken(Buffer_SVHoles(), index, column, text, row);
    if (!taken) return false;
    clsSVHole& h = *taken;
    switch (column) {
    case hcDist:
        h.setDimension(Dist_EnteredToStored(index, number32(text)));
        break;
    case hcDimA:
        h.setDimA(number32(text));
        break;
    case hcDimB:
        h.setDimB(number32(text));
        break;
    case hcSize:
        h.setHQFCode(SelvacHoleTypes().Code(row.text(hcShape), text));
        break;
    case hcShape: {
        const QString size = ShapeSize(text, row.text(hcSize), h.Position());
        if (size.isEmpty()) break; // no size for that shape: the hole keeps its code
        h.setHQFCode(SelvacHoleTypes().Code(text, size));
        row.setText(hcSize, size);
        break;
    }
    case hcHoleType:
        HoleGroups_ApplyGroup(index, text, row);
        break;
    case hcPosition: {
        const std::optional<int> pos = HolePositionTexts().code(text);
        if (pos) {
            h.setPosition(*pos);
            if (*pos == 1 || *pos == 2) {
                row.setEnabled(hcLeftOrRight, Buffer_Compound());
                if (!Buffer_Compound()) {
                    const qint16 side = *pos == 1 ? (Buffer_CrimpendLeft() == 1 ? 1 : 0)
                                                  : (Buffer_CrimpendRight() == 1 ? 0 : 1);
                    h.setLeftOrRight(side);
                    row.setText(hcLeftOrRight, HoleSideTexts().textOrBlank(side));
                }
                row.setEnabled(hcDatum, false);
                h.setDatum(7);
                row.setText(hcDatum, QString());
                h.setDimension(25);
                row.setText(hcDist, blankZero(25));
                row.setEnabled(hcHoleType, true);
            } else {
                if (row.text(hcDatum).isEmpty()) {
                    row.setEnabled(hcLeftOrRight, true);
                    row.setEnabled(hcDatum, true);
                    h.setDatum(2);
                    row.setText(hcDatum, QStringLiteral("1"));
                }
                const bool flange = *pos >= 3;
                row.setEnabled(hcHoleType, !flange);
                if (flange) row.setText(hcHoleType, QStringLiteral("Single hole"));
            }
        }
        HoleGroups_ApplyGroup(index, row.text(hcHoleType), row);
        break;
    }
    default:
        break;
    }
    sDisplayPreview();
    return true;
}

SVEntry::RowCommit SVEntry::HoleGroups_RowCommit(qint32 index, bool dirty, bool skip,
                                                 const GridCells::Row& row) {
    return holeRowCommit(Buffer_SVHoles(), index, dirty, skip, [&](clsSVHole& w) {
        // Every value first, so that a bad number leaves the hole as it was.
        const qint32 position = HolePositionTexts().codeOr(row.text(hcPosition), w.Position());
        const qint16 datum = qint16(HoleDatumTexts().codeOr(row.text(hcDatum), 0));
        const qint16 side = qint16(HoleSideTexts().codeOr(row.text(hcLeftOrRight), 0));
        const qint32 entered = number32(row.text(hcDist));
        const qint16 group = qint16(HoleGroupTexts().codeOr(row.text(hcHoleType), w.HoleType()));
        const qint32 dimA = number32(row.text(hcDimA));
        const qint32 dimB = number32(row.text(hcDimB));
        const QString code = SelvacHoleTypes().Code(row.text(hcShape), row.text(hcSize));

        // A distance shown as it stands is kept: typing it back could put the
        // hole elsewhere where its rows do not run along the bar.
        const bool distanceKept = datum == w.Datum() && side == w.LeftOrRight() &&
                                  entered == Dist_StoredToShown(index, w.Dimension());

        bool changed = false;
        auto note = [&](bool differs) { changed = changed || differs; };
        note(w.Position() != position), w.setPosition(position);
        note(w.Datum() != datum), w.setDatum(datum);
        note(w.LeftOrRight() != side), w.setLeftOrRight(side);
        // The stored distance follows the datum and side just written.
        const qint32 stored = distanceKept ? w.Dimension() : Dist_EnteredToStored(index, entered);
        note(w.Dimension() != stored), w.setDimension(stored);
        note(w.HoleType() != group), w.setHoleType(group);
        note(w.DimA() != dimA), w.setDimA(dimA);
        note(w.DimB() != dimB), w.setDimB(dimB);
        note(w.HQFCode() != code), w.setHQFCode(code);
        return changed;
    });
}

// ---- Selected grid

void SVEntry::SelSections_RowEntered(qint32 index) {
    clsSelvacs& list = Buffer_Selvacs();
    if (index < 1 || index > list.Count()) return;
    setSelSections_CurrentIndex(index);
    const clsSVSection& mark = list.Item(index);
    setBuffer_SVSection(mark.Clone());
    setLoadedAssembly(mark.assembly());
}

bool SVEntry::SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn,
                                        GridCells::Row& row) {
    clsSelvacs& list = Buffer_Selvacs();
    if (index < 1 || index > list.Count() || !OpenProject::IsPhased()) return false;
    const qint16 field = Field_FromGridColumn(column);
    const qint16 previous = previousColumn < 0 ? qint16(-1) : Field_FromGridColumn(previousColumn);
    const bool passing =
        (field == gfAssembly && previous == gfMark) || (field == gfMark && previous == gfAssembly);
    return passing && askPhaseQtys(index, row);
}

bool SVEntry::SelSections_MouseDown(qint32 index, qint16 column, GridCells::Row& row) {
    if (!OpenProject::IsPhased() || Field_FromGridColumn(column) != gfQty) return false;
    return askPhaseQtys(index, row);
}

bool SVEntry::askPhaseQtys(qint32 index, GridCells::Row& row) {
    clsSelvacs& list = Buffer_Selvacs();
    if (index < 1 || index > list.Count() || !Window().ShowQtyEntry()) return false;
    const qint32 total = Buffer_PhaseQtys().Qty();
    const qint16 qty = qint16(std::clamp<qint32>(total, -32768, 32767));
    clsSVSection& mark = list.Item(index);
    mark.setPhaseQtys(Buffer_PhaseQtys().Clone());
    mark.setQty(qty);
    setBuffer_Qty(qty);
    const qint16 qtyColumn = GridColumn_FromField(gfQty);
    if (qtyColumn >= 0) row.setText(qtyColumn, blankZero(qty));
    OpenProject::setDirty(true);
    return true;
}

void SVEntry::SelSections_RefreshDependentCells(GridCells::Row& row) {
    auto text = [&](qint16 field, const QString& t) {
        const qint16 c = GridColumn_FromField(field);
        if (c >= 0) row.setText(c, t);
    };
    if (!InHouse()) text(gfSecRef, Buffer_SecRef());
    const clsSVSection& b = Buffer_SVSection();
    for (qint16 f :
         {gfCompound, gfCleatHoles, gfStayHoles, gfFireSlots, gfSleeveHoles, gfRestraints, gfRestraintPos})
        if (!(InHouse() && f == gfCompound)) text(f, SelSections_FieldText(b, f));
    for (qint16 f = gfCrimpendLeft; f <= gfNotch_Length_4; ++f)
        text(f, SelSections_FieldText(b, f));
    const auto en = SelSections_Enables(false);
    for (size_t c = 0; c < en.size(); ++c)
        if (en[c]) row.setEnabled(int(c), *en[c]);
}

bool SVEntry::SelSections_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row) {
    if (index < 1 || index > Buffer_Selvacs().Count()) return false;
    const qint16 field = Field_FromGridColumn(column);
    if (field == gfRevised || (field > gfNotch_Length_4 && field != gfNotes_2 && field != gfNotes_3) ||
        field < 0)
        return false;
    if (text == row.text(column)) return false;
    // The buffer's writes run the Details fields' handlers, as the fields
    // would on a change, so the standard holes follow; nothing is drawn.
    ScopedFlag noPreview(SkipPreview);
    row.setText(column, text);
    auto col = [&](qint16 f) { return int(GridColumn_FromField(f)); };
    auto lock = [&](qint16 f) {
        row.setEnabled(col(f), false);
        row.setText(col(f), QString());
    };
    bool refresh = false;
    switch (field) {
    case gfAssembly:
        setBuffer_Assembly(text);
        row.setText(col(gfAssemblyQty), blankZero(Buffer_AssemblyQty()));
        if (!InHouse()) row.setText(col(gfSecRef), Buffer_SecRef());
        refresh = true;
        break;
    case gfAssemblyQty:
        setBuffer_AssemblyQty(number16(text));
        break;
    case gfMark: {
        ScopedFlag quiet(SkipFieldClick);
        setBuffer_Mark(text);
        break;
    }
    case gfQty:
        setBuffer_Qty(number16(text));
        break;
    case gfCompound:
        if (Buffer_Compound() != isYes(text)) setBuffer_Compound(isYes(text)), chkArray_Click(3);
        row.setText(col(gfSecRef), Buffer_SecRef());
        SelSections_RefreshDependentCells(row);
        if (Buffer_Compound()) {
            for (qint16 f : {gfSpanType, gfOverhang, gfDatum_LOH, gfDatum_2t3, gfDatum_3t4, gfDatum_ROH})
                lock(f);
        } else {
            row.setEnabled(col(gfSpanType), true);
            if (row.text(col(gfSpanType)).isEmpty())
                row.setText(col(gfSpanType), QStringLiteral("Single span"));
            row.setEnabled(col(gfOverhang), true);
            if (row.text(col(gfOverhang)).isEmpty()) row.setText(col(gfOverhang), QStringLiteral("None"));
        }
        break;
    case gfSecRange:
        if (Buffer_SecRange() != text) setBuffer_SecRange(text), cboArray_Click(0);
        row.setText(col(gfSecRef), Buffer_SecRef());
        refresh = true;
        break;
    case gfSecRef:
        if (Buffer_SecRef() != text) setBuffer_SecRef(text), cboArray_Click(4);
        refresh = true;
        break;
    case gfRevCode:
        setBuffer_RevCode(text);
        break;
    case gfSpanType: {
        const std::optional<int> code = SpanTypeTexts().code(text);
        if (code) {
            if (Buffer_SpanType() != *code) setBuffer_SpanType(qint16(*code)), cboArray_Click(2);
            if (*code == 0) lock(gfDatum_2t3), lock(gfDatum_3t4);
            if (*code == 1) row.setEnabled(col(gfDatum_2t3), true), lock(gfDatum_3t4);
            if (*code == 2) row.setEnabled(col(gfDatum_2t3), true), row.setEnabled(col(gfDatum_3t4), true);
        }
        refresh = true;
        break;
    }
    case gfOverhang: {
        const std::optional<int> code = OverhangTexts().code(text);
        if (code) {
            if (Buffer_Overhang() != *code) setBuffer_Overhang(qint16(*code)), cboArray_Click(3);
            const bool left = *code == 1 || *code == 3, right = *code == 2 || *code == 3;
            if (left)
                row.setEnabled(col(gfDatum_LOH), true);
            else
                lock(gfDatum_LOH);
            if (right)
                row.setEnabled(col(gfDatum_ROH), true);
            else
                lock(gfDatum_ROH);
        }
        refresh = true;
        break;
    }
    case gfDatum_LOH:
        setBuffer_Datum_LOH(number32(text)), refresh = true;
        break;
    case gfDatum_1t2:
        setBuffer_Datum_1t2(number32(text)), refresh = true;
        break;
    case gfDatum_2t3:
        setBuffer_Datum_2t3(number32(text)), refresh = true;
        break;
    case gfDatum_3t4:
        setBuffer_Datum_3t4(number32(text)), refresh = true;
        break;
    case gfDatum_ROH:
        setBuffer_Datum_ROH(number32(text)), refresh = true;
        break;
    case gfRestraints: {
        const qint16 code = qint16(RestraintTypeTexts().codeOr(text, 0));
        if (Buffer_Restraints() != code) setBuffer_Restraints(code), cboArray_Click(7);
        const int pos = col(gfRestraintPos);
        if (code != 0) {
            row.setEnabled(pos, true);
            if (row.text(pos).isEmpty()) row.setText(pos, QStringLiteral("Mid span"));
        } else if (!row.text(pos).isEmpty()) {
            lock(gfRestraintPos);
        }
        break;
    }
    case gfCrimpendLeft:
        setBuffer_CrimpendLeft(qint16(CrimpendTexts().codeOr(text, 0))), refresh = true;
        break;
    case gfCrimpendLeft_NS:
        setBuffer_CrimpendLeft_NS(isYes(text)), refresh = true;
        break;
    case gfCrimpendLeft_Depth:
        setBuffer_CrimpendLeft_Depth(number16(text));
        break;
    case gfNotchLeft_Type:
        setBuffer_NotchLeft_Type(qint16(NotchTypeTexts().codeOr(text, 0))), refresh = true;
        break;
    case gfNotch_Depth_1:
        setBuffer_Notch_Depth(1, number16(text));
        break;
    case gfNotch_Length_1:
        setBuffer_Notch_Length(1, number16(text)), refresh = true;
        break;
    case gfNotch_Depth_3:
        setBuffer_Notch_Depth(3, number16(text));
        break;
    case gfNotch_Length_3:
        setBuffer_Notch_Length(3, number16(text)), refresh = true;
        break;
    case gfCrimpendRight:
        setBuffer_CrimpendRight(qint16(CrimpendTexts().codeOr(text, 0))), refresh = true;
        break;
    case gfCrimpendRight_NS:
        setBuffer_CrimpendRight_NS(isYes(text)), refresh = true;
        break;
    case gfCrimpendRight_Depth:
        setBuffer_CrimpendRight_Depth(number16(text));
        break;
    case gfNotchRight_Type:
        setBuffer_NotchRight_Type(qint16(NotchTypeTexts().codeOr(text, 0))), refresh = true;
        break;
    case gfNotch_Depth_2:
        setBuffer_Notch_Depth(2, number16(text));
        break;
    case gfNotch_Length_2:
        setBuffer_Notch_Length(2, number16(text)), refresh = true;
        break;
    case gfNotch_Depth_4:
        setBuffer_Notch_Depth(4, number16(text));
        break;
    case gfNotch_Length_4:
        setBuffer_Notch_Length(4, number16(text)), refresh = true;
        break;
    case gfNotes_2:
        setBuffer_Notes_2(text);
        break;
    case gfNotes_3:
        setBuffer_Notes_3(text);
        break;
    default:
        optionCellCommit(field, text);
        break;
    }
    if (refresh) SelSections_RefreshDependentCells(row);
    return true;
}

namespace {
// The values of a Selected row, read once from its cells; reading them is the
// only step that can fail.
struct RowValues {
    QString mark, assembly, qtyText, notes2, notes3, revCode, secRange, secRef;
    qint16 assemblyQty = 0, qty = 0;
    bool compound = false;
    std::optional<qint16> spanType, overhang;
    qint32 lengths[5] = {};
    bool cleat = false, stay = false, fire = false;
    qint16 sleeve = 0, restraints = 0, restraintPos = 0;
    qint16 forming[2] = {}, depth[2] = {}, notchType[2] = {};
    bool ns[2] = {};
    qint16 notchDepth[4] = {}, notchLength[4] = {};
};
} // namespace

SVEntry::RowCommit SVEntry::SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row,
                                                  bool& refill) {
    refill = false;
    clsSelvacs& list = Buffer_Selvacs();
    if (index < 1 || index > list.Count() || !dirty) return RowCommit::Nothing;
    // A row left for Delete is neither checked nor written: its edits stay
    // pending on the row, to be checked when it is left again.
    if (skip) return RowCommit::Skipped;
    if (!Valid_Section()) return RowCommit::Refused;

    const bool inHouse = InHouse();
    auto cell = [&](qint16 f) { return row.text(GridColumn_FromField(f)); };
    clsSVSection& m = list.Item(index);

    // Every value first: a number the field cannot hold refuses the row with
    // the project's mark as it was.
    RowValues v;
    try {
        v.mark = cell(gfMark);
        v.assembly = cell(gfAssembly);
        v.assemblyQty = number16(cell(gfAssemblyQty));
        if (inHouse) {
            v.notes2 = cell(gfNotes_2);
            v.notes3 = cell(gfNotes_3);
        } else {
            v.qty = number16(cell(gfQty));
            v.revCode = cell(gfRevCode);
            v.compound = isYes(cell(gfCompound));
            v.secRange = cell(gfSecRange);
            v.secRef = cell(gfSecRef);
        }
        const bool compound = inHouse ? m.Compound() : v.compound;
        v.spanType = compound ? std::optional<qint16>(0)
                              : std::optional<qint16>(SpanTypeTexts().code(cell(gfSpanType)).value_or(0));
        v.overhang = OverhangTexts().codeOr(cell(gfOverhang), 0);
        for (int k = 0; k < 5; ++k)
            v.lengths[k] = number32(cell(qint16(gfDatum_LOH + k)));
        v.cleat = isYes(cell(gfCleatHoles));
        v.stay = isYes(cell(gfStayHoles));
        v.fire = isYes(cell(gfFireSlots));
        v.sleeve = qint16(OverhangTexts().codeOr(cell(gfSleeveHoles), 0));
        v.restraints = qint16(RestraintTypeTexts().codeOr(cell(gfRestraints), 0));
        v.restraintPos = qint16(RestraintPosTexts().codeOr(cell(gfRestraintPos), 0));
        for (int e = 0; e < 2; ++e) {
            const qint16 first = e == 0 ? gfCrimpendLeft : gfCrimpendRight;
            v.forming[e] = qint16(CrimpendTexts().codeOr(cell(first), 0));
            v.ns[e] = isYes(cell(qint16(first + 1)));
            v.depth[e] = number16(cell(qint16(first + 2)));
            v.notchType[e] = qint16(NotchTypeTexts().codeOr(cell(qint16(first + 3)), 0));
            const int top = e == 0 ? 1 : 2, bottom = e == 0 ? 3 : 4;
            v.notchDepth[top - 1] = number16(cell(qint16(first + 4)));
            v.notchLength[top - 1] = number16(cell(qint16(first + 5)));
            v.notchDepth[bottom - 1] = number16(cell(qint16(first + 6)));
            v.notchLength[bottom - 1] = number16(cell(qint16(first + 7)));
        }
    } catch (const std::exception&) {
        Common().MsgBox(
            QStringLiteral("A value of this row is too large for its field, so the changes cannot be "
                           "accepted"),
            vb::vbOKOnly + vb::vbCritical, QStringLiteral("Cannot Proceed"));
        return RowCommit::Refused;
    }

    EntryRowWrite w;
    w.put(
        m.mark(), v.mark,
        [&](const QString& x) {
            m.setMark(x);
            ScopedFlag quiet(SkipFieldClick);
            setBuffer_Mark(x);
        },
        false);
    w.put(
        m.assembly(), v.assembly,
        [&](const QString& x) {
            m.setAssembly(x);
            setBuffer_Assembly(x);
        },
        false);
    w.put(
        m.AssemblyQty(), v.assemblyQty, [&](qint16 x) { m.setAssemblyQty(x); }, false);
    if (inHouse) {
        writeRowNotes(m, v.notes2, v.notes3, w);
    } else {
        w.put(
            m.Qty(), v.qty, [&](qint16 x) { m.setQty(x); }, false);
        // The revision: a mark revised before steps its letter when the user left it.
        if (writeRowRevision(m, v.revCode, row)) w.changed = true;
        w.put(
            m.Compound(), v.compound, [&](bool x) { m.setCompound(x); }, true);
        w.put(
            m.SecRange(), v.secRange, [&](const QString& x) { m.setSecRange(x); }, false);
        w.put(
            m.SecRef(), v.secRef, [&](const QString& x) { m.setSecRef(x); }, true);
    }
    EntryBarGeometry geometryValues;
    geometryValues.spanType = *v.spanType;
    geometryValues.overhang = *v.overhang;
    std::copy(std::begin(v.lengths), std::end(v.lengths), std::begin(geometryValues.lengths));
    geometryValues.cleat = v.cleat;
    geometryValues.stay = v.stay;
    geometryValues.fire = v.fire;
    geometryValues.sleeve = v.sleeve;
    geometryValues.restraints = v.restraints;
    geometryValues.restraintPos = v.restraintPos;
    if (geometryValues.writeInto(m)) w.changed = w.shaped = true;
    w.put(
        m.CrimpendLeft(), v.forming[0], [&](qint16 x) { m.setCrimpendLeft(x); }, true);
    w.put(
        m.CrimpendLeft_NS(), v.ns[0], [&](bool x) { m.setCrimpendLeft_NS(x); }, true);
    w.put(
        m.CrimpendLeft_Depth(), v.depth[0], [&](qint16 x) { m.setCrimpendLeft_Depth(x); }, true);
    w.put(
        m.NotchLeft_Type(), v.notchType[0], [&](qint16 x) { m.setNotchLeft_Type(x); }, true);
    for (int n : {1, 3}) {
        w.put(
            m.Notch_Depth(n), v.notchDepth[n - 1], [&](qint16 x) { m.setNotch_Depth(n, x); }, true);
        w.put(
            m.Notch_Length(n), v.notchLength[n - 1], [&](qint16 x) { m.setNotch_Length(n, x); }, true);
    }
    w.put(
        m.CrimpendRight(), v.forming[1], [&](qint16 x) { m.setCrimpendRight(x); }, true);
    w.put(
        m.CrimpendRight_NS(), v.ns[1], [&](bool x) { m.setCrimpendRight_NS(x); }, true);
    w.put(
        m.CrimpendRight_Depth(), v.depth[1], [&](qint16 x) { m.setCrimpendRight_Depth(x); }, true);
    w.put(
        m.NotchRight_Type(), v.notchType[1], [&](qint16 x) { m.setNotchRight_Type(x); }, true);
    for (int n : {2, 4}) {
        w.put(
            m.Notch_Depth(n), v.notchDepth[n - 1], [&](qint16 x) { m.setNotch_Depth(n, x); }, true);
        w.put(
            m.Notch_Length(n), v.notchLength[n - 1], [&](qint16 x) { m.setNotch_Length(n, x); }, true);
    }
    if (w.changed) OpenProject::setDirty(true);

    bool updated = false;
    list.UpdateAssemblyQty(Buffer_Assembly(), Buffer_AssemblyQty(), updated);
    refill = updated;
    // The generators rebuilt the buffered holes for the edited values.
    if (w.shaped) m.setHoles(Buffer_SVHoles().Clone());
    return RowCommit::Written;
}
