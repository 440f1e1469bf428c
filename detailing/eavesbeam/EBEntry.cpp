// The eaves-beam entry core's buffer, its field checks, the whole-mark and
// hole validation and the accepting of the edited beam.
#include "detailing/eavesbeam/EBEntry.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamCatalogues.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/entry/EntryBuffer_impl.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

#include <cmath>

// Compiles the template's members for this buffer, section and list here, where the bodies from
// EntryBuffer_impl.h are visible.
template class EntryBuffer<EBEntry, clsEBSection, clsEavesBeams>;

// The base starts with a blank beam, and setBuffer_EBSection() ignores null, so code here uses
// m_buffer without testing it. The options are held by reference and must outlive this object.
EBEntry::EBEntry(clsDetailing& options, QObject* parent)
    : Base(NewMark(), parent), m_options(options), m_chosenTab(EavesBeamOptions::ChosenTab(options)) {}

EBEntry::~EBEntry() = default;

void EBEntry::setChosenTab(qint32 tab) {
    // Kept here and written through: the window asks for it at every turn.
    m_chosenTab = tab;
    EavesBeamOptions::setChosenTab(m_options, tab);
}

// Decides whether the section reference and flange angle are those of the order line or those of
// the beam.
bool EBEntry::InHouse() const {
    return m_options.InHouseDataServices();
}

// Null when there is no catalogue. The checks then count no holes and ask for no extra end
// distance.
const EavesBeamHoleTypeList* EBEntry::holeTypes() {
    return EavesBeamCatalogues::hasHoleTypes() ? &EavesBeamCatalogues::holeTypes() : nullptr;
}

// ---- the buffer

std::unique_ptr<clsEBSection> EBEntry::NewBeam() {
    return NewMark();
}

clsEavesBeams& EBEntry::Buffer_EavesBeams() const {
    return EavesBeamProject::eavesBeams(Project());
}

clsEBHoles& EBEntry::Buffer_EBHoles() const {
    return m_buffer->Holes();
}

clsEBSection* EBEntry::Current_EBSection() const {
    return currentSection();
}

qint32 EBEntry::Buffer_ListIndex() const {
    // 0 stands for a beam that is not in the list. The project is tested first because the list is
    // fetched from it.
    if (m_buffer->ID().isEmpty() || !HasProject()) return 0;
    return Buffer_EavesBeams().IndexByID(m_buffer->ID());
}

// Takes ownership of the beam and makes it the one being edited; null leaves the present one in
// place.
void EBEntry::setBuffer_EBSection(std::unique_ptr<clsEBSection> beam) {
    if (!beam) return;
    {
        // The three flags hold while the signals below are sent and drop at the closing brace, so
        // the picture is redrawn once, after the fields and holes are filled.
        ScopedFlag redraw(Skip_Redraw);
        ScopedFlag holes(Skip_StandardHoles);
        ScopedFlag loading(m_LoadingMark);
        // Compared before the move, which destroys the old beam.
        const bool markChanged = !SameText(m_buffer->mark(), beam->mark());
        m_buffer = std::move(beam);
        // A selected hole beyond the new beam's count would point at nothing, so the selection
        // falls back to 0.
        if (m_holeIndex > m_buffer->Holes().Count()) m_holeIndex = 0;
        setEnabled(enStrutPos, m_buffer->StrutHoles());
        if (markChanged) Q_EMIT captionChanged();
        Q_EMIT bufferLoaded();
        Q_EMIT holeGridFill();
    }
    Picture_Redraw();
    // Comes last, so that nothing done by listeners during loading leaves the fresh beam marked as
    // edited.
    setBuffer_Dirty(false);
}

void EBEntry::changed(Field field) {
    Q_EMIT fieldChanged(field);
}

void EBEntry::setBuffer_Mark(const QString& value) {
    if (!SameText(m_buffer->mark(), value)) {
        m_buffer->setMark(value.trimmed());
        changed(fMark);
    }
    // Sent even when the mark is unchanged, unlike the field signal.
    Q_EMIT captionChanged();
}

