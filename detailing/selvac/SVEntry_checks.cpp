// The field checks, the end checks and the whole-mark validation of the
// buffered mark.
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/KeyedCollection.h"

// Finds the buffered mark by its ID rather than by its text, so a mark being renamed still finds
// its own row. Positions count from 1; 0 means the ID is blank or no bar in the list carries it.
qint32 SVEntry::Buffer_ListIndex() const {
    const QString id = m_buffer->ID();
    if (id.isEmpty()) return 0;
    return Buffer_Selvacs().Selvacs().IndexWhere([&](const clsSVSection& bar) { return bar.ID() == id; });
}

// ---- field checks

bool SVEntry::ValOK_Buffer_Mark(QString& message) const {
    // A blank mark fails at once. Otherwise the chosen tab decides how a duplicate is looked for,
    // and a clash is reported once, after the switch.
    const QString mark = Buffer_Mark();
    if (mark.isEmpty()) {
        EntryMessage::Append(message, QStringLiteral("The mark you've entered is blank"));
        return false;
    }
    const QString assembly = Buffer_Assembly();
    const clsSelvacs& list = Buffer_Selvacs();
    bool ok = true;
    switch (ChosenTab()) {
    case tabDetails: {
        const qint32 found = list.IndexByBothMarks(assembly, mark);
        // A match is allowed only when an existing mark has found itself. Keeping A1 on an
        // existing bar finds that bar's own ID and passes; typing A1 on a new bar fails on
        // whichever bar is found.
        if (found > 0) ok = !Buffer_New() && list.Item(found).ID() == m_buffer->ID();
        break;
    }
    case tabSelected: {
        // The range test keeps Item from being asked for a row outside 1 to Count.
        const QString rowID =
            m_selIndex >= 1 && m_selIndex <= list.Count() ? list.Item(m_selIndex).ID() : QString();
        // The row being edited is left out by ID, or it would clash with itself. Marks are
        // compared exactly, while assemblies go through SameMark.
        ok = list.Selvacs().IndexWhere([&](const clsSVSection& bar) {
            return bar.mark() == mark && Assemblies::SameMark(bar.assembly(), assembly) && bar.ID() != rowID;
        }) == 0;
        break;
    }
    // On any other tab no duplicate is looked for, so a mark that isn't blank passes.
    default:
        break;
    }
    if (!ok) EntryMessage::Append(message, QStringLiteral("The mark you've entered already exists"));
    return ok;
}

// Judges the change from the loaded assembly, not the value alone. An unchanged assembly passes
// first, so the questions below come up only after an edit. Both are worded exactly as in
// Warnings(), so a change to one text needs the same change there.
bool SVEntry::ValOK_Buffer_Assembly(QString& message) const {
    const QString assembly = Buffer_Assembly();
    if (Assemblies::SameMark(assembly, m_LoadedAssembly)) return true;
    if (!assembly.isEmpty()) {
        // Moving from one assembly to another asks nothing.
        if (!m_LoadedAssembly.trimmed().isEmpty()) return true;
        EntryMessage::Append(message,
                             QStringLiteral("Are you sure this mark should be part of an assembly?"));
        return false;
    }
    const SelvacSectionList& sections = SelvacCatalogues::sections();
    const QString range = Buffer_SecRange();
    // Leaving the assembly blank is questioned only when the first lookup finds sections for this
    // compound and range and the second, with its other flag, finds none.
    if (!sections.HasSections(true, true, Buffer_Compound(), range) ||
        sections.HasSections(true, false, Buffer_Compound(), range))
        return true;
    EntryMessage::Append(message, QStringLiteral("Are you sure this mark shouldn't be part of an assembly?"));
    return false;
}

bool SVEntry::ValOK_Buffer_AssemblyQty(QString& message) const {
    // A negative quantity fails for every mark, but zero fails only where AssemblyQtyRequired()
    // says so: -1 is refused either way, 0 may pass.
    if (m_AssemblyQty < 0) {
        EntryMessage::Append(message, QStringLiteral("You cannot enter a negative assembly quantity"));
        return false;
    }
    if (m_AssemblyQty == 0 && AssemblyQtyRequired()) {
        EntryMessage::Append(message,
                             QStringLiteral("You must enter an assembly quantity greater than zero"));
        return false;
    }
    return true;
}

