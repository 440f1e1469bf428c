/*
 * Runs the field rules of the column top connection window and carries its values to and from the
 * engine's ColmTopValues. Load copies the stored values into the fields, and onChange runs the
 * rule that belongs to the field that changed, opening, shutting or zeroing the fields that depend
 * on it. Select checks the fields, saves them, runs the engine and then fills the results sheet or
 * says the engine's errors. While the column design window is visible, shape and section are
 * locked and a reset leaves them as they are.
 */
#include "design/forms/ColmTopForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"

#include <cmath>

namespace {

using V = DesignVocabulary;

const QString Shape = QStringLiteral("cboShape");
const QString SecRef = QStringLiteral("txtSecRef");
const QString Surface = QStringLiteral("cboSurface");
const QString BDiam = QStringLiteral("cboBDiam");
const QString BGrade = QStringLiteral("cboBGrade");
const QString BGroup = QStringLiteral("cboBGroup");
// The indexes 0 to 9 are also the order of the arrays in Load and ResetFields, which reach these
// boxes by number in a loop. Renumbering a box means moving its entry in the help texts, the
// stored values and the defaults as well.
const QString Rows1 = QStringLiteral("txtArray(0)");
const QString Rows2 = QStringLiteral("txtArray(1)");
const QString TopEnd = QStringLiteral("txtArray(2)");
const QString VSpacing = QStringLiteral("txtArray(3)");
const QString HSpacing = QStringLiteral("txtArray(4)");
const QString Datum = QStringLiteral("txtArray(5)");
const QString VLoad1 = QStringLiteral("txtArray(6)");
const QString VLoad2 = QStringLiteral("txtArray(7)");
const QString Outstand = QStringLiteral("txtArray(8)");
const QString HReaction = QStringLiteral("txtArray(9)");

// The rules compare a list's text with these, and the lists are filled from the same vocabulary,
// so a reworded entry keeps matching its rule as long as its index stays.
const QString SingleLine = V::TopBoltGroupType().text(0);
const QString DoubleLine = V::TopBoltGroupType().text(1);
const QString Flange = V::TopSurface().text(0);
const QString WebOneSide = V::TopSurface().text(1);
const QString WebBothSides = V::TopSurface().text(2);

} // namespace

