#include "design/forms/ConninmsForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/DesignShell.h"

namespace {

using V = DesignVocabulary;

const QString SecRef = QStringLiteral("txtSecRef");
const QString Pressure = QStringLiteral("txtArray(1)");
const QString Suction = QStringLiteral("txtArray(2)");
const QString Vertical = QStringLiteral("txtArray(3)");
const QString TypeL = QStringLiteral("cboTypeL");
const QString ClThkL = QStringLiteral("cboClThkL");
const QString BDiamL = QStringLiteral("cboBDiamL");
const QString BGradeL = QStringLiteral("cboBGradeL");
const QString NBoltsL = QStringLiteral("cboNBoltsL");
const QString TopL = QStringLiteral("txtArray(0)");
const QString BottomL = QStringLiteral("txtArray(5)");
const QString LengthL = QStringLiteral("txtArray(7)");
const QString TypeR = QStringLiteral("cboTypeR");
const QString ClThkR = QStringLiteral("cboClThkR");
const QString BDiamR = QStringLiteral("cboBDiamR");
const QString BGradeR = QStringLiteral("cboBGradeR");
const QString NBoltsR = QStringLiteral("cboNBoltsR");
const QString TopR = QStringLiteral("txtArray(4)");
const QString BottomR = QStringLiteral("txtArray(6)");
const QString LengthR = QStringLiteral("txtArray(8)");

const QString Crimpend = V::ConnectionTypeLeft().text(0);
const QString AsLeftHand = V::ConnectionTypeRight().text(-1);

// Left list or box, and its right partner.
struct Pair {
    const QString& left;
    const QString& right;
};
const Pair Options[] = {{ClThkL, ClThkR}, {BDiamL, BDiamR}, {BGradeL, BGradeR}, {NBoltsL, NBoltsR}};
const Pair Notches[] = {{TopL, TopR}, {BottomL, BottomR}, {LengthL, LengthR}};

QString chosen(int i) {
    return QStringLiteral("txtArray(%1)").arg(i);
}

} // namespace

QString ConninmsForm::captionOf(const QString& desType) {
    return desType == QLatin1String("M") ? QStringLiteral("Mezzanine Floor Beam Connection Design")
                                         : QStringLiteral("Siderail Connection Design");
}

