// The column top and column base connection reports as Word documents.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/clsWordReports.h"
#include "platform/vb/VbNumbers.h"

namespace svdesign {

namespace {
// A stored number text ("12", "4.6") read as a number and written with a pattern.
QString numText(const QString& text, const char* pattern) {
    // The pattern sets the decimals: "4.6" becomes "4.60" with "0.00" and stays "4.6" with "0.0".
    return vb::Format(text, QLatin1String(pattern));
}

const QString kSatisfactory = QStringLiteral("Connection Satisfactory");

// In place of the results of a failed or never-made check, what the engine
// said, as the print report says it.
QString failureText(const QStringList& errors) {
    // A carriage return and line feed between the messages lets one bookmark hold them all, each
    // on its own line.
    return clsReports::failureMessages(errors).join(QStringLiteral("\r\n"));
}
} // namespace

// Sends the header and the entered connection details first, since they stand whether or not the
// check succeeded, then either the failure text or the capacity ratio with the satisfactory
// message. ConnectionMessage is thus filled once on both paths.
void clsWordReports::repfrmColmTop() {
    SetWordHeaderFields();
    const ColmTopValues& v = SVDesign().ColmTop();
    put(QStringLiteral("SectionReference"), v.SectionReference);
    put(QStringLiteral("Shape"), v.Shape);
    put(QStringLiteral("ConnectionSurface"), v.Surface);
    put(QStringLiteral("BoltGroupType"), v.BoltGroupType);
    // Diameter and grade are stored as texts here, so they go through numText; num takes a float.
    put(QStringLiteral("BoltDiameter"), numText(v.BoltDiameter, "0.00"));
    put(QStringLiteral("NumberOfBoltRowsSide1"), num(v.NumberOfBoltRowsSide1, "0"));
    put(QStringLiteral("BoltGrade"), numText(v.BoltGrade, "0.00"));
    put(QStringLiteral("NumberOfBoltRowsSide2"), num(v.NumberOfBoltRowsSide2, "0"));
    put(QStringLiteral("TopBoltEndDistance_mm"), num(v.TopBoltEndDistance, "0.00"));
    put(QStringLiteral("VerticalBoltSpacing_mm"), num(v.VerticalBoltSpacing, "0.00"));
    put(QStringLiteral("HorizontalBoltSpacing_mm"), num(v.HorizontalBoltSpacing, "0.00"));
    put(QStringLiteral("HorizontalDistanceFromDatum_mm"), num(v.HorizontalDistanceFromDatum, "0.00"));
    put(QStringLiteral("UltimateVerticalLoadConnectionSurface1"),
        num(v.UltimateVerticalLoadConnectionSurface1, "0.00"));
    put(QStringLiteral("UltimateVerticalLoadConnectionSurface2"),
        num(v.UltimateVerticalLoadConnectionSurface2, "0.00"));
    put(QStringLiteral("OutstandOfVerticalLoadToBoltLine_mm"),
        num(v.OutstandOfVerticalLoadToBoltLine, "0.00"));
    put(QStringLiteral("MaximumUltimateHorizontalReaction_kN"),
        num(v.MaximumUltimateHorizontalReaction, "0.00"));
    // Leaving here keeps a ratio that no successful check stands behind out of the document.
    if (!v.SectionSelected) {
        put(QStringLiteral("ConnectionMessage"), failureText(v.ErrorTexts()));
        return;
    }
    put(QStringLiteral("ConnectionCapacity_Ratio"), num(v.ConnectionCapacityRatio, "0.000"));
    put(QStringLiteral("ConnectionMessage"), kSatisfactory);
}

// Works as the column top report does, with the entered values before the test of SectionSelected
// and the results after it. The bolt diameter is a result here, held as a number and sent only on
// success, while the column top report sends its diameter before the test.
void clsWordReports::repfrmConninpc() {
    SetWordHeaderFields();
    const clsSVDesign& design = SVDesign();
    const ConninpcValues& v = design.Conninpc();
    put(QStringLiteral("SectionReference"), v.SectionReference);
    put(QStringLiteral("Shape"), v.Shape);
    // The load type's text is set into the caption, so "Tension" would give "Ultimate Axial
    // Tension Load:".
    put(QStringLiteral("UltimateAxialLoad_Caption"),
        QStringLiteral("Ultimate Axial ") + v.AxialLoadType + QStringLiteral(" Load:"));
    put(QStringLiteral("UltimateAxialLoad_kN"), num(v.UltimateAxialLoad, "0.000"));
    put(QStringLiteral("UltimateMaximumBaseShearParallelToWeb_kN"),
        num(v.UltimateMaximumBaseShearParallelToWeb, "0.000"));
    put(QStringLiteral("UltimateBaseShearTransverseToWeb_kN"),
        num(v.UltimateBaseShearTransverseToWeb, "0.000"));
    put(QStringLiteral("ConnectionType"), v.ConnectionType);
    // The grade is sent here among the entries and again as BoltGrade2 among the results, so a
    // failed check fills only this one.
    put(QStringLiteral("BoltGrade1"), numText(v.BoltGrade, "0.0"));
    put(QStringLiteral("AdditionalPlates"), design.Conninpc_PlateType());
    // Bearing matters only under compression.
    if (v.AxialLoadType.startsWith(u'C'))
        put(QStringLiteral("BearingSupportCondition"), v.BearingSupportCondition);
    if (!v.SectionSelected) {
        put(QStringLiteral("ConnectionMessage"), failureText(v.ErrorTexts()));
        return;
    }
    put(QStringLiteral("BoltDiameter"), num(v.BoltDiameter, "0"));
    put(QStringLiteral("ConnectionCapacity_Ratio"), num(v.ConnectionCapacityRatio, "0.000"));
    put(QStringLiteral("BoltGrade2"), numText(v.BoltGrade, "0.0"));
    put(QStringLiteral("NumberOfRowsOfBolts"), num(v.NumberOfRowsOfBolts, "0"));
    put(QStringLiteral("ConnectionMessage"), kSatisfactory);
    // The note about the supporting steelwork can follow only a successful check, because a failed
    // one has already returned.
    if (v.SteelToSteel())
        put(QStringLiteral("DesignMessage"),
            QStringLiteral(
                "NOTE:  Supporting steelwork should be checked for adequacy for the above connection."));
}

} // namespace svdesign
