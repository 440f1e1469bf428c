// The crimpend & notch dialog's values, what setting each does to the others
// and to the controls, and the checks run on OK.
#include "detailing/selvac/CEEntry.h"

#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SVEndCandidate.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/clsCommon.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

namespace {
// The notch types as numbers; they double as indexes into the texts below, so the two must stay in
// step.
constexpr int kNone = 0, kStandard = 1, kNonStandard = 2;

// Returns a reference to static text. A type outside 0 to 2 gives the blank text, which NotchType
// reads back as -1.
const QString& typeText(int type) {
    static const QString texts[] = {QStringLiteral("None"), QStringLiteral("Standard"),
                                    QStringLiteral("Non-standard")};
    static const QString blank;
    return type >= 0 && type <= 2 ? texts[type] : blank;
}

// Position of an end in the two-element arrays, left first; the header's inline getters use the
// same order.
int endIndex(bool left) {
    return left ? 0 : 1;
}
int topOf(bool left) {
    return left ? 1 : 2;
}
int bottomOf(bool left) {
    return left ? 3 : 4;
}
} // namespace

// The box numbers follow no pattern (depth 1 is box 1, depth 2 is box 4), hence a table. The
// corner n must be 1 to 4; it is not checked.
int CEEntry::depthBox(int n) {
    static const int boxes[] = {txtDepth1, txtDepth2, txtDepth3, txtDepth4};
    return boxes[n - 1];
}

int CEEntry::lengthBox(int n) {
    static const int boxes[] = {txtLength1, txtLength2, txtLength3, txtLength4};
    return boxes[n - 1];
}

// Keeps a reference to the entry for the later length checks, so the entry must outlive the
// dialog. The section reference is copied and stays fixed.
CEEntry::CEEntry(const SVEntry& entry) : m_entry(entry), m_secRef(entry.Buffer_SecRef()) {
    if (const SelvacSectionRecord* r = record()) {
        m_keyKind = r->Compound() ? QStringLiteral("C") : QStringLiteral("S");
        m_keyLip = r->LipDepth() > 0 ? QStringLiteral("L") : QStringLiteral("U");
        // E means equal flange depths, B a deeper top flange and T a deeper bottom one: 50 over 45
        // gives B.
        m_keyFlanges = r->TopFlangeDepth() == r->BottomFlangeDepth()  ? QStringLiteral("E")
                       : r->TopFlangeDepth() > r->BottomFlangeDepth() ? QStringLiteral("B")
                                                                      : QStringLiteral("T");
        // With no end or one end formed, some end stays plain, so the plain choice must be
        // offered; with one or two, some end is formed. The flags serve each end alone, so a
        // section allowing exactly one formed end offers both choices at both ends, and the pair
        // is judged by the configuration check.
        m_noCrimpendAllowed = r->CrimpendEndCountAllowed(0) || r->CrimpendEndCountAllowed(1);
        m_crimpendAllowed = r->CrimpendEndCountAllowed(1) || r->CrimpendEndCountAllowed(2);
        m_noNotchAllowed = r->NotchEndCountAllowed(0) || r->NotchEndCountAllowed(1);
        m_notchesAllowed = r->NotchEndCountAllowed(1) || r->NotchEndCountAllowed(2);
    } else {
        // The entry window offers the dialog only for a catalogue section; without
        // one the dialog still opens, offering nothing but the end as it is.
        m_keyKind = QStringLiteral("S");
        m_keyLip = QStringLiteral("L");
        m_keyFlanges = QStringLiteral("E");
        m_noCrimpendAllowed = true;
        m_noNotchAllowed = true;
    }
    if (m_noNotchAllowed) m_notchItems << typeText(kNone);
    m_notchItems << typeText(kStandard) << typeText(kNonStandard);

    // While this flag is up numberChanged returns at once, so loading a notch length does not
    // replace the depth just loaded with the section's default.
    ScopedFlag filling(m_filling);
    for (bool left : {true, false}) {
        // The stored forming starts at 0, so loading 0 directly would look like no change and skip
        // the control states.
        setCrimpend(left, -1);
        setCrimpend(left, left ? entry.Buffer_CrimpendLeft() : entry.Buffer_CrimpendRight());
        // Must come before the length and the notch type: a change of this flag rewrites the type
        // and may rewrite the length, and the buffer's own values have to land last.
        setNS(left, left ? entry.Buffer_CrimpendLeft_NS() : entry.Buffer_CrimpendRight_NS());
        setNumber(left ? txtLeftLength : txtRightLength,
                  left ? entry.Buffer_CrimpendLeft_Depth() : entry.Buffer_CrimpendRight_Depth());
        setNotchType(left, left ? entry.Buffer_NotchLeft_Type() : entry.Buffer_NotchRight_Type());
        for (int n : {topOf(left), bottomOf(left)}) {
            setNumber(depthBox(n), entry.Buffer_Notch_Depth(n));
            setNumber(lengthBox(n), entry.Buffer_Notch_Length(n));
        }
    }
    // Taken once both ends are filled; Dirty compares against these, so later edits must not touch
    // them.
    for (bool left : {true, false})
        m_loadedForming[size_t(endIndex(left))] = Crimpend(left);
    for (int n = 1; n <= 4; ++n)
        m_loadedDepth[size_t(n - 1)] = Notch_Depth(n);
}