ConninmsForm::ConninmsForm(const QString& desType)
    : DesignFormModel({name(), captionOf(desType), {}, false, false}) {
    setDesType(desType);
    addList(SecRef, {});
    // Signed, so a negative reaction typed meets the check that refuses it.
    for (const QString& reaction : {Pressure, Suction, Vertical})
        addNumber(reaction, QStringLiteral("##0.000"), QStringLiteral("0.000")).signedValue = true;
    const QStringList cleats = V::CleatThickness().texts();
    const QStringList diameters = V::BeamEndBoltDiameter().texts();
    const QStringList grades = V::BeamEndBoltGrade().texts();
    const QStringList bolts = V::NumberOfWebBolts().texts();
    addList(TypeL, V::ConnectionTypeLeft().texts());
    addList(ClThkL, cleats);
    addList(BDiamL, diameters);
    addList(BGradeL, grades);
    addList(NBoltsL, bolts);
    addNumber(TopL, QStringLiteral("#0"), QStringLiteral("0"));
    addNumber(BottomL, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(LengthL, QStringLiteral("##0"), QStringLiteral("0"));
    addList(TypeR, V::ConnectionTypeRight().texts());
    addList(ClThkR, cleats);
    addList(BDiamR, diameters);
    addList(BGradeR, grades);
    addList(NBoltsR, bolts);
    addNumber(TopR, QStringLiteral("#0"), QStringLiteral("0"));
    addNumber(BottomR, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(LengthR, QStringLiteral("##0"), QStringLiteral("0"));
    // The chosen values: cleat thickness, bolt diameter, bolt grade, bolts; left then right.
    for (int i = 9; i <= 16; ++i)
        addNumber(chosen(i), QString(), i % 2 ? QStringLiteral("0.0") : QStringLiteral("0"));
    // Captions and units of the reactions: section, pressure, suction, vertical.
    for (int i = 0; i <= 6; ++i)
        addLabel(QStringLiteral("lblArray(%1)").arg(i), QString());
    if (isM()) {
        setCaption(QStringLiteral("lblArray(1)"), QStringLiteral("Ultimate end reaction:"));
        for (const QString& hidden : {Suction, Vertical})
            setVisible(hidden, false);
        for (int i = 3; i <= 6; ++i)
            setVisible(QStringLiteral("lblArray(%1)").arg(i), false);
    }
}

void ConninmsForm::setDesType(const QString& desType) {
    m_desType = desType;
    design().setConninms_DesignType(desType);
}

bool ConninmsForm::DesignFormVisible() {
    const DesignShell& shell = DesignShell::current();
    return shell.FormVisible(QStringLiteral("frmMezzInp")) || shell.FormVisible(QStringLiteral("frmRailInp"));
}

QString ConninmsForm::windowSection() const {
    return name() + QLatin1Char('_') + m_desType +
           (DesignFormVisible() ? QStringLiteral("_Design") : QString());
}

int ConninmsForm::windowPosition() const {
    return DesignFormVisible() ? 4 : 5;
}

QStringList ConninmsForm::focusOrder() const {
    QStringList order = {SecRef, Pressure};
    if (!isM()) order << Suction << Vertical;
    order << TypeL << ClThkL << BDiamL << BGradeL << NBoltsL << TopL << BottomL << LengthL << TypeR << ClThkR
          << BDiamR << BGradeR << NBoltsR << TopR << BottomR << LengthR;
    return order;
}

QStringList ConninmsForm::sectionsOfType() const {
    // Read from the table without touching the design object's current section;
    // beside its beam or rail, that case's own table, so the section it handed
    // over is listed whatever range another case has switched in since.
    const bool handedOver = DesignShell::current().FormVisible(isM() ? QStringLiteral("frmMezzInp")
                                                                     : QStringLiteral("frmRailInp"));
    const SectionTable& table =
        handedOver ? design().handOverTable(isM() ? QStringLiteral("M") : QStringLiteral("S"))
                   : design().table();
    const int position = isM() ? 0 : 1;
    const QChar use = isM() ? u'M' : u'S';
    QStringList references;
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
    for (const QString& list :
         {TypeL, ClThkL, BDiamL, BGradeL, NBoltsL, TypeR, ClThkR, BDiamR, BGradeR, NBoltsR})
        setHelp(list, ListHelpText(), list);
    const QString reaction = isM() ? QStringLiteral("The factored load at the member end (+ve)")
                                   : QStringLiteral("The factored wind load at the member end (+ve)");
    setHelp(Pressure, reaction, QStringLiteral("txtPLoad"));
    setHelp(Suction, reaction, QStringLiteral("txtSLoad"));
    setHelp(Vertical,
            QStringLiteral("The factored total cladding + rail self wt load at the member end (+ve)"),
            QStringLiteral("txtCladLoad"));
    const QString depth = QStringLiteral("Enter an integer notch depth");
    setHelp(TopL, depth, QStringLiteral("txtInpFld0"));
    setHelp(BottomL, depth, QStringLiteral("txtInpFld1"));
    setHelp(TopR, depth, QStringLiteral("txtInpFld3"));
    setHelp(BottomR, depth, QStringLiteral("txtInpFld4"));
    const QString length = QStringLiteral("notch length applies to top and bottom notches, max 120 mm");
    setHelp(LengthL, length, QStringLiteral("txtInpFld2"));
    setHelp(LengthR, length, QStringLiteral("txtInpFld5"));

    fillList(SecRef, sectionsOfType());
    {
        LoadingScope loading(*this);
        const ConninmsStore& v = design().Conninms();
        setText(SecRef, v.SectionReference);
        // Each end's type after its options, so its rule settles them.
        setText(ClThkL, v.CleatThicknessLeft);
        setText(BDiamL, v.BoltDiameterLeft);
        setText(BGradeL, v.BoltGradeLeft);
        setText(NBoltsL, v.NumberOfWebBoltsLeft);
        setText(TypeL, v.ConnectionTypeLeft);
        setText(ClThkR, v.CleatThicknessRight);
        setText(BDiamR, v.BoltDiameterRight);
        setText(BGradeR, v.BoltGradeRight);
        setText(NBoltsR, v.NumberOfWebBoltsRight);
        setText(TypeR, v.ConnectionTypeRight);
        setNumber(Pressure, v.UltimateEndReactionWindPressure);
        setNumber(Suction, v.UltimateEndReactionWindSuction);
        setNumber(Vertical, v.UltimateEndReactionVertical);
        setNumber(TopL, v.TopNotchDepthLeft);
        setNumber(BottomL, v.BottomNotchDepthLeft);
        setNumber(LengthL, v.NotchLengthLeft);
        setNumber(TopR, v.TopNotchDepthRight);
        setNumber(BottomR, v.BottomNotchDepthRight);
        setNumber(LengthR, v.NotchLengthRight);
    }
    if (DesignFormVisible()) {
        setEnabled({"lblArray(0)", "txtSecRef", "lblArray(1)", "txtArray(1)", "lblArray(2)"}, false);
        if (!isM()) setEnabled({"lblArray(3)", "txtArray(2)", "lblArray(4)"}, false);
    }
    FinishLoad();
}

bool ConninmsForm::rightAsLeft() const {
    return text(TypeR) == AsLeftHand;
}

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
    cleatRule(TypeL, ClThkL, chosen(9));
}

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
        return;
    }
    for (const QString& n :
         {BDiamR, BGradeR, NBoltsR, chosen(14), chosen(15), chosen(16), TopR, BottomR, LengthR})
        setEnabled(n, true);
    cleatRule(TypeR, ClThkR, chosen(13));
}

