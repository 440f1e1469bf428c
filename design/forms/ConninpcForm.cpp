/*
 * Holds the inputs of a column base connection design, checks them, runs the engine on them and
 * keeps the figures for the results sheet. The constructor registers each field under its control
 * name; Load and SaveFields then copy in opposite directions between those fields and the design
 * object's Conninpc values. Select ties the steps together: check, save, run the engine, then show
 * either the sheet or the engine's errors. Whether the column window is showing is asked afresh in
 * Load, Select and ResetFields, and decides which fields are open, reset or given the focus.
 */
#include "design/forms/ConninpcForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"

namespace {

using V = DesignVocabulary;

// These names are the keys by which fields are registered, read and set. Load's list of locked
// controls repeats several of them as literals, so a renamed control has to be changed there too.
const QString Shape = QStringLiteral("cboShape");
const QString SecRef = QStringLiteral("txtSecRef");
const QString AxialLoad = QStringLiteral("txtArray(0)");
const QString LoadType = QStringLiteral("cboLoadType");
const QString ShearParallel = QStringLiteral("txtArray(1)");
const QString ShearTransverse = QStringLiteral("txtArray(2)");
const QString ConnType = QStringLiteral("cboConnType");
const QString BGrade = QStringLiteral("cboBGrade");
const QString Plates = QStringLiteral("cboPlates");
const QString Found = QStringLiteral("cboFound");

} // namespace

// The section list starts empty because its entries depend on the shape; onChange refills it when
// the shape changes.
ConninpcForm::ConninpcForm() : ColumnConnectionForm({name(), caption(), {}, false, false}) {
    addList(Shape, V::Shape().texts());
    addList(SecRef, {});
    addNumber(AxialLoad, QStringLiteral("##0.000"), QStringLiteral("0.000"));
    addList(LoadType, V::BaseAxialLoadType().texts());
    // Signed, so a negative shear typed meets the check that refuses it.
    addNumber(ShearParallel, QStringLiteral("##0.000"), QStringLiteral("0.000")).signedValue = true;
    addNumber(ShearTransverse, QStringLiteral("##0.000"), QStringLiteral("0.000")).signedValue = true;
    addList(ConnType, V::BaseConnectionType().texts());
    addList(BGrade, V::BoltGrade().texts());
    addList(Plates, V::AdditionalPlates().texts());
    addList(Found, V::BearingSupportCondition().texts());
    // The labels are registered with blank captions; this class only switches them on and off
    // together with their fields.
    for (const char* label : {"lblArray(0)", "lblArray(1)", "lblArray(2)", "lblArray(3)", "lblArray(4)",
                              "lblArray(7)", "lblArray(8)", "lblArray(9)", "lblArray(10)", "lblArray(11)"})
        addLabel(QString::fromLatin1(label), QString());
}

QStringList ConninpcForm::focusOrder() {
    return {Shape,           SecRef,   AxialLoad, LoadType, ShearParallel,
            ShearTransverse, ConnType, BGrade,    Plates,   Found};
}

void ConninpcForm::Load() {
    const bool columnMode = ColumnFormVisible();
    setUpLoad();
    for (const QString& list : {LoadType, ConnType, BGrade, Plates, Found})
        setHelp(list, ListHelpText(), list);
    setHelp(AxialLoad, QStringLiteral("Total factored load including column self weight (+ve)"),
            QStringLiteral("txtInpFld0"));
    setHelp(ShearParallel,
            QStringLiteral("Total factored base shear load from wind and beam eccentricity (+ve)"),
            QStringLiteral("txtInpFld1"));
    setHelp(ShearTransverse, QStringLiteral("Factored load from beam eccentricity induced shear (+ve)"),
            QStringLiteral("txtInpFld2"));
    {
        // Values copied from the store are not edits by the user, so they go in under a loading
        // scope, which ends before the fields are locked and FinishLoad runs.
        LoadingScope loading(*this);
        const ConninpcValues& v = design().Conninpc();
        // Shape goes in ahead of the section reference, since a change of shape refills the list
        // that the reference is chosen from.
        setText(Shape, v.Shape);
        setText(SecRef, v.SectionReference);
        setText(LoadType, v.AxialLoadType);
        setText(ConnType, v.ConnectionType);
        setText(BGrade, v.BoltGrade);
        setText(Plates, v.AdditionalPlates);
        setText(Found, v.BearingSupportCondition);
        setNumber(AxialLoad, v.UltimateAxialLoad);
        setNumber(ShearParallel, v.UltimateMaximumBaseShearParallelToWeb);
        setNumber(ShearTransverse, v.UltimateBaseShearTransverseToWeb);
    }
    // Connection type, bolt grade, plates and support condition stay open beside the column
    // window; shape, section, load type and the three loads do not.
    if (columnMode)
        setEnabled({"lblArray(1)", "cboShape", "lblArray(0)", "txtSecRef", "cboLoadType", "lblArray(7)",
                    "lblArray(2)", "txtArray(0)", "lblArray(9)", "lblArray(3)", "txtArray(1)", "lblArray(10)",
                    "lblArray(4)", "txtArray(2)"},
                   false);
    FinishLoad();
}

