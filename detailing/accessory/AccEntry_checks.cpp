// The accessory window's checks and its accept.
#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <vector>

namespace {

using T = AccessoryType;

// One range or position rule of a type. The value is field `field`; `other`
// is the bar length (or the depth) it is measured against.
struct TypeRule {
    // Each name states the condition that passes, and fails() returns the opposite. Range reads
    // low and high; the other three tests compare the value with another field and ignore both
    // bounds.
    enum Test : quint8 {
        Range,         // from low to high
        NotAbove,      // not greater than field other
        Within,        // from 0 to field other
        WithinFromEnd, // field other minus the value from 0 to field other
    };
    T type;
    // The number serves twice: ValOK reads the integer field with it and, when the rule fails,
    // passes it on in the focus request.
    qint16 field;
    Test test;
    qint32 low = 0, high = 0;
    // -1 means no second field; 0 is a real field number, so it cannot stand for none.
    qint16 other = -1;
    // The rule holds only for these texts of field 0 ("|" between them).
    const char* when = nullptr;
    const char* message = "";
};

// ValOK goes through the whole table, so a type may have several rules, even on one field.
// Messages are appended in table order and the first failure asks for the focus, so the order
// within a type matters. For a BottomStrutBracket with field 0 at 200 and field 1 at 250, both of
// its rules fail (250 is over 245 and over 200) and both messages are reported.
constexpr TypeRule kTypeRules[] = {
    {T::ApexTies, 0, TypeRule::Range, 0, 500, -1, nullptr, "Dim 'B' must be between 0 and 500 mm"},
    {T::ApexTies, 1, TypeRule::Range, 0, 90, -1, nullptr, "Angle 'A' must be between 0 and 90 degrees"},
    {T::ApexTies, 3, TypeRule::Range, 0, 32767, -1, nullptr, "Overall length must be between 0 and 32767 mm"},
    {T::DiagonalTies, 3, TypeRule::Range, 150, 10000, -1, nullptr, "Dim X must be between 150 and 10000 mm"},
    {T::DiagonalTies, 4, TypeRule::Range, 150, 10000, -1, nullptr, "Dim Y must be between 150 and 10000 mm"},
    {T::DiagonalTies, 5, TypeRule::Range, 0, 32767, -1, nullptr,
     "Overall length must be between 0 and 32767 mm"},
    {T::BottomStrutBracket, 1, TypeRule::Range, 20, 245, -1, nullptr,
     "Dim 'X' must be between 20 and 245 mm"},
    {T::BottomStrutBracket, 1, TypeRule::NotAbove, 0, 0, 0, nullptr, "Dim 'X' must be less than Dim 'A'"},
    {T::EavesBeamCleats, 3, TypeRule::Range, 114, 250, -1, nullptr, "Length must be between 114 and 250 mm"},
    {T::G140_150, 2, TypeRule::Range, 100, 8100, -1, nullptr,
     "Length of bar must be between 100 and 8100 mm"},
    {T::G140_150, 3, TypeRule::Within, 0, 0, 2, nullptr, "Dim 'X' holes must be placed within the bar"},
    {T::G140_150, 4, TypeRule::WithinFromEnd, 0, 0, 2, nullptr,
     "Dim 'Y' holes must be placed within the bar"},
    {T::TorvaneSelvacStubs, 0, TypeRule::Range, 175, 1000, -1, nullptr,
     "Dim 'A' must be between 175 and 1000 mm"},
    {T::SelvacCleats, 7, TypeRule::Range, 50, 450, -1, nullptr, "Dim X must be between 50 and 450 mm"},
    {T::GrapnelTies, 0, TypeRule::Range, 100, 3500, -1, nullptr, "Centres must be between 100 and 3500 mm"},
    {T::PurlinRailCleats, 7, TypeRule::Range, 50, 450, -1, nullptr, "Dim X must be between 50 and 450 mm"},
    {T::RafterStanchionRestraints, 1, TypeRule::Range, 100, 3500, -1, nullptr,
     "Dim 'A' must be between 100 and 3500 mm"},
    {T::ScrewedRodTies, 0, TypeRule::Range, 100, 4000, -1, nullptr,
     "Dim 'A' must be between 100 and 4000 mm"},
    {T::RodazavareCleaderAngles, 0, TypeRule::Range, 100, 8100, -1, nullptr,
     "Length must be between 100 and 8100 mm"},
    {T::RodazavareCleaderAngles, 1, TypeRule::Within, 0, 0, 0, nullptr,
     "Dim A holes must be placed within the bar"},
    {T::RodazavareCleaderAngles, 2, TypeRule::Within, 0, 0, 0, nullptr,
     "Dim B holes must be placed within the bar"},
    {T::RodazavareCleaderAngles, 3, TypeRule::Within, 0, 0, 0, nullptr,
     "Dim C holes must be placed within the bar"},
    {T::RodazavareCleaderAngles, 4, TypeRule::Within, 0, 0, 0, nullptr,
     "Dim D holes must be placed within the bar"},
    {T::RodazavareCleaderAngles, 5, TypeRule::Within, 0, 0, 0, nullptr,
     "Dim E holes must be placed within the bar"},
    {T::AngleStrutSystemTiled, 6, TypeRule::Range, 100, 7500, -1, "Rod Diagonal (TRSP)",
     "Hole to Hole dimension must be between 100 and 7500 mm"},
    {T::AngleStrutSystemTiled, 4, TypeRule::Range, 200, 4000, -1,
     "Angle strut (SW)|Angle strut (SX)|Angle strut (SY)|Angle strut (SWF)",
     "Purlin centres must be between 200 and 4000 mm"},
    {T::TubularTies, 1, TypeRule::Range, 100, 3500, -1, nullptr, "Centres must be between 100 and 3500 mm"},
    {T::ValleyBeam, 3, TypeRule::Range, 1000, 12000, -1, nullptr,
     "Overall length must be between 1000 and 12000 mm"},
    {T::MS120x, 4, TypeRule::Range, 50, 450, -1, nullptr, "Dim X must be between 50 and 450 mm"},
    {T::EavesStrut, 0, TypeRule::Range, 150, 4000, -1, nullptr, "Length must be between 150 and 4000 mm"},
};

bool applies(const TypeRule& rule, const QString& systemType) {
    if (!rule.when) return true;
    // The list is split and whole texts are compared, case included, so "Angle strut (SW)" does
    // not also match "Angle strut (SWF)" as a substring search might.
    return QString::fromLatin1(rule.when).split(QLatin1Char('|')).contains(systemType);
}

// The parameters are 32-bit although the fields are 16-bit, so the subtraction for WithinFromEnd
// cannot overflow.
bool fails(const TypeRule& rule, qint32 value, qint32 other) {
    switch (rule.test) {
    case TypeRule::Range:
        return value < rule.low || value > rule.high;
    case TypeRule::NotAbove:
        return value > other;
    case TypeRule::Within:
        return value < 0 || value > other;
    case TypeRule::WithinFromEnd:
        // With a bar of 3000, a value of 3200 leaves -200 and fails the first half; a value of -50
        // gives 3050, beyond the bar, and fails the second.
        return other - value < 0 || other - value > other;
    }
    // Reached only by a test without a case above. Such a rule would pass silently, so a new test
    // needs its own case.
    return false;
}

} // namespace

