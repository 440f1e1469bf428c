// The beam-end connection report as a Word document: the floor-beam variant
// for design type "M", the side-rail variant for any other; one end when the
// right end is made as the left, else both.
#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/clsWordReports.h"
#include "platform/vb/VbNumbers.h"

namespace svdesign {

void clsWordReports::repfrmConninms() {
    if (SVDesign().Conninms_DesignType() == QLatin1String("M"))
        repfrmConninms_M();
    else
        repfrmConninms_S();
}

void clsWordReports::repfrmConninms_M() {
    conninms(true);
}

void clsWordReports::repfrmConninms_S() {
    conninms(false);
}

void clsWordReports::conninms(bool floorBeam) {
    SetWordHeaderFields();
    const clsSVDesign& d = SVDesign();
    const auto ratio = [](float value) { return num(value, "0.000"); };
    // The end values as the engine holds them, in their shortest text.
    const auto plain = [](float value) { return vb::numberText(value); };

    const ConninmsStore& reactions = floorBeam ? d.Conninms_M() : d.Conninms_S();
    put(QStringLiteral("SectionReference"), reactions.SectionReference);
    put(QStringLiteral("UltimateEndReactionWindPressure_kN"),
        ratio(reactions.UltimateEndReactionWindPressure));
    if (!floorBeam) {
        put(QStringLiteral("UltimateEndReactionWindSuction_kN"),
            ratio(reactions.UltimateEndReactionWindSuction));
        put(QStringLiteral("UltimateEndReactionWindVertical_kN"),
            ratio(reactions.UltimateEndReactionVertical));
    }

    // -1: the right end is made as the left, and only the left is reported.
    const bool bothEnds = d.Conninms_ConnectionTypeRightIndex().toInt() != -1;
    const ConninmsStore& in = d.Conninms();
    const ConninmsResults& r = d.Conninms_Results();
    put(QStringLiteral("ConnectionTypeLeft"), in.ConnectionTypeLeft);
    put(QStringLiteral("ConnectionTypeRight"),
        bothEnds ? in.ConnectionTypeRight : DesignVocabulary::ConnectionTypeRight().text(-1));
    const struct {
        const char* name;
        float left, right;
        bool chosen; // chosen by the design rather than entered
    } ends[] = {
        {"CleatThickness", r.CurrentCleatThicknessLeft, r.CurrentCleatThicknessRight, true},
        {"BoltDiameter", r.CurrentBoltDiameterLeft, r.CurrentBoltDiameterRight, true},
        {"BoltGrade", r.CurrentBoltGradeLeft, r.CurrentBoltGradeRight, true},
        {"NumberOfWebBolts", r.CurrentNumberOfWebBoltsLeft, r.CurrentNumberOfWebBoltsRight, true},
        {"TopNotchDepth", in.TopNotchDepthLeft, in.TopNotchDepthRight, false},
        {"BottomNotchDepth", in.BottomNotchDepthLeft, in.BottomNotchDepthRight, false},
        {"NotchLength", in.NotchLengthLeft, in.NotchLengthRight, false},
    };
    // The chosen end details are the last successful run's: after a failed or
    // never-made run only the entered ones stand, and the failure in place of
    // the ratios.
    for (const auto& end : ends) {
        if (end.chosen && !r.SectionSelected) continue;
        put(QLatin1String(end.name) + QStringLiteral("Left"), plain(end.left));
        if (bothEnds) put(QLatin1String(end.name) + QStringLiteral("Right"), plain(end.right));
    }
    if (!r.SectionSelected) {
        put(QStringLiteral("ConnectionMessageLeft"),
            clsReports::failureMessages(r.ErrorTexts()).join(QStringLiteral("\r\n")));
        return;
    }

    put(QStringLiteral("PressureConnectionCapacityLeft_Ratio"), ratio(r.ConnectionCapacityRatioPressureLeft));
    if (bothEnds)
        put(QStringLiteral("PressureConnectionCapacityRight_Ratio"),
            ratio(r.ConnectionCapacityRatioPressureRight));
    if (!floorBeam) {
        put(QStringLiteral("SuctionConnectionCapacityLeft_Ratio"),
            ratio(r.ConnectionCapacityRatioSuctionLeft));
        if (bothEnds)
            put(QStringLiteral("SuctionConnectionCapacityRight_Ratio"),
                ratio(r.ConnectionCapacityRatioSuctionRight));
    }

    const QString satisfactory = QStringLiteral("Connection Satisfactory");
    put(QStringLiteral("ConnectionMessageLeft"), satisfactory);
    if (bothEnds) {
        put(QStringLiteral("ConnectionMessageRight"), satisfactory);
        // A notch at one end only is no difference to warn of.
        const auto differ = [](float a, float b) { return a != 0 && b != 0 && a != b; };
        if (differ(in.BottomNotchDepthLeft, in.BottomNotchDepthRight) ||
            differ(in.TopNotchDepthLeft, in.TopNotchDepthRight))
            put(QStringLiteral("WarningMessage"),
                QStringLiteral("WARNING: Corresponding notch depths must be the same each side for "
                               "manufacturing purposes.  Contact Orlesk Technical Services."));
    }
    put(QStringLiteral("DesignMessage"),
        QStringLiteral("NOTE: Supporting beams should be checked for adequacy for the above connections"));
}

} // namespace svdesign