ColmTopForm::ColmTopForm() : ColumnConnectionForm({name(), caption(), {}, false, false}) {
    addList(Shape, V::Shape().texts());
    // Starts empty because its entries depend on the shape: refillSections fills it when the shape
    // changes.
    addList(SecRef, {});
    addList(Surface, V::TopSurface().texts());
    addList(BDiam, V::TopBoltDiameter().texts());
    addList(BGrade, V::BoltGrade().texts());
    addList(BGroup, V::TopBoltGroupType().texts());
    addNumber(Rows1, QStringLiteral("0"), QStringLiteral("0"));
    addNumber(Rows2, QStringLiteral("0"), QStringLiteral("0"));
    addNumber(TopEnd, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(VSpacing, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(HSpacing, QStringLiteral("##0"), QStringLiteral("0"));
    addNumber(Datum, QStringLiteral("##0"), QStringLiteral("0"));
    // Signed because uplift is entered as a negative load; checksPass limits the size of the load,
    // not its sign.
    addNumber(VLoad1, QStringLiteral("##0.00"), QStringLiteral("0.00")).signedValue = true;
    addNumber(VLoad2, QStringLiteral("##0.00"), QStringLiteral("0.00")).signedValue = true;
    addNumber(Outstand, QStringLiteral("##0"), QStringLiteral("0"));
    // Signed, so a negative reaction typed meets the check that refuses it.
    addNumber(HReaction, QStringLiteral("##0.00"), QStringLiteral("0.00")).signedValue = true;
    // Labels 0 to 23. The rules switch some of them together with the box they belong to, so a
    // field's caption and unit follow its enabled state.
    for (int i = 0; i <= 23; ++i)
        addLabel(QStringLiteral("lblArray(%1)").arg(i), QString());
}

QStringList ColmTopForm::focusOrder() {
    return {Shape,  SecRef,   Surface,  BDiam, BGrade, BGroup, Rows1,    Rows2,
            TopEnd, VSpacing, HSpacing, Datum, VLoad1, VLoad2, Outstand, HReaction};
}

void ColmTopForm::Load() {
    const bool columnMode = ColumnFormVisible();
    setUpLoad();
    // The shape list is not here because setUpLoad has already given it and the section list their
    // help.
    for (const QString& list : {Surface, BDiam, BGrade, BGroup})
        setHelp(list, ListHelpText(), list);
    const char* helps[] = {"Enter the number of bolt rows for connection surface 1",
                           "Enter the number of bolt rows for connection surface 2",
                           "Enter the edge dist. of the bolt nearest the column top",
                           "Enter the vertical bolt spacing, applicable to all bolts",
                           "Enter the bolt spacing between vertical bolt lines",
                           "From left Flange (for web) or Flange toe/heel (for Flange)",
                           "Enter as +ve for downward load, -ve for uplift",
                           "Enter as +ve for downward load, -ve for uplift",
                           "Distance between the load line of action and the bolt line",
                           "Enter maximum column pressure or suction top reaction as +ve"};
    for (int i = 0; i < 10; ++i)
        setHelp(QStringLiteral("txtArray(%1)").arg(i), QString::fromLatin1(helps[i]),
                QStringLiteral("txtInpFld%1").arg(i));
    {
        LoadingScope loading(*this);
        const ColmTopValues& v = design().ColmTop();
        // Shape goes first: its change refills the section list, and the stored reference can only
        // be chosen from the list of the right form. The bolt group comes after shape and surface
        // because datumRule reads all three.
        setText(Shape, v.Shape);
        setText(SecRef, v.SectionReference);
        setText(Surface, v.Surface);
        setText(BDiam, v.BoltDiameter);
        setText(BGrade, v.BoltGrade);
        setText(BGroup, v.BoltGroupType);
        const float numbers[] = {v.NumberOfBoltRowsSide1,
                                 v.NumberOfBoltRowsSide2,
                                 v.TopBoltEndDistance,
                                 v.VerticalBoltSpacing,
                                 v.HorizontalBoltSpacing,
                                 v.HorizontalDistanceFromDatum,
                                 v.UltimateVerticalLoadConnectionSurface1,
                                 v.UltimateVerticalLoadConnectionSurface2,
                                 v.OutstandOfVerticalLoadToBoltLine,
                                 v.MaximumUltimateHorizontalReaction};
        // The numbers follow the lists because the rules write zeros into fields they shut. Set
        // earlier, a stored value such as the outstand could be wiped by the rule of a list that
        // is loaded after it.
        for (int i = 0; i < 10; ++i)
            setNumber(QStringLiteral("txtArray(%1)").arg(i), numbers[i]);
    }
    // None of the rules in this class enables these four, so the lock holds while the user changes
    // other fields.
    if (columnMode) setEnabled({"lblArray(1)", "cboShape", "lblArray(2)", "txtSecRef"}, false);
    FinishLoad();
}

void ColmTopForm::onChange(const QString& name) {
    if (name == Shape) {
        refillSections();
        datumReopened();
    } else if (name == BGroup) {
        boltGroupRule();
    } else if (name == Surface) {
        surfaceRule();
        datumReopened();
    } else if (name == Rows1 || name == Rows2) {
        boltRowsRule();
    }
}

// Horizontal spacing and outstand exclude each other: a single line uses the outstand, a double
// line the spacing between its two lines. The field that is shut is also set to 0, so SaveFields
// does not pass on a figure typed for the other arrangement. A text that is neither entry leaves
// both fields alone.
void ColmTopForm::boltGroupRule() {
    const QString group = text(BGroup);
    if (group == SingleLine) {
        setEnabled({"txtArray(8)", "lblArray(21)", "lblArray(23)"}, true);
        setEnabled({"txtArray(4)", "lblArray(11)", "lblArray(16)"}, false);
        setNumber(HSpacing, 0);
    } else if (group == DoubleLine) {
        setEnabled({"txtArray(4)", "lblArray(11)", "lblArray(16)"}, true);
        setEnabled({"txtArray(8)", "lblArray(21)", "lblArray(23)"}, false);
        setNumber(Outstand, 0);
    }
    datumRule();
}

// The datum distance has no place with a double line on the flange of a
// compound column. Run as the bolt group changes (and so at load, after shape
// and surface): a distance typed after choosing the group stays as typed when
// the shape or the surface changes later.
void ColmTopForm::datumRule() {
    const bool none =
        text(BGroup) == DoubleLine && text(Surface) == Flange && text(Shape) == V::Shape().text(1);
    if (none) {
        setEnabled({"txtArray(5)", "lblArray(12)", "lblArray(0)"}, false);
        setNumber(Datum, 0);
    } else {
        setEnabled({"txtArray(5)", "lblArray(12)", "lblArray(0)"}, true);
    }
}

// A shape or surface that gives the datum distance its place again opens the field,
// which a double line on a compound column's flange had shut: the check then asks
// for a left edge distance the user could not type.
void ColmTopForm::datumReopened() {
    // The same condition as in datumRule, and the two must stay alike. This one only opens the
    // field; it does not shut it or zero the distance when the condition holds.
    const bool none =
        text(BGroup) == DoubleLine && text(Surface) == Flange && text(Shape) == V::Shape().text(1);
    if (!none) setEnabled({"txtArray(5)", "lblArray(12)", "lblArray(0)"}, true);
}

// The second surface's rows and load exist only with both sides of the web connected, so the other
// two choices shut them and set them to 0. The horizontal reaction belongs to one side of the web
// alone; elsewhere its box is shut but keeps its number.
void ColmTopForm::surfaceRule() {
    const QString surface = text(Surface);
    if (surface == Flange) {
        setEnabled({"txtArray(1)", "lblArray(19)", "txtArray(7)", "lblArray(20)", "lblArray(22)"}, false);
        setNumber(Rows2, 0);
        setNumber(VLoad2, 0);
        setEnabled({"txtArray(9)", "lblArray(14)", "lblArray(18)"}, false);
    } else if (surface == WebOneSide) {
        setEnabled({"txtArray(1)", "lblArray(19)", "txtArray(7)", "lblArray(20)", "lblArray(22)"}, false);
        setNumber(Rows2, 0);
        setNumber(VLoad2, 0);
        // With the column window visible the reaction box stays shut even for one side of the web,
        // though checksPass still tests the value it holds.
        setEnabled({"txtArray(9)", "lblArray(14)", "lblArray(18)"}, !ColumnFormVisible());
    } else if (surface == WebBothSides) {
        setEnabled({"txtArray(1)", "lblArray(19)", "txtArray(7)", "lblArray(20)", "lblArray(22)"}, true);
        setEnabled({"txtArray(9)", "lblArray(14)", "lblArray(18)"}, false);
    }
}

void ColmTopForm::boltRowsRule() {
    // Row counts are whole numbers; the boxes take digits only.
    const double rows1 = std::nearbyint(double(number(Rows1)));
    const double rows2 = std::nearbyint(double(number(Rows2)));
    // Vertical spacing needs at least two rows on one of the surfaces: counts of 1 and 0 shut the
    // field, 1 and 2 open it. Its number is kept while it is shut, and checksPass ignores it under
    // the same condition.
    const bool spacing = rows1 > 1 || rows2 > 1;
    setEnabled({"txtArray(3)", "lblArray(10)", "lblArray(9)"}, spacing);
}

// Stops at the first check that fails, says its message with the focus on the field at fault and
// returns false, so the user meets one message at a time. The order of the checks is therefore the
// order in which mistakes are reported.
bool ColmTopForm::checksPass() {
    const bool single = text(BGroup) == SingleLine;
    // A single line needs at least two rows, a double line is accepted with one; both stop at 6.
    const float rowsMin = single ? 2 : 1;
    const QString rowsMessage = single
                                    ? QStringLiteral(" No. for bolt rows must be between 2 and 6 inclusive.")
                                    : QStringLiteral("No. of bolt rows must be between 1 and 6 inclusive.");
    const bool bothSides = text(Surface) == WebBothSides;
    // The diameter is read from the list's text and sets the distance limits below. With a
    // diameter of 16, the top end distance must be at least 24 and the vertical spacing at least
    // 48.
    const float d = text(BDiam).toFloat();
    const auto fail = [this](const QString& text, const QString& focus) {
        message(text, focus);
        return false;
    };

    if (listIndex(SecRef) == -1) return fail(QStringLiteral("A section reference must be selected"), SecRef);
    const float rows1 = number(Rows1), rows2 = number(Rows2);
    if (rows1 < rowsMin || rows1 > 6) return fail(rowsMessage, Rows1);
    // The second surface is checked only when both web sides are used, since surfaceRule holds its
    // rows at 0 otherwise and 0 would fail the minimum.
    if (bothSides && (rows2 < rowsMin || rows2 > 6)) return fail(rowsMessage, Rows2);
    if (number(TopEnd) < 1.5f * d)
        return fail(QStringLiteral("Top end distance must not be less than the bolt diam x 1.5"), TopEnd);
    if ((rows1 > 1 || rows2 > 1) && (number(VSpacing) < 3 * d || number(VSpacing) > 999))
        return fail(
            QStringLiteral("Vertical spacing must be at least 3 x bolt diam. but be less than 999 mm."),
            VSpacing);
    const QString loadMessage = QStringLiteral("Vertical load must be a non zero value less than 999.99 kn");
    const float load1 = number(VLoad1);
    // Uplift counts by its size: -50 passes, while 0, 999.99 and -999.99 are refused. The
    // reaction's limit further down differs in letting 999.99 itself through.
    if (load1 == 0 || std::fabs(load1) >= 999.99f) return fail(loadMessage, VLoad1);
    const float load2 = number(VLoad2);
    if (bothSides && (load2 == 0 || std::fabs(load2) >= 999.99f)) return fail(loadMessage, VLoad2);
    const float reaction = number(HReaction);
    // Zero is accepted here, unlike for the vertical loads.
    if (text(Surface).trimmed() == WebOneSide && (reaction < 0 || reaction > 999.99f))
        return fail(QStringLiteral("Horiz reaction must be entered as a positive number <= 999.99 kN"),
                    HReaction);
    return true;
}

void ColmTopForm::Select() {
    if (!checksPass()) return;
    // The engine works from ColmTopValues, not from the fields, so the save must come before the
    // call.
    SaveFields();
    clsSVDesign& d = design();
    d.ColmTop_Select();
    const ColmTopValues& v = d.ColmTop();
    if (v.SectionSelected) {
        m_sheet.ratio = v.ConnectionCapacityRatio;
        m_sheet.message = v.ConnectionMessage;
        emitResults();
    } else {
        // Several errors can be set after one run, and each one that is not empty is said in this
        // order. A failed connection has no single field at fault, so its focus goes to the shape,
        // or to the surface when the shape is locked.
        const std::pair<const QString*, QString> errors[] = {
            {&v.Error_HorizontalBoltSpacingBoltDiameter, HSpacing},
            {&v.Error_HorizontalBoltSpacingViolatesMinimumEdgeDistance, HSpacing},
            {&v.Error_LeftEdgeDistanceBoltDiameter, Datum},
            {&v.Error_LeftEdgeDistanceViolatesMinimumEdgeDistance, Datum},
            {&v.Error_ConnectionFailed, ColumnFormVisible() ? Surface : Shape},
        };
        for (const auto& [error, focus] : errors)
            if (!error->isEmpty()) message(*error, focus);
    }
    // Also takes the sheet away after a failure, so figures of an earlier success are not left on
    // show.
    setResultsSheetVisible(v.SectionSelected);
}

void ColmTopForm::ResetFields() {
    const bool columnMode = ColumnFormVisible();
    if (!columnMode) {
        // Shape before section, as in Load, because changing the shape refills the section list.
        setText(Shape, ColmTopValues::Shape_Default());
        setText(SecRef, ColmTopValues::SectionReference_Default());
    }
    setText(Surface, ColmTopValues::Surface_Default());
    setText(BDiam, ColmTopValues::BoltDiameter_Default());
    setText(BGrade, ColmTopValues::BoltGrade_Default());
    setText(BGroup, ColmTopValues::BoltGroupType_Default());
    const float defaults[] = {ColmTopValues::NumberOfBoltRowsSide1_Default(),
                              ColmTopValues::NumberOfBoltRowsSide2_Default(),
                              ColmTopValues::TopBoltEndDistance_Default(),
                              ColmTopValues::VerticalBoltSpacing_Default(),
                              ColmTopValues::HorizontalBoltSpacing_Default(),
                              ColmTopValues::HorizontalDistanceFromDatum_Default(),
                              ColmTopValues::UltimateVerticalLoadConnectionSurface1_Default(),
                              ColmTopValues::UltimateVerticalLoadConnectionSurface2_Default(),
                              ColmTopValues::OutstandOfVerticalLoadToBoltLine_Default(),
                              ColmTopValues::MaximumUltimateHorizontalReaction_Default()};
    // After the lists, so the defaults stand over any zeros the rules have just written.
    for (int i = 0; i < 10; ++i)
        setNumber(QStringLiteral("txtArray(%1)").arg(i), defaults[i]);
    setFocusTo(columnMode ? Surface : Shape);
}

// Copies every input field, shut ones included, so the zeros set by the rules reach the engine
// too.
void ColmTopForm::SaveFields() {
    ColmTopValues& v = design().ColmTop();
    v.Shape = text(Shape);
    v.SectionReference = text(SecRef);
    v.Surface = text(Surface);
    v.BoltDiameter = text(BDiam);
    v.BoltGrade = text(BGrade);
    v.BoltGroupType = text(BGroup);
    v.NumberOfBoltRowsSide1 = number(Rows1);
    v.NumberOfBoltRowsSide2 = number(Rows2);
    v.TopBoltEndDistance = number(TopEnd);
    v.VerticalBoltSpacing = number(VSpacing);
    v.HorizontalBoltSpacing = number(HSpacing);
    v.HorizontalDistanceFromDatum = number(Datum);
    v.UltimateVerticalLoadConnectionSurface1 = number(VLoad1);
    v.UltimateVerticalLoadConnectionSurface2 = number(VLoad2);
    v.OutstandOfVerticalLoadToBoltLine = number(Outstand);
    v.MaximumUltimateHorizontalReaction = number(HReaction);
}