// ---- checks

bool AccEntry::ValOK_Buffer_Mark(QString& message) const {
    const QString mark = Buffer_Mark();
    if (mark.isEmpty()) {
        EntryMessage::Append(message, QStringLiteral("The mark you've entered is blank"));
        return false;
    }
    const clsAccessories& list = Buffer_Accessories();
    bool duplicate = false;
    if (DetailsTabChosen()) {
        // Positions are 1-based; 0 means that no accessory of this type has the mark.
        const qint32 p = list.IndexByMark(mark, m_accType);
        // A loaded accessory finds itself under its own mark, which is no clash. A new buffer has
        // no entry of its own in the list yet, so for it every hit counts, whatever the ID.
        duplicate = p != 0 && (list.Item(p).ID() != m_buffer->ID() || Buffer_New());
    } else if (SelectedTabChosen()) {
        // The grid's row is the accessory itself: another of the type with the mark clashes.
        const clsAccessory* row = Current_Accessory();
        const QString rowID = row ? row->ID() : m_buffer->ID();
        // The list is scanned because a single lookup could return the row itself and hide a
        // second accessory with the same mark.
        for (const clsAccessory& a : list.Accessories())
            if (a.AccType() == m_accType && a.mark() == mark && a.ID() != rowID) {
                duplicate = true;
                break;
            }
    }
    // With neither tab chosen no search was made, and a mark that is not blank passes.
    if (duplicate) {
        EntryMessage::Append(message, QStringLiteral("The mark you've entered already exists"));
        return false;
    }
    return true;
}

bool AccEntry::ValOK_Buffer_Qty(QString& message) const {
    return ValOK_Qty(Buffer_Qty(), message);
}

const QList<EntryMessage::Warning>& AccEntry::Warnings() {
    static const QList<EntryMessage::Warning> warnings{
        {QStringLiteral("You may wish to enter a quantity less than 99"),
         QStringLiteral("Entered quantity is greater than 99")}};
    return warnings;
}

