/*
 * Loads a mark into the edit buffer and carries single values between that buffer and the window.
 * Loading takes ownership of the mark, replays its end values through the setters with drawing
 * held back, then announces the whole buffer and asks for one picture. A field setter compares
 * first, writes the buffer and then signals the field, so a repeated value raises no field signal.
 * The section look-ups at the end read the catalogue through the buffered reference.
 */
#include "detailing/selvac/SVEntry.h"

#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/EntrySpanBuffer_impl.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "platform/vb/VbDate.h"

// These match the extern template declarations in the header: other units rely on the template
// code generated here.
template class EntryBuffer<SVEntry, clsSVSection, clsSelvacs>;
template class EntrySpanBuffer<SVEntry, clsSVSection, clsSelvacs>;

// The options object is held by reference and must outlive this one. The distance setting is read
// once, at construction.
SVEntry::SVEntry(clsDetailing& options, QObject* parent)
    : Base(NewMark(), parent), m_options(options),
      m_absoluteDimensionEntry(SelvacOptions::AbsoluteDimensionEntry(options)) {}

// Defaulted here because the header only forward-declares clsSVSection, and deleting a held mark
// needs the complete type.
SVEntry::~SVEntry() = default;

qint32 SVEntry::ChosenTab() const {
    return SelvacOptions::ChosenTab(m_options);
}

bool SVEntry::InHouse() const {
    return m_options.InHouseDataServices();
}

// ---- the buffer

clsSelvacs& SVEntry::Buffer_Selvacs() const {
    return SelvacProject::selvacs();
}

clsSVHoles& SVEntry::Buffer_SVHoles() const {
    return m_buffer->Holes();
}

clsSVSection* SVEntry::Current_SVSection() const {
    return currentSection();
}

void SVEntry::setBuffer_SVSection(std::unique_ptr<clsSVSection> mark) {
    // A null mark is ignored and the present buffer stays.
    if (!mark) return;
    {
        ScopedFlag preview(SkipPreview);
        ScopedFlag holes(SkipHoleRefresh);
        ScopedFlag loading(m_LoadingMark);

        // The end values are set again in the order that lets the stored ones
        // win over what forming an end derives; only a standard notch's depth
        // follows its length.
        struct End {
            // In notch, the first index is 0 for top and 1 for bottom, the second 0 for depth and
            // 1 for length.
            qint16 forming, depth, type, notch[2][2];
            bool ns;
        };
        const auto endOf = [&](bool left) {
            const int top = left ? 1 : 2, bottom = left ? 3 : 4;
            return End{left ? mark->CrimpendLeft() : mark->CrimpendRight(),
                       left ? mark->CrimpendLeft_Depth() : mark->CrimpendRight_Depth(),
                       left ? mark->NotchLeft_Type() : mark->NotchRight_Type(),
                       {{mark->Notch_Depth(top), mark->Notch_Length(top)},
                        {mark->Notch_Depth(bottom), mark->Notch_Length(bottom)}},
                       left ? mark->CrimpendLeft_NS() : mark->CrimpendRight_NS()};
        };
        // Both ends are copied before anything is set, because the setters below write into this
        // same mark and could overwrite values still to be read.
        const End ends[2] = {endOf(true), endOf(false)};
        // Compared before the move, while the old and the new mark both exist.
        const bool markChanged = !SameText(m_buffer->mark(), mark->mark());
        m_AssemblyQty = mark->AssemblyQty();
        m_buffer = std::move(mark);
        // An order line's marks are all of its section.
        takeOrderSecRef();
        // A position beyond the new mark's holes becomes 0, no current hole: index 5 with 3 holes
        // gives 0, while index 2 stays.
        if (m_holeIndex > m_buffer->Holes().Count()) m_holeIndex = 0;

        // The left end restores notches 1 and 3, the right end 2 and 4. Forming comes first since
        // it derives defaults, and the stored values then follow it.
        for (bool left : {true, false}) {
            const End& e = ends[left ? 0 : 1];
            const int top = left ? 1 : 2, bottom = left ? 3 : 4;
            setForming(left, e.forming);
            setNS(left, e.ns);
            storeEnd(left, e.depth);
            setNotchType(left, e.type);
            setBuffer_Notch_Depth(top, e.notch[0][0]);
            setBuffer_Notch_Length(top, e.notch[0][1]);
            setBuffer_Notch_Depth(bottom, e.notch[1][0]);
            setBuffer_Notch_Length(bottom, e.notch[1][1]);
        }
        fieldStatesAfterLoad();
        if (markChanged) Caption_Update();
        Q_EMIT bufferLoaded();
    }
    // Called after the block, since SkipPreview would make it return at once inside. If a caller
    // has set that flag itself, nothing is drawn here either.
    sDisplayPreview();
    // Comes last, so whatever the steps above did to the flag, a loaded mark starts as unchanged.
    setBuffer_Dirty(false);
}

void SVEntry::changed(Field field) {
    Q_EMIT fieldChanged(field);
}

void SVEntry::Caption_Update() {
    Q_EMIT captionChanged();
}

