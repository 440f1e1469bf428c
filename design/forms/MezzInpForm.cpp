/*
 * Supplies what the shared SpanMemberForm needs to run the floor beam window: a table that ties
 * each control to a field of MezzInpValues and names the engine calls, the input checks, the cleat
 * rule and the copy of the results. The base class drives loading, resetting, saving and selecting
 * from that table and calls the overrides here at fixed points. Input values live in the design
 * object between windows; the results sheet is a snapshot refreshed by showResults.
 */
#include "design/forms/MezzInpForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"

namespace {

using M = MezzInpValues;

// These names are the keys that join the table, the rules and the checks to the controls; the
// array indexes follow the window's controls, not the order of the fields.
const QString Span = SpanMemberForm::spanField();
const QString Centres = QStringLiteral("txtArray(3)");
const QString MType = QStringLiteral("cboMType");
const QString Bearing = QStringLiteral("txtArray(9)");
const QString FlWid = SpanMemberForm::flangeField();
const QString Dead = QStringLiteral("txtArray(8)");
const QString Super = QStringLiteral("txtArray(2)");
const QString Dlf = QStringLiteral("txtArray(4)");
const QString Slf = QStringLiteral("txtArray(5)");
const QString Deflection = QStringLiteral("txtArray(1)");
const QString FactoredDead = QStringLiteral("txtArray(7)");
const QString FactoredSuper = QStringLiteral("txtArray(6)");

// Taking the design as an argument keeps the table free of a reference to one design object, which
// File New and Open replace.
M& values(clsSVDesign& d) {
    return d.MezzInp();
}

SpanMemberForm::Member member() {
    using F = SpanMemberForm;
    // The initialiser is positional. The order of the inputs is also the focus order and the order
    // in which lists are checked and fields saved. Span is absent and Centres is named on its own
    // because the base constructor puts both in front of these inputs.
    return {MezzInpForm::name(),
            MezzInpForm::caption(),
            QStringLiteral("M"),
            Centres,
            {F::listInput(MType, DesignVocabulary::MezzTypeOfUse(), values, &M::TypeOfUse,
                          M::TypeOfUse_Default(), "type of use"),
             F::numberInput(Bearing, "##0", "0", values, &M::BearingLength, M::BearingLength_Default(),
                            "txtBLength"),
             F::listInput(FlWid, DesignVocabulary::MezzFlangeWidthRestriction(), values,
                          &M::FlangeWidthRestriction, M::FlangeWidthRestriction_Default(),
                          "flange width restriction"),
             F::numberInput(Dead, "#0.000", "0.000", values, &M::UDLDeadLoad, M::UDLDeadLoad_Default(),
                            "txtInpFld5"),
             F::numberInput(Super, "#0.000", "0.000", values, &M::UDLSuperLoad, M::UDLSuperLoad_Default(),
                            "txtInpFld6"),
             F::numberInput(Dlf, "#0.00", "0.00", values, &M::DLF, M::DLF_Default(), "txtInpFld2",
                            F::defaultHelp("1.4")),
             F::numberInput(Slf, "#0.00", "0.00", values, &M::SLF, M::SLF_Default(), "txtInpFld3",
                            F::defaultHelp("1.6")),
             F::numberInput(Deflection, "##0", "0", values, &M::DeflectionLimit, M::DeflectionLimit_Default(),
                            "txtInpFld4", F::defaultHelp("L/250"))},
            {FactoredDead, FactoredSuper},
            {values, &clsSVDesign::MezzInp_Range, &clsSVDesign::setMezzInp_Range,
             &clsSVDesign::MezzInp_Range_Default, &clsSVDesign::MezzInp_Select,
             &clsSVDesign::MezzInp_SelectAnother, &clsSVDesign::MezzInp_ConnectionDesign}};
}

} // namespace

MezzInpForm::MezzInpForm() : SpanMemberForm(member()) {
    // The bearing length's caption and unit follow the type of use; the
    // flange restriction's caption is always shut, as is its list.
    addLabel(QStringLiteral("lblArray(14)"), QString());
    addLabel(QStringLiteral("lblArray(15)"), QString());
    addLabel(QStringLiteral("lblArray(10)"), QString());
    // Though shut, the list remains an input: its text is loaded, checked for a valid choice and
    // saved with the rest.
    setEnabled({"cboFlWid", "lblArray(10)"}, false);
}

// Covers a change of type while the window is in use; Load and ResetFields call applyRules
// themselves.
void MezzInpForm::onChange(const QString& name) {
    if (name == MType) applyRules();
}

void MezzInpForm::applyRules() {
    // The position in the list decides, not the text, so reordering the type-of-use vocabulary
    // would change which types open the bearing length.
    const bool bearing = MezzInpValues::WithoutCleats(qint16(listIndex(MType)));
    setEnabled({"lblArray(14)", "txtArray(9)", "lblArray(15)"}, bearing);
    // Clearing as well as shutting keeps a length entered for another type from being carried into
    // the design by SaveFields.
    if (!bearing) clearNumber(Bearing);
}

QList<DesignFormModel::Check> MezzInpForm::inputChecks() {
    const bool internal = design().InternalLimits();
    // The design's InternalLimits setting widens both ranges. Without it a span of 7.0 m fails
    // against 6.1 and the message names 6.1; with it the same span passes against 15.0.
    const float spanLimit = internal ? 15.0f : 6.1f;
    const float centresLimit = internal ? 6.0f : 1.5f;
    const QString factor = QStringLiteral("Load Factor must be between 1.0 and  10.0 inclusive");
    // Each test returns true for a bad value. Dead load has its own test because zero must fail
    // there, whereas a super load of zero passes its inclusive range. Bearing carries a condition,
    // the same one applyRules uses, so the emptied box of a type with cleats is not measured
    // against 25 to 400 mm.
    return {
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
}

// Runs inside DisplayResults' loading scope, so filling the factored boxes is not taken for an
// edit. The sheet must be complete on return, since the base announces the results next.
void MezzInpForm::showResults(const SpanMemberSheet& shared) {
    const MezzInpValues& v = design().MezzInp();
    setNumber(FactoredSuper, v.LoadFactoredSuper);
    setNumber(FactoredDead, v.LoadFactoredDead);
    // Positional after the shared part: these are floats in the order MezzInpSheet declares them,
    // so a swapped pair would compile and show under the wrong caption.
    m_sheet = {shared,
               v.UltimateLoadApplied,
               v.UltimateLoadCapacity,
               v.Ratio,
               v.DeflectionTotal,
               v.SpanOverDeflectionTotal,
               v.DeflectionSuper,
               v.SpanOverDeflectionSuper};
}

bool MezzInpForm::boltsFailed() const {
    return design().MezzInp_BoltsFailed();
}

// Needs the first type of use in the vocabulary and a condition other than 'F'. ApplySheetButtons
// asks this only once the sheet is shown and the bolts have passed.
bool MezzInpForm::connectionPossible() const {
    return text(MType) == DesignVocabulary::MezzTypeOfUse().text(0) && design().MezzInp_MezzCond() != u'F';
}