// Runs every check without stopping at the first failure, so one report carries all the messages.
// Only the first failure asks for the focus, and only on the details tab; on the grid the editor
// stays where it is.
bool AccEntry::ValOK() {
    QString message = EntryMessage::Start();
    bool ok = true;
    const bool details = DetailsTabChosen();
    const auto failed = [&](Control control, int fieldNo) {
        if (ok && details) Q_EMIT focusRequested(control, fieldNo);
        ok = false;
    };
    if (!ValOK_Buffer_Mark(message)) failed(cboArray_1, -1);
    if (!ValOK_Buffer_Qty(message)) {
        // A phased quantity is never typed: its box takes no focus.
        if (ok && details && !OpenProject::IsPhased()) Q_EMIT focusRequested(txtArray_6, -1);
        // Set here and not through failed(), because a phased project must fail the check without
        // a focus request.
        ok = false;
    }
    const QString systemType = Buffer_Field_String(0);
    // A diagonal tie given by its overall length alone has no X and Y to check.
    const bool tieByLength = m_accType == T::DiagonalTies && Buffer_Field_Integer(3) == 0 &&
                             Buffer_Field_Integer(4) == 0 && Buffer_Field_Integer(5) != 0;
    // For a diagonal tie with fields 3 and 4 at 0 and field 5 at 2500, the two rules with a
    // minimum of 150 are passed over, while the rule for field 5 still applies.
    for (const TypeRule& rule : kTypeRules) {
        if (rule.type != m_accType || !applies(rule, systemType)) continue;
        if (tieByLength && (rule.field == 3 || rule.field == 4)) continue;
        const qint32 other = rule.other >= 0 ? Buffer_Field_Integer(rule.other) : 0;
        if (!fails(rule, Buffer_Field_Integer(rule.field), other)) continue;
        EntryMessage::Append(message, QString::fromLatin1(rule.message));
        failed(ctlField, rule.field);
    }
    if (!ValOK_PlateMark(message)) failed(ctlField, 2);
    if (ok) return true;
    // The answer is the one Report gives for the collected messages and the warnings, not a fixed
    // false.
    return EntryMessage::Report(message, Warnings(), Buffer_Mark());
}

// A plate mark clashes with the accessory's own mark, with the mark of another accessory of any
// type, or with the same plate mark on another strut whose string field 3 differs. Rod diagonals,
// struts with integer field 1 at 0 and blank plate marks have nothing to check.
bool AccEntry::ValOK_PlateMark(QString& message) const {
    // The plates go into the transfer file as a mark of their own.
    if (m_accType != T::AngleStrutSystemTiled ||
        Buffer_Field_String(0) == QLatin1String("Rod Diagonal (TRSP)") || Buffer_Field_Integer(1) == 0)
        return true;
    const QString plate = Buffer_Field_String(2).trimmed();
    if (plate.isEmpty()) return true;
    const clsAccessory* row = SelectedTabChosen() ? Current_Accessory() : nullptr;
    // A new buffer has no entry in the list to pass over, so its ID stays empty and every
    // accessory is compared.
    const QString ownID = row ? row->ID() : (Buffer_New() ? QString() : m_buffer->ID());
    // The own mark is compared here because the loop skips the accessory's own entry.
    bool clash = plate == Buffer_Mark().trimmed();
    for (const clsAccessory& a : Buffer_Accessories().Accessories()) {
        // Tested at the top so that a clash with the own mark ends the loop before the assignment
        // below can overwrite it.
        if (clash) break;
        if (!ownID.isEmpty() && a.ID() == ownID) continue;
        // If another strut also has plate P1, equal texts in string field 3 let both stand and
        // different texts clash. An accessory whose own mark is P1 clashes in either case.
        clash = a.mark().trimmed() == plate;
        // Another system's plates under the same mark are the same plates only when of the same type.
        if (!clash && a.AccType() == T::AngleStrutSystemTiled &&
            a.StringField(0) != QLatin1String("Rod Diagonal (TRSP)") && a.IntegerField(1) != 0 &&
            a.StringField(2).trimmed() == plate)
            clash = a.StringField(3).trimmed() != Buffer_Field_String(3).trimmed();
    }
    if (!clash) return true;
    EntryMessage::Append(message, QStringLiteral("The backing plate mark you've entered already exists"));
    return false;
}

// ---- accepting

bool AccEntry::AcceptEdited() {
    // The checks come first: AcceptMark does not repeat them. A false from either leaves Delete
    // and the dirty flag as they were.
    if (!ValOK() || !AcceptMark()) return false;
    setEnabled(enDelete, true);
    setBuffer_Dirty(false);
    return true;
}