// ---- the section

const SelvacSectionRecord* CEEntry::record() const {
    // Null for a blank reference, with no catalogue loaded, or for a section the catalogue lacks.
    // The default getters below then answer 0.
    if (m_secRef.isEmpty() || !SelvacCatalogues::hasSections()) return nullptr;
    const SelvacSectionList& list = SelvacCatalogues::sections();
    return list.Exists(m_secRef) ? &list.Item(m_secRef) : nullptr;
}

qint16 CEEntry::stdDepth(int n) const {
    const SelvacSectionRecord* r = record();
    return r ? qint16(r->NotchCorner(n).NotchDepthDefault) : qint16(0);
}

qint16 CEEntry::formedNotchLength(int n) const {
    const SelvacSectionRecord* r = record();
    return r ? qint16(r->NotchCorner(n).CrimpendNotchLengthDefault) : qint16(0);
}

qint16 CEEntry::defaultLength(bool left) const {
    const SelvacSectionRecord* r = record();
    if (!r) return 0;
    return qint16(left ? r->DefaultLeftCrimpendDepth() : r->DefaultRightCrimpendDepth());
}

// ---- pictures

QString CEEntry::CrimpendPictureKey(int forming) const {
    // One key serves both ends: lip L, flanges E and forming 1 give LEI_3D. A forming outside 0 to
    // 2, such as the cleared -1, gives an empty key.
    static const char* letters[] = {"N", "I", "O"};
    if (forming < 0 || forming > 2) return {};
    return m_keyLip + m_keyFlanges + QLatin1String(letters[forming]) + QStringLiteral("_3D");
}

QString CEEntry::ProfilePictureKey(bool left, int forming) const {
    static const char* letters[] = {"N", "I", "O"};
    if (forming < 0 || forming > 2) return {};
    const bool compound = m_keyKind == QLatin1String("C");
    // A compound section has no Out profile (the dialog never offers Out for one).
    if (compound && forming == 2) return {};
    // A compound section shares one picture between its ends, marked B. A single section L, E,
    // plain at the left gives SLELN_Profile; a compound one gives CLEBN_Profile at either end.
    const QString end = compound ? QStringLiteral("B") : left ? QStringLiteral("L") : QStringLiteral("R");
    return m_keyKind + m_keyLip + m_keyFlanges + end + QLatin1String(letters[forming]) +
           QStringLiteral("_Profile");
}

bool CEEntry::ButtonVisible(int forming) const {
    switch (forming) {
    case 0:
        return m_noCrimpendAllowed;
    case 1:
        return m_crimpendAllowed;
    case 2:
        return m_crimpendAllowed && m_keyKind != QLatin1String("C");
    default:
        return false;
    }
}

