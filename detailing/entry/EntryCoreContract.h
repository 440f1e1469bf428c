#pragma once
// What an entry core offers the shared entry code: EntryBuffer, the grids'
// owner (EntryGridsOf) and the window frame (EntryFormOf) call these names on
// the family's core. Each core checks the contract with a static_assert below
// its class, so a member missing or of the wrong shape is one message at the
// core, not an error deep inside a template; a new family's core states it the
// same way.
#include "detailing/entry/EntryCore.h"
#include "detailing/entry/GridCells.h"

#include <concepts>
#include <QDateTime>
#include <QString>
#include <vector>

template <class Core>
concept EntryCoreContract = std::derived_from<Core, EntryCore> &&
    requires(Core& c, const Core& cc, qint16 index, qint32 row, bool& ok, QString& message,
             GridCells::Row& cells) {
    // The fields, controls, lists, enabled parts and grid fields the shared code names.
    Core::fMark;
    Core::fQty;
    Core::fRevCode;
    Core::fRevised;
    Core::fNotes_2;
    Core::fNotes_3;
    Core::ctlNone;
    Core::cboArray_1;
    Core::enDelete;
    Core::enAddHole;
    Core::enPhaseQtys;
    Core::gfRevCode;
    Core::gfRevised;
    Core::gfColumnCount;
    typename Core::Field;
    typename Core::Control;
    // Where the families differ in the shared flows.
    { Core::HasCrimpends } -> std::convertible_to<bool>;
    { Core::AcceptOnSelectedEnablesDelete } -> std::convertible_to<bool>;
    { Core::RevisedText(QDateTime()) } -> std::convertible_to<QString>;

    // Commands and field events.
    { c.AcceptMark() } -> std::same_as<bool>;
    c.Details_New();
    c.Details_Delete();
    c.Selected_Delete();
    c.txtArray_Change(index);
    c.cboArray_Click(index);
    c.cboArray_Change(index);
    c.chkArray_Click(index);
    c.txtNotes_Change();
    c.cboMark_Click(QString());
    c.setBuffer_SecRef(QString());
    { cc.Buffer_ListIndex() } -> std::convertible_to<qint32>;

    // Holes.
    { c.Valid_Hole(row) } -> std::same_as<bool>;
    { c.ValOK_HoleGroups(ok, message) } -> std::same_as<bool>;
    c.HoleGroups_AddNew(true);
    c.HoleGroups_Delete(row);

    // The grids: columns, the field behind a column, and the cell events.
    { Core::HoleGroups_Columns() } -> std::convertible_to<std::vector<GridCells::Column>>;
    { cc.SelSections_Columns() } -> std::convertible_to<std::vector<GridCells::Column>>;
    { cc.GridColumn_FromField(index) } -> std::convertible_to<qint16>;
    { cc.Field_FromGridColumn(index) } -> std::convertible_to<qint16>;
    { cc.SelSections_ColumnCount() } -> std::convertible_to<qint16>;
    cc.HoleGroups_RowTexts(row);
    c.SelSections_AddNew();
    { c.SelSections_PhaseQtyEntry(row, index, index, cells) } -> std::same_as<bool>;
};

// The Selvac and Torvane cores add a bar with spans between datums, hole
// options, sleeves and restraints (EntrySpanBuffer, BarEntryForm), and the
// in-house exchange of the order line's marks.
template <class Core>
concept SpanEntryCoreContract = EntryCoreContract<Core> && requires(Core& c, const Core& cc) {
    typename Core::List;
    Core::fSecRef;
    Core::fSpanType;
    Core::fOverhang;
    Core::fDatum_LOH;
    Core::fDatum_1t2;
    Core::fDatum_2t3;
    Core::fDatum_3t4;
    Core::fDatum_ROH;
    Core::fFireSlots;
    Core::fSleeveHoles;
    Core::fStayHoles;
    Core::fCleatHoles;
    Core::fRestraintPos;
    Core::enDatum_LOH;
    Core::enDatum_2t3;
    Core::enDatum_3t4;
    Core::enDatum_ROH;
    Core::hcDatum;
    Core::hcLeftOrRight;
    Core::HoleDatumTexts();
    Core::HoleSideTexts();
    { cc.Buffer_SpanType() } -> std::convertible_to<qint16>;
    { cc.Buffer_Overhang() } -> std::convertible_to<qint16>;
    { cc.Buffer_Restraints() } -> std::convertible_to<qint16>;
    c.sRefreshHoles_Options();
    c.InHouse_Get();
    { c.InHouse_Put() } -> std::convertible_to<QString>;
};
