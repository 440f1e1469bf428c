// Commits of the Selvac entry window's grids: one cell into the buffer (with
// the cells of the row that depend on it), and a changed row into the
// project's mark or the buffered hole.
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/Clock.h"
#include "platform/vb/VbDate.h"

#include <algorithm>

using GridCells::blankZero;
using GridCells::number16;
using GridCells::number32;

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
    return passing && askRowPhaseQtys(index, &row);
}

bool SVEntry::SelSections_MouseDown(qint32 index, qint16 column, GridCells::Row& row) {
    if (!OpenProject::IsPhased() || Field_FromGridColumn(column) != gfQty) return false;
    return askRowPhaseQtys(index, &row);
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
    if (!SelFields().commits(field) || text == row.text(column)) return false;
    // The buffer's writes run the Details fields' handlers, as the fields
    // would on a change, so the standard holes follow; nothing is drawn.
    ScopedFlag noPreview(SkipPreview);
    row.setText(column, text);
    if (SelFields().commit(*this, field, text, row)) SelSections_RefreshDependentCells(row);
    return true;
}

void SVEntry::CompoundCellCommit(bool compound, GridCells::Row& row) {
    auto col = [&](qint16 f) { return int(GridColumn_FromField(f)); };
    if (Buffer_Compound() != compound) setBuffer_Compound(compound), chkArray_Click(3);
    row.setText(col(gfSecRef), Buffer_SecRef());
    SelSections_RefreshDependentCells(row);
    if (Buffer_Compound()) {
        for (qint16 f : {gfSpanType, gfOverhang, gfDatum_LOH, gfDatum_2t3, gfDatum_3t4, gfDatum_ROH}) {
            row.setEnabled(col(f), false);
            row.setText(col(f), QString());
        }
    } else {
        row.setEnabled(col(gfSpanType), true);
        if (row.text(col(gfSpanType)).isEmpty()) row.setText(col(gfSpanType), QStringLiteral("Single span"));
        row.setEnabled(col(gfOverhang), true);
        if (row.text(col(gfOverhang)).isEmpty()) row.setText(col(gfOverhang), QStringLiteral("None"));
    }
}

void SVEntry::RestraintsCellCommit(const QString& text, GridCells::Row& row) {
    const qint16 code = qint16(RestraintTypeTexts().codeOr(text, 0));
    if (Buffer_Restraints() != code) setBuffer_Restraints(code), cboArray_Click(7);
    const int pos = GridColumn_FromField(gfRestraintPos);
    if (code != 0) {
        row.setEnabled(pos, true);
        if (row.text(pos).isEmpty()) row.setText(pos, QStringLiteral("Mid span"));
    } else if (!row.text(pos).isEmpty()) {
        row.setEnabled(pos, false);
        row.setText(pos, QString());
    }
}

SVEntry::RowCommit SVEntry::SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row,
                                                  bool& refill) {
    refill = false;
    // The row's bar writes its assembly's quantity itself, before the update
    // below can see a change; every row of that assembly shows the quantity,
    // so the grid is refilled whenever it changed.
    clsSelvacs& list = Buffer_Selvacs();
    bool heldBefore = false, heldAfter = false;
    const qint32 before = list.AssemblyQty(Buffer_Assembly(), heldBefore);
    // A row left for Delete is neither checked nor written: its edits stay
    // pending on the row, to be checked when it is left again.
    const RowCommit done = selRowCommit(index, dirty, skip, row);
    if (done != RowCommit::Written) return done;
    bool updated = false;
    list.UpdateAssemblyQty(Buffer_Assembly(), Buffer_AssemblyQty(), updated);
    const qint32 after = list.AssemblyQty(Buffer_Assembly(), heldAfter);
    refill = updated || heldAfter != heldBefore || after != before;
    return done;
}