// Selected is tested first, so the chosen button keeps its look while the pointer is over it.
CEEntry::Look CEEntry::ButtonLook(bool left, int forming) const {
    if (forming == Crimpend(left)) return Look::Selected;
    if (forming == Hover(left)) return Look::Hover;
    return Look::Plain;
}

// ---- values

qint16 CEEntry::NotchType(bool left) const {
    // The text is the only store of the type, so the match must be exact, letter case included.
    // Blank text, as before loading, gives -1.
    const QString& text = m_notchText[endIndex(left)];
    for (int t : {kNone, kStandard, kNonStandard})
        if (text == typeText(t)) return qint16(t);
    return -1;
}

// A click marks the end for good, but the depth comparison is made afresh on each call. An end
// loaded formed with a depth of 30 is dirty at 35 and no longer so when set back to 30. An end
// that was plain when loaded, or is plain now, depends on the click alone.
bool CEEntry::Dirty(bool left) const {
    if (left ? m_leftDirty : m_rightDirty) return true;
    const bool formed = Crimpend(left) > 0 && m_loadedForming[size_t(endIndex(left))] > 0;
    const auto moved = [this](int n) { return Notch_Depth(n) != m_loadedDepth[size_t(n - 1)]; };
    return formed && (moved(topOf(left)) || moved(bottomOf(left)));
}

void CEEntry::setHover(bool left, qint16 index) {
    (left ? m_hoverLeft : m_hoverRight) = index;
}

// Clearing with -1 only stores it and leaves controls and numbers as they are. Any other change
// runs the handlers of the flag, the notch type and the numbers, so the order of the steps below
// decides which value remains.
void CEEntry::setCrimpend(bool left, qint16 t) {
    qint16& stored = left ? m_crimpendLeft : m_crimpendRight;
    if (t == -1 || t == stored) {
        stored = t;
        return;
    }
    const int e = endIndex(left);
    const int lengthBoxOf = left ? txtLeftLength : txtRightLength;
    const int top = topOf(left), bottom = bottomOf(left);
    const int otherTop = topOf(!left), otherBottom = bottomOf(!left);
    stored = t;
    if (t == 1 || t == 2) {
        m_nsEnabled[e] = true;
        m_box[lengthBoxOf].visible = true;
        // The two positions mirror each other: In at the left and Out at the right use 1110, the
        // other two use 450.
        m_lengthLeft[e] = (t == 1) == left ? 1110 : 450;
        // On a formed end the notch-type list is locked, as the type follows the non-standard flag
        // from here on.
        m_notchEnabled[e] = false;
        // An end without notches gains them when formed, non-standard if the other end's are,
        // otherwise standard. A blank type (-1) is left alone, which is the case while loading.
        if (NotchType(left) == kNone)
            setNotchType(left, NotchType(!left) == kNonStandard ? kNonStandard : kStandard);
        if (NotchType(left) == kNonStandard && !NS(left)) setNS(left, true);
        m_box[lengthBoxOf].enabled = NS(left);
        // Raised before the numbers are filled: the depths are set first, and on a standard end
        // each length set after them would otherwise reset its depth to the section's default,
        // losing one copied from the other end.
        ScopedFlag filling(m_filling);
        // Keeps a length already given as non-standard; a zero or standard one becomes the
        // section's default.
        if (!(NS(left) && Number(lengthBoxOf) != 0)) setNumber(lengthBoxOf, defaultLength(left));
        // A missing depth is copied from the same corner of the other end if that notch has a
        // length. With the right top notch 40 deep and 50 long, the left top one becomes 40 deep;
        // with no length there, it takes the section's default.
        if (Notch_Depth(top) == 0)
            setNumber(depthBox(top), Notch_Length(otherTop) != 0 ? Notch_Depth(otherTop) : stdDepth(top));
        if (Notch_Depth(bottom) == 0)
            setNumber(depthBox(bottom),
                      Notch_Length(otherBottom) != 0 ? Notch_Depth(otherBottom) : stdDepth(bottom));
        // Lengths are not copied across; a missing one takes the section's notch length for a
        // formed end.
        if (Notch_Length(top) == 0) setNumber(lengthBox(top), formedNotchLength(top));
        if (Notch_Length(bottom) == 0) setNumber(lengthBox(bottom), formedNotchLength(bottom));
    } else if (t == 0) {
        m_nsEnabled[e] = false;
        // Comes before the clearing below, because switching the flag off puts back the default
        // length and the standard notch type, which a plain end must not keep.
        setNS(left, false);
        m_box[lengthBoxOf].visible = false;
        m_box[lengthBoxOf].enabled = false;
        setNumber(lengthBoxOf, 0);
        m_notchEnabled[e] = m_notchesAllowed;
        setNotchType(left, kNone);
        // Repeated here because setNotchType does nothing when the type is already None.
        for (int box : {depthBox(top), lengthBox(top), depthBox(bottom), lengthBox(bottom)}) {
            m_box[box].enabled = false;
            setNumber(box, 0);
        }
    }
}