void ConninpcForm::onChange(const QString& name) {
    if (name == Shape) {
        refillSections();
    } else if (name == ConnType) {
        // The choice is compared by its text with the vocabulary entry at index 2, so reordering
        // that vocabulary would change which connection type shuts the plates list. SaveFields
        // stores the plates text whether the list is open or shut.
        const bool plates = text(ConnType) != V::BaseConnectionType().text(2);
        setEnabled({"cboPlates", "lblArray(11)"}, plates);
    } else if (name == LoadType) {
        // The support condition follows the same pattern, shut only for the load type at index 1.
        const bool bearing = text(LoadType) != V::BaseAxialLoadType().text(1);
        setEnabled({"cboFound", "lblArray(8)"}, bearing);
    }
}

bool ConninpcForm::checksPass() {
    // An index of -1 also covers a reference that is shown but is not an entry of the current
    // list.
    if (listIndex(SecRef) == -1) {
        message(QStringLiteral("A section reference must be selected"), SecRef);
        return false;
    }
    const float axial = number(AxialLoad);
    // Zero is refused here, unlike for the shears: 0 fails, 0.01 and 999.99 pass, 1000 fails.
    if (axial < 0.01f || axial > 999.99f) {
        message(QStringLiteral("Axial load must be between 0.01 and 999.99 kN inclusive"), AxialLoad);
        return false;
    }
    // The first shear out of range ends the check, so one message appears and the focus goes to
    // that box. A shear of 0 passes and -0.5 is refused.
    for (const QString& shear : {ShearParallel, ShearTransverse}) {
        const float v = number(shear);
        if (v < 0 || v > 999.99f) {
            message(QStringLiteral("Base shear loads must be between 0.0 and 999.99 kN inclusive"), shear);
            return false;
        }
    }
    return true;
}

void ConninpcForm::Select() {
    // A failed check returns before anything is saved, leaving the stored values and any sheet on
    // show as they were.
    if (!checksPass()) return;
    // The save has to precede the engine call, which takes no arguments and leaves its results in
    // the same Conninpc values.
    SaveFields();
    clsSVDesign& d = design();
    d.Conninpc_Select();
    const ConninpcValues& v = d.Conninpc();
    if (v.SectionSelected) {
        m_sheet.boltDiameter = v.BoltDiameter;
        m_sheet.boltGrade = v.SelectedBoltGrade;
        m_sheet.rows = v.NumberOfRowsOfBolts;
        m_sheet.ratio = v.ConnectionCapacityRatio;
        // The engine words a pass only under a shear parallel to the web; the
        // window, like the report, says it of every pass.
        m_sheet.message = QStringLiteral("Connection Satisfactory");
        // Called once the sheet is filled, so that whatever responds finds this run's figures.
        emitResults();
    } else {
        const bool columnMode = ColumnFormVisible();
        // The three tests are independent, so one run can give several messages in turn. Beside
        // the column window the focus goes to the connection type, because section and shape are
        // locked there.
        if (!v.Error_CleatedConnectionLessThan175.isEmpty())
            message(v.Error_CleatedConnectionLessThan175, columnMode ? ConnType : SecRef);
        if (!v.Error_SingleChannelsLessThan175.isEmpty())
            message(v.Error_SingleChannelsLessThan175, columnMode ? ConnType : SecRef);
        if (!v.Error_ConnectionFailed.isEmpty())
            message(v.Error_ConnectionFailed, columnMode ? ConnType : Shape);
    }
    // After a failure this passes false, which also withdraws printing and closes dependent
    // windows.
    setResultsSheetVisible(v.SectionSelected);
}

void ConninpcForm::ResetFields() {
    const bool columnMode = ColumnFormVisible();
    if (!columnMode) {
        setText(Shape, ConninpcValues::Shape_Default());
        setText(SecRef, ConninpcValues::SectionReference_Default());
        setText(LoadType, ConninpcValues::AxialLoadType_Default());
    }
    setText(ConnType, ConninpcValues::ConnectionType_Default());
    setText(BGrade, ConninpcValues::BoltGrade_Default());
    setText(Plates, ConninpcValues::AdditionalPlates_Default());
    setText(Found, ConninpcValues::BearingSupportCondition_Default());
    if (!columnMode) {
        setNumber(AxialLoad, ConninpcValues::UltimateAxialLoad_Default());
        setNumber(ShearParallel, ConninpcValues::UltimateMaximumBaseShearParallelToWeb_Default());
        setNumber(ShearTransverse, ConninpcValues::UltimateBaseShearTransverseToWeb_Default());
    }
    // With the column's fields locked, the connection type is the first open field in the focus
    // order.
    setFocusTo(columnMode ? ConnType : Shape);
}

// Copies all ten fields without checking them, locked ones included; Select calls checksPass
// beforehand.
void ConninpcForm::SaveFields() {
    ConninpcValues& v = design().Conninpc();
    v.Shape = text(Shape);
    v.SectionReference = text(SecRef);
    v.AxialLoadType = text(LoadType);
    v.ConnectionType = text(ConnType);
    v.BoltGrade = text(BGrade);
    v.AdditionalPlates = text(Plates);
    v.BearingSupportCondition = text(Found);
    v.UltimateAxialLoad = number(AxialLoad);
    v.UltimateMaximumBaseShearParallelToWeb = number(ShearParallel);
    v.UltimateBaseShearTransverseToWeb = number(ShearTransverse);
}
