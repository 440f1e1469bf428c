// The mezzanine floor beam and side rail reports as Word documents.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsWordReports.h"

namespace svdesign {

namespace {
// Shared by both reports below, so that a failed joint, an excessive deflection and a restraint
// query read the same in each.
const QString kBoltsFailed = QStringLiteral("THE INPUT LOADING EXCEEDS THE JOINT CAPACITY");
const QString kDeflectionExceeds = QStringLiteral("Deflection of section exceeds normal limits");
const QString kConsult = QStringLiteral("Restraints - Consult Orlesk Technical");

// The range name is set in as it stands; an empty one would leave just two spaces in its place.
QString rangeNote(const QString& range) {
    return QStringLiteral("NOTE: The selected section was chosen from our ") + range +
           QStringLiteral(" range of Selvacs.");
}
} // namespace

// Sends the header, the entered spans and loads, any bolt warnings, then the section's results and
// the closing notes. A bolt failure does not end the report in the way a failed check ends the
// connection reports: the warnings come on top of the full results.
void clsWordReports::repfrmMezzInp() {
    SetWordHeaderFields();
    const clsSVDesign& d = SVDesign();
    const MezzInpValues& v = d.MezzInp();
    // One index steers two choices, the bearing row here and the design notes at the end, so a new
    // or reordered use must be checked against both.
    const qint16 use = v.TypeOfUseIndex();
    put(QStringLiteral("Span_m"), num(v.Span, "0.000"));
    put(QStringLiteral("Centres_m"), num(v.Centres, "0.000"));
    put(QStringLiteral("TypeOfUse"), v.TypeOfUse);
    // The two kinds without cleats bear on their supports.
    if (MezzInpValues::WithoutCleats(use)) {
        // The caption is sent together with the value, so that for the kinds with cleats the row
        // has neither.
        put(QStringLiteral("BearingLength_Caption"), QStringLiteral("Bearing Length:"));
        put(QStringLiteral("BearingLength_mm"), num(v.BearingLength, "0"));
    }
    put(QStringLiteral("FlangeWidthRestriction"), v.FlangeWidthRestriction);
    put(QStringLiteral("DeadLoadUnfactored_kNm2"), num(v.UDLDeadLoad, "0.000"));
    put(QStringLiteral("DeadLoad_LoadFactor"), num(v.DLF, "0.00"));
    put(QStringLiteral("DeadLoadFactored_kNm2"), num(v.LoadFactoredDead, "0.000"));
    put(QStringLiteral("SuperLoadUnfactored_kNm2"), num(v.UDLSuperLoad, "0.000"));
    put(QStringLiteral("SuperLoad_LoadFactor"), num(v.SLF, "0.00"));
    put(QStringLiteral("SuperLoadFactored_kNm2"), num(v.LoadFactoredSuper, "0.000"));
    put(QStringLiteral("DeflectionLimit"), num(v.DeflectionLimit, "0"));
    if (d.MezzInp_BoltsFailed()) {
        // Formatted once for both warnings, so their figures agree. The # places are optional:
        // 12.5 reads "12.5", where the rail report's "0.000" writes "12.500".
        const QString capacity = num(v.MaximumBoltCapacity, "##.##");
        put(QStringLiteral("SectionWarning1"), kBoltsFailed);
        put(QStringLiteral("SectionWarning2"),
            QStringLiteral("The maximum bolt capacity is ") + capacity + QStringLiteral(" kN"));
        put(QStringLiteral("SectionWarning3"),
            QStringLiteral("Section ") + v.SectionReference + QStringLiteral(" would be satisfactory"));
        put(QStringLiteral("SectionWarning4"),
            d.MezzInp_DeadOnly()
                ? QStringLiteral("for a maximum factored dead load of ") + capacity + QStringLiteral("kN")
                : QStringLiteral("for a maximum load of ") + capacity + QStringLiteral(" kN"));
    }
    put(QStringLiteral("SelectedSection"), v.SectionReference);
    put(QStringLiteral("UltimateLoadApplied_kNm2"), num(v.UltimateLoadApplied, "0.000"));
    put(QStringLiteral("UltimateLoadCapacity_kNm2"), num(v.UltimateLoadCapacity, "0.000"));
    put(QStringLiteral("UltimateLoad_Ratio"), num(v.Ratio, "0.000"));
    put(QStringLiteral("TotalLoadDeflection_mm"), num(v.DeflectionTotal, "0.000"));
    // The total load's figure is the one tested against 250 below: 240 sends the deflection
    // message, 250 does not, and the super load's figure plays no part.
    put(QStringLiteral("TotalLoadDeflection_Ratio"), num(v.SpanOverDeflectionTotal, "0.0"));
    put(QStringLiteral("SuperLoadDeflection_mm"), num(v.DeflectionSuper, "0.000"));
    put(QStringLiteral("SuperLoadDeflection_Ratio"), num(v.SpanOverDeflectionSuper, "0.0"));
    // A fixed span over 250, whatever deflection limit was asked for.
    if (v.SpanOverDeflectionTotal < 250) put(QStringLiteral("DeflectionMessage"), kDeflectionExceeds);
    put(QStringLiteral("RestraintMessage"),
        d.Quistor() ? kConsult : QStringLiteral("Selvac restraint provided at mid span"));
    // Index 0 gets the note asking for a suitable connection, 1 to 4 the one about fixing the
    // floor; any other index gets neither, and only DesignMessage3 follows.
    if (use == 0) {
        put(QStringLiteral("DesignMessage1"),
            QStringLiteral("Capacities shown are for the section.  A suitable "
                           "connection should be provided to support this "
                           "product."));
        put(QStringLiteral("DesignMessage2"),
            QStringLiteral("Use of this product should be in accordance with "
                           "details shown in Orlesk's Technical Literature "
                           "T907."));
    } else if (use >= 1 && use <= 4) {
        // One sentence runs across two bookmarks, breaking after "Orlesk's", so both parts must be
        // edited together.
        put(QStringLiteral("DesignMessage1"),
            QStringLiteral("Capacities shown assume that the mezzanine floor is "
                           "fixed in accordance with the details shown in "
                           "Orlesk's"));
        put(QStringLiteral("DesignMessage2"), QStringLiteral("Technical Literature, T907"));
    }
    put(QStringLiteral("DesignMessage3"), rangeNote(d.MezzInp_Range()));
}

// Follows the same order as the mezzanine report, but after the header each value goes through a
// local helper that writes to the trace log first. Pressure and suction each have their own loads,
// capacity, ratio and deflection.
void clsWordReports::repfrmRailInp() {
    // Each value is traced before it is sent, so the log shows how far a
    // failed report got.
    const auto traced = [this](const QString& bookmark, const QString& value, const QString& as = {}) {
        // A separate log name may be given: Span_m is logged as Span, while an empty name logs the
        // bookmark itself.
        trace(QStringLiteral("Before PopulateBookMark: ") + (as.isEmpty() ? bookmark : as));
        put(bookmark, value);
    };
    // The header texts are not traced one by one, so a log that ends with this line points to the
    // header as a whole.
    trace(QStringLiteral("Before ReportHeader"));
    SetWordHeaderFields();
    trace(QStringLiteral("After ReportHeader"));
    const clsSVDesign& d = SVDesign();
    const RailInpValues& v = d.RailInp();
    traced(QStringLiteral("Span_m"), num(v.Span, "0.000"), QStringLiteral("Span"));
    traced(QStringLiteral("Centres_m"), num(v.Centres, "0.000"));
    traced(QStringLiteral("TypeOfUse"), v.TypeOfUse);
    traced(QStringLiteral("FlangeWidthRestriction"), v.FlangeWidthRestriction);
    traced(QStringLiteral("WindPressureUnfactored_kNm2"), num(v.WindPressure, "0.000"));
    traced(QStringLiteral("WindPressure_LoadFactor"), num(v.PLF, "0.00"));
    traced(QStringLiteral("WindPressureFactored_kNm2"), num(v.LoadFactoredPressure, "0.000"));
    traced(QStringLiteral("WindSuctionUnfactored_kNm2"), num(v.WindSuction, "0.000"));
    traced(QStringLiteral("WindSuction_LoadFactor"), num(v.SLF, "0.00"));
    traced(QStringLiteral("WindSuctionFactored_kNm2"), num(v.LoadFactoredSuction, "0.000"));
    traced(QStringLiteral("DeflectionLimit"), num(v.DeflectionLimit, "0"));
    // One failing wind case is enough for the warnings, which give a single capacity and do not
    // say which case failed.
    if (d.RailInp_BoltsFailedP() || d.RailInp_BoltsFailedS()) {
        traced(QStringLiteral("SectionWarning1"), kBoltsFailed);
        traced(QStringLiteral("SectionWarning2"), QStringLiteral("The maximum bolt capacity is ") +
                                                      num(v.MaximumBoltCapacity, "0.000") +
                                                      QStringLiteral(" kN"));
        traced(QStringLiteral("SectionWarning3"),
               QStringLiteral("Section ") + v.SectionReference + QStringLiteral(" would be satisfactory"));
    }
    traced(QStringLiteral("SelectedSection"), v.SectionReference);
    traced(QStringLiteral("WindPressureApplied_kNm2"), num(v.UltimateLoadAppliedPressure, "0.000"));
    traced(QStringLiteral("WindPressureCapacity_kNm2"), num(v.UltimateLoadCapacityPressure, "0.000"));
    traced(QStringLiteral("WindPressure_Ratio"), num(v.RatioPressure, "0.000"));
    traced(QStringLiteral("WindSuctionApplied_kNm2"), num(v.UltimateLoadAppliedSuction, "0.000"));
    traced(QStringLiteral("WindSuctionCapacity_kNm2"), num(v.UltimateLoadCapacitySuction, "0.000"));
    traced(QStringLiteral("WindSuction_Ratio"), num(v.RatioSuction, "0.000"));
    // Both deflections are sent even when a case has no load, but such a case cannot raise the
    // message: a span ratio of 140 counts with a suction of 0.5 and not with 0.
    traced(QStringLiteral("WindPressureDeflection_mm"), num(v.DeflectionPressure, "0.000"));
    traced(QStringLiteral("WindPressureDeflection_Ratio"), num(v.SpanOverDeflectionPressure, "0.0"));
    traced(QStringLiteral("WindSuctionDeflection_mm"), num(v.DeflectionSuction, "0.000"));
    traced(QStringLiteral("WindSuctionDeflection_Ratio"), num(v.SpanOverDeflectionSuction, "0.0"));
    // A fixed span over 150, for each wind case that loads the rail.
    if ((v.WindSuction > 0 && v.SpanOverDeflectionSuction < 150) ||
        (v.WindPressure > 0 && v.SpanOverDeflectionPressure < 150))
        traced(QStringLiteral("DeflectionMessage"), kDeflectionExceeds);
    // Held as a single, a span entered as 6.1 is not above 6.1.
    const QString restraint = QStringLiteral("RestraintMessage");
    // The span is tested first, so the consult text can appear only above 6.1: at 6.0 the strut at
    // mid span is sent either way, while at 7.5 Quistor decides. The letters A to C go only to the
    // log and show which branch ran; the bookmark is the same for all three.
    if (v.Span <= 6.1f)
        traced(restraint, QStringLiteral("Restraint strut at mid span"), restraint + u'A');
    else if (d.Quistor())
        traced(restraint, kConsult, restraint + u'B');
    else
        traced(restraint, QStringLiteral("Restraint strut at third points"), restraint + u'C');
    // The sentence continues in DesignMessage2, so the two texts must stay in step.
    traced(QStringLiteral("DesignMessage1"),
           QStringLiteral("Capacities shown assume that the siderail is fixed in accordance with the detail "
                          "shown in"));
    traced(QStringLiteral("DesignMessage2"), QStringLiteral("Orlesk's Technical Literature T907."));
    traced(QStringLiteral("DesignMessage3"), rangeNote(d.RailInp_Range()));
}

} // namespace svdesign