void ConninmsForm::onChange(const QString& name) {
    if (name == TypeL) {
        leftTypeRule();
        return;
    }
    if (name == TypeR) {
        rightTypeRule();
        return;
    }
    if (!rightAsLeft()) return;
    for (const Pair& p : Options)
        if (name == p.left) setText(p.right, text(p.left));
    for (const Pair& p : Notches)
        if (name == p.left) setNumber(p.right, number(p.left));
}

bool ConninmsForm::checksPass() {
    const auto locked = [] { return DesignFormVisible(); };
    const auto rightOwn = [this] { return !rightAsLeft(); };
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
    const auto noLength = [this](const QString& top, const QString& bottom) {
        return [this, top, bottom](float length) {
            return (number(top) > 0 || number(bottom) > 0) && length <= 0;
        };
    };
    const auto noDepth = [this](const QString& bottom, const QString& length) {
        return [this, bottom, length](float top) {
            return number(length) > 0 && top <= 0 && number(bottom) <= 0;
        };
    };
    const auto cleatLengthFails = [](float v) { return v != 0 && (v < 30 || v > 120); };
    const QList<Check> checks = {
        {Pressure, [locked] { return !locked(); }, outside(0, 999.99f), loads},
        {Pressure, [this, locked] { return !locked() && isM(); }, [](float v) { return v == 0; },
         QStringLiteral("End Reaction must be non-zero")},
        {Suction, [this, locked] { return !locked() && !isM(); }, outside(0, 999.99f), loads},
        {Pressure, [this, locked] { return !locked() && !isM(); },
         [this](float v) { return v == 0 && number(Suction) == 0; },
         QStringLiteral("At least one of the End Reactions must be non-zero")},
        {Vertical, [this] { return !isM(); }, outside(0, 999.99f), loads},
        {LengthL, {}, noLength(TopL, BottomL), depthWithoutLength},
        {TopL, {}, noDepth(BottomL, LengthL), lengthWithoutDepth},
        {LengthR, rightOwn, noLength(TopR, BottomR), depthWithoutLength},
        {TopR, rightOwn, noDepth(BottomR, LengthR), lengthWithoutDepth},
        {LengthL, [this] { return text(TypeL) == Crimpend; }, outside(0, 120), crimpendLength},
        {LengthL, [cleatType] { return cleatType(TypeL); }, cleatLengthFails, cleatLength},
        {LengthR, [this] { return text(TypeR) == Crimpend; }, outside(0, 120), crimpendLength},
        {LengthR, [cleatType] { return cleatType(TypeR); }, cleatLengthFails, cleatLength},
    };
    return DesignFormModel::checksPass(checks);
}

