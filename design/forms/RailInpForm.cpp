#include "design/forms/RailInpForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"

namespace {

const QString Span = QStringLiteral("txtArray(0)");
const QString Centres = QStringLiteral("txtArray(2)");
const QString TypeSR = QStringLiteral("cboTypeSR");
const QString FlWid = QStringLiteral("cboFlWid");
const QString Pressure = QStringLiteral("txtArray(1)");
const QString Suction = QStringLiteral("txtArray(3)");
const QString Plf = QStringLiteral("txtArray(7)");
const QString Slf = QStringLiteral("txtArray(8)");
const QString Deflection = QStringLiteral("txtArray(4)");
const QString FactoredPressure = QStringLiteral("txtArray(6)");
const QString FactoredSuction = QStringLiteral("txtArray(5)");

} // namespace

QStringList RailInpForm::typesOfUse() {
    return DesignVocabulary::RailTypeOfUse().texts();
}

RailInpForm::RailInpForm()
    : SpanMemberForm({name(),
                      caption(),
                      {QStringLiteral("frmSelAnotherSect"), QStringLiteral("frmConninms")},
                      true,
                      false},
                     QStringLiteral("S"), Span, Centres) {
    addNumber(Span, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Centres, QStringLiteral("0.000"), QStringLiteral("0.000"));
    addList(TypeSR, typesOfUse());
    addList(FlWid, DesignVocabulary::FlangeRestriction().texts());
    addNumber(Pressure, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Suction, QStringLiteral("0.000"), QStringLiteral("0.000"));
    addNumber(Plf, QStringLiteral("#0.00"), QStringLiteral("0.00"));
    addNumber(Slf, QStringLiteral("#0.00"), QStringLiteral("0.00"));
    addNumber(Deflection, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(FactoredPressure, QString(), QStringLiteral("0.000"));
    addNumber(FactoredSuction, QString(), QStringLiteral("0.000"));
    // The flange restriction's caption and list are always shut.
    addLabel(QStringLiteral("lblArray(13)"), QString());
    setEnabled({"cboFlWid", "lblArray(13)"}, false);
}

QStringList RailInpForm::focusOrder() {
    return {Span, Centres, TypeSR, FlWid, Pressure, Suction, Plf, Slf, Deflection};
}

void RailInpForm::Load() {
    setHelp(Span, {}, QStringLiteral("txtInpFld0"));
    setHelp(Centres, {}, QStringLiteral("txtInpFld1"));
    setHelp(Pressure, {}, QStringLiteral("txtInpFld5"));
    setHelp(Suction, {}, QStringLiteral("txtInpFld6"));
    setHelp(TypeSR, ListHelpText(), TypeSR);
    setHelp(FlWid, ListHelpText(), FlWid);
    setHelp(Plf, QStringLiteral("Default value is 1.4"), QStringLiteral("txtInpFld2"));
    setHelp(Slf, QStringLiteral("Default value is 1.4"), QStringLiteral("txtInpFld3"));
    setHelp(Deflection, QStringLiteral("Default value is L/150"), QStringLiteral("txtInpFld4"));
    {
        LoadingScope loading(*this);
        const clsSVDesign& d = design();
        const RailInpValues& v = d.RailInp();
        setNumber(Span, v.Span);
        setNumber(Centres, v.Centres);
        setText(TypeSR, v.TypeOfUse);
        setText(FlWid, v.FlangeWidthRestriction);
        setNumber(Pressure, v.WindPressure);
        setNumber(Suction, v.WindSuction);
        setNumber(Plf, v.PLF);
        setNumber(Slf, v.SLF);
        setNumber(Deflection, v.DeflectionLimit);
        setRangeOption(d.RailInp_Range());
    }
    FinishLoad();
}

void RailInpForm::Select() {
    const float spanLimit = design().InternalLimits() ? 15.0f : 8.0f;
    const QString factor = QStringLiteral("Load Factor must be between 1. and 10. inclusive");
    const auto windLoad = [](float v) { return v < 0 || v >= 10.0f; };
    const QList<Check> checks = {
        {Span,
         {},
         outside(1.0f, spanLimit),
         QStringLiteral("Span must be between 1.0 and ") + limitText(spanLimit) +
             QStringLiteral(" m inclusive")},
        {Centres,
         {},
         outside(0.15f, 2.5f),
         QStringLiteral("Centres must be between 0.15 and 2.5 m inclusive")},
        {Deflection,
         {},
         outside(50.0f, 999.0f),
         QStringLiteral("Deflection Limit must be between 50 and 999 inclusive")},
        {Plf, {}, outside(1.0f, 10.0f), factor},
        {Slf, {}, outside(1.0f, 10.0f), factor},
        {Pressure,
         {},
         windLoad,
         QStringLiteral("Wind Pressure Load must be a non-negative value less than 10 kN/m²")},
        {Suction,
         {},
         windLoad,
         QStringLiteral("Wind Suction Load must be a non-negative value less than 10 kN/m²")},
        {Pressure, [this] { return number(Suction) == 0; }, [](float v) { return v == 0; },
         QStringLiteral("At least one of the input loads must be non-zero")},
    };
    if (!checksPass(checks)) return;
    SaveFields();
    clsSVDesign& d = design();
    d.RailInp_Select();
    const RailInpValues& v = d.RailInp();
    finishSelect({v.SectionSelected, v.Span, v.Centres, v.Warning_LoadingExceedsJointCapacity,
                  v.Error_FlangeRestrictionInconsistent, v.Error_NoSectionFound});
}

void RailInpForm::DisplayResults() {
    LoadingScope loading(*this);
    const RailInpValues& v = design().RailInp();
    setNumber(FactoredPressure, v.LoadFactoredPressure);
    setNumber(FactoredSuction, v.LoadFactoredSuction);
    RailInpSheet& s = m_sheet;
    s.reference = v.SectionReference;
    s.weight = v.SectionWeight;
    s.sectionMessage = v.SectionMessage;
    s.appliedPressure = v.UltimateLoadAppliedPressure;
    s.capacityPressure = v.UltimateLoadCapacityPressure;
    s.ratioPressure = v.RatioPressure;
    s.appliedSuction = v.UltimateLoadAppliedSuction;
    s.capacitySuction = v.UltimateLoadCapacitySuction;
    s.ratioSuction = v.RatioSuction;
    s.deflectionPressure = v.DeflectionPressure;
    s.spanOverPressure = v.SpanOverDeflectionPressure;
    s.deflectionSuction = v.DeflectionSuction;
    s.spanOverSuction = v.SpanOverDeflectionSuction;
    s.warning = v.Warning;
    emitResults();
}

void RailInpForm::ResetFields() {
    setNumber(Span, RailInpValues::Span_Default());
    setNumber(Centres, RailInpValues::Centres_Default());
    setText(TypeSR, RailInpValues::TypeOfUse_Default());
    setText(FlWid, RailInpValues::FlangeWidthRestriction_Default());
    setNumber(Pressure, RailInpValues::WindPressure_Default());
    setNumber(Suction, RailInpValues::WindSuction_Default());
    setNumber(Plf, RailInpValues::PLF_Default());
    setNumber(Slf, RailInpValues::SLF_Default());
    setNumber(Deflection, RailInpValues::DeflectionLimit_Default());
    setRange(clsSVDesign::RailInp_Range_Default());
    setFocusTo(Span);
}

void RailInpForm::SaveFields() {
    clsSVDesign& d = design();
    RailInpValues& v = d.RailInp();
    v.Span = number(Span);
    v.Centres = number(Centres);
    v.TypeOfUse = text(TypeSR);
    v.FlangeWidthRestriction = text(FlWid);
    v.WindPressure = number(Pressure);
    v.WindSuction = number(Suction);
    v.PLF = number(Plf);
    v.SLF = number(Slf);
    v.DeflectionLimit = number(Deflection);
    d.setRailInp_Range(RangeOption());
}

void RailInpForm::ZeroResultBoxes() {
    setNumber(FactoredPressure, 0);
    setNumber(FactoredSuction, 0);
}

void RailInpForm::engineSelectAnother() {
    design().RailInp_SelectAnother();
}

void RailInpForm::engineConnectionDesign() {
    design().RailInp_ConnectionDesign();
}

bool RailInpForm::boltsFailed() const {
    return design().RailInp_BoltsFailedP() || design().RailInp_BoltsFailedS();
}

bool RailInpForm::connectionPossible() const {
    return text(TypeSR) == DesignVocabulary::RailTypeOfUse().text(2) && design().RailInp_RailCond() != u'F';
}
