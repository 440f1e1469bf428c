/*
 * Runs the column input window between its boxes and the design's ColmInpValues. Load copies the
 * stored inputs into the boxes, and onChange then enables, hides or clears dependent boxes as the
 * load type and UDLs change. Select checks the boxes, stores them with SaveFields, has the design
 * choose a section, and passes the outcome to DisplayResults, which fills the results sheet. Edits
 * stay in the boxes until SaveFields runs, so the design keeps its earlier inputs if a check
 * fails. The remaining methods reset the boxes, set the result buttons and open the follow-on
 * windows.
 */
#include "design/forms/ColmInpForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/DesignShell.h"

namespace {

using V = DesignVocabulary;

// Builds the name by which the form finds a box. Several calls below spell the same names out as
// literals, such as "txtArray(6)" for Ex, so renumbering a box means changing both places.
QString txtArray(int i) {
    return QStringLiteral("txtArray(%1)").arg(i);
}

// The boxes, most in the pairs the window sets side by side.
const QString Height = txtArray(0);
const QString EffAxial = txtArray(3), EffBend = txtArray(9);
const QString Load1 = txtArray(1), Load2 = txtArray(4);
const QString LFac1 = txtArray(2), LFac2 = txtArray(5);
const QString Ex = txtArray(6), Ey = txtArray(7);
const QString Udl1 = txtArray(10), Udl2 = txtArray(13);
const QString UFac1 = txtArray(11), UFac2 = txtArray(14);
const QString Cbx = txtArray(15), Cby = txtArray(16);
// Box and label numbers are independent: the x-x limit is box 12 with label 8, while box 8 is the
// UDL 1 limit with label 19.
const QString XxLimit = txtArray(12), YyLimit = txtArray(19);
const QString Udl1Limit = txtArray(8), Udl2Limit = txtArray(22);
// Results, not inputs: DisplayResults fills these four, and SaveFields does not read them.
const QString FactoredLoad1 = txtArray(17), FactoredLoad2 = txtArray(18);
const QString FactoredUdl1 = txtArray(20), FactoredUdl2 = txtArray(21);
// The lists.
const QString Shape = QStringLiteral("cboShape");
const QString FlWid = QStringLiteral("cboFlWid");
const QString Slndr = QStringLiteral("cboSlndr");
const QString LType = QStringLiteral("cboLType");
const QString FlFix = QStringLiteral("cboFlFix");

const QString FactorHelp = QStringLiteral("Choose suitable factor for load type");
// The limit is the divisor n, so a larger number is stricter: a 5 m column with a limit of 250 may
// deflect 5000/250 = 20 mm.
const QString LimitHelp = QStringLiteral("deflection limit - Height/'n'");

} // namespace