void CEEntry::clickForming(bool left, int forming) {
    // Without this, clicking the chosen button again would mark the end changed although
    // setCrimpend does nothing.
    if (forming == Crimpend(left)) return;
    setCrimpend(left, qint16(forming));
    (left ? m_leftDirty : m_rightDirty) = true;
}

void CEEntry::spaceForming(bool left, int forming) {
    if (forming != Crimpend(left)) setCrimpend(left, qint16(forming));
}

// The handler runs only on a real change. A text outside the list is stored as it is, and the
// handler then leaves the boxes alone.
void CEEntry::setNotchTypeText(bool left, const QString& text) {
    if (m_notchText[endIndex(left)] == text) return;
    m_notchText[endIndex(left)] = text;
    notchTypeChanged(left);
}

void CEEntry::setNotchType(bool left, qint16 type) {
    if (type < -1 || type > 2 || type == NotchType(left)) return;
    setNotchTypeText(left, typeText(type));
}

void CEEntry::notchTypeChanged(bool left) {
    const int top = topOf(left), bottom = bottomOf(left);
    switch (NotchType(left)) {
    case kNone:
        for (int box : {depthBox(top), lengthBox(top), depthBox(bottom), lengthBox(bottom)}) {
            m_box[box].enabled = false;
            setNumber(box, 0);
        }
        break;
    case kStandard:
        // A standard notch has its depth locked and derived: the section's default when the notch
        // has a length, 0 when it has none. The length stays open to the user.
        for (int n : {top, bottom}) {
            m_box[depthBox(n)].enabled = false;
            setNumber(depthBox(n), Notch_Length(n) != 0 ? stdDepth(n) : qint16(0));
            m_box[lengthBox(n)].enabled = true;
        }
        break;
    case kNonStandard:
        // Only opens the boxes; the numbers stay, so the user edits from the standard values.
        for (int n : {top, bottom}) {
            m_box[depthBox(n)].enabled = true;
            m_box[lengthBox(n)].enabled = true;
        }
        break;
    default:
        break;
    }
}

void CEEntry::setNS(bool left, bool value) {
    if (m_ns[endIndex(left)] == value) return;
    m_ns[endIndex(left)] = value;
    nsChanged(left);
}

// Switching on keeps the present length as a starting point; switching off discards it for the
// section's default. Both also force the notch type, even on a plain end, which setCrimpend
// corrects when it makes an end plain.
void CEEntry::nsChanged(bool left) {
    const int box = left ? txtLeftLength : txtRightLength;
    if (NS(left)) {
        m_box[box].enabled = true;
        setNotchType(left, kNonStandard);
    } else {
        m_box[box].enabled = false;
        setNumber(box, defaultLength(left));
        setNotchType(left, kStandard);
    }
}