void SVEntry::setBuffer_Mark(const QString& value) {
    if (SameText(m_buffer->mark(), value)) return;
    m_buffer->setMark(value.trimmed());
    changed(fMark);
    Caption_Update();
}

QString SVEntry::Buffer_Assembly() const {
    return m_buffer->assembly().trimmed();
}

void SVEntry::setBuffer_Assembly(const QString& value) {
    if (!SameText(m_buffer->assembly(), value)) {
        m_buffer->setAssembly(value.trimmed());
        changed(fAssembly);
    }
    // The handler runs even when the text was the same, unlike the field signal.
    cboAssembly_Change();
}

// The quantity being edited is held in this object; this setter does not write it to the buffered
// mark.
void SVEntry::setBuffer_AssemblyQty(qint16 value) {
    if (m_AssemblyQty == value) return;
    m_AssemblyQty = value;
    changed(fAssemblyQty);
}

bool SVEntry::Buffer_Compound() const {
    return m_buffer->Compound();
}

void SVEntry::setBuffer_Compound(bool value) {
    if (m_buffer->Compound() == value) return;
    m_buffer->setCompound(value);
    changed(fCompound);
}

QString SVEntry::Buffer_SecRange() const {
    return m_buffer->SecRange();
}

void SVEntry::setBuffer_SecRange(const QString& value) {
    if (m_buffer->SecRange() == value.trimmed()) return;
    m_buffer->setSecRange(value);
    changed(fSecRange);
}

void SVEntry::setBuffer_SecRef(const QString& value) {
    if (InHouse()) return;
    if (m_buffer->SecRef() == value.trimmed()) return;
    m_buffer->setSecRef(value);
    changed(fSecRef);
}

// The match is exact, and a text other than these three gives -1, which RestraintText turns back
// into a blank.
qint16 SVEntry::RestraintCode(const QString& text) {
    if (text == QLatin1String("None")) return 0;
    if (text == QLatin1String("Tube restraints")) return 1;
    if (text == QLatin1String("Tiled roof struts")) return 2;
    return -1;
}

QString SVEntry::RestraintText(qint16 code) {
    switch (code) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("Tube restraints");
    case 2:
        return QStringLiteral("Tiled roof struts");
    default:
        return QString();
    }
}

qint16 SVEntry::Buffer_Restraints() const {
    const qint16 code = m_buffer->Restraints();
    // A stored code outside 0 to 2 reads as -1: a stored 5 shows as blank.
    return code >= 0 && code <= 2 ? code : qint16(-1);
}

void SVEntry::setBuffer_Restraints(qint16 value) {
    // The comparison uses the value as read, so writing -1 over a stored 5 changes nothing and the
    // 5 stays.
    if (value < -1 || value > 2 || value == Buffer_Restraints()) return;
    m_buffer->setRestraints(value);
    changed(fRestraints);
}

// ---- lengths and datum segments

qint32 SVEntry::Buffer_Datum_LOH_0To1K() const {
    return m_buffer->Datum_LOH_0To1K();
}
qint32 SVEntry::Buffer_Datum_1t2_0To1K() const {
    return m_buffer->Datum_1t2_0To1K();
}
qint32 SVEntry::Buffer_Datum_2t3_0To1K() const {
    return m_buffer->Datum_2t3_0To1K();
}
qint32 SVEntry::Buffer_Datum_3t4_0To1K() const {
    return m_buffer->Datum_3t4_0To1K();
}
qint32 SVEntry::Buffer_Datum_ROH_0To1K() const {
    return m_buffer->Datum_ROH_0To1K();
}
qint32 SVEntry::Buffer_Span_0To1K() const {
    return m_buffer->Span_0To1K();
}

void SVEntry::sDisplayPreview() {
    if (SkipPreview || SelectedTabChosen()) return;
    // Held while the tabs are refreshed and the signal is sent, so a nested call from either
    // returns at once instead of drawing again.
    ScopedFlag drawing(SkipPreview);
    DatumTabs_Refresh();
    Q_EMIT previewRequested();
}

// ---- the hole grid's current hole

clsSVHole* SVEntry::Current_SVHole() const {
    const clsSVHoles& holes = m_buffer->Holes();
    // The index is 1-based and 0 means none, so callers must be ready for a null pointer.
    if (m_holeIndex < 1 || m_holeIndex > holes.Count()) return nullptr;
    return &holes.Item(m_holeIndex);
}

// ---- sections

const SelvacSectionRecord* SVEntry::sectionRecord() const {
    const QString ref = Buffer_SecRef();
    // The catalogue is touched only once it is known to be there. The result points into its list,
    // so callers must not delete it.
    if (ref.isEmpty() || !SelvacCatalogues::hasSections()) return nullptr;
    const SelvacSectionList& list = SelvacCatalogues::sections();
    return list.Exists(ref) ? &list.Item(ref) : nullptr;
}

// Unlike sectionRecord, this makes no check first, so it suits only callers that need the section
// to exist.
const SelvacSectionRecord& SVEntry::requiredSection() const {
    return SelvacCatalogues::sections().Item(Buffer_SecRef());
}