// Writes the buffer to the list, as a new accessory or over the one it was loaded from, then makes
// the buffer a copy of the stored result. Both refusals return before the list or the buffer is
// changed.
bool AccEntry::AcceptMark() {
    const AccessoryType t = m_accType;
    clsAccessories& list = Buffer_Accessories();
    const bool inHouse = InHouse();
    // The accessory a changed buffer was cloned from must still be there.
    const qint32 p = Buffer_New() ? 0 : LoadedIndex();
    // A new buffer has 0 here by design; for a loaded one anything below 1 means its accessory is
    // gone, and Item(p) further down needs a real position.
    if (!Buffer_New() && p < 1) {
        EntryMessage::ReportMarkGone(Buffer_Mark());
        return false;
    }
    // Every value first: the accessory is written only once all are at hand.
    const qint32 fieldCount = AccessoryFieldEngine::FieldCount(t);
    std::vector<vb::Variant> values;
    try {
        for (int n = 0; n < fieldCount; ++n) {
            vb::Variant v = FieldValue_Dets(n);
            if (AccessoryFieldEngine::FieldType(t, n) == qint16(AccessoryFieldKind::Integer)) {
                // An empty value counts as 0. The number is read as 32 bits so that 40000, say, is
                // seen as too large for a 16-bit field and refused.
                const qint32 x = v.isEmpty() ? 0 : v.toInt32();
                if (x < -32768 || x > 32767) throw vb::Error::overflow();
            }
            // One value is pushed for each field in order, so the index in the vector is the field
            // number the writing loops use.
            values.push_back(std::move(v));
        }
    } catch (const vb::Error&) {
        EntryMessage::Refuse(QStringLiteral(
            "A value of this mark is too large for its field, so the changes cannot be accepted"));
        return false;
    }
    // Set after the last refusal, so a failed accept keeps the old time.
    setBuffer_Revised(Clock::now());

    if (Buffer_New()) {
        clsAccessory& added = list.Add({.AccType = t,
                                        .Mark = Buffer_Mark(),
                                        .Qty = Buffer_Qty(),
                                        .RevCode = Buffer_RevCode(),
                                        .Revised = Buffer_Revised()});
        if (!inHouse) {
            // Stamped before the clone is taken, so the list's copy carries the revision too.
            EntryRevision::PhaseQtys_StampRevision(Project(), Buffer_PhaseQtys(), Buffer_RevCode(),
                                                   Buffer_Revised());
            added.setPhaseQtys(Buffer_PhaseQtys().Clone());
        } else {
            // The order line's notes go with the accessory they were typed for.
            added.setNotes_2(Buffer_Notes_2());
            added.setNotes_3(Buffer_Notes_3());
        }
        // The accessory just added is the last one, so the count is its 1-based position.
        const qint32 index = list.Count();
        for (int n = 0; n < fieldCount; ++n)
            AccessoryFieldEngine::setFieldValue(list, t, n, index, values[size_t(n)]);
        const QString mark = Buffer_Mark();
        // Cloned only after the fields are written; an earlier copy would leave the buffer without
        // them.
        setBuffer_Accessory(added.Clone());
        // From here the buffer counts as loaded, and the next accept updates this accessory
        // instead of adding another.
        setBuffer_New(false);
        m_markShown = mark;
        setMarkList(m_marks + QStringList{mark});
    } else {
        clsAccessory& item = list.Item(p);
        // Kept before setMark overwrites it: the mark list below is searched by the old mark.
        const QString oldMark = item.mark();
        QString revCode = Buffer_RevCode();
        // The accepted code is worked out from the typed and the stored one, so this must come
        // before setRevCode.
        if (!inHouse) revCode = EntryRevision::AcceptedRevCode(revCode, item.RevCode());
        item.setAccType(t);
        item.setMark(Buffer_Mark());
        item.setQty(Buffer_Qty());
        // In house, the stored revision code, time and phase quantities are left alone and only
        // the notes are written.
        if (!inHouse) {
            setBuffer_RevCode(revCode);
            item.setRevCode(revCode);
            item.setRevised(Buffer_Revised());
            EntryRevision::PhaseQtys_StampRevision(Project(), Buffer_PhaseQtys(), revCode, Buffer_Revised());
            item.setPhaseQtys(Buffer_PhaseQtys().Clone());
        } else {
            item.setNotes_2(Buffer_Notes_2());
            item.setNotes_3(Buffer_Notes_3());
        }
        for (int n = 0; n < fieldCount; ++n)
            AccessoryFieldEngine::setFieldValue(list, t, n, p, values[size_t(n)]);
        QStringList marks = m_marks;
        const qsizetype at = marks.indexOf(oldMark);
        // Replaced in place, so the order holds: B1, B2 with B2 renamed to B7 becomes B1, B7. An
        // old mark not in the list changes nothing.
        if (at >= 0) marks[at] = item.mark();
        setMarkList(marks);
        m_markShown = item.mark();
        // The buffer becomes the stored accessory again; the fields keep what
        // they show (the Accept command marks them clean).
        m_buffer = item.Clone();
        // In house the stored accessory kept its earlier time, so the clone has just replaced the
        // new one set in the buffer above.
        changed(fRevised);
        setBuffer_Mark(item.mark());
    }
    OpenProject::setDirty(true);
    return true;
}
