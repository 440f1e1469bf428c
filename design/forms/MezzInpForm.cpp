#include "design/forms/MezzInpForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"

namespace {

const QString Span = QStringLiteral("txtArray(0)");
const QString Centres = QStringLiteral("txtArray(3)");
const QString MType = QStringLiteral("cboMType");
const QString Bearing = QStringLiteral("txtArray(9)");
const QString FlWid = QStringLiteral("cboFlWid");
const QString Dead = QStringLiteral("txtArray(8)");
const QString Super = QStringLiteral("txtArray(2)");
const QString Dlf = QStringLiteral("txtArray(4)");
const QString Slf = QStringLiteral("txtArray(5)");
const QString Deflection = QStringLiteral("txtArray(1)");
const QString FactoredDead = QStringLiteral("txtArray(7)");
const QString FactoredSuper = QStringLiteral("txtArray(6)");

} // namespace

QStringList MezzInpForm::typesOfUse() {
    return DesignVocabulary::MezzTypeOfUse().texts();
}

MezzInpForm::MezzInpForm()
    : SpanMemberForm({name(),
                      caption(),
                      {QStringLiteral("frmSelAnotherSect"), QStringLiteral("frmConninms")},
                      true,
                      false},
                     QStringLiteral("M"), Span, Centres) {
    addNumber(Span, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Centres, QStringLiteral("0.000"), QStringLiteral("0.000"));
    addList(MType, typesOfUse());
    addNumber(Bearing, QStringLiteral("##0"), QStringLiteral("0"));
    addList(FlWid, DesignVocabulary::MezzFlangeWidthRestriction().texts());
    addNumber(Dead, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Super, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Dlf, QStringLiteral("#0.00"), QStringLiteral("0.00"));
    addNumber(Slf, QStringLiteral("#0.00"), QStringLiteral("0.00"));
    addNumber(Deflection, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(FactoredDead, QString(), QStringLiteral("0.000"));
    addNumber(FactoredSuper, QString(), QStringLiteral("0.000"));
    // The bearing length's caption and unit follow the type of use; the
    // flange restriction's caption is always shut, as is its list.
    addLabel(QStringLiteral("lblArray(14)"), QString());
    addLabel(QStringLiteral("lblArray(15)"), QString());
    addLabel(QStringLiteral("lblArray(10)"), QString());
    setEnabled({"cboFlWid", "lblArray(10)"}, false);
}

QStringList MezzInpForm::focusOrder() {
    return {Span, Centres, MType, Bearing, FlWid, Dead, Super, Dlf, Slf, Deflection};
}

void MezzInpForm::Load() {
    setHelp(Span, {}, QStringLiteral("txtInpFld0"));
    setHelp(Centres, {}, QStringLiteral("txtInpFld1"));
    setHelp(Bearing, {}, QStringLiteral("txtBLength"));
    setHelp(Dead, {}, QStringLiteral("txtInpFld5"));
    setHelp(Super, {}, QStringLiteral("txtInpFld6"));
    setHelp(MType, ListHelpText(), MType);
    setHelp(FlWid, ListHelpText(), FlWid);
    setHelp(Dlf, QStringLiteral("Default value is 1.4"), QStringLiteral("txtInpFld2"));
    setHelp(Slf, QStringLiteral("Default value is 1.6"), QStringLiteral("txtInpFld3"));
    setHelp(Deflection, QStringLiteral("Default value is L/250"), QStringLiteral("txtInpFld4"));
    {
        LoadingScope loading(*this);
        const clsSVDesign& d = design();
        const MezzInpValues& v = d.MezzInp();
        setNumber(Span, v.Span);
        setNumber(Centres, v.Centres);
        setText(MType, v.TypeOfUse);
        setNumber(Bearing, v.BearingLength);
        setText(FlWid, v.FlangeWidthRestriction);
        setNumber(Dead, v.UDLDeadLoad);
        setNumber(Super, v.UDLSuperLoad);
        setNumber(Dlf, v.DLF);
        setNumber(Slf, v.SLF);
        setNumber(Deflection, v.DeflectionLimit);
        setRangeOption(d.MezzInp_Range());
        // The stored length comes after the type of use: the rule holds over it.
        applyBearingRule();
    }
    FinishLoad();
}

void MezzInpForm::onChange(const QString& name) {
    if (name == MType) applyBearingRule();
}

void MezzInpForm::applyBearingRule() {
    const bool bearing = MezzInpValues::WithoutCleats(qint16(listIndex(MType)));
    setEnabled({"lblArray(14)", "txtArray(9)", "lblArray(15)"}, bearing);
    if (!bearing) clearNumber(Bearing);
}

void MezzInpForm::Select() {
    const bool internal = design().InternalLimits();
    const float spanLimit = internal ? 15.0f : 6.1f;
    const float centresLimit = internal ? 6.0f : 1.5f;
    const QString factor = QStringLiteral("Load Factor must be between 1.0 and  10.0 inclusive");
    const QList<Check> checks = {
        {Span,
         {},
         outside(1.0f, spanLimit),
         QStringLiteral("Span must be between 1.0 and ") + limitText(spanLimit) +
             QStringLiteral(" m inclusive")},
        {Centres,
         {},
         outside(0.15f, centresLimit),
         QStringLiteral("Centres must be between 0.15 and ") + limitText(centresLimit) +
             QStringLiteral(" m inclusive")},
        {Dlf, {}, outside(1.0f, 10.0f), factor},
        {Slf, {}, outside(1.0f, 10.0f), factor},
        {Super,
         {},
         outside(0.0f, 20.0f),
         QStringLiteral("Super Load must be between 0 and 20 kN/m² inclusive")},
        {Dead,
         {},
         [](float v) { return v <= 0 || v > 10.0f; },
         QStringLiteral("Dead Load must be a positive value, up to 10 kN/m²")},
        {Deflection,
         {},
         outside(50.0f, 999.0f),
         QStringLiteral("Deflection limit must be between 50 and 999 inclusive")},
        {Bearing, [this] { return MezzInpValues::WithoutCleats(qint16(listIndex(MType))); },
         outside(25.0f, 400.0f), QStringLiteral("Bearing Length must be between 25 and 400 mm inclusive")},
    };
    if (!checksPass(checks)) return;
    SaveFields();
    clsSVDesign& d = design();
    d.MezzInp_Select();
    const MezzInpValues& v = d.MezzInp();
    finishSelect({v.SectionSelected, v.Span, v.Centres, v.Warning_LoadingExceedsJointCapacity,
                  v.Error_FlangeRestrictionInconsistent, v.Error_NoSectionFound});
}

void MezzInpForm::DisplayResults() {
    LoadingScope loading(*this);
    const MezzInpValues& v = design().MezzInp();
    setNumber(FactoredSuper, v.LoadFactoredSuper);
    setNumber(FactoredDead, v.LoadFactoredDead);
    MezzInpSheet& s = m_sheet;
    s.reference = v.SectionReference;
    s.weight = v.SectionWeight;
    s.sectionMessage = v.SectionMessage;
    s.applied = v.UltimateLoadApplied;
    s.capacity = v.UltimateLoadCapacity;
    s.ratio = v.Ratio;
    s.deflectionTotal = v.DeflectionTotal;
    s.spanOverTotal = v.SpanOverDeflectionTotal;
    s.deflectionSuper = v.DeflectionSuper;
    s.spanOverSuper = v.SpanOverDeflectionSuper;
    s.warning = v.Warning;
    emitResults();
}

void MezzInpForm::ResetFields() {
    setNumber(Span, MezzInpValues::Span_Default());
    setNumber(Centres, MezzInpValues::Centres_Default());
    setText(MType, MezzInpValues::TypeOfUse_Default());
    setNumber(Bearing, MezzInpValues::BearingLength_Default());
    setText(FlWid, MezzInpValues::FlangeWidthRestriction_Default());
    setNumber(Dead, MezzInpValues::UDLDeadLoad_Default());
    setNumber(Super, MezzInpValues::UDLSuperLoad_Default());
    setNumber(Dlf, MezzInpValues::DLF_Default());
    setNumber(Slf, MezzInpValues::SLF_Default());
    setNumber(Deflection, MezzInpValues::DeflectionLimit_Default());
    applyBearingRule();
    setRange(clsSVDesign::MezzInp_Range_Default());
    setFocusTo(Span);
}

void MezzInpForm::SaveFields() {
    clsSVDesign& d = design();
    MezzInpValues& v = d.MezzInp();
    v.Span = number(Span);
    v.Centres = number(Centres);
    v.TypeOfUse = text(MType);
    v.BearingLength = number(Bearing);
    v.FlangeWidthRestriction = text(FlWid);
    v.UDLDeadLoad = number(Dead);
    v.UDLSuperLoad = number(Super);
    v.DLF = number(Dlf);
    v.SLF = number(Slf);
    v.DeflectionLimit = number(Deflection);
    d.setMezzInp_Range(RangeOption());
}

void MezzInpForm::ZeroResultBoxes() {
    setNumber(FactoredDead, 0);
    setNumber(FactoredSuper, 0);
}

void MezzInpForm::engineSelectAnother() {
    design().MezzInp_SelectAnother();
}

void MezzInpForm::engineConnectionDesign() {
    design().MezzInp_ConnectionDesign();
}

bool MezzInpForm::boltsFailed() const {
    return design().MezzInp_BoltsFailed();
}

bool MezzInpForm::connectionPossible() const {
    return text(MType) == DesignVocabulary::MezzTypeOfUse().text(0) && design().MezzInp_MezzCond() != u'F';
}
