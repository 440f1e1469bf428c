/*
 * Runs the end connection window of a mezzanine floor beam (type M) or a side rail, with one set
 * of connection options and notches for each end. Load fills the fields from the store of the
 * window's type, and onChange keeps the cleat lists in step with the connection types and copies
 * left to right while the right end is set to follow the left. Select checks and saves the fields,
 * runs the engine and shows the chosen values or its errors. While a beam or rail design window is
 * visible, the section and the wind or end reactions are locked.
 */
#include "design/forms/ConninmsForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/DesignShell.h"

namespace {

using V = DesignVocabulary;

// Box numbers are not in screen order: 1 to 3 are the reactions, 0, 5 and 7 the left notch, 4, 6
// and 8 the right notch, and 9 to 16 the values chosen by the engine.
QString txtArray(int i) {
    return QStringLiteral("txtArray(%1)").arg(i);
}

const QString SecRef = QStringLiteral("txtSecRef");
const QString Pressure = txtArray(1);
const QString Suction = txtArray(2);
const QString Vertical = txtArray(3);

// One end's fields: its type and options, then its notch. The lists' names
// end in the end's letter.
struct End {
    QString type, cleat, diameter, grade, bolts;
    QString top, bottom, length;
    // The end's letter completes the list names, so 'L' gives cboTypeL and cboClThkL. The three
    // numbers are the boxes of the top depth, bottom depth and notch length.
    End(char end, int t, int b, int l)
        : type(list("cboType", end)), cleat(list("cboClThk", end)), diameter(list("cboBDiam", end)),
          grade(list("cboBGrade", end)), bolts(list("cboNBolts", end)), top(txtArray(t)), bottom(txtArray(b)),
          length(txtArray(l)) {}
    static QString list(const char* name, char end) { return QLatin1String(name) + QLatin1Char(end); }
};
const End Left('L', 0, 5, 7);
const End Right('R', 4, 6, 8);

// Taken from the left vocabulary but compared with the right type as well, so both lists must word
// this entry alike.
const QString Crimpend = V::ConnectionTypeLeft().text(0);
// The right list's extra choice, held under index -1, which makes the right end follow the left.
const QString AsLeftHand = V::ConnectionTypeRight().text(-1);

// Left list or box, and its right partner.
struct Pair {
    // References, not copies: the strings must live as long as the tables, which the members of
    // Left and Right do.
    const QString& left;
    const QString& right;
};
// The type is left out because the right type is what decides whether these pairs are copied at
// all.
const Pair Options[] = {{Left.cleat, Right.cleat},
                        {Left.diameter, Right.diameter},
                        {Left.grade, Right.grade},
                        {Left.bolts, Right.bolts}};
const Pair Notches[] = {{Left.top, Right.top}, {Left.bottom, Right.bottom}, {Left.length, Right.length}};

// The chosen-value boxes, 9 to 16.
QString chosen(int i) {
    return txtArray(i);
}

} // namespace

QString ConninmsForm::captionOf(const QString& desType) {
    // Any type other than "M" is treated as a side rail.
    return desType == QLatin1String("M") ? QStringLiteral("Mezzanine Floor Beam Connection Design")
                                         : QStringLiteral("Siderail Connection Design");
}

