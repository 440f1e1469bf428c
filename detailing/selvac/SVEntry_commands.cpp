// The Selvac entry core's accepting of the edited mark and its command buttons.
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/Clock.h"

// The values a changed mark writes into its project bar, in the order they are
// written; the notes only in in-house mode.
void SVEntry::writeBarValues(clsSVSection& to, const clsSVSection& from, bool notes) {
    to.setCompound(from.Compound());
    writeSpanValues(to, from);
    to.setCrimpendLeft(from.CrimpendLeft());
    to.setCrimpendLeft_NS(from.CrimpendLeft_NS());
    to.setCrimpendLeft_Depth(from.CrimpendLeft_Depth());
    to.setNotchLeft_Type(from.NotchLeft_Type());
    to.setCrimpendRight(from.CrimpendRight());
    to.setCrimpendRight_NS(from.CrimpendRight_NS());
    to.setCrimpendRight_Depth(from.CrimpendRight_Depth());
    to.setNotchRight_Type(from.NotchRight_Type());
    for (int n = 1; n <= 4; ++n) {
        to.setNotch_Depth(n, from.Notch_Depth(n));
        to.setNotch_Length(n, from.Notch_Length(n));
    }
    if (notes) {
        to.setNotes_2(from.Notes_2());
        to.setNotes_3(from.Notes_3());
    }
}

// ---- accepting

bool SVEntry::AcceptMark() {
    clsSelvacs& list = Buffer_Selvacs();
    qint32 index = 0;
    if (!acceptTarget(index)) return false;
    bool updated = false;
    list.UpdateAssemblyQty(Buffer_Assembly(), Buffer_AssemblyQty(), updated);

    if (index == 0) {
        clsSVHoles holes = Buffer_SVHoles().Clone();
        std::optional<clsPhaseQtys> rows = acceptedPhaseQtys(Buffer_RevCode());
        clsSelvacs::NewBar v;
        v.mark = Buffer_Mark();
        v.assembly = Buffer_Assembly();
        v.Qty = Buffer_Qty();
        v.RevCode = Buffer_RevCode();
        v.revised = Buffer_Revised();
        v.setHoles(std::move(holes));
        v.PhaseQtys = std::move(rows);
        std::unique_ptr<clsSVSection> values = m_buffer->Clone();
        clsSVSection& added = list.Add(std::move(v));
        writeBarValues(added, *values, InHouse());
        setBuffer_SVSection(added.Clone());
        setLoadedAssembly(added.assembly());
        setBuffer_New(false);
    } else {
        clsSVSection& item = list.Item(index);
        writeChanged(item, [&](clsSVSection& bar) {
            bar.setAssembly(Buffer_Assembly());
            bar.setAssemblyQty(Buffer_AssemblyQty());
            writeBarValues(bar, *m_buffer, InHouse());
        });

        {
            ScopedFlag click(SkipFieldClick);
            setBuffer_Mark(item.mark());
        }
        // The buffer becomes a clone of the stored bar; the fields already show it.
        m_buffer = item.Clone();
        setLoadedAssembly(item.assembly());
        if (!InHouse()) Q_EMIT fieldChanged(fRevised);
    }
    OpenProject::setDirty(true);
    return true;
}

// ---- command buttons

void SVEntry::CrimpendsCommand() {
    if (Window().ShowCEEntry()) Crimpends_Accepted();
}

void SVEntry::RedrawPicture() {
    sDisplayPreview();
}

void SVEntry::Details_New() {
    if (!LeaveMark(QStringLiteral("Moving from mark ") + Buffer_Mark() + QStringLiteral(" to a new mark")))
        return;
    const QString assembly = Buffer_Assembly(), range = Buffer_SecRange(), ref = Buffer_SecRef();
    const qint16 assemblyQty = Buffer_AssemblyQty();
    const bool compound = Buffer_Compound();

    setBuffer_SVSection(NewMark());
    if (!ref.trimmed().isEmpty()) {
        // The new mark carries the section context over, each value through
        // its field's own handling.
        setBuffer_Assembly(assembly);
        if (assemblyQty != Buffer_AssemblyQty()) {
            setBuffer_AssemblyQty(assemblyQty);
            txtAssemblyQty_Change();
        }
        if (compound != Buffer_Compound()) {
            setBuffer_Compound(compound);
            chkArray_Click(3);
        }
        if (range != Buffer_SecRange()) {
            setBuffer_SecRange(range);
            cboArray_Click(0);
        }
        if (ref != Buffer_SecRef()) {
            setBuffer_SecRef(ref);
            cboArray_Click(4);
        }
    }
    setLoadedAssembly(Buffer_Assembly());
    setBuffer_New(true);
    Q_EMIT focusRequested(Enabled(enAssembly) ? cboAssembly : cboArray_1);
}

void SVEntry::deleteAssemblyIfUnused(const QString& assembly) {
    if (Buffer_Selvacs().AssemblyMarkCount(assembly) != 0) return;
    Assemblies& assemblies = SelvacProject::assemblies();
    if (assemblies.KeyExists(assembly)) assemblies.Remove(assembly);
    QStringList items = m_lists[lstAssembly];
    if (items.removeAll(assembly) > 0) setList(lstAssembly, items);
}

void SVEntry::Details_Delete() {
    const QString assembly = Buffer_Assembly();
    clsSelvacs& list = Buffer_Selvacs();
    // The bar the buffer was loaded from, while its fields name it.
    const qint32 i = NamedListIndex();
    if (i >= 1 && list.Item(i).assembly().trimmed().compare(assembly, Qt::CaseInsensitive) == 0) {
        list.Remove(i);
        QStringList marks = m_lists[lstMark];
        if (marks.removeOne(Buffer_Mark())) setList(lstMark, marks);
    }
    // The next mark is the first left of the same assembly.
    cboArray_GotFocus(1);
    if (!m_lists[lstMark].isEmpty()) {
        setBuffer_Dirty(false);
        cboMark_Click(m_lists[lstMark].first());
    } else {
        setEnabled(enDelete, false);
        setBuffer_SVSection(NewMark());
        setLoadedAssembly(QString());
        setBuffer_New(true);
    }
    deleteAssemblyIfUnused(assembly);
    Q_EMIT focusRequested(Enabled(enAssembly) ? cboAssembly : cboArray_1);
    OpenProject::setDirty(true);
}

void SVEntry::Selected_Delete() {
    const QString assembly = Buffer_Assembly();
    // The row goes with whatever was typed into it: its edit is dropped,
    // never written unchecked.
    Window().DropRowEdit(EntryWindow::grdSelected);
    const qint32 row = SelSections_CurrentIndex();
    if (SelSections_Delete(row)) return;
    const qint32 count = Buffer_Selvacs().Count();
    const qint32 next = row <= count ? row : count;
    setSelSections_CurrentIndex(next);
    // The buffer still held the deleted bar, its holes and quantities
    // emptied: the bar now in hand is loaded, or leaving the grid would give
    // it those.
    SelSections_RowEntered(next);
    deleteAssemblyIfUnused(assembly);
}