void ConninmsForm::Select() {
    if (!checksPass()) return;
    SaveFields();
    clsSVDesign& d = design();
    d.Conninms_Select();
    const ConninmsResults& r = d.Conninms_Results();
    if (r.SectionSelected) {
        m_sheet.rightShown = !rightAsLeft();
        {
            // The chosen values are the check's output, no edit of the design.
            LoadingScope loading(*this);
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
    setResultsSheetVisible(r.SectionSelected);
}

void ConninmsForm::SayEngineErrors(const ConninmsResults& r) {
    const std::pair<const QString&, const QString&> errors[] = {
        {r.Error_TopNotchDepthLeft, TopL},        {r.Error_TopNotchDepthRight, TopR},
        {r.Error_BottomNotchDepthLeft, BottomL},  {r.Error_BottomNotchDepthRight, BottomR},
        {r.Error_TopNotchDepthLeftExceeds, TopL}, {r.Error_TopNotchDepthRightExceeds, TopR},
        {r.Error_TooManyBoltsLeft, NBoltsL},      {r.Error_TooManyBoltsRight, NBoltsR},
        {r.Error_BoltCombinationLeft, NBoltsL},   {r.Error_BoltCombinationRight, NBoltsR},
        {r.Error_DoubleAngleCleatLeft, NBoltsL},  {r.Error_DoubleAngleCleatRight, NBoltsR},
    };
    for (const auto& [text, focus] : errors)
        if (!text.isEmpty()) message(text, focus);
    if (!r.Error_ConnectionFailed.isEmpty())
        message(r.Error_ConnectionFailed, DesignFormVisible() ? TypeL : SecRef);
}

void ConninmsForm::ResetFields() {
    const bool locked = DesignFormVisible();
    if (!locked) {
        setListIndex(SecRef, -1);
        setNumber(Pressure, ConninmsStore::UltimateEndReactionWindPressure_Default());
        setNumber(Suction, ConninmsStore::UltimateEndReactionWindSuction_Default());
    }
    setText(TypeL, ConninmsStore::ConnectionTypeLeft_Default());
    setText(ClThkL, text(TypeL) != Crimpend ? ConninmsStore::CleatThicknessLeft_Default() : QString());
    setText(BDiamL, ConninmsStore::BoltDiameterLeft_Default());
    setText(BGradeL, ConninmsStore::BoltGradeLeft_Default());
    setText(NBoltsL, ConninmsStore::NumberOfWebBoltsLeft_Default());
    setText(TypeR, ConninmsStore::ConnectionTypeRight_Default());
    setText(ClThkR, rightAsLeft() ? text(ClThkL) : ConninmsStore::CleatThicknessRight_Default());
    setText(BDiamR, ConninmsStore::BoltDiameterRight_Default());
    setText(BGradeR, ConninmsStore::BoltGradeRight_Default());
    setText(NBoltsR, ConninmsStore::NumberOfWebBoltsRight_Default());
    setNumber(Vertical, ConninmsStore::UltimateEndReactionVertical_Default());
    setNumber(TopL, ConninmsStore::TopNotchDepthLeft_Default());
    setNumber(BottomL, ConninmsStore::BottomNotchDepthLeft_Default());
    setNumber(LengthL, ConninmsStore::NotchLengthLeft_Default());
    setNumber(TopR, ConninmsStore::TopNotchDepthRight_Default());
    setNumber(BottomR, ConninmsStore::BottomNotchDepthRight_Default());
    setNumber(LengthR, ConninmsStore::NotchLengthRight_Default());
    setFocusTo(locked ? (isM() ? TypeL : Vertical) : SecRef);
}

void ConninmsForm::SaveFields() {
    // Into the store of this window's type, whatever a report pointed the design object at since.
    clsSVDesign& d = design();
    d.setConninms_DesignType(m_desType);
    ConninmsStore& v = d.Conninms();
    v.SectionReference = text(SecRef);
    v.CleatThicknessLeft = text(ClThkL);
    v.BoltDiameterLeft = text(BDiamL);
    v.BoltGradeLeft = text(BGradeL);
    v.NumberOfWebBoltsLeft = text(NBoltsL);
    v.ConnectionTypeLeft = text(TypeL);
    v.CleatThicknessRight = text(ClThkR);
    v.BoltDiameterRight = text(BDiamR);
    v.BoltGradeRight = text(BGradeR);
    v.NumberOfWebBoltsRight = text(NBoltsR);
    v.ConnectionTypeRight = text(TypeR);
    v.UltimateEndReactionWindPressure = number(Pressure);
    v.UltimateEndReactionWindSuction = number(Suction);
    v.UltimateEndReactionVertical = number(Vertical);
    v.TopNotchDepthLeft = number(TopL);
    v.BottomNotchDepthLeft = number(BottomL);
    v.NotchLengthLeft = number(LengthL);
    v.TopNotchDepthRight = number(TopR);
    v.BottomNotchDepthRight = number(BottomR);
    v.NotchLengthRight = number(LengthR);
}

void ConninmsForm::ZeroResultBoxes() {
    for (int i = 9; i <= 16; ++i)
        setNumber(chosen(i), 0);
}
