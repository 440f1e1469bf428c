// The column design report as a Word document.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsWordReports.h"

namespace svdesign {

// Sends the header texts first, then the entered geometry and loads, the chosen section with its
// capacity ratios, the deflection rows and the closing notes. Nothing is recalculated here, so the
// report shows what the engine holds at the time of the run. Values that apply only to some
// designs are sent only for those, and their bookmarks otherwise get nothing from this run.
void clsWordReports::repfrmColmInp() {
    SetWordHeaderFields();
    const clsSVDesign& design = SVDesign();
    const ColmInpValues& v = design.ColmInp();
    put(QStringLiteral("Height_m"), num(v.Height, "0.000"));
    put(QStringLiteral("Shape"), v.Shape);
    put(QStringLiteral("FlangeRestriction"), v.FlangeRestriction);
    put(QStringLiteral("EffectiveLengthAxial"), num(v.EffectiveLengthAxial, "0.000"));
    put(QStringLiteral("EffectiveLengthBend"), num(v.EffectiveLengthBend, "0.000"));
    put(QStringLiteral("Slenderness"), v.Slenderness);
    put(QStringLiteral("xxDeflectionLimit"), num(v.xxDeflectionLimit, "0.00"));
    put(QStringLiteral("DeflectionLimitUDL1"), num(v.DeflectionLimitUDL1, "0.00"));
    put(QStringLiteral("DeflectionLimitUDL2"), num(v.DeflectionLimitUDL2, "0.00"));
    put(QStringLiteral("yyDeflectionLimit"), num(v.yyDeflectionLimit, "0.00"));
    put(QStringLiteral("AxialLoadType"), v.AxialLoadType);
    put(QStringLiteral("Load1"), num(v.Load1, "0.000"));
    put(QStringLiteral("Load2"), num(v.Load2, "0.000"));
    put(QStringLiteral("ex_mm"), num(v.ex, "0.00"));
    put(QStringLiteral("UDL1_kNm"), num(v.UDL1, "0.000"));
    put(QStringLiteral("UDL2_kNm"), num(v.UDL2, "0.000"));
    put(QStringLiteral("cbx"), num(v.cbx, "0.00"));
    // The factored loads are read as the engine stored them, not multiplied out from the factors
    // beside them, so a change to how a factor is applied belongs in the engine.
    put(QStringLiteral("LFac1"), num(v.LFac1, "0.00"));
    put(QStringLiteral("LoadFactoredVl1"), num(v.LoadFactoredVl1, "0.00"));
    put(QStringLiteral("LFac2"), num(v.LFac2, "0.00"));
    put(QStringLiteral("LoadFactoredVl2"), num(v.LoadFactoredVl2, "0.00"));
    put(QStringLiteral("ey_mm"), num(v.ey, "0.00"));
    put(QStringLiteral("UFac1"), num(v.UFac1, "0.00"));
    put(QStringLiteral("LoadFactoredUl1"), num(v.LoadFactoredUl1, "0.00"));
    put(QStringLiteral("UFac2"), num(v.UFac2, "0.00"));
    put(QStringLiteral("LoadFactoredUl2"), num(v.LoadFactoredUl2, "0.00"));
    put(QStringLiteral("cby"), num(v.cby, "0.00"));
    put(QStringLiteral("SelectedSection"), v.SectionReference);
    // The shape goes out twice, bare under Shape and here with the word Channel added, so a change
    // to the shape texts shows in both places.
    put(QStringLiteral("SectionShape"), v.Shape + QStringLiteral(" Channel"));
    put(QStringLiteral("LocalCapacityCheck_Ratio"), num(v.LocalCapacityCheckRatio, "0.000"));
    // The load type's index decides this, not its text; for types that do not count as compression
    // no buckling ratio is sent.
    if (ColmInpValues::CompressionType(v.AxialLoadTypeIndex()))
        put(QStringLiteral("OverallBucklingCheck_Ratio"), num(v.OverallBucklingCheckRatio, "0.000"));
    // With UDL1 at 2 and UDL2 at 0 the two rows read UDL 1 and x-x; with 0 and 3 they read x-x and
    // UDL 2; with both at 0 only this first row is filled, as x-x.
    put(QStringLiteral("DeflectionCaption1"),
        v.UDL1 != 0 ? QStringLiteral("Deflection for UDL 1:") : QStringLiteral("Deflection for x-x:"));
    put(QStringLiteral("DeflectionUDL1"), num(v.DeflectionUDL1, "0.00"));
    put(QStringLiteral("HeightOverDeflectionUDL1"), num(v.HeightOverDeflectionUDL1, "0.0"));
    if (v.UDL2 > 0 || v.UDL1 > 0) {
        // The row's signs too: without a lateral load it stays empty.
        put(QStringLiteral("DeflectionCaption2"),
            v.UDL2 > 0 ? QStringLiteral("Deflection for UDL 2:") : QStringLiteral("Deflection for x-x:"));
        put(QStringLiteral("DeflectionEquals2"), QStringLiteral("="));
        put(QStringLiteral("DeflectionUDL2"), num(v.DeflectionUDL2, "0.00"));
        put(QStringLiteral("DeflectionHeightOver2"), QStringLiteral("= Ht/"));
        put(QStringLiteral("HeightOverDeflectionUDL2"), num(v.HeightOverDeflectionUDL2, "0.0"));
    }
    put(QStringLiteral("Deflectionyy"), num(v.Deflectionyy, "0.00"));
    put(QStringLiteral("HeightOverDeflectionyy"), num(v.HeightOverDeflectionyy, "0.0"));
    if (v.ShapeIndex() == 1) {
        put(QStringLiteral("ShapeMessage1"), QStringLiteral("Compounding bolts"));
        put(QStringLiteral("ShapeMessage2"), QStringLiteral("12 diameter, grade 4.6 bolts provided in pairs "
                                                            "positioned at 20 mm in from each flange."));
        // A copy is needed because replace changes the string it is called on, and the engine's
        // values are const here. A message without that exact phrase goes out unchanged.
        QString bolts = v.BoltMessage;
        put(QStringLiteral("ShapeMessage3"), bolts.replace(QStringLiteral("Compound bolt longitudinal"),
                                                           QStringLiteral("Max longitudinal bolt")));
    }
    put(QStringLiteral("DesignMessage1"),
        QStringLiteral("Capacities shown are for the section(s). A suitable "
                       "connection should be provided to support this load."));
    put(QStringLiteral("DesignMessage2"),
        QStringLiteral("Use of this product should be in accordance with details "
                       "shown in Orlesk's Technical Literature T907."));
    // This wording ends without a full stop, unlike the rangeNote text of the span reports, so
    // sharing one helper would change the printed note.
    put(QStringLiteral("DesignMessage3"), QStringLiteral("NOTE: The selected section was chosen from our ") +
                                              design.ColmInp_Range() + QStringLiteral(" range of Selvacs"));
}

} // namespace svdesign