QString EBEntry::RevisedText(const QDateTime& when) {
    return EntryRevision::RevisedText(when, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString EBEntry::Buffer_SecRef() const {
    return InHouse() ? m_orderSecRef : m_buffer->SecRef();
}

void EBEntry::setBuffer_SecRef(const QString& value) {
    // For an order line the getter reads the order's reference, so a value written to the beam
    // would not show; the call is ignored. The flange angle works the same way.
    if (InHouse() || SameText(m_buffer->SecRef(), value)) return;
    m_buffer->setSecRef(value);
    changed(fSecRef);
}

qint16 EBEntry::Buffer_FlangeAngle() const {
    return InHouse() ? m_orderAngle : m_buffer->FlangeAngle();
}

void EBEntry::setBuffer_FlangeAngle(qint16 value) {
    if (InHouse() || m_buffer->FlangeAngle() == value) return;
    m_buffer->setFlangeAngle(value);
    changed(fFlangeAngle);
}

// Gives a sign and at least two digits: -5 becomes -05, 0 becomes +00 and 10 becomes +10.
QString EBEntry::FlangeAngleText(qint32 degrees) {
    return (degrees < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           QStringLiteral("%1").arg(std::abs(degrees), 2, 10, QLatin1Char('0'));
}

qint32 EBEntry::Buffer_Span() const {
    return m_buffer->Span();
}

void EBEntry::setBuffer_Span(qint32 value) {
    setBufferValue(&clsEBSection::Span, &clsEBSection::setSpan, value, fSpan);
}

// A span not yet entered counts as 1000, so that hole positions and limits can still be worked
// out.
qint32 EBEntry::Buffer_Span_0To1K() const {
    return Buffer_Span() == 0 ? 1000 : Buffer_Span();
}

bool EBEntry::Buffer_CleatHoles() const {
    return m_buffer->CleatHoles();
}

void EBEntry::setBuffer_CleatHoles(bool value) {
    setBufferValue(&clsEBSection::CleatHoles, &clsEBSection::setCleatHoles, value, fCleatHoles);
}

bool EBEntry::Buffer_StrutHoles() const {
    return m_buffer->StrutHoles();
}

void EBEntry::setBuffer_StrutHoles(bool value) {
    setBufferValue(&clsEBSection::StrutHoles, &clsEBSection::setStrutHoles, value, fStrutHoles);
}

qint16 EBEntry::Buffer_StrutPos() const {
    return m_buffer->StrutPos();
}

void EBEntry::setBuffer_StrutPos(qint16 value) {
    setBufferValue(&clsEBSection::StrutPos, &clsEBSection::setStrutPos, value, fStrutPos);
}

// The beam is not touched here. Reference and angle reach it in AcceptMark(), which reads them
// through the getters.
void EBEntry::setOrderLine(const QString& secRef, qint16 flangeAngle, const QString& sectionName) {
    m_orderSecRef = secRef;
    m_orderAngle = flangeAngle;
    m_orderSectionName = sectionName;
    Q_EMIT captionChanged();
}

// ---- field checks

bool EBEntry::ValOK_Buffer_Mark(QString& message) const {
    const QString mark = Buffer_Mark();
    if (mark.isEmpty()) {
        EntryMessage::Append(message, QStringLiteral("The mark you've entered is blank"));
        return false;
    }
    clsEavesBeams& list = Buffer_EavesBeams();
    bool duplicate = false;
    if (DetailsTabChosen()) {
        const qint32 i = list.IndexByMark(mark);
        // Index 0 means no beam has this mark. A match is harmless only when it is the very beam
        // being edited; for a new beam any match is a duplicate.
        duplicate = i != 0 && (Buffer_New() || list.Item(i).ID() != m_buffer->ID());
    } else if (SelectedTabChosen()) {
        // On this tab the selected row is the one allowed to have the mark. With no valid
        // selection the ID is empty.
        const QString rowID =
            m_selIndex >= 1 && m_selIndex <= list.Count() ? list.Item(m_selIndex).ID() : QString();
        // Every beam is looked at, since the first match may be the selected row itself with
        // another beam of the same mark behind it.
        for (const clsEBSection& beam : list.EavesBeams())
            if (beam.mark() == mark && beam.ID() != rowID) {
                duplicate = true;
                break;
            }
    }
    if (!duplicate) return true;
    EntryMessage::Append(message, QStringLiteral("The mark you've entered already exists"));
    return false;
}

bool EBEntry::ValOK_Buffer_Span(QString& message) const {
    const qint32 span = Buffer_Span();
    // Both limits are allowed: 100 and 20000 pass, 99 fails. The plain span is used, so a blank
    // one fails as 0 and does not pass as 1000.
    if (span >= 100 && span <= 20000) return true;
    EntryMessage::Append(
        message,
        QStringLiteral("The span you've entered is either less than 100 mm or greater than 20000 mm"));
    return false;
}

// ---- whole-mark and hole validation

const QList<EntryMessage::Warning>& EBEntry::Warnings() {
    // The duplicate entry begins with the very text that ValOK_Duplicate() appends, so the two
    // must be changed together.
    static const QList<EntryMessage::Warning> warnings{
        {QStringLiteral("You may wish to enter a quantity less than 99"),
         QStringLiteral("Entered quantity is greater than 99")},
        {QStringLiteral("You may wish to delete any duplicate holes"),
         QStringLiteral("Duplicate hole details entered"), QStringLiteral("duplicate hole details entered")}};
    return warnings;
}

// Every check runs even after a failure, so one report can list all the problems. In a phased
// project a bad quantity names no control.
bool EBEntry::Valid_Section() {
    MarkChecks checks(*this);
    if (!ValOK_Buffer_Mark(checks.message)) checks.failed(cboArray_1);
    if (!ValOK_Buffer_Qty(checks.message)) checks.failed(OpenProject::IsPhased() ? ctlNone : txtArray_6);
    if (!ValOK_Buffer_Span(checks.message)) checks.failed(txtArray_0);
    checks.holeChecks();
    return checks.passed();
}

// ok comes in with the result so far and is only ever lowered, so an earlier failure is also
// returned.
bool EBEntry::ValOK_HoleGroups(bool& ok, QString& message) const {
    const EavesBeamHoleTypeList* types = holeTypes();
    qint64 count = 0;
    for (const clsEBHole& hole : Buffer_EBHoles()) {
        // Each placed hole counts as its type's sub-holes that have a shape: ten holes of a type
        // with four such sub-holes make 40. A hole of an unknown type adds nothing.
        if (types && types->Exists(hole.HoleDiam()))
            for (const EavesBeamSubHole& sub : types->Item(hole.HoleDiam()).SubHoles())
                if (!sub.Shape().isEmpty()) ++count;
        if (!ValOK_Dimension(message, hole)) ok = false;
        if (!ValOK_Duplicate(message, hole)) ok = false;
    }
    if (count > HoleCountLimit) {
        // The 150 is written into the text, so changing HoleCountLimit means changing it here too.
        EntryMessage::Append(message,
                             QStringLiteral("The number of holes in this bar exceeds the Eavesbeam global "
                                            "limit - reduce the number of holes to 150"));
        ok = false;
    }
    return ok;
}

// With end distances of 30 and 40 and a span of 6000, the limits are 36 and 5954. An unknown type
// has end distances of 0, giving 6 and 5994. Halves round to the even number, so 36.5 becomes 36.
void EBEntry::HoleLimits(const clsEBHole& hole, qint32& lower, qint32& upper) const {
    const EavesBeamHoleTypeList* types = holeTypes();
    float minLeft = 0, minRight = 0;
    if (types && types->Exists(hole.HoleDiam())) {
        minLeft = types->Item(hole.HoleDiam()).MinLeftEnd();
        minRight = types->Item(hole.HoleDiam()).MinRightEnd();
    }
    // 5 mm clearance at each end and 1 mm more.
    lower = qint32(vb::roundHalfEven(double(minLeft + 5.0f + 1.0f)));
    upper = qint32(vb::roundHalfEven(double(Buffer_Span_0To1K()) - double(minRight + 5.0f + 1.0f)));
}

bool EBEntry::ValOK_Dimension(QString& message, const clsEBHole& hole) const {
    qint32 lower = 0, upper = 0;
    HoleLimits(hole, lower, upper);
    const qint64 position = hole.Position(Buffer_Span_0To1K());
    if (position >= lower && position <= upper) return true;
    // Holes that break the same limits share one line of the message; a type with other limits
    // gets its own.
    EntryMessage::AppendOnce(
        message, QStringLiteral("Holes must be placed within the allowable limits of the bar (%1 - %2 mm)")
                     .arg(lower)
                     .arg(upper));
    return false;
}

bool EBEntry::ValOK_Duplicate(QString& message, const clsEBHole& hole) const {
    for (const clsEBHole& other : Buffer_EBHoles()) {
        // The list contains the hole under test, which must not count as its own duplicate.
        if (other.ID() == hole.ID()) continue;
        // The entries are compared as typed, not by position: two holes that meet at one point but
        // are measured from different ends are not duplicates.
        if (other.Datum() == hole.Datum() && other.LeftOrRight() == hole.LeftOrRight() &&
            other.Dimension() == hole.Dimension() && other.HoleDiam() == hole.HoleDiam()) {
            EntryMessage::AppendOnce(message, QStringLiteral("You may wish to delete any duplicate holes"));
            return false;
        }
    }
    return true;
}

bool EBEntry::Valid_Hole(qint32 index) {
    clsEBHoles& holes = Buffer_EBHoles();
    // With no such hole there is nothing to object to.
    if (index < 1 || index > holes.Count()) return true;
    QString message = EntryMessage::Start();
    const clsEBHole& hole = holes.Item(index);
    // Both checks run before either result is used, so the message can hold both complaints.
    const bool inLimits = ValOK_Dimension(message, hole);
    const bool single = ValOK_Duplicate(message, hole);
    if (inLimits && single) return true;
    // A duplicate alone is asked about; anything else is an error.
    return EntryMessage::Report(message, Warnings(), Buffer_Mark());
}

// ---- accepting

void EBEntry::holdAdded(const clsEBSection& added) {
    // The buffer gets a clone, so further typing does not alter the stored beam until it is
    // accepted again. Clearing the new flag makes that next accept an update.
    setBuffer_EBSection(added.Clone());
    setBuffer_New(false);
    QStringList marks = m_marks;
    // The mark goes at the end, matching the place of the added beam, because AcceptMark() finds
    // marks by list index.
    marks << added.mark();
    setMarkList(marks);
}

bool EBEntry::AcceptMark() {
    clsEavesBeams& list = Buffer_EavesBeams();
    qint32 index = 0;
    // On refusal nothing is stored. Otherwise 0 asks for a new beam, and any other index is the
    // stored beam to update.
    if (!acceptTarget(index)) return false;
    if (index == 0) {
        clsEavesBeams::NewBeam v;
        // Values are read through the getters and not from the buffer, so that for an order line
        // its own section reference and flange angle are stored.
        v.Mark = Buffer_Mark();
        v.SecRef = Buffer_SecRef();
        v.Qty = Buffer_Qty();
        v.RevCode = Buffer_RevCode();
        v.Revised = Buffer_Revised();
        v.Span = Buffer_Span();
        v.FlangeAngle = Buffer_FlangeAngle();
        v.CleatHoles = Buffer_CleatHoles();
        v.StrutHoles = Buffer_StrutHoles();
        v.StrutPos = Buffer_StrutPos();
        // Notes typed for an order line are kept with the new beam.
        if (InHouse()) {
            v.Notes_2 = Buffer_Notes_2();
            v.Notes_3 = Buffer_Notes_3();
        }
        // Cloned, so that the stored beam and the buffer do not share holes.
        v.setHoles(Buffer_EBHoles().Clone());
        v.PhaseQtys = acceptedPhaseQtys(Buffer_RevCode());
        holdAdded(list.Add(std::move(v)));
    } else {
        clsEBSection& item = list.Item(index);
        writeChanged(item, [&](clsEBSection& beam) {
            beam.setSecRef(Buffer_SecRef());
            beam.setSpan(Buffer_Span());
            beam.setFlangeAngle(Buffer_FlangeAngle());
            beam.setCleatHoles(Buffer_CleatHoles());
            beam.setStrutHoles(Buffer_StrutHoles());
            beam.setStrutPos(Buffer_StrutPos());
            // Outside in-house mode the stored beam's notes are left as they are.
            if (InHouse()) {
                beam.setNotes_2(Buffer_Notes_2());
                beam.setNotes_3(Buffer_Notes_3());
            }
        });

        QStringList marks = m_marks;
        // The list counts from 1 and the marks from 0, so beam 3 has marks[2]. The test covers a
        // mark list shorter than the beam list.
        if (index - 1 < marks.size()) marks[index - 1] = item.mark();
        setMarkList(marks);
        // The buffer becomes a clone of the stored beam; the fields already show it.
        m_buffer = item.Clone();
        if (!InHouse()) changed(fRevised);
    }
    // Reached only once a beam has been added or updated, so a refused accept does not mark the
    // project as changed.
    OpenProject::setDirty(true);
    return true;
}