// This and the four datum checks after it take no message and give only the verdict. The limit
// itself is allowed: with a minimum of 50, 50 passes and 49 fails.
bool SVEntry::ValOK_Buffer_Datum_LOH() const {
    return Buffer_Datum_LOH() >= requiredSection().MinLeftOverhang();
}
bool SVEntry::ValOK_Buffer_Datum_1t2() const {
    return Buffer_Datum_1t2() >= requiredSection().MinDatum1t2();
}
bool SVEntry::ValOK_Buffer_Datum_2t3() const {
    return Buffer_Datum_2t3() >= requiredSection().MinDatum2t3();
}
bool SVEntry::ValOK_Buffer_Datum_3t4() const {
    return Buffer_Datum_3t4() >= requiredSection().MinDatum3t4();
}
bool SVEntry::ValOK_Buffer_Datum_ROH() const {
    return Buffer_Datum_ROH() >= requiredSection().MinRightOverhang();
}
// The one upper limit among the length checks; a span equal to MaxLength still passes.
bool SVEntry::ValOK_Buffer_Span() const {
    return Buffer_Span() <= requiredSection().MaxLength();
}

// ---- end checks

bool SVEntry::ValOK_CrimpendConfiguration(QString& message) const {
    return basDetailing::ValidateCrimpendConfiguration(Buffer_CrimpendLeft(), Buffer_CrimpendRight(),
                                                       Buffer_SecRef(), message);
}

bool SVEntry::ValOK_NotchConfiguration(QString& message) const {
    return basDetailing::ValidateNotchConfiguration(Buffer_NotchLeft_Type(), Buffer_NotchRight_Type(),
                                                    Buffer_SecRef(), message);
}

// Notches are numbered 1 top left, 2 top right, 3 bottom left, 4 bottom right. Each rule gets the
// crimpend and notch type of its own end, so 1 and 3 share the left values and 2 and 4 the right
// ones.
bool SVEntry::ValOK_Buffer_Notch_Length(int n, QString& message) const {
    const QString ref = Buffer_SecRef();
    const qint16 depth = Buffer_Notch_Depth(n), length = Buffer_Notch_Length(n);
    switch (n) {
    case 1:
        return basDetailing::ValidateTopLeftNotchLength(Buffer_CrimpendLeft(), Buffer_NotchLeft_Type(), depth,
                                                        length, ref, message);
    case 2:
        return basDetailing::ValidateTopRightNotchLength(Buffer_CrimpendRight(), Buffer_NotchRight_Type(),
                                                         depth, length, ref, message);
    case 3:
        return basDetailing::ValidateBottomLeftNotchLength(Buffer_CrimpendLeft(), Buffer_NotchLeft_Type(),
                                                           depth, length, ref, message);
    // Any number other than 1 to 3 lands here and is judged as bottom right, so callers must keep
    // n within 1 to 4.
    default:
        return basDetailing::ValidateBottomRightNotchLength(Buffer_CrimpendRight(), Buffer_NotchRight_Type(),
                                                            depth, length, ref, message);
    }
}

// These rules take length before depth, the reverse of the length rules. Both are qint16, so the
// compiler won't catch a swap.
bool SVEntry::ValOK_Buffer_Notch_Depth(int n, QString& message) const {
    const QString ref = Buffer_SecRef();
    const qint16 depth = Buffer_Notch_Depth(n), length = Buffer_Notch_Length(n);
    switch (n) {
    case 1:
        return basDetailing::ValidateTopLeftNotchDepth(length, depth, ref, message);
    case 2:
        // A right notch is also given the depth of the left notch on the same edge: 2 gets the
        // depth of 1, and 4 that of 3. The bottom rule takes that depth after the section
        // reference, not before it.
        return basDetailing::ValidateTopRightNotchDepth(length, depth, Buffer_Notch_Depth(1), ref, message);
    case 3:
        return basDetailing::ValidateBottomLeftNotchDepth(length, depth, ref, message);
    default:
        return basDetailing::ValidateBottomRightNotchDepth(length, depth, ref, Buffer_Notch_Depth(3),
                                                           message);
    }
}