ConninmsForm::ConninmsForm(const QString& desType)
    : DesignFormModel({name(), captionOf(desType), {}, false, false}) {
    // Comes first because the isM tests further down depend on the type.
    setDesType(desType);
    addList(SecRef, {});
    // Signed, so a negative reaction typed meets the check that refuses it.
    for (const QString& reaction : {Pressure, Suction, Vertical})
        addNumber(reaction, QStringLiteral("##0.000"), QStringLiteral("0.000")).signedValue = true;
    const QStringList cleats = V::CleatThickness().texts();
    const QStringList diameters = V::BeamEndBoltDiameter().texts();
    const QStringList grades = V::BeamEndBoltGrade().texts();
    const QStringList bolts = V::NumberOfWebBolts().texts();
    addList(Left.type, V::ConnectionTypeLeft().texts());
    addList(Left.cleat, cleats);
    addList(Left.diameter, diameters);
    addList(Left.grade, grades);
    addList(Left.bolts, bolts);
    addNumber(Left.top, QStringLiteral("#0"), QStringLiteral("0"));
    addNumber(Left.bottom, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(Left.length, QStringLiteral("##0"), QStringLiteral("0"));
    addList(Right.type, V::ConnectionTypeRight().texts());
    addList(Right.cleat, cleats);
    addList(Right.diameter, diameters);
    addList(Right.grade, grades);
    addList(Right.bolts, bolts);
    addNumber(Right.top, QStringLiteral("#0"), QStringLiteral("0"));
    addNumber(Right.bottom, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(Right.length, QStringLiteral("##0"), QStringLiteral("0"));
    // The chosen values: cleat thickness, bolt diameter, bolt grade, bolts; left then right.
    for (int i = 9; i <= 16; ++i)
        addNumber(chosen(i), QString(), i % 2 ? QStringLiteral("0.0") : QStringLiteral("0"));
    // Captions and units of the reactions: section, pressure, suction, vertical.
    for (int i = 0; i <= 6; ++i)
        addLabel(QStringLiteral("lblArray(%1)").arg(i), QString());
    // A floor beam has one end reaction, so the pressure box serves for it under another caption,
    // and suction and vertical are hidden with their labels. The hidden fields still exist and are
    // loaded and saved with the rest.
    if (isM()) {
        setCaption(QStringLiteral("lblArray(1)"), QStringLiteral("Ultimate end reaction:"));
        for (const QString& hidden : {Suction, Vertical})
            setVisible(hidden, false);
        for (int i = 3; i <= 6; ++i)
            setVisible(QStringLiteral("lblArray(%1)").arg(i), false);
    }
}

void ConninmsForm::setDesType(const QString& desType) {
    // The type is kept here as well as in the design object, because the object's type can be
    // changed elsewhere and SaveFields has to set it back.
    m_desType = desType;
    design().setConninms_DesignType(desType);
}

// Asked afresh at each use, so the answer can change while this window is open.
bool ConninmsForm::DesignFormVisible() {
    const DesignShell& shell = DesignShell::current();
    return shell.FormVisible(QStringLiteral("frmMezzInp")) || shell.FormVisible(QStringLiteral("frmRailInp"));
}

// Gives each type, alone or beside its design window, a section of its own: for type M the name
// ends in _M when alone and in _M_Design beside the design window.
QString ConninmsForm::windowSection() const {
    return name() + QLatin1Char('_') + m_desType +
           (DesignFormVisible() ? QStringLiteral("_Design") : QString());
}

int ConninmsForm::windowPosition() const {
    return DesignFormVisible() ? 4 : 5;
}

// Suction and vertical are left out for a floor beam because they are hidden there.
QStringList ConninmsForm::focusOrder() const {
    QStringList order = {SecRef, Pressure};
    if (!isM()) order << Suction << Vertical;
    order << Left.type << Left.cleat << Left.diameter << Left.grade << Left.bolts << Left.top << Left.bottom
          << Left.length << Right.type << Right.cleat << Right.diameter << Right.grade << Right.bolts
          << Right.top << Right.bottom << Right.length;
    return order;
}

QStringList ConninmsForm::sectionsOfType() const {
    // Read from the table without touching the design object's current section.
    // Always the beam's or rail's own range: the section it handed over, or the
    // one a design file holds for its ends, is listed whatever range another
    // case has switched in since.
    const SectionTable& table = design().handOverTable(isM() ? QStringLiteral("M") : QStringLiteral("S"));
    // A section's use code has one place per use: M in the first, S in the second. A code of "MS"
    // is therefore listed for both types, "M" for floor beams only, and a code too short to reach
    // the place matches neither test.
    const int position = isM() ? 0 : 1;
    const QChar use = isM() ? u'M' : u'S';
    QStringList references;
    // Table entries count from 1, so the last index is count() itself. An entry without a record
    // is passed over.
    for (qint16 i = 1; i <= table.count(); ++i) {
        const auto record = table.record(i, 1);
        if (record && record->UseCode.mid(position, 1) == use)
            references.append(table.reference(i).trimmed());
    }
    return references;
}

void ConninmsForm::Load() {
    setHelp(
        SecRef,
        QStringLiteral("Select the Selvac section reference, press F4 key (or click arrow to right of field "
                       "with mouse) to view choices"),
        SecRef);
    for (const QString& list : {Left.type, Left.cleat, Left.diameter, Left.grade, Left.bolts, Right.type,
                                Right.cleat, Right.diameter, Right.grade, Right.bolts})
        setHelp(list, ListHelpText(), list);
    const QString reaction = isM() ? QStringLiteral("The factored load at the member end (+ve)")
                                   : QStringLiteral("The factored wind load at the member end (+ve)");
    setHelp(Pressure, reaction, QStringLiteral("txtPLoad"));
    setHelp(Suction, reaction, QStringLiteral("txtSLoad"));
    setHelp(Vertical,
            QStringLiteral("The factored total cladding + rail self wt load at the member end (+ve)"),
            QStringLiteral("txtCladLoad"));
    const QString depth = QStringLiteral("Enter an integer notch depth");
    setHelp(Left.top, depth, QStringLiteral("txtInpFld0"));
    setHelp(Left.bottom, depth, QStringLiteral("txtInpFld1"));
    setHelp(Right.top, depth, QStringLiteral("txtInpFld3"));
    setHelp(Right.bottom, depth, QStringLiteral("txtInpFld4"));
    const QString length = QStringLiteral("notch length applies to top and bottom notches, max 120 mm");
    setHelp(Left.length, length, QStringLiteral("txtInpFld2"));
    setHelp(Right.length, length, QStringLiteral("txtInpFld5"));

    // The list must be filled before the stored reference is set, or there would be no entry for
    // it to match.
    fillList(SecRef, sectionsOfType());
    {
        LoadingScope loading(*this);
        const ConninmsStore& v = design().Conninms();
        setText(SecRef, v.SectionReference);
        // Each end's type after its options, so its rule settles them.
        setText(Left.cleat, v.CleatThicknessLeft);
        setText(Left.diameter, v.BoltDiameterLeft);
        setText(Left.grade, v.BoltGradeLeft);
        setText(Left.bolts, v.NumberOfWebBoltsLeft);
        setText(Left.type, v.ConnectionTypeLeft);
        setText(Right.cleat, v.CleatThicknessRight);
        setText(Right.diameter, v.BoltDiameterRight);
        setText(Right.grade, v.BoltGradeRight);
        setText(Right.bolts, v.NumberOfWebBoltsRight);
        setText(Right.type, v.ConnectionTypeRight);
        // The notches come after the right type, whose rule copies the left notches across when
        // the right end follows the left. The stored right notches are written last and so are
        // what remains in the boxes.
        setNumber(Pressure, v.UltimateEndReactionWindPressure);
        setNumber(Suction, v.UltimateEndReactionWindSuction);
        setNumber(Vertical, v.UltimateEndReactionVertical);
        setNumber(Left.top, v.TopNotchDepthLeft);
        setNumber(Left.bottom, v.BottomNotchDepthLeft);
        setNumber(Left.length, v.NotchLengthLeft);
        setNumber(Right.top, v.TopNotchDepthRight);
        setNumber(Right.bottom, v.BottomNotchDepthRight);
        setNumber(Right.length, v.NotchLengthRight);
    }
    // Section, pressure and suction belong to the design window here. The vertical load is not
    // locked, so for a rail it is still typed in this window.
    if (DesignFormVisible()) {
        setEnabled({"lblArray(0)", "txtSecRef", "lblArray(1)", "txtArray(1)", "lblArray(2)"}, false);
        if (!isM()) setEnabled({"lblArray(3)", "txtArray(2)", "lblArray(4)"}, false);
    }
    FinishLoad();
}

bool ConninmsForm::rightAsLeft() const {
    return text(Right.type) == AsLeftHand;
}

// A crimped end has no cleat: its list is cleared and shut together with the box of the chosen
// thickness. Changing to a cleated type opens both and fills an empty list with the default
// thickness, while a thickness already chosen is kept.
void ConninmsForm::cleatRule(const QString& type, const QString& cleat, const QString& chosenBox) {
    const bool cleated = text(type) != Crimpend;
    setEnabled(cleat, cleated);
    setEnabled(chosenBox, cleated);
    if (!cleated)
        setListIndex(cleat, -1);
    else if (text(cleat).trimmed().isEmpty())
        setText(cleat, V::CleatThickness().defaultText());
}

void ConninmsForm::leftTypeRule() {
    cleatRule(Left.type, Left.cleat, chosen(9));
}

// Following the left end, every right field is shut and takes the left value, and onChange keeps
// the copies current from then on. With a type of its own, the right end is opened again and keeps
// the copied values as a starting point.
void ConninmsForm::rightTypeRule() {
    if (rightAsLeft()) {
        for (const Pair& p : Options) {
            setEnabled(p.right, false);
            setText(p.right, text(p.left));
        }
        for (int i = 13; i <= 16; ++i)
            setEnabled(chosen(i), false);
        for (const Pair& p : Notches) {
            setEnabled(p.right, false);
            setNumber(p.right, number(p.left));
        }
        // Must leave here: cleatRule would see a type that is not crimped and open the right cleat
        // again.
        return;
    }
    for (const QString& n : {Right.diameter, Right.grade, Right.bolts, chosen(14), chosen(15), chosen(16),
                             Right.top, Right.bottom, Right.length})
        setEnabled(n, true);
    // The right cleat and its chosen-value box are missing from the list above because this call
    // decides whether they open.
    cleatRule(Right.type, Right.cleat, chosen(13));
}

void ConninmsForm::onChange(const QString& name) {
    if (name == Left.type) {
        leftTypeRule();
        // The type itself is not copied to the right. A cleat that the rule changes reaches the
        // right end when onChange is called for the left cleat list.
        return;
    }
    if (name == Right.type) {
        rightTypeRule();
        return;
    }
    // From here on a left field is copied to its partner. Right names are in neither table's left
    // column, so a copy does not set off another one.
    if (!rightAsLeft()) return;
    for (const Pair& p : Options)
        if (name == p.left) setText(p.right, text(p.left));
    for (const Pair& p : Notches)
        if (name == p.left) setNumber(p.right, number(p.left));
}

bool ConninmsForm::checksPass() {
    // Locked reactions were handed over and cannot be corrected here, so their checks are left out
    // while the design window is visible.
    const auto locked = [] { return DesignFormVisible(); };
    const auto rightOwn = [this] { return !rightAsLeft(); };
    // The index is looked up in the left vocabulary for both ends, and entries 1 and 2 are the
    // cleated types.
    const auto cleatType = [this](const QString& type) {
        const qint16 index = V::ConnectionTypeLeft().indexOf(text(type));
        return index == 1 || index == 2;
    };
    if (listIndex(SecRef) == -1) {
        message(QStringLiteral("A section reference must be selected"), SecRef);
        return false;
    }
    const QString loads = QStringLiteral("End Reaction and Cladding Loads must be between 0 and 999.99 kN");
    const QString depthWithoutLength =
        QStringLiteral("If either notch depth is entered, a notch length must also be entered");
    const QString lengthWithoutDepth =
        QStringLiteral("If notch length entered, at least one notch depth must be entered");
    const QString crimpendLength = QStringLiteral("Notch length must be between 0 and 120 mm inclusive");
    const QString cleatLength = QStringLiteral("Notch length must be 0 or between 30 and 120 mm inclusive");
    // Builds the test for one end. The field names are captured by value because the returned test
    // is used after this call has ended. A top depth of 40 with a length of 0 fails.
    const auto noLength = [this](const QString& top, const QString& bottom) {
        return [this, top, bottom](float length) {
            return (number(top) > 0 || number(bottom) > 0) && length <= 0;
        };
    };
    // The counterpart of noLength: a length of 60 with both depths at 0 fails. Together the two
    // let a notch through only when it has a length and at least one depth, or none of them.
    const auto noDepth = [this](const QString& bottom, const QString& length) {
        return [this, bottom, length](float top) {
            return number(length) > 0 && top <= 0 && number(bottom) <= 0;
        };
    };
    // No notch at all is allowed, but a short one is not: 0, 30 and 120 pass, 29 and 121 fail.
    const auto cleatLengthFails = [](float v) { return v != 0 && (v < 30 || v > 120); };
    // Each entry gives the field, when the check applies, what makes it fail and the message. A
    // rail needs only one of its two wind reactions, so a pressure of 0 with a suction of 2.5
    // passes, while a floor beam's single reaction must not be 0. The right notch is tested for
    // depth against length only when it is the right end's own.
    const QList<Check> checks = {
        {Pressure, [locked] { return !locked(); }, outside(0, 999.99f), loads},
        {Pressure, [this, locked] { return !locked() && isM(); }, [](float v) { return v == 0; },
         QStringLiteral("End Reaction must be non-zero")},
        {Suction, [this, locked] { return !locked() && !isM(); }, outside(0, 999.99f), loads},
        {Pressure, [this, locked] { return !locked() && !isM(); },
         [this](float v) { return v == 0 && number(Suction) == 0; },
         QStringLiteral("At least one of the End Reactions must be non-zero")},
        {Vertical, [this] { return !isM(); }, outside(0, 999.99f), loads},
        {Left.length, {}, noLength(Left.top, Left.bottom), depthWithoutLength},
        {Left.top, {}, noDepth(Left.bottom, Left.length), lengthWithoutDepth},
        {Right.length, rightOwn, noLength(Right.top, Right.bottom), depthWithoutLength},
        {Right.top, rightOwn, noDepth(Right.bottom, Right.length), lengthWithoutDepth},
        {Left.length, [this] { return text(Left.type) == Crimpend; }, outside(0, 120), crimpendLength},
        {Left.length, [cleatType] { return cleatType(Left.type); }, cleatLengthFails, cleatLength},
        {Right.length, [this] { return text(Right.type) == Crimpend; }, outside(0, 120), crimpendLength},
        {Right.length, [cleatType] { return cleatType(Right.type); }, cleatLengthFails, cleatLength},
    };
    return DesignFormModel::checksPass(checks);
}

void ConninmsForm::Select() {
    if (!checksPass()) return;
    // Also points the design object back at this window's type, so the engine call that follows
    // works on the store just written.
    SaveFields();
    clsSVDesign& d = design();
    d.Conninms_Select();
    const ConninmsResults& r = d.Conninms_Results();
    if (r.SectionSelected) {
        m_sheet.rightShown = !rightAsLeft();
        {
            // The chosen values are the check's output, no edit of the design.
            LoadingScope loading(*this);
            // In box order from 9: the left end fills 9 to 12 and the right end 13 to 16, each as
            // cleat thickness, bolt diameter, grade and number of bolts.
            const float values[] = {r.CurrentCleatThicknessLeft,  r.CurrentBoltDiameterLeft,
                                    r.CurrentBoltGradeLeft,       r.CurrentNumberOfWebBoltsLeft,
                                    r.CurrentCleatThicknessRight, r.CurrentBoltDiameterRight,
                                    r.CurrentBoltGradeRight,      r.CurrentNumberOfWebBoltsRight};
            for (int i = 0; i < 8; ++i)
                setNumber(chosen(9 + i), values[i]);
        }
        m_sheet.ratioPressureLeft = r.ConnectionCapacityRatioPressureLeft;
        m_sheet.ratioSuctionLeft = r.ConnectionCapacityRatioSuctionLeft;
        m_sheet.messageLeft = r.ConnectionMessageLeft;
        m_sheet.ratioPressureRight = r.ConnectionCapacityRatioPressureRight;
        m_sheet.ratioSuctionRight = r.ConnectionCapacityRatioSuctionRight;
        m_sheet.messageRight = r.ConnectionMessageRight;
        m_sheet.warning = r.ConnectionWarning;
        emitResults();
    } else {
        SayEngineErrors(r);
    }
    // Hides the sheet after a failure, since the figures in it are then those of an earlier run.
    setResultsSheetVisible(r.SectionSelected);
}

// Says every error that is set, not just the first, taking the left end before the right for each
// kind. Bolt combination and double angle errors put the focus on the number of bolts.
void ConninmsForm::SayEngineErrors(const ConninmsResults& r) {
    const std::pair<const QString&, const QString&> errors[] = {
        {r.Error_TopNotchDepthLeft, Left.top},        {r.Error_TopNotchDepthRight, Right.top},
        {r.Error_BottomNotchDepthLeft, Left.bottom},  {r.Error_BottomNotchDepthRight, Right.bottom},
        {r.Error_TopNotchDepthLeftExceeds, Left.top}, {r.Error_TopNotchDepthRightExceeds, Right.top},
        {r.Error_TooManyBoltsLeft, Left.bolts},       {r.Error_TooManyBoltsRight, Right.bolts},
        {r.Error_BoltCombinationLeft, Left.bolts},    {r.Error_BoltCombinationRight, Right.bolts},
        {r.Error_DoubleAngleCleatLeft, Left.bolts},   {r.Error_DoubleAngleCleatRight, Right.bolts},
    };
    for (const auto& [text, focus] : errors)
        if (!text.isEmpty()) message(text, focus);
    // A failure of the connection as a whole sends the user to the section, or to the left type
    // when the section is locked.
    if (!r.Error_ConnectionFailed.isEmpty())
        message(r.Error_ConnectionFailed, DesignFormVisible() ? Left.type : SecRef);
}

void ConninmsForm::ResetFields() {
    const bool locked = DesignFormVisible();
    if (!locked) {
        // Leaves no section chosen, so Select refuses until the user picks one.
        setListIndex(SecRef, -1);
        setNumber(Pressure, ConninmsStore::UltimateEndReactionWindPressure_Default());
        setNumber(Suction, ConninmsStore::UltimateEndReactionWindSuction_Default());
    }
    setText(Left.type, ConninmsStore::ConnectionTypeLeft_Default());
    // The type is set first and decides the cleat: a crimped default must leave the list empty,
    // whatever default thickness the store holds.
    setText(Left.cleat,
            text(Left.type) != Crimpend ? ConninmsStore::CleatThicknessLeft_Default() : QString());
    setText(Left.diameter, ConninmsStore::BoltDiameterLeft_Default());
    setText(Left.grade, ConninmsStore::BoltGradeLeft_Default());
    setText(Left.bolts, ConninmsStore::NumberOfWebBoltsLeft_Default());
    setText(Right.type, ConninmsStore::ConnectionTypeRight_Default());
    // A right end that follows the left takes the cleat just set there, which may be empty,
    // instead of its own default.
    setText(Right.cleat, rightAsLeft() ? text(Left.cleat) : ConninmsStore::CleatThicknessRight_Default());
    setText(Right.diameter, ConninmsStore::BoltDiameterRight_Default());
    setText(Right.grade, ConninmsStore::BoltGradeRight_Default());
    setText(Right.bolts, ConninmsStore::NumberOfWebBoltsRight_Default());
    setNumber(Vertical, ConninmsStore::UltimateEndReactionVertical_Default());
    setNumber(Left.top, ConninmsStore::TopNotchDepthLeft_Default());
    setNumber(Left.bottom, ConninmsStore::BottomNotchDepthLeft_Default());
    setNumber(Left.length, ConninmsStore::NotchLengthLeft_Default());
    setNumber(Right.top, ConninmsStore::TopNotchDepthRight_Default());
    setNumber(Right.bottom, ConninmsStore::BottomNotchDepthRight_Default());
    setNumber(Right.length, ConninmsStore::NotchLengthRight_Default());
    // The first field still open: with the design window visible that is the vertical load for a
    // rail and the left type for a floor beam, where the vertical load is hidden.
    setFocusTo(locked ? (isM() ? Left.type : Vertical) : SecRef);
}

void ConninmsForm::SaveFields() {
    // Into the store of this window's type, whatever a report pointed the design object at since.
    clsSVDesign& d = design();
    d.setConninms_DesignType(m_desType);
    // Taken after the type is set, so that the reference is to this type's store. The chosen
    // values in boxes 9 to 16 are results and are not saved.
    ConninmsStore& v = d.Conninms();
    v.SectionReference = text(SecRef);
    v.CleatThicknessLeft = text(Left.cleat);
    v.BoltDiameterLeft = text(Left.diameter);
    v.BoltGradeLeft = text(Left.grade);
    v.NumberOfWebBoltsLeft = text(Left.bolts);
    v.ConnectionTypeLeft = text(Left.type);
    v.CleatThicknessRight = text(Right.cleat);
    v.BoltDiameterRight = text(Right.diameter);
    v.BoltGradeRight = text(Right.grade);
    v.NumberOfWebBoltsRight = text(Right.bolts);
    v.ConnectionTypeRight = text(Right.type);
    v.UltimateEndReactionWindPressure = number(Pressure);
    v.UltimateEndReactionWindSuction = number(Suction);
    v.UltimateEndReactionVertical = number(Vertical);
    v.TopNotchDepthLeft = number(Left.top);
    v.BottomNotchDepthLeft = number(Left.bottom);
    v.NotchLengthLeft = number(Left.length);
    v.TopNotchDepthRight = number(Right.top);
    v.BottomNotchDepthRight = number(Right.bottom);
    v.NotchLengthRight = number(Right.length);
}

// Clears the engine's chosen values for both ends; the inputs in boxes 0 to 8 are left as typed.
void ConninmsForm::ZeroResultBoxes() {
    for (int i = 9; i <= 16; ++i)
        setNumber(chosen(i), 0);
}