// Numbers change only through here. An equal value stops at once, so setting a number again never
// reruns its handling.
void CEEntry::setNumber(int box, qint16 value) {
    if (m_box[box].value == value) return;
    m_box[box].value = value;
    numberChanged(box);
}

// Only a length on a standard end has an effect: clearing it from 60 to 0 clears its depth as
// well, and entering it again brings the default depth back. The depth set here calls this method
// once more, matches no length box and ends there.
void CEEntry::numberChanged(int box) {
    if (m_filling) return;
    for (int n = 1; n <= 4; ++n) {
        if (box != lengthBox(n)) continue;
        const bool left = n == 1 || n == 3;
        if (NotchType(left) == kStandard)
            setNumber(depthBox(n), Notch_Length(n) != 0 ? stdDepth(n) : qint16(0));
    }
}

// ---- checks

bool CEEntry::ValOK_CrimpendConfiguration(QString& message) const {
    // Judges both ends together, which the single buttons cannot do.
    return basDetailing::ValidateCrimpendConfiguration(Crimpend(true), Crimpend(false), m_secRef, message);
}

bool CEEntry::ValOK_NotchConfiguration(QString& message) const {
    return basDetailing::ValidateNotchConfiguration(NotchType(true), NotchType(false), m_secRef, message);
}

bool CEEntry::ValOK_Notch_Length(int n, QString& message) const {
    switch (n) {
    case 1:
        return basDetailing::ValidateTopLeftNotchLength(Crimpend(true), NotchType(true), Notch_Depth(1),
                                                        Notch_Length(1), m_secRef, message);
    case 2:
        return basDetailing::ValidateTopRightNotchLength(Crimpend(false), NotchType(false), Notch_Depth(2),
                                                         Notch_Length(2), m_secRef, message);
    case 3:
        return basDetailing::ValidateBottomLeftNotchLength(Crimpend(true), NotchType(true), Notch_Depth(3),
                                                           Notch_Length(3), m_secRef, message);
    default:
        return basDetailing::ValidateBottomRightNotchLength(Crimpend(false), NotchType(false), Notch_Depth(4),
                                                            Notch_Length(4), m_secRef, message);
    }
}

// The right-hand depths are checked with the left depth at the same level: corner 2 with 1, corner
// 4 with 3. The two right-hand calls take that depth and the section in a different order.
bool CEEntry::ValOK_Notch_Depth(int n, QString& message) const {
    switch (n) {
    case 1:
        return basDetailing::ValidateTopLeftNotchDepth(Notch_Length(1), Notch_Depth(1), m_secRef, message);
    case 2:
        return basDetailing::ValidateTopRightNotchDepth(Notch_Length(2), Notch_Depth(2), Notch_Depth(1),
                                                        m_secRef, message);
    case 3:
        return basDetailing::ValidateBottomLeftNotchDepth(Notch_Length(3), Notch_Depth(3), m_secRef, message);
    default:
        return basDetailing::ValidateBottomRightNotchDepth(Notch_Length(4), Notch_Depth(4), m_secRef,
                                                           Notch_Depth(3), message);
    }
}

bool CEEntry::crimpendLengthOK(bool left, QString& message) const {
    // A standard length passes without being asked about. For a non-standard one the candidate bar
    // carries both ends, since either may have been changed in the dialog.
    if (!NS(left)) return true;
    const SVEndCandidate::Ends ends{Crimpend(true), CrimpendLength(true), Crimpend(false),
                                    CrimpendLength(false)};
    const SVEndCandidate bar(m_entry, ends);
    return left ? basDetailing::ValidateLeftCrimpendLength(true, m_secRef, bar, message)
                : basDetailing::ValidateRightCrimpendLength(true, m_secRef, bar, message);
}

bool CEEntry::ValOK_CrimpendLeft_Length(QString& message) const {
    return crimpendLengthOK(true, message);
}

bool CEEntry::ValOK_CrimpendRight_Length(QString& message) const {
    return crimpendLengthOK(false, message);
}

