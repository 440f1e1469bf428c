/*
 * Holds the Torvane bar being edited as a buffer separate from the project's list and reports
 * changes to it through signals. Setters compare first, write into the buffer and then signal the
 * one field, while loading a bar swaps the whole buffer and signals once for all fields. The guard
 * flags are shared state: while they are raised, drawing and the standard-hole generators are held
 * back, so a load raises them first and draws only after they drop. Section data is looked up in
 * the catalogue by the buffer's reference each time it is needed.
 */
#include "detailing/torvane/SecEntry.h"

#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/EntrySpanBuffer_impl.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/vb/VbDate.h"

// Pairs with the extern template declarations in the header: the shared entry code is compiled
// here, from the _impl header, and other units link to it.
template class EntryBuffer<SecEntry, clsTVSection, clsTorvanes>;
template class EntrySpanBuffer<SecEntry, clsTVSection, clsTorvanes>;

// NewMark() is evaluated before the base and the members exist, so it cannot rely on any state of
// this object.
SecEntry::SecEntry(clsDetailing& options, QObject* parent)
    : Base(NewMark(), parent), m_options(options), m_chosenTab(TorvaneOptions::ChosenTab(options)) {}

// Defined here because the header only forward-declares clsTVSection, and destroying the buffer
// needs the complete type.
SecEntry::~SecEntry() = default;

bool SecEntry::InHouse() const {
    return m_options.InHouseDataServices();
}

void SecEntry::setChosenTab(qint32 tab) {
    // Kept here and written through: the option outlives the window.
    m_chosenTab = tab;
    TorvaneOptions::setChosenTab(m_options, tab);
}

// ---- the buffer

clsTorvanes& SecEntry::Buffer_Torvanes() const {
    return TorvaneProject::torvanes(Project());
}

clsTVHoles& SecEntry::Buffer_TVHoles() const {
    return m_buffer->Holes();
}

clsTVSection* SecEntry::Current_TVSection() const {
    return currentSection();
}

qint32 SecEntry::Buffer_ListIndex() const {
    if (Buffer_New() || m_buffer->ID().isEmpty()) return 0;
    return Buffer_Torvanes().IndexByID(m_buffer->ID());
}

// Takes ownership of the bar; a null one is ignored and the current buffer stays.
void SecEntry::setBuffer_TVSection(std::unique_ptr<clsTVSection> mark) {
    if (!mark) return;
    {
        // The flags cover only this inner block. If Skip_Preview were still set at the
        // sDisplayPreview call below, the new bar would not be drawn.
        ScopedFlag preview(Skip_Preview);
        ScopedFlag holes(Skip_HoleRefresh);
        ScopedFlag loading(m_LoadingMark);
        // Compared before the move, which destroys the old buffer and its mark.
        const bool markChanged = !SameText(m_buffer->mark(), mark->mark());
        m_buffer = std::move(mark);
        // An order line's bars are all of its section.
        takeOrderSecRef();
        // The current hole is a 1-based row carried over from the previous bar: row 5 on a bar
        // with 3 holes becomes 0, no current hole.
        if (m_holeIndex > m_buffer->Holes().Count()) m_holeIndex = 0;
        // The boxes follow the span type and overhang; the stored lengths stay.
        spanOrOverhangEnabling(2);
        spanOrOverhangEnabling(3);
        // Restraint 0 is "None" and -1 means nothing chosen; neither has a position to enter.
        setEnabled(enRestraintPos, Buffer_Restraints() > 0);
        if (markChanged) Caption_Update();
        // The section list offers the loaded bar's range.
        SecRefList_Fill();
        // Sent with the flags still raised, so a directly connected handler that calls back
        // neither regenerates holes nor draws.
        Q_EMIT bufferLoaded();
        Q_EMIT holeGridFill();
    }
    sDisplayPreview();
    // Comes last so that a change flagged during the load does not leave the fresh bar marked as
    // edited.
    setBuffer_Dirty(false);
}

void SecEntry::changed(Field field) {
    Q_EMIT fieldChanged(field);
}

