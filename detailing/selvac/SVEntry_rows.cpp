// The Selvac entry core's new and deleted rows of its two grids.
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/SVEntry.h"

// With a section chosen, the new row takes the assembly, its quantity and the section values from
// the buffer; notes, lengths and holes are not carried over here. Without one, the row starts with
// the list's own defaults.
void SVEntry::SelSections_AddNew() {
    clsSelvacs& list = Buffer_Selvacs();
    if (!Buffer_SecRef().trimmed().isEmpty()) {
        clsSelvacs::NewBar values;
        values.assembly = Buffer_Assembly();
        values.AssemblyQty = Buffer_AssemblyQty();
        values.Compound = Buffer_Compound();
        values.SecRange = Buffer_SecRange();
        values.SecRef = Buffer_SecRef();
        list.Add(std::move(values));
        setLoadedAssembly(Buffer_Assembly());
    } else {
        list.Add();
    }
    // The change now sits in the list and not in the buffer, so the project is marked as changed
    // instead of the buffer.
    setBuffer_Dirty(false);
    Q_EMIT selGridFillRow(list.Count());
    OpenProject::setDirty(true);
}

// The new hole comes from one of three sources: the template while it has an ID, a fresh hole for
// the section, or a copy of the current hole. Asking for a new ID blanks the template's ID, which
// rules out the first.
void SVEntry::HoleGroups_AddNew(bool AllocateNewID) {
    if (AllocateNewID) m_template.ID.clear();
    clsSVHoles& holes = Buffer_SVHoles();
    const clsSVHole* current = Current_SVHole();
    if (!m_template.ID.trimmed().isEmpty()) {
        holes.Add(clsSVHoles::NewHole{.ID = m_template.ID,
                                      .Position = m_template.Position,
                                      .Datum = m_template.Datum,
                                      .LeftOrRight = m_template.LeftOrRight,
                                      .Dimension = m_template.Dimension,
                                      .HoleType = m_template.HoleType,
                                      .DimA = m_template.DimA,
                                      .DimB = m_template.DimB,
                                      .HQFCode = m_template.HQFCode});
    } else if (!current || SVHoleGenerators::IsGeneratedKey(current->ID())) {
        // A hole made by the option generators, such as "CH_1", is not used as a pattern. Holes of
        // formed ends do not count as generated here, so they can be copied.
        holes.Add(Buffer_SecRef());
    } else {
        // No ID is passed, so the copy does not claim its source's key. In chained mode the
        // distance starts at 0, since repeating an absolute distance would not be a gap. The
        // values are read before Add runs, so the current pointer is not needed once the list
        // grows.
        holes.Add(clsSVHoles::NewHole{.Position = current->Position(),
                                      .Datum = current->Datum(),
                                      .LeftOrRight = current->LeftOrRight(),
                                      .Dimension = m_absoluteDimensionEntry ? current->Dimension() : 0,
                                      .HoleType = current->HoleType(),
                                      .DimA = current->DimA(),
                                      .DimB = current->DimB(),
                                      .HQFCode = current->HQFCode()});
    }
    setBuffer_Dirty(true);
    Q_EMIT holeGridFillRow(holes.Count());
    ChangedOnSelectedTab();
}

// The result means cancel: true when the index is outside 1 to the count and nothing was removed,
// false after a deletion.
bool SVEntry::SelSections_Delete(qint32 index) {
    clsSelvacs& list = Buffer_Selvacs();
    const bool cancel = index < 1 || index > list.Count();
    if (!cancel) {
        // On the Selected tab the buffer is a copy of that very mark.
        Buffer_SVHoles().Clear();
        // Phase quantities are cleared only outside in-house work.
        if (!InHouse()) Buffer_PhaseQtys().Clear();
        list.Remove(index);
        Q_EMIT selGridRefresh();
    }
    OpenProject::setDirty(true);
    return cancel;
}

// An index outside the list removes nothing and leaves the dirty flag as it was.
void SVEntry::HoleGroups_Delete(qint32 index) {
    clsSVHoles& holes = Buffer_SVHoles();
    if (index >= 1 && index <= holes.Count()) {
        holes.Remove(index);
        Q_EMIT holeGridFill();
        setBuffer_Dirty(true);
    }
    ChangedOnSelectedTab();
}