bool CEEntry::Valid_Entry(const std::function<void(int box)>& focus) {
    QString message = EntryMessage::Start();
    bool ok = true;
    m_focusTarget = NoBox;
    if (!ValOK_CrimpendConfiguration(message)) ok = false;
    if (!ValOK_NotchConfiguration(message)) ok = false;
    // Records a field as the focus target only while nothing has failed yet. After a failed
    // configuration check ok is already false, so the target stays NoBox.
    const auto field = [&](bool passed, int box) {
        if (passed || !ok) {
            if (!passed) ok = false;
            return;
        }
        m_focusTarget = box;
        ok = false;
    };
    // The check is evaluated before field is called, so each one adds its sentences to the message
    // even after an earlier failure.
    for (int n = 1; n <= 4; ++n)
        field(ValOK_Notch_Length(n, message), lengthBox(n));
    for (int n = 1; n <= 4; ++n)
        field(ValOK_Notch_Depth(n, message), depthBox(n));
    field(ValOK_CrimpendLeft_Length(message), txtLeftLength);
    field(ValOK_CrimpendRight_Length(message), txtRightLength);
    if (ok) return true;
    if (focus && m_focusTarget != NoBox) focus(m_focusTarget);
    Common().MsgBox(message, vb::vbOKOnly + vb::vbCritical, QStringLiteral("Cannot Proceed"));
    return false;
}

// ---- the result

CEEntry::Values CEEntry::values() const {
    Values v;
    v.CrimpendLeft = Crimpend(true);
    v.CrimpendLeft_NS = NS(true);
    v.CrimpendLeft_Length = CrimpendLength(true);
    v.NotchLeft_Type = NotchType(true);
    v.CrimpendRight = Crimpend(false);
    v.CrimpendRight_NS = NS(false);
    v.CrimpendRight_Length = CrimpendLength(false);
    v.NotchRight_Type = NotchType(false);
    for (int n = 1; n <= 4; ++n) {
        v.Notch_Depth[n - 1] = Notch_Depth(n);
        v.Notch_Length[n - 1] = Notch_Length(n);
    }
    // Worked out when the values are taken, so depth edits made up to that moment count.
    v.LeftDirty = Dirty(true);
    v.RightDirty = Dirty(false);
    return v;
}

// Static and given the entry to write, because the dialog itself holds its entry as const.
void CEEntry::Apply(SVEntry& entry, const Values& v) {
    entry.setBuffer_CrimpendLeft(v.CrimpendLeft);
    entry.setBuffer_CrimpendLeft_NS(v.CrimpendLeft_NS);
    entry.setBuffer_CrimpendLeft_Depth(v.CrimpendLeft_Length);
    entry.setBuffer_NotchLeft_Type(v.NotchLeft_Type);
    // The left end's corners are 1 and 3, found at [0] and [2]; the right end's follow below with
    // 2 and 4.
    for (int n : {1, 3}) {
        entry.setBuffer_Notch_Depth(n, v.Notch_Depth[n - 1]);
        entry.setBuffer_Notch_Length(n, v.Notch_Length[n - 1]);
    }
    entry.setBuffer_LeftDirty(v.LeftDirty);
    entry.setBuffer_CrimpendRight(v.CrimpendRight);
    entry.setBuffer_CrimpendRight_NS(v.CrimpendRight_NS);
    entry.setBuffer_CrimpendRight_Depth(v.CrimpendRight_Length);
    entry.setBuffer_NotchRight_Type(v.NotchRight_Type);
    for (int n : {2, 4}) {
        entry.setBuffer_Notch_Depth(n, v.Notch_Depth[n - 1]);
        entry.setBuffer_Notch_Length(n, v.Notch_Length[n - 1]);
    }
    entry.setBuffer_RightDirty(v.RightDirty);
    // Set whatever the values are, so accepting the dialog unchanged also marks the buffer.
    entry.setBuffer_Dirty(true);
}