// The value checked is the NS one, against the length rule. The entry passes itself along so the
// rule can consult the rest of the mark.
bool SVEntry::ValOK_Buffer_CrimpendLeft_Depth(QString& message) const {
    return basDetailing::ValidateLeftCrimpendLength(Buffer_CrimpendLeft_NS(), Buffer_SecRef(), *this,
                                                    message);
}

bool SVEntry::ValOK_Buffer_CrimpendRight_Depth(QString& message) const {
    return basDetailing::ValidateRightCrimpendLength(Buffer_CrimpendRight_NS(), Buffer_SecRef(), *this,
                                                     message);
}

// Tries end values without storing them: the candidate is paired with this entry in a temporary
// that lasts for the call, and the buffer stays as it was.
bool SVEntry::LeftCrimpendLengthValid(const SVEndCandidate::Ends& candidate) const {
    return requiredSection().LeftCrimpendLengthValid(SVEndCandidate(*this, candidate));
}

bool SVEntry::RightCrimpendLengthValid(const SVEndCandidate::Ends& candidate) const {
    return requiredSection().RightCrimpendLengthValid(SVEndCandidate(*this, candidate));
}

// ---- whole-mark validation

const QList<EntryMessage::Warning>& SVEntry::Warnings() {
    // Built on the first call and kept, so the returned reference stays good. Each pair holds the
    // wording put as advice or a question, then the same point as a plain statement.
    static const QList<EntryMessage::Warning> warnings{
        {QStringLiteral("You may wish to enter a quantity less than 99"),
         QStringLiteral("Entered quantity is greater than 99")},
        {QStringLiteral("You may wish to delete any duplicate holes"),
         QStringLiteral("Duplicate hole details entered")},
        {QStringLiteral("Are you sure this mark shouldn't be part of an assembly?"),
         QStringLiteral("You haven't entered this mark as part of an assembly")},
        {QStringLiteral("Are you sure this mark should be part of an assembly?"),
         QStringLiteral("You have entered this mark as part of an assembly")},
    };
    return warnings;
}

// Runs every check without stopping at the first failure, so one pass gathers all the messages.
// Each failure also names the control it belongs to, or ctlNone.
bool SVEntry::Valid_Section() {
    MarkChecks checks(*this);
    // An alias, not a copy: what the checks append here lands in the collector itself.
    QString& message = checks.message;
    const auto failed = [&](Control control) { checks.failed(control); };
    const Control markField = AssemblyFieldEnabled() ? cboAssembly : cboArray_1;

    if (!ValOK_Buffer_Mark(message)) failed(markField);
    if (!ValOK_Buffer_Assembly(message)) failed(markField);
    if (!ValOK_Buffer_AssemblyQty(message)) failed(txtAssemblyQty);
    // When the project is phased, a quantity failure is tied to no control.
    if (!ValOK_Buffer_Qty(message)) failed(OpenProject::IsPhased() ? ctlNone : txtArray_6);

    const SelvacSectionRecord& section = requiredSection();
    // The limits are matched by position, from the left overhang through the datums to the right
    // overhang, with the maximum length last.
    lengthChecks({section.MinLeftOverhang(), section.MinDatum1t2(), section.MinDatum2t3(),
                  section.MinDatum3t4(), section.MinRightOverhang(), section.MaxLength()},
                 checks);

    if (!ValOK_CrimpendConfiguration(message)) failed(ctlNone);
    if (!ValOK_NotchConfiguration(message)) failed(ctlNone);
    for (int n = 1; n <= 4; ++n)
        if (!ValOK_Buffer_Notch_Length(n, message)) failed(cmdArray_3);
    for (int n = 1; n <= 4; ++n)
        if (!ValOK_Buffer_Notch_Depth(n, message)) failed(cmdArray_3);
    if (!ValOK_Buffer_CrimpendLeft_Depth(message)) failed(cmdArray_3);
    if (!ValOK_Buffer_CrimpendRight_Depth(message)) failed(cmdArray_3);

    // Must come before passed(), so that hole failures count in the verdict.
    checks.holeChecks();
    return checks.passed();
}
