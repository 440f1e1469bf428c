#pragma once
// What an entry core offers the shared entry code: the window frame
// (EntryForm, EntryFormOf), the buffers (EntryBuffer, EntrySpanBuffer) and the
// grids' owner (EntryGridsOf) call these names on the family's core. Each
// core checks the contracts it meets with a static_assert below its class, so
// a member missing or of the wrong shape is one message at the core, not an
// error deep inside a template; a new family's core states it the same way.
#include "detailing/entry/EntryCore.h"
#include "detailing/entry/GridCells.h"

#include <concepts>
#include <QDateTime>
#include <QString>
#include <vector>

// What every entry core has: the mark's naming fields and notes, the focus
// and enabling names the frame uses, accepting, the commands and field
// events every window forwards, and the order line of in-house mode.
template <class Core>
concept EntryCoreContract = std::derived_from<Core, EntryCore> &&
    requires(Core& c, const Core& cc, qint16 index) {
    typename Core::Field;
    typename Core::Control;
    Core::fMark;
    Core::fQty;
    Core::fRevCode;
    Core::fRevised;
    Core::fNotes_2;
    Core::fNotes_3;
    Core::ctlNone;
    Core::cboArray_1;
    Core::txtArray_6;
    Core::enDelete;
    Core::enPhaseQtys;
    { Core::RevisedText(QDateTime()) } -> std::convertible_to<QString>;

    { c.AcceptMark() } -> std::same_as<bool>;
    c.Details_New();
    c.Details_Delete();
    c.Selected_Delete();
    c.txtArray_Change(index);
    c.txtNotes_Change();
    c.cboMark_Click(QString());

    // In-house mode: the order line's marks read into the project (throws
    // what the user is told when they cannot be), and handed back on closing
    // (empty, else why not).
    { cc.InHouse() } -> std::convertible_to<bool>;
    c.InHouse_Get();
    { c.InHouse_Put() } -> std::convertible_to<QString>;
};

// What a core with a hole grid beside its Selected grid adds (the bar
// families): the shared buffer's flows, the holes, and both grids' columns
// and cell events.
template <class Core>
concept HoleGridEntryCoreContract = EntryCoreContract<Core> &&
    requires(Core& c, const Core& cc, qint16 index, qint32 row, bool& ok, QString& message,
             GridCells::Row& cells) {
    Core::enAddHole;
    Core::gfRevCode;
    Core::gfRevised;
    Core::gfColumnCount;
    // Where the families differ in the shared flows.
    { Core::HasCrimpends } -> std::convertible_to<bool>;
    { Core::AcceptOnSelectedEnablesDelete } -> std::convertible_to<bool>;

    // Field events.
    c.cboArray_Click(index);
    c.cboArray_Change(index);
    c.chkArray_Click(index);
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

// The cores of a bar on supports add spans between datums, hole options,
// sleeves and restraints (EntrySpanBuffer, BarEntryForm).
template <class Core>
concept SpanEntryCoreContract = HoleGridEntryCoreContract<Core> && requires(Core& c, const Core& cc) {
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
    Core::txtArray_7;
    Core::txtArray_0;
    Core::txtArray_2;
    Core::txtArray_3;
    Core::txtArray_4;
    Core::txtArray_5;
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
};