// name() and caption() are called before the base class is constructed, so they must not depend on
// the state of the object. The body registers the boxes, lists and labels that the other methods
// look up by name.
ColmInpForm::ColmInpForm()
    : DesignFormModel(
          {name(),
           caption(),
           {QStringLiteral("frmSelAnotherSect"), QStringLiteral("frmConninpc"), QStringLiteral("frmColmTop")},
           true,
           false}) {
    addNumber(Height, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addList(Shape, V::Shape().texts());
    addList(FlWid, V::FlangeRestriction().texts());
    addNumber(EffAxial, QStringLiteral("0.000"), QStringLiteral("0.000"));
    addNumber(EffBend, QStringLiteral("0.000"), QStringLiteral("0.000"));
    addList(Slndr, V::Slenderness().texts());
    addList(LType, V::ColumnAxialLoadType().texts());
    addNumber(Load1, QStringLiteral("##0.000"), QStringLiteral("0.000"));
    // Signed, so a negative load typed meets the check that refuses it.
    addNumber(Load2, QStringLiteral("##0.000"), QStringLiteral("0.000")).signedValue = true;
    // Eccentricities are measured either way from their datum, and checksPass accepts -999 to 999,
    // so both boxes must take a minus sign.
    addNumber(Ex, QStringLiteral("##0.00"), QStringLiteral("0.00")).signedValue = true;
    addNumber(Ey, QStringLiteral("##0.00"), QStringLiteral("0.00")).signedValue = true;
    addList(FlFix, V::WhichFlangeFixed().texts());
    addNumber(Udl1, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Udl2, QStringLiteral("#0.000"), QStringLiteral("0.000"));
    addNumber(Cbx, QStringLiteral("0.00"), QStringLiteral("0.00"));
    addNumber(LFac1, QStringLiteral("0.00"), QStringLiteral("0.00"));
    addNumber(LFac2, QStringLiteral("0.00"), QStringLiteral("0.00"));
    addNumber(UFac1, QStringLiteral("0.00"), QStringLiteral("0.00"));
    addNumber(UFac2, QStringLiteral("0.00"), QStringLiteral("0.00"));
    addNumber(Cby, QStringLiteral("0.00"), QStringLiteral("0.00"));
    addNumber(XxLimit, QStringLiteral("##0.00"), QStringLiteral("0.00"));
    // The two UDL limits and their labels start disabled, matching UDLs of zero; udlRule enables a
    // pair once its load is non-zero.
    addNumber(Udl1Limit, QStringLiteral("##0.00"), QStringLiteral("0.00")).enabled = false;
    addNumber(Udl2Limit, QStringLiteral("##0.00"), QStringLiteral("0.00")).enabled = false;
    addNumber(YyLimit, QStringLiteral("##0.00"), QStringLiteral("0.00"));
    for (const QString& f : {FactoredLoad1, FactoredLoad2, FactoredUdl1, FactoredUdl2})
        addNumber(f, QString(), QStringLiteral("0.00"));
    // These five are the labels that loadTypeRule and udlRule enable, disable or recaption.
    addLabel(QStringLiteral("lblArray(13)"), QStringLiteral("ex (mm):"));
    addLabel(QStringLiteral("lblArray(14)"), QStringLiteral("ey (mm):"));
    addLabel(QStringLiteral("lblArray(8)"), QStringLiteral("x-x deflection limit:"));
    addLabel(QStringLiteral("lblArray(19)"), QStringLiteral("UDL 1 deflection limit:")).enabled = false;
    addLabel(QStringLiteral("lblArray(26)"), QStringLiteral("UDL 2 deflection limit:")).enabled = false;
}

// The input fields in the order the constructor adds them, without the four factored boxes. Fields
// that may be disabled or hidden at the time are listed as well.
QStringList ColmInpForm::focusOrder() {
    return {Height, Shape, FlWid, EffAxial, EffBend, Slndr,     LType,     Load1,
            Load2,  Ex,    Ey,    FlFix,    Udl1,    Udl2,      Cbx,       LFac1,
            LFac2,  UFac1, UFac2, Cby,      XxLimit, Udl1Limit, Udl2Limit, YyLimit};
}

// Sets the help first, then the values, then calls FinishLoad. Load1 and Load2 get no help here
// because their wording depends on the load type; loadTypeRule supplies it. The txtInpFld help
// names follow their own numbering, not that of the boxes.
void ColmInpForm::Load() {
    clsSVDesign& d = design();
    for (const QString& list : {Shape, FlWid, Slndr, LType, FlFix})
        setHelp(list, ListHelpText(), list);
    setHelp(Height, QString(), QStringLiteral("txtInpFld0"));
    setHelp(EffAxial, QStringLiteral("Effective length coefficient for member under axial"),
            QStringLiteral("txtInpFld1"));
    setHelp(EffBend, QStringLiteral("Effective length coefficient for member under bending"),
            QStringLiteral("txtInpFld2"));
    setHelp(LFac1, FactorHelp, QStringLiteral("txtInpFld5"));
    setHelp(LFac2, FactorHelp, QStringLiteral("txtInpFld6"));
    setHelp(Ex, QStringLiteral("Dist from back of web along x-x axis to load (+,-)"),
            QStringLiteral("txtInpFld7"));
    setHelp(Ey, QStringLiteral("Dist from centreline of section along y-y to load (+,-)"),
            QStringLiteral("txtInpFld8"));
    setHelp(Udl1, QStringLiteral("UDL1 about x-x axis, pressure application"), QStringLiteral("txtInpFld9"));
    setHelp(Udl2, QStringLiteral("UDL2 about x-x axis, suction application"), QStringLiteral("txtInpFld10"));
    setHelp(UFac1, FactorHelp, QStringLiteral("txtInpFld11"));
    setHelp(UFac2, FactorHelp, QStringLiteral("txtInpFld12"));
    setHelp(Cbx, QStringLiteral("Coeff. based on the moment pattern on x-x axis"),
            QStringLiteral("txtInpFld13"));
    setHelp(Cby, QStringLiteral("Coeff. based on the moment pattern on y-y axis"),
            QStringLiteral("txtInpFld14"));
    setHelp(Udl1Limit, LimitHelp, QStringLiteral("txtInpFld15"));
    setHelp(Udl2Limit, LimitHelp, QStringLiteral("txtInpFld16"));
    setHelp(YyLimit, LimitHelp, QStringLiteral("txtInpFld17"));
    setHelp(XxLimit, LimitHelp, QStringLiteral("txtInpFld18"));
    {
        // Marks the values below as loaded rather than typed. The inner braces end the scope
        // before FinishLoad is called.
        LoadingScope loading(*this);
        const ColmInpValues& v = d.ColmInp();
        setNumber(Height, v.Height);
        setNumber(EffAxial, v.EffectiveLengthAxial);
        setNumber(EffBend, v.EffectiveLengthBend);
        setNumber(Load1, v.Load1);
        setNumber(Load2, v.Load2);
        setNumber(LFac1, v.LFac1);
        setNumber(LFac2, v.LFac2);
        setNumber(Ex, v.ex);
        setNumber(Ey, v.ey);
        setNumber(UFac1, v.UFac1);
        setNumber(UFac2, v.UFac2);
        setNumber(Cbx, v.cbx);
        setNumber(Cby, v.cby);
        setNumber(Udl1Limit, v.DeflectionLimitUDL1);
        setNumber(Udl2Limit, v.DeflectionLimitUDL2);
        setNumber(YyLimit, v.yyDeflectionLimit);
        setNumber(XxLimit, v.xxDeflectionLimit);
        // The UDLs go in after the limits. udlRule, which belongs to a change in either UDL, can
        // set a limit box to 0, so take care when reordering these lines.
        setNumber(Udl1, v.UDL1);
        setNumber(Udl2, v.UDL2);
        setText(Shape, v.Shape);
        setText(FlWid, v.FlangeRestriction);
        setText(Slndr, v.Slenderness);
        setText(LType, v.AxialLoadType);
        setText(FlFix, v.WhichFlangeFixed);
        setRangeOption(d.ColmInp_Range());
        // The factored values are not inputs, so they start at 0 until a selection has been made.
        for (const QString& f : {FactoredLoad1, FactoredLoad2, FactoredUdl1, FactoredUdl2})
            setNumber(f, 0);
    }
    FinishLoad();
}

// Three fields drive others. The two rules write to the eccentricity and limit boxes, none of
// which is handled here, so a rule cannot set itself or the other one off again through this
// method.
void ColmInpForm::onChange(const QString& name) {
    if (name == LType)
        loadTypeRule();
    else if (name == Udl1)
        udlRule(true);
    else if (name == Udl2)
        udlRule(false);
}

// The load type's position in its list decides both the help for the loads and which eccentricity
// fields apply. The cases below depend on the order of that list, so a reordered or extended list
// needs matching changes here.
void ColmInpForm::loadTypeRule() {
    const int index = listIndex(LType);
    const bool compression = ColmInpValues::CompressionType(qint16(index));
    const QString help =
        compression ? QStringLiteral("Axial Compression load") : QStringLiteral("Axial tensile load");
    setHelp(Load1, help, QStringLiteral("txtInpFld3"));
    setHelp(Load2, help, QStringLiteral("txtInpFld4"));
    switch (index) {
    // A concentric load has no eccentricity. Both boxes are zeroed as well as disabled, because
    // SaveFields stores them regardless and an old value would otherwise reach the design.
    case 0: // concentric
    case 4:
        setEnabled({"lblArray(13)", "lblArray(14)"}, false);
        // Restores the unit, which the flange-fixed case removes from this label.
        setCaption(QStringLiteral("lblArray(14)"), QStringLiteral("ey (mm):"));
        setEnabled({"txtArray(6)"}, false);
        setNumber(Ex, 0);
        setVisible(Ey, true);
        setEnabled({"txtArray(7)"}, false);
        setNumber(Ey, 0);
        setVisible(FlFix, false);
        break;
    // The values are left alone, so after a change from a concentric type both eccentricities
    // start from 0.
    case 1: // eccentric
    case 5:
        setEnabled({"lblArray(13)", "lblArray(14)"}, true);
        setCaption(QStringLiteral("lblArray(14)"), QStringLiteral("ey (mm):"));
        setEnabled({"txtArray(6)"}, true);
        setVisible(Ey, true);
        setEnabled({"txtArray(7)"}, true);
        setVisible(FlFix, false);
        break;
    // The fixed flange list takes the place of the ey box, and the label loses its unit because a
    // choice of flange is not a length. The hidden ey is zeroed, while ex can still be entered.
    case 2: // flange fixed
    case 3:
        setEnabled({"lblArray(13)", "lblArray(14)"}, true);
        setCaption(QStringLiteral("lblArray(14)"), QStringLiteral("ey:"));
        setEnabled({"txtArray(6)"}, true);
        setVisible(Ey, false);
        setNumber(Ey, 0);
        setVisible(FlFix, true);
        break;
    // An index outside 0 to 5 leaves the boxes as they were, though the help above has already
    // been set.
    default:
        break;
    }
}

// Applies a change in one UDL to its own limit and to the x-x limit. With UDL 1 at 2 and UDL 2 at
// 0, the UDL 1 limit opens and the x-x limit is untouched. Entering 3 for UDL 2 opens its limit,
// then disables the x-x limit and sets it to 0. Clearing UDL 1 again closes and zeroes its limit
// and reopens the x-x limit.
void ColmInpForm::udlRule(bool first) {
    const float mine = number(first ? Udl1 : Udl2);
    const float other = number(first ? Udl2 : Udl1);
    const QString limit = first ? Udl1Limit : Udl2Limit;
    // The same box as limit, as a literal for setEnabled; the two must stay in step.
    const char* limitField = first ? "txtArray(8)" : "txtArray(22)";
    const char* limitLabel = first ? "lblArray(19)" : "lblArray(26)";
    if (mine != 0) {
        setEnabled({limitField, limitLabel}, true);
        // With both UDLs present each has its own limit, so the x-x limit no longer applies. It is
        // cleared so that SaveFields does not store an old figure.
        if (other != 0) {
            setEnabled({"txtArray(12)", "lblArray(8)"}, false);
            setNumber(XxLimit, 0);
        }
    } else {
        setEnabled({limitField, limitLabel}, false);
        setNumber(limit, 0);
        // Only the enabled state comes back. If the x-x limit was cleared earlier it still reads
        // 0, and checksPass requires 50 to 999 from it once it is enabled, so a new figure has to
        // be entered.
        setEnabled({"txtArray(12)", "lblArray(8)"}, true);
    }
}

// Load 1 must be at least 0.1 kN, but Load 2 may be 0, meaning there is no second load. Load 2 has
// two rows so that a negative value and one above 400 get different messages.
bool ColmInpForm::checksPass() {
    // The class name is needed because this method hides the base's version that takes the table.
    // A row holds a box, an optional condition, a test that is true for a bad value, and the
    // message. Conditions skip figures that are not in use: with Load 2 at 0, a factor of 0
    // passes, but with Load 2 at 10 it fails. The x-x and UDL limits are tested only while
    // enabled, since udlRule leaves 0 in a disabled one and 0 would fail the 50 to 999 range.
    return DesignFormModel::checksPass({
        {Height, {}, outside(1.0f, 15.0f), QStringLiteral("Height must be between 1.0 and 15.0 m inclusive")},
        {EffAxial,
         {},
         outside(0.1f, 2.0f),
         QStringLiteral("Eff. length coeff must be between .1 and 2.0 inclusive")},
        {EffBend,
         {},
         outside(0.1f, 2.0f),
         QStringLiteral("Eff. length coeff must be between .1 and 2.0 inclusive")},
        {Load1,
         {},
         outside(0.1f, 400.0f),
         QStringLiteral("Axial Load 1 must be between 0.1 and 400 kN inclusive")},
        {Load2, {}, [](float v) { return v < 0; }, QStringLiteral("Axial Load 2 must be non negative")},
        {Load2,
         {},
         [](float v) { return v > 400.0f; },
         QStringLiteral("Axial Load 2 must be less than or equal to 400 kN")},
        {LFac1,
         {},
         outside(1.0f, 3.0f),
         QStringLiteral("Axial Load factor 1 must be between 1. and 3. inclusive")},
        {LFac2, [this] { return number(Load2) > 0; }, outside(1.0f, 3.0f),
         QStringLiteral("Axial Load factor 2 must be between 1. and 3.0 inclusive")},
        {Ex,
         {},
         outside(-999.0f, 999.0f),
         QStringLiteral("Eccentricity must be between -999 and +999 mm inclusive")},
        {Ey,
         {},
         outside(-999.0f, 999.0f),
         QStringLiteral("Eccentricity must be between -999 and +999 mm inclusive")},
        {Udl1,
         {},
         outside(0.0f, 50.0f),
         QStringLiteral("UDL load must be non-negative and less than or equal to 50 kN/m")},
        {Udl2,
         {},
         outside(0.0f, 50.0f),
         QStringLiteral("UDL load must be non-negative and less than or equal to 50 kN/m")},
        {UFac1, [this] { return number(Udl1) > 0; }, outside(1.0f, 3.0f),
         QStringLiteral("UDL Load factor must be between 1. and 3. inclusive")},
        {UFac2, [this] { return number(Udl2) > 0; }, outside(1.0f, 3.0f),
         QStringLiteral("UDL Load factor must be between 1. and 3. inclusive")},
        {Cbx, {}, outside(1.0f, 2.3f), QStringLiteral("Moment factor must be between 1.0 and 2.3 inclusive")},
        {Cby, {}, outside(1.0f, 2.3f), QStringLiteral("Moment factor must be between 1.0 and 2.3 inclusive")},
        {XxLimit, [this] { return isEnabled(XxLimit); }, outside(50.0f, 999.0f),
         QStringLiteral("Deflection limit must be between 50 and 999 inclusive")},
        {YyLimit,
         {},
         outside(50.0f, 999.0f),
         QStringLiteral("Deflection limit must be between 50 and 999 inclusive")},
        {Udl1Limit, [this] { return isEnabled(Udl1Limit); }, outside(50.0f, 999.0f),
         QStringLiteral("Deflection limit must be between 50 and 999 inclusive")},
        {Udl2Limit, [this] { return isEnabled(Udl2Limit); }, outside(50.0f, 999.0f),
         QStringLiteral("Deflection limit must be between 50 and 999 inclusive")},
    });
}

void ColmInpForm::Select() {
    // The lists are checked before the numbers, and a failure in either returns before anything is
    // stored.
    if (!choicesPass({{Shape, QStringLiteral("shape")},
                      {FlWid, QStringLiteral("flange width restriction")},
                      {Slndr, QStringLiteral("slenderness limit")},
                      {LType, QStringLiteral("axial load type")},
                      {FlFix, QStringLiteral("fixed flange")}}) ||
        !checksPass())
        return;
    // Must come before ColmInp_Select, which takes no arguments and works from the inputs held in
    // the design.
    SaveFields();
    clsSVDesign& d = design();
    d.ColmInp_Select();
    const ColmInpValues& v = d.ColmInp();
    if (v.SectionSelected) {
        DisplayResults();
    } else {
        // The two errors are tested separately, so both can be reported after one attempt.
        if (!v.Error_FailsSlenderness.isEmpty()) message(v.Error_FailsSlenderness, Height);
        if (!v.Error_NoSectionFound.isEmpty()) message(v.Error_NoSectionFound, Height);
    }
    // Comes after DisplayResults, so the sheet's contents are filled in before it is shown. When
    // no section was selected the sheet is hidden.
    setResultsSheetVisible(v.SectionSelected);
}

// Writes the design's values back into the boxes and fills the sheet from the same result. The
// LoadingScope keeps these writes from counting as edits by the user.
void ColmInpForm::DisplayResults() {
    LoadingScope loading(*this);
    const clsSVDesign& d = design();
    const ColmInpValues& v = d.ColmInp();
    setNumber(Height, v.Height);
    setNumber(EffAxial, v.EffectiveLengthAxial);
    setNumber(EffBend, v.EffectiveLengthBend);
    setNumber(Ex, v.ex);
    setNumber(Ey, v.ey);
    setNumber(Cbx, v.cbx);
    setNumber(Cby, v.cby);
    setNumber(YyLimit, v.yyDeflectionLimit);
    // A disabled x-x limit keeps the 0 that udlRule gave it.
    if (isEnabled(XxLimit)) setNumber(XxLimit, v.xxDeflectionLimit);
    setNumber(FactoredLoad1, v.LoadFactoredVl1);
    setNumber(FactoredLoad2, v.LoadFactoredVl2);
    setNumber(FactoredUdl1, v.LoadFactoredUl1);
    setNumber(FactoredUdl2, v.LoadFactoredUl2);

    // The sheet is a member updated in place, so a field not assigned below keeps its value from
    // the previous selection.
    ColmInpSheet& s = m_sheet;
    s.reference = v.SectionReference;
    s.sectionMessage = v.SectionMessage;
    s.weight = v.SectionWeight;
    s.localRatio = v.LocalCapacityCheckRatio;
    const int type = listIndex(LType);
    // The buckling check is shown for compression types alone. The type comes from the list in the
    // window, which Select has just saved.
    s.bucklingShown = ColmInpValues::CompressionType(qint16(type));
    s.bucklingRatio = v.OverallBucklingCheckRatio;
    // Captions follow the loads. UDL 1 alone gives "UDL 1" then "x-x"; both give "UDL 1" then "UDL
    // 2"; UDL 2 alone gives "x-x" then "UDL 2". The figures come from the same two sets of result
    // fields whichever caption is used.
    s.caption1 = v.UDL1 > 0 ? QStringLiteral("Deflection for UDL 1") : QStringLiteral("Deflection for x-x");
    s.deflection1 = v.DeflectionUDL1;
    s.ratio1 = v.HeightOverDeflectionUDL1;
    // With no UDL at all caption2 keeps its earlier text, which does not matter because row2Shown
    // is then false.
    if (v.UDL2 > 0)
        s.caption2 = QStringLiteral("Deflection for UDL 2");
    else if (v.UDL1 > 0)
        s.caption2 = QStringLiteral("Deflection for x-x");
    s.row2Shown = v.UDL1 > 0 || v.UDL2 > 0;
    s.deflection2 = v.DeflectionUDL2;
    s.ratio2 = v.HeightOverDeflectionUDL2;
    s.deflection3 = v.Deflectionyy;
    s.ratio3 = v.HeightOverDeflectionyy;
    s.boltMessage = v.BoltMessage;
    // Comes last, once the sheet is completely filled in.
    emitResults();
}

// Puts the defaults into the window and leaves the stored inputs alone until SaveFields next runs.
// Unlike Load, it opens no LoadingScope around the changes.
void ColmInpForm::ResetFields() {
    setNumber(Height, ColmInpValues::Height_Default());
    setNumber(EffAxial, ColmInpValues::EffectiveLengthAxial_Default());
    setNumber(EffBend, ColmInpValues::EffectiveLengthBend_Default());
    setNumber(Load1, ColmInpValues::Load1_Default());
    setNumber(Load2, ColmInpValues::Load2_Default());
    setNumber(LFac1, ColmInpValues::LFac1_Default());
    setNumber(LFac2, ColmInpValues::LFac2_Default());
    setNumber(Ex, ColmInpValues::ex_Default());
    setNumber(Ey, ColmInpValues::ey_Default());
    setNumber(Udl1, ColmInpValues::UDL1_Default());
    setNumber(Udl2, ColmInpValues::UDL2_Default());
    setNumber(UFac1, ColmInpValues::UFac1_Default());
    setNumber(UFac2, ColmInpValues::UFac2_Default());
    setNumber(Cbx, ColmInpValues::cbx_Default());
    setNumber(Cby, ColmInpValues::cby_Default());
    // The limits are set after the UDLs, so the defaults replace anything udlRule may have
    // cleared.
    setNumber(Udl1Limit, ColmInpValues::DeflectionLimitUDL1_Default());
    setNumber(Udl2Limit, ColmInpValues::DeflectionLimitUDL2_Default());
    setNumber(YyLimit, ColmInpValues::yyDeflectionLimit_Default());
    setNumber(XxLimit, ColmInpValues::xxDeflectionLimit_Default());
    setText(Shape, ColmInpValues::Shape_Default());
    setText(FlWid, ColmInpValues::FlangeRestriction_Default());
    setText(Slndr, ColmInpValues::Slenderness_Default());
    setText(LType, ColmInpValues::AxialLoadType_Default());
    setText(FlFix, ColmInpValues::WhichFlangeFixed_Default());
    setRange(clsSVDesign::ColmInp_Range_Default());
    setFocusTo(Height);
}

// Copies the boxes as they stand, with no checks of its own; Select calls it after its checks have
// passed. Disabled and hidden fields are stored too, which is why the rules above zero the numbers
// that do not apply. The fixed flange choice is stored even while its list is hidden.
void ColmInpForm::SaveFields() {
    clsSVDesign& d = design();
    ColmInpValues& v = d.ColmInp();
    v.Height = number(Height);
    v.EffectiveLengthAxial = number(EffAxial);
    v.EffectiveLengthBend = number(EffBend);
    v.Load1 = number(Load1);
    v.Load2 = number(Load2);
    v.LFac1 = number(LFac1);
    v.LFac2 = number(LFac2);
    v.ex = number(Ex);
    v.ey = number(Ey);
    v.UDL1 = number(Udl1);
    v.UDL2 = number(Udl2);
    v.UFac1 = number(UFac1);
    v.UFac2 = number(UFac2);
    v.cbx = number(Cbx);
    v.cby = number(Cby);
    v.DeflectionLimitUDL1 = number(Udl1Limit);
    v.DeflectionLimitUDL2 = number(Udl2Limit);
    v.yyDeflectionLimit = number(YyLimit);
    v.xxDeflectionLimit = number(XxLimit);
    v.Shape = text(Shape);
    v.FlangeRestriction = text(FlWid);
    v.Slenderness = text(Slndr);
    v.AxialLoadType = text(LType);
    v.WhichFlangeFixed = text(FlFix);
    // The range is not a member of ColmInpValues; it has to go through the design's setter.
    d.setColmInp_Range(RangeOption());
}

// Both buttons follow the sheet, but the connections also need a column condition other than 'F'.
// The condition is read only when the sheet is shown, and the signal goes out after both flags are
// set.
void ColmInpForm::ApplySheetButtons(bool shown) {
    m_selectAnotherEnabled = shown;
    m_connectionsEnabled = shown && design().ColmInp_ColCond() != u'F';
    Q_EMIT buttonsChanged();
}

// Clears the four results and leaves the inputs, so the user can adjust them and select again.
void ColmInpForm::ZeroResultBoxes() {
    // Not an edit: the factored boxes only follow the hidden sheet.
    LoadingScope loading(*this);
    for (const QString& f : {FactoredLoad1, FactoredLoad2, FactoredUdl1, FactoredUdl2})
        setNumber(f, 0);
}

// The order matters: dependent windows are closed first, the type "C" and the column data are then
// put into the design, and the window is shown last, when the design is ready for it.
void ColmInpForm::SelectAnother() {
    closeDependentWindows();
    design().setSelectAnother_Type(QStringLiteral("C"));
    design().ColmInp_SelectAnother();
    DesignShell::current().ShowForm(QStringLiteral("frmSelAnotherSect"));
}

// Follows the same order as SelectAnother: close, prepare the design, then show the base
// connection window.
void ColmInpForm::BaseConnection() {
    closeDependentWindows();
    design().ColmInp_BaseConnection();
    DesignShell::current().ShowForm(QStringLiteral("frmConninpc"));
}

// As for the base connection, the design is prepared for the top connection before its window is
// shown.
void ColmInpForm::TopConnection() {
    closeDependentWindows();
    design().ColmInp_TopConnection();
    DesignShell::current().ShowForm(QStringLiteral("frmColmTop"));
}