void SecEntry::Caption_Update() {
    Q_EMIT captionChanged();
}

void SecEntry::setList(List list, QStringList items) {
    if (m_lists[list] == items) return;
    m_lists[list] = std::move(items);
    Q_EMIT listChanged(list);
}

void SecEntry::setBuffer_Mark(const QString& value) {
    if (!SameText(m_buffer->mark(), value)) {
        m_buffer->setMark(value.trimmed());
        changed(fMark);
    }
    // The caption follows even when nothing was written.
    Caption_Update();
}

QString SecEntry::RevisedText(const QDateTime& when) {
    return EntryRevision::RevisedText(when, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString SecEntry::Buffer_SecRange() const {
    return m_buffer->SecRange();
}

void SecEntry::setBuffer_SecRange(const QString& value) {
    // Outer spaces are ignored in the comparison but kept when storing: a value differing only by
    // them is not written.
    if (m_buffer->SecRange().trimmed() == value.trimmed()) return;
    m_buffer->setSecRange(value);
    changed(fSecRange);
}

void SecEntry::setBuffer_SecRef(const QString& value) {
    if (InHouse()) return;
    if (m_buffer->SecRef().trimmed() == value.trimmed()) return;
    m_buffer->setSecRef(value);
    changed(fSecRef);
}

// Null for a blank reference, missing catalogue sections or an unknown reference. The record
// belongs to the catalogue, so callers must not delete it.
const TorvaneSectionRecord* SecEntry::sectionRecord() const {
    const QString ref = Buffer_SecRef();
    if (ref.trimmed().isEmpty() || !TorvaneCatalogues::hasSections()) return nullptr;
    const TorvaneSectionList& list = TorvaneCatalogues::sections();
    return list.Exists(ref) ? &list.Record(ref) : nullptr;
}

qint16 SecEntry::Buffer_SecDepth() const {
    const TorvaneSectionRecord* record = sectionRecord();
    return record ? qint16(record->Depth()) : qint16(0);
}

const QStringList& SecEntry::SpanTypeTexts() {
    static const QStringList texts{QStringLiteral("Single span"), QStringLiteral("Double span"),
                                   QStringLiteral("Triple span")};
    return texts;
}

const QStringList& SecEntry::OverhangTexts() {
    static const QStringList texts{QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Right"),
                                   QStringLiteral("Both")};
    return texts;
}

const QStringList& SecEntry::RestraintTexts() {
    static const QStringList texts{QStringLiteral("None"), QStringLiteral("Rail tube restraint"),
                                   QStringLiteral("Purlin tube restraint"),
                                   QStringLiteral("Tiled roof struts"), QStringLiteral("Grapnel tie")};
    return texts;
}

const QStringList& SecEntry::RestraintPosTexts() {
    static const QStringList texts{QStringLiteral("Mid span"), QStringLiteral("1/3 pts"),
                                   QStringLiteral("1/4 pts")};
    return texts;
}

// ---- datums

void SecEntry::sDisplayPreview() {
    // The flag tested here is also raised below, so a handler of either signal that asks for
    // another drawing returns at once instead of recursing.
    if (Skip_Preview || SelectedTabChosen()) return;
    ScopedFlag drawing(Skip_Preview);
    // A segment no longer in use gives way to the whole bar.
    if (!DatumUsed(m_DisplayDatum)) {
        // Kept for the signal, which names both tabs: if segment 4 drops out of use, listeners get
        // (4, 0) before the picture is requested.
        const qint16 previous = m_DisplayDatum;
        m_DisplayDatum = 0;
        Q_EMIT displayDatumChanged(previous, 0);
    }
    Q_EMIT previewRequested();
}

// ---- the grids' current rows

clsTVHole* SecEntry::Current_TVHole() const {
    const clsTVHoles& holes = m_buffer->Holes();
    // With 3 holes, 0 and 4 both give null. The pointer leads into the buffer, so it must not be
    // kept across a load.
    if (m_holeIndex < 1 || m_holeIndex > holes.Count()) return nullptr;
    return &holes.Item(m_holeIndex);
}
