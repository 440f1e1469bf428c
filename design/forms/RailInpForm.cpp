/*
 * Describes the side rail window to the shared SpanMemberForm: which controls hold which fields of
 * RailInpValues, which engine calls select a section, and which entries are acceptable. Pressure
 * and suction are two separate load cases, so loads, results and bolt checks come in pairs. The
 * base class moves values between controls and design and calls the overrides here, first for the
 * checks, then for the results and the state of the sheet's buttons.
 */
#include "design/forms/RailInpForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"

namespace {

using R = RailInpValues;

// Keys shared by the table and the checks. The same index can mean another field in the floor beam
// window: txtArray(2) is the centres here but the super load there.
const QString Span = SpanMemberForm::spanField();
const QString Centres = QStringLiteral("txtArray(2)");
const QString TypeSR = QStringLiteral("cboTypeSR");
const QString FlWid = SpanMemberForm::flangeField();
const QString Pressure = QStringLiteral("txtArray(1)");
const QString Suction = QStringLiteral("txtArray(3)");
const QString Plf = QStringLiteral("txtArray(7)");
const QString Slf = QStringLiteral("txtArray(8)");
const QString Deflection = QStringLiteral("txtArray(4)");
const QString FactoredPressure = QStringLiteral("txtArray(6)");
const QString FactoredSuction = QStringLiteral("txtArray(5)");

// Looks the values up in the design it is given, so the table stays valid when the design object
// is replaced.
R& values(clsSVDesign& d) {
    return d.RailInp();
}

SpanMemberForm::Member member() {
    using F = SpanMemberForm;
    // Positional, with the inputs in focus and save order after span and centres, which the base
    // constructor adds. "S" becomes the design's select-another type and the variant given to the
    // connection window, so it must match what SelAnotherSectModel tests for.
    return {RailInpForm::name(),
            RailInpForm::caption(),
            QStringLiteral("S"),
            Centres,
            {F::listInput(TypeSR, DesignVocabulary::RailTypeOfUse(), values, &R::TypeOfUse,
                          R::TypeOfUse_Default(), "type of use"),
             F::listInput(FlWid, DesignVocabulary::FlangeRestriction(), values, &R::FlangeWidthRestriction,
                          R::FlangeWidthRestriction_Default(), "flange width restriction"),
             F::numberInput(Pressure, "#0.000", "0.000", values, &R::WindPressure, R::WindPressure_Default(),
                            "txtInpFld5"),
             F::numberInput(Suction, "0.000", "0.000", values, &R::WindSuction, R::WindSuction_Default(),
                            "txtInpFld6"),
             F::numberInput(Plf, "#0.00", "0.00", values, &R::PLF, R::PLF_Default(), "txtInpFld2",
                            F::defaultHelp("1.4")),
             F::numberInput(Slf, "#0.00", "0.00", values, &R::SLF, R::SLF_Default(), "txtInpFld3",
                            F::defaultHelp("1.4")),
             F::numberInput(Deflection, "##0", "0", values, &R::DeflectionLimit, R::DeflectionLimit_Default(),
                            "txtInpFld4", F::defaultHelp("L/150"))},
            {FactoredPressure, FactoredSuction},
            {values, &clsSVDesign::RailInp_Range, &clsSVDesign::setRailInp_Range,
             &clsSVDesign::RailInp_Range_Default, &clsSVDesign::RailInp_Select,
             &clsSVDesign::RailInp_SelectAnother, &clsSVDesign::RailInp_ConnectionDesign}};
}

} // namespace

RailInpForm::RailInpForm() : SpanMemberForm(member()) {
    // The flange restriction's caption and list are always shut.
    addLabel(QStringLiteral("lblArray(13)"), QString());
    // Set once, since no rule of this window reopens them. The list's text still takes part in
    // Select's choice check and in saving.
    setEnabled({"cboFlWid", "lblArray(13)"}, false);
}

QList<DesignFormModel::Check> RailInpForm::inputChecks() {
    // Only the span limit depends on InternalLimits here; the centres stay at 0.15 to 2.5 m either
    // way. A span of 9.0 m therefore fails against 8.0 but passes against 15.0.
    const float spanLimit = design().InternalLimits() ? 15.0f : 8.0f;
    const QString factor = QStringLiteral("Load Factor must be between 1. and 10. inclusive");
    // Returns true for a bad load. The upper end is exclusive, unlike the other ranges: 9.999
    // passes and 10.0 fails. Zero passes, because one of the two loads may be absent.
    const auto windLoad = [](float v) { return v < 0 || v >= 10.0f; };
    // Pressure appears twice. The last entry applies only when suction is zero and then rejects a
    // zero pressure: 0 and 0 fails, while 0 pressure with 0.5 suction passes because the condition
    // is false. Testing the pair in one entry gives one message instead of one for each box.
    return {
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
}

// Called by DisplayResults after a selection and again after another section is chosen, so it
// rereads the design each time instead of relying on the earlier sheet.
void RailInpForm::showResults(const SpanMemberSheet& shared) {
    const RailInpValues& v = design().RailInp();
    setNumber(FactoredPressure, v.LoadFactoredPressure);
    setNumber(FactoredSuction, v.LoadFactoredSuction);
    // The order follows RailInpSheet: applied, capacity and ratio for pressure, the same for
    // suction, then the deflection pairs. As these are floats, the compiler would not notice two
    // exchanged values.
    m_sheet = {shared,
               v.UltimateLoadAppliedPressure,
               v.UltimateLoadCapacityPressure,
               v.RatioPressure,
               v.UltimateLoadAppliedSuction,
               v.UltimateLoadCapacitySuction,
               v.RatioSuction,
               v.DeflectionPressure,
               v.SpanOverDeflectionPressure,
               v.DeflectionSuction,
               v.SpanOverDeflectionSuction};
}

// Failure under either wind direction is enough to shut both Select Another and the connection
// design.
bool RailInpForm::boltsFailed() const {
    return design().RailInp_BoltsFailedP() || design().RailInp_BoltsFailedS();
}

// Compares with the third entry of the type-of-use vocabulary, where the floor beam uses its
// first. The current text of the list is read, not the value saved in the design.
bool RailInpForm::connectionPossible() const {
    return text(TypeSR) == DesignVocabulary::RailTypeOfUse().text(2) && design().RailInp_RailCond() != u'F';
}
