/*
 * Designs the bolted connections at one or both ends of a beam and writes the chosen options,
 * capacity ratios or an error text to the results. run validates the input and sets the option
 * ranges, then CheckEnd takes each end from its smallest options upwards until the checks pass or
 * nothing larger is left. BoltForces and BoltCapacities leave their values in members that the
 * Check methods read, so they must run before those checks whenever the bolts change. Each check
 * returns pass or fail and offers its ratio to recordRatio, which keeps the worst ratio and its
 * failure code per end and load case. run then picks the governing cell from that table to accept
 * or reject the connection.
 */
#include "design/engine/BeamEndDesign.h"

#include "design/engine/DesignVocabulary.h"
#include "design/engine/MemberFormulas.h"
#include "design/engine/SectionTable.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CrLf = QStringLiteral("\r\n");

// Pads on the left to the length of the picture, so figures line up in the trace; text longer than
// the picture is kept whole.
QString aligned(double value, const QString& picture) {
    const QString text = vb::Format(value, picture);
    return text.size() < picture.size() ? QString(picture.size() - text.size(), u' ') + text : text;
}
QString v4(double value) {
    return aligned(value, QStringLiteral("##0.0000"));
}

// The sum of the bolts' distances from their centroid, 50 mm pitch.
double S1n(int n) {
    // For n = 4 the bolts lie 75, 25, 25 and 75 mm from the centroid, which sum to 200. BoltForces
    // divides by this value, so n has to stay within 2 to 6, the span of the bolt ranges set in
    // OptionRanges.
    static const double sums[] = {0, 0, 50, 100, 200, 300, 450};
    return n >= 2 && n <= 6 ? sums[n] : 0;
}

bool odd(int n) {
    // Halving an odd count leaves a fraction of 0.5, as 5 / 2 = 2.5, while an even count leaves
    // none.
    const double half = n / 2.0;
    return half - std::floor(half) >= 0.0001;
}
} // namespace

// "M" runs one load case and "S" adds suction and vertical load; with another design type both
// flags stay false.
BeamEndDesign::BeamEndDesign(const ConninmsStore& inputs, const QString& designType, ConninmsResults& results,
                             Trace trace)
    : m_in(inputs), m_floorBeam(designType == QLatin1String("M")),
      m_sideRail(designType == QLatin1String("S")), m_out(results), m_trace(std::move(trace)) {}

// The codes are those the Check methods pass to recordRatio, so the order of the texts must follow
// them. A code outside 1 to 11, such as the 0 of a cell with nothing recorded, gives an empty
// string.
QString BeamEndDesign::FailureModeText(int code) {
    static const char* texts[] = {"",
                                  "Bolt shear (supporting member)",
                                  "Bolt shear (supported member)",
                                  "Bolt Tension (supported member)",
                                  "Combined Bolt shear and Tension (supported member)",
                                  "Web bolt shear (supported member)",
                                  "Cleat bolt bearing",
                                  "Cleat shear",
                                  "Combined cleat/Crimpend bending and shear",
                                  "Combined cleat/Crimpend bending and axial",
                                  "Web shear (supported member)",
                                  "Combined web bending and shear (supported member)"};
    if (code < 1 || code > 11) return QString();
    return QString::fromLatin1(texts[code]).leftJustified(code == 11 ? 51 : 50, u' ');
}

double BeamEndDesign::ThinBearingCapacity(double d, double e, double tb, double ps) {
    const double ed = float(e / d);
    if (tb > 3) return ed > 3 ? 3 * d * tb * ps / 1000 : d * tb * ps * (0.6 * ed + 1.2) / 1000;
    return ed > 3 ? d * tb * ps * (0.45 * tb + 1.65) / 1000
                  : d * tb * ps * ((0.3 * ed - 0.45) * (tb - 1) + 2.1) / 1000;
}

void BeamEndDesign::run(const std::optional<SectionRecord>& section) {
    ConninmsResults& o = m_out;
    // Set true only on the last line of run, so every early return leaves the section unselected
    // with the reason in one of the error texts cleared below.
    o.SectionSelected = false;
    for (QString* text :
         {&o.Error_TopNotchDepthLeft, &o.Error_TopNotchDepthRight, &o.Error_BottomNotchDepthLeft,
          &o.Error_BottomNotchDepthRight, &o.Error_TopNotchDepthLeftExceeds,
          &o.Error_TopNotchDepthRightExceeds, &o.Error_TooManyBoltsLeft, &o.Error_TooManyBoltsRight,
          &o.Error_BoltCombinationLeft, &o.Error_BoltCombinationRight, &o.Error_DoubleAngleCleatLeft,
          &o.Error_DoubleAngleCleatRight, &o.Error_ConnectionFailed, &o.ConnectionWarning})
        text->clear();

    // Suction and vertical load count for side rails only. With the others they are zero, which
    // drops the V terms out of the later formulas.
    m_R1 = m_in.UltimateEndReactionWindPressure;
    m_R2 = m_sideRail ? m_in.UltimateEndReactionWindSuction : 0.0f;
    m_V = m_sideRail ? m_in.UltimateEndReactionVertical : 0.0f;
    m_cases = m_floorBeam ? 1 : 2;
    // A reference the table does not hold is said, not designed on a record that is not there.
    if (!section) {
        o.Error_ConnectionFailed = notInSectionTable(m_in.SectionReference);
        return;
    }
    m_s = *section;
    // The section thickness plus 0.04 and 5 mm, so t = 2 gives 7.04. It is the least depth of a
    // real notch, and at an end with letter A it also stands in for a missing notch when web
    // depths and edge distances are taken.
    m_g5 = float(double(m_s.t) + 0.04 + 5);

    // The right type equal to the vocabulary's text(-1) means only the left end is designed.
    m_ends = m_in.ConnectionTypeRight == DesignVocabulary::ConnectionTypeRight().text(-1) ? 1 : 2;
    // An index outside 0 to 2 leaves the letter as it was; the option check further down stops the
    // run before such a letter is used.
    const auto letter = [](int index, QChar& out) {
        if (index == 0)
            out = u'A';
        else if (index == 1)
            out = u'S';
        else if (index == 2)
            out = u'D';
    };
    letter(m_in.ConnectionTypeLeftIndex(), m_end[0].letter);
    // The right list has one more entry in front, so its valid choices run from 1 to 3 and are
    // shifted down by one.
    if (m_ends == 2) letter(m_in.ConnectionTypeRightIndex() - 1, m_end[1].letter);

    // Notch depths: 0, or from the gauge + 5 to the limit of the end's bolts.
    struct Limits {
        float top, bottom;
    } limits[2];
    for (int e = 0; e < 2; ++e) {
        QString diameter = e == 0 ? m_in.BoltDiameterLeft : m_in.BoltDiameterRight;
        // Trailing spaces are cut off so that the lookup below compares the bare text.
        while (diameter.endsWith(u' '))
            diameter.chop(1);
        const qint16 index = DesignVocabulary::BeamEndBoltDiameter().indexOf(diameter);
        const bool sixteen = index == 1 || index == 2; // "16", "12 or 16"
        // The top limits are 50 - 1.5 * 16 = 26 and 50 - 1.5 * 12 = 32, the same rule BoltFit
        // applies. An open choice of 12 or 16 takes the tighter pair.
        limits[e] = sixteen ? Limits{26, 226} : Limits{32, 232};
    }
    // Zero means no notch and passes; otherwise both bounds are inclusive.
    const auto within = [&](float depth, float limit) {
        return depth == 0 || (m_g5 <= depth && depth <= limit);
    };
    const auto topText = [&](int e) {
        return QStringLiteral("Top notch depth must be 0 or between ") + CrLf +
               QStringLiteral("(5 + section gauge) and ") + vb::Format(limits[e].top, QStringLiteral("##")) +
               QStringLiteral("mm inclusive");
    };
    const auto bottomText = [&](int e) {
        return QStringLiteral("Bottom notch depth must be 0 or between ") + CrLf +
               QStringLiteral("(5 + section gauge) and ") +
               vb::Format(limits[e].bottom, QStringLiteral("###")) + QStringLiteral("mm inclusive");
    };
    if (!within(m_in.TopNotchDepthLeft, limits[0].top)) {
        o.Error_TopNotchDepthLeft = topText(0);
        return;
    }
    if (m_ends == 2 && !within(m_in.TopNotchDepthRight, limits[1].top)) {
        o.Error_TopNotchDepthRight = topText(1);
        return;
    }
    if (!within(m_in.BottomNotchDepthLeft, limits[0].bottom)) {
        o.Error_BottomNotchDepthLeft = bottomText(0);
        return;
    }
    if (m_ends == 2 && !within(m_in.BottomNotchDepthRight, limits[1].bottom)) {
        o.Error_BottomNotchDepthRight = bottomText(1);
        return;
    }
    // An option none of the window's texts (read from a design file, say) is said,
    // not designed on a range it does not set.
    {
        // These tests must come before OptionRanges, which passes over an index outside its tables
        // without a word. Right end options count as known when only one end is designed, and
        // cleat thickness is not asked of an end without cleats.
        const qint16 right = m_in.ConnectionTypeRightIndex();
        const struct {
            bool known;
            const char* what;
            const QString& value;
        } options[] = {
            {m_in.ConnectionTypeLeftIndex() >= 0, "left connection type", m_in.ConnectionTypeLeft},
            {m_ends == 1 || (right >= 1 && right <= 3), "right connection type", m_in.ConnectionTypeRight},
            {m_in.ConnectionTypeLeftIndex() == 0 || m_in.CleatThicknessLeftIndex() >= 0,
             "left cleat thickness", m_in.CleatThicknessLeft},
            {m_in.BoltDiameterLeftIndex() >= 0, "left bolt diameter", m_in.BoltDiameterLeft},
            {m_in.BoltGradeLeftIndex() >= 0, "left bolt grade", m_in.BoltGradeLeft},
            {m_in.NumberOfWebBoltsLeftIndex() >= 0, "left number of web bolts", m_in.NumberOfWebBoltsLeft},
            {m_ends == 1 || right == 1 || m_in.CleatThicknessRightIndex() >= 0, "right cleat thickness",
             m_in.CleatThicknessRight},
            {m_ends == 1 || m_in.BoltDiameterRightIndex() >= 0, "right bolt diameter",
             m_in.BoltDiameterRight},
            {m_ends == 1 || m_in.BoltGradeRightIndex() >= 0, "right bolt grade", m_in.BoltGradeRight},
            {m_ends == 1 || m_in.NumberOfWebBoltsRightIndex() >= 0, "right number of web bolts",
             m_in.NumberOfWebBoltsRight},
        };
        // Only the first unknown option, in the order of the table, is reported.
        for (const auto& option : options)
            if (!option.known) {
                o.Error_ConnectionFailed = notAChoice(QLatin1String(option.what), option.value);
                return;
            }
    }
    m_end[0].top = m_in.TopNotchDepthLeft;
    m_end[0].bottom = m_in.BottomNotchDepthLeft;
    m_end[0].length = m_in.NotchLengthLeft;
    m_end[1].top = m_in.TopNotchDepthRight;
    m_end[1].bottom = m_in.BottomNotchDepthRight;
    m_end[1].length = m_in.NotchLengthRight;

    // BoltFit reads the current options, so the ranges have to be set first. At this point each
    // option stands at its minimum, and since more or larger bolts only need more room, a misfit
    // here means no choice in the range would fit.
    OptionRanges();
    for (int e = 0; e < m_ends; ++e) {
        const int code = BoltFit(e);
        if (code == 0) continue;
        // Rows follow the BoltFit codes 1 to 4 and columns the end, so code 3 at the right end
        // fills Error_BoltCombinationRight.
        QString* targets[][2] = {{&o.Error_TopNotchDepthLeftExceeds, &o.Error_TopNotchDepthRightExceeds},
                                 {&o.Error_TooManyBoltsLeft, &o.Error_TooManyBoltsRight},
                                 {&o.Error_BoltCombinationLeft, &o.Error_BoltCombinationRight},
                                 {&o.Error_DoubleAngleCleatLeft, &o.Error_DoubleAngleCleatRight}};
        static const QString texts[] = {
            QStringLiteral("Top notch depth exceeds 1.5 * bolt diam"),
            QStringLiteral("Too many bolts for section depth"),
            QStringLiteral("Combination of number of bolts and bottom notch won't fit."),
            QStringLiteral("The double angle cleat on the flange side of the web won't fit.") + CrLf +
                QStringLiteral(" Check number of bolts and bottom notch.")};
        *targets[code - 1][e] = texts[code - 1];
        return;
    }

    // Cells of an end or load case that is not run stay at zero and so can't win the search for
    // the governing ratio.
    for (auto& row : m_ratio)
        row[0] = row[1] = 0;
    for (auto& row : m_code)
        row[0] = row[1] = 0;
    if (m_trace) {
        m_trace(QStringLiteral(" START CONNECTION CHECK PROCEDURE"));
        m_trace(QString());
    }
    for (int e = 0; e < m_ends; ++e)
        CheckEnd(e);

    // Governing cell, in the order (end 1, case 1), (end 2, case 1), (end 1, case 2), (end 2, case 2).
    int ge = 0, gc = 0;
    // The comparison is strict, so on equal ratios the earlier cell keeps its place and its
    // failure code is the one reported.
    for (const auto& [e, c] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
        if (m_ratio[e][c] > m_ratio[ge][gc]) ge = e, gc = c;
    const float governing = m_ratio[ge][gc];
    if (governing > 1.0f) {
        QString text = QStringLiteral("The connection has failed.  The critical connection ") + CrLf +
                       QStringLiteral("capacity ratio = ") + vb::Str(governing) + QStringLiteral(" > 1.0") +
                       CrLf + QStringLiteral("The failure is due to ") + CrLf +
                       FailureModeText(m_code[ge][gc]) + CrLf + CrLf +
                       QStringLiteral("\t\tLeft Ratio\t\tRight Ratio") + CrLf;
        // A floor beam has one load case and gets one line of ratios; the others get a pressure
        // and a suction row.
        if (m_floorBeam) {
            text +=
                QString(9, u' ') + vb::Str(m_ratio[0][0]) + QString(14, u' ') + vb::Str(m_ratio[1][0]) + CrLf;
        } else {
            const auto f = [](float v) { return vb::Format(v, QStringLiteral("#0.000")); };
            text += QStringLiteral("Pressure\t\t") + f(m_ratio[0][0]) + QStringLiteral("\t\t") +
                    f(m_ratio[1][0]) + CrLf + QStringLiteral("Suction\t\t") + f(m_ratio[0][1]) +
                    QStringLiteral("\t\t") + f(m_ratio[1][1]);
        }
        o.Error_ConnectionFailed = text;
        return;
    }
    // CheckEnd leaves the chosen options in the current values of each range. An end with letter A
    // has no cleat and reports zero thickness.
    o.CurrentCleatThicknessLeft = m_end[0].letter == u'A' ? 0.0f : m_end[0].cleat.current;
    o.CurrentBoltDiameterLeft = m_end[0].diameter.current;
    o.CurrentBoltGradeLeft = m_end[0].grade.current;
    o.CurrentNumberOfWebBoltsLeft = m_end[0].bolts.current;
    // One end designed stands for both: the right end is given what the left end got,
    // not its own starting options, which the window would show as another design.
    const End& right = m_ends == 2 ? m_end[1] : m_end[0];
    o.CurrentCleatThicknessRight = right.letter == u'A' ? 0.0f : right.cleat.current;
    o.CurrentBoltDiameterRight = right.diameter.current;
    o.CurrentBoltGradeRight = right.grade.current;
    o.CurrentNumberOfWebBoltsRight = right.bolts.current;
    o.ConnectionCapacityRatioPressureLeft = m_ratio[0][0];
    o.ConnectionCapacityRatioSuctionLeft = m_ratio[0][1];
    o.ConnectionMessageLeft = QStringLiteral("Connection Satisfactory");
    o.ConnectionMessageRight.clear();
    if (m_ends == 2) {
        o.ConnectionCapacityRatioPressureRight = m_ratio[1][0];
        o.ConnectionCapacityRatioSuctionRight = m_ratio[1][1];
        o.ConnectionMessageRight = QStringLiteral("Connection Satisfactory");
        // A zero depth means no notch at that end and raises no warning. The warning does not stop
        // the section from being selected.
        const auto differ = [](float a, float b) { return a != 0 && b != 0 && a != b; };
        if (differ(m_end[0].top, m_end[1].top) || differ(m_end[0].bottom, m_end[1].bottom))
            o.ConnectionWarning =
                QStringLiteral("Warning: Corresponding notch depths must be same each side for manufacture");
    }
    o.SectionSelected = true;
}

// Turns the option indexes into ranges with the current value at the minimum. It has to run afresh
// for each design, because CheckEnd raises the minimums as it goes.
void BeamEndDesign::OptionRanges() {
    m_search = false;
    const auto set = [&](Range& r, int index, std::initializer_list<std::pair<float, float>> table) {
        if (index >= 0 && index < int(table.size())) {
            const auto [min, max] = *(table.begin() + index);
            r.min = min;
            r.max = max;
            // One open range at either end switches the search on for both ends. Trial ratios are
            // then held back from the table, and CheckEnd finishes with a recording pass.
            if (min < max) m_search = true;
        }
        r.current = r.min;
    };
    for (int e = 0; e < 2; ++e) {
        if (e == 1 && m_in.ConnectionTypeRightIndex() == 0) continue;
        End& end = m_end[e];
        set(end.cleat, e == 0 ? m_in.CleatThicknessLeftIndex() : m_in.CleatThicknessRightIndex(),
            {{2.4f, 2.4f}, {3.2f, 3.2f}, {2.4f, 3.2f}});
        set(end.diameter, e == 0 ? m_in.BoltDiameterLeftIndex() : m_in.BoltDiameterRightIndex(),
            {{12, 12}, {16, 16}, {12, 16}});
        set(end.grade, e == 0 ? m_in.BoltGradeLeftIndex() : m_in.BoltGradeRightIndex(),
            {{4.6f, 4.6f}, {8.8f, 8.8f}, {4.6f, 8.8f}});
        set(end.bolts, e == 0 ? m_in.NumberOfWebBoltsLeftIndex() : m_in.NumberOfWebBoltsRightIndex(),
            {{2, 6}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    }
}

// Returns 0 when the current bolts fit, else 1 for the top notch, 2 or 3 for the depth without or
// with a bottom notch, and 4 for the cleat on the flange side. With letter A, D = 200 and no
// notch, 195 mm is available: three 12 mm bolts need 150 + 18 = 168 and fit, four need 218 and
// give code 2.
int BeamEndDesign::BoltFit(int e) const {
    const End& end = m_end[e];
    const double d = end.diameter.current, n = end.bolts.current;
    if ((end.length > 20 || end.letter == u'A') && end.top > 50 - 1.5 * d) return 1;
    int code = 0;
    double m = end.bottom;
    // A bottom notch no longer than 20 mm takes nothing from the depth at an end with cleats.
    if (end.letter != u'A' && end.length <= 20) m = 0;
    if (end.letter == u'A' && end.bottom == 0) m = 5;
    if (float(m_s.D - m) < n * 50 + 1.5 * d) code = end.bottom != 0 ? 3 : 2;
    // Applies to letter D unless a bottom notch at least 70 mm long is there. It is tested last,
    // so code 4 replaces a 2 or 3 found above.
    if (end.letter == u'D' && !(end.bottom != 0 && end.length >= 70) &&
        float(m_s.D - (m_s.t + 0.04)) < float(n * 50 + 25))
        code = 4;
    return code;
}

// A case takes part only if the design type has it and its load is above zero; the capacities and
// forces of other cases are not worked out.
bool BeamEndDesign::loadRuns(int c) const {
    return c < m_cases && load(c) > 0;
}

// Steps to the next larger choice: more bolts first, then the larger diameter, then the higher
// grade, each later step starting again from the fewest bolts. With 2 to 6 bolts and both
// diameters open, 6 bolts of 12 mm are followed by 2 of 16 mm. A step that does not fit is undone
// before the next is tried, and false means none is left.
bool BeamEndDesign::NextBoltOption(int e, bool gradeAllowed) {
    End& end = m_end[e];
    if (end.bolts.current < end.bolts.max) {
        end.bolts.current += 1;
        if (BoltFit(e) == 0) return true;
        end.bolts.current = end.bolts.min;
    }
    if (end.diameter.current < end.diameter.max) {
        end.diameter.current = end.diameter.max;
        end.bolts.current = end.bolts.min;
        if (BoltFit(e) == 0) return true;
        end.diameter.current = end.diameter.min;
    }
    // No fit test is needed here: the minimums are either the starting options, which run has
    // tested, or options that raise took over after they had fitted.
    if (gradeAllowed && end.grade.current < end.grade.max) {
        end.grade.current = end.grade.max;
        end.bolts.current = end.bolts.min;
        end.diameter.current = end.diameter.min;
        return true;
    }
    return false;
}

void BeamEndDesign::CheckEnd(int e) {
    End& end = m_end[e];
    // Makes the options reached so far the new minimum, so that later checks and the second load
    // case can go up from them but not fall back below what an earlier check needed.
    const auto raise = [](std::initializer_list<Range*> ranges) {
        for (Range* r : ranges)
            r->min = r->current;
    };
    for (int c = 0; c < 2; ++c) {
        if (!loadRuns(c)) continue;
        for (;;) {
            BoltForces(e, c);
            BoltCapacities(e);
            // The loop ends on a pass, at once when there is nothing to search, or when the
            // options run out. A failure left at that point is not reported here but shows in run
            // as a ratio above 1.
            if (CheckBolts(e, c, false) || !m_search || !NextBoltOption(e, true)) break;
        }
        raise({&end.bolts, &end.diameter, &end.grade});
    }
    for (int c = 0; c < 2; ++c) {
        if (!loadRuns(c)) continue;
        for (;;) {
            // Bearing on the web depends on diameter and number of bolts but not on their grade,
            // so the grade is not stepped. Forces are worked out again only after an option has
            // changed.
            if (CheckWebBearing(e, c, false) || !m_search || !NextBoltOption(e, false)) break;
            BoltForces(e, c);
        }
        raise({&end.bolts, &end.diameter, &end.grade});
    }
    if (end.letter != u'A') {
        for (int c = 0; c < 2; ++c) {
            if (!loadRuns(c)) continue;
            for (;;) {
                if (CheckCleatBearing(e, c, false)) break;
                if (!(m_search && NextBoltOption(e, false))) {
                    // Thicker cleats are tried only once the bolts are used up, and the bolts then
                    // start again from their minimum. Without a search minimum and maximum are
                    // equal, so the loop stops here.
                    if (end.cleat.current == end.cleat.max) break;
                    end.cleat.current = end.cleat.max;
                    end.bolts.current = end.bolts.min;
                    end.diameter.current = end.diameter.min;
                }
                BoltForces(e, c);
            }
            raise({&end.bolts, &end.diameter, &end.grade, &end.cleat});
        }
    }
    // With letter D two cleats share the load, so each is checked for half of it.
    const auto legLoads = [&](int c) {
        return end.letter == u'D' ? std::pair{float(load(c) / 2.0), float(m_V / 2.0)}
                                  : std::pair{load(c), m_V};
    };
    for (int c = 0; c < 2; ++c) {
        if (!loadRuns(c)) continue;
        const auto [R, V] = legLoads(c);
        for (;;) {
            // Bolts are settled by now; only the cleat thickness can still rise, and at most once.
            if (CheckCleat(R, V, e, c, false) || end.cleat.current >= end.cleat.max) break;
            end.cleat.current = end.cleat.max;
        }
        raise({&end.cleat});
    }
    // No option is stepped for web shear, so the result is dropped; a ratio above 1 reaches run
    // through the table.
    for (int c = 0; c < 2; ++c)
        if (loadRuns(c)) CheckWebShear(load(c), m_V, e, c, false);

    if (m_trace) {
        m_trace(QStringLiteral(" Start calc of ratios with final bolt configuration for side ") +
                QString::number(e + 1));
        m_trace(QString());
    }
    // Without a search the checks above have already recorded their ratios.
    if (!m_search) return;
    for (int c = 0; c < 2; ++c) {
        if (!loadRuns(c)) continue;
        // Trials left forces and capacities from other options behind, so everything is worked out
        // again for the final ones. CheckBolts must come first because it overwrites the cell,
        // while the checks after it only raise it.
        BoltForces(e, c);
        BoltCapacities(e);
        CheckBolts(e, c, true);
        CheckWebBearing(e, c, true);
        if (end.letter != u'A') CheckCleatBearing(e, c, true);
        const auto [R, V] = legLoads(c);
        CheckCleat(R, V, e, c, true);
        CheckWebShear(load(c), m_V, e, c, true);
    }
}

void BeamEndDesign::BoltForces(int e, int c) {
    const End& end = m_end[e];
    const double R = load(c), V = m_V;
    const int n = int(end.bolts.current);
    const double d = end.diameter.current;
    // Depth of the bolt group's centroid, with the first bolt at 50 mm and 50 mm between bolts:
    // three bolts give 100.
    const double yc = 50 + 25.0 * (n - 1);
    const double s1 = S1n(n);
    if (end.letter == u'D') {
        // Two columns of bolts, each h from the centre line. Only the rows above the centroid are
        // summed and then counted four times; an odd count adds the two middle bolts at distance
        // h. For t = 1.96 and n = 3, h = 51, s = 71.42 and S2n = 4 * 71.42 + 2 * 51 = 387.7.
        const double h = (double(m_s.t) + 0.04 + 100) / 2;
        double s = 0;
        for (int j = 1; j <= n / 2; ++j)
            s += std::sqrt((yc - 50.0 * j) * (yc - 50.0 * j) + h * h);
        const double S2n = odd(n) ? 2 * (2 * s + h) : 2 * 2 * s;
        const double Fx2 = R / (2 * n), Fv2 = V / (2 * n), Fvm = yc * V / S2n;
        // With two or more bolts yc - 50 is at least 25, so the division holds.
        const double a = std::atan(h / (yc - 50));
        const double Fa = std::hypot(Fvm * std::sin(a) + Fx2, Fvm * std::cos(a) + Fv2);
        // In an odd group a middle bolt takes the whole moment force in line with Fx2 and may be
        // worse off than the outer bolt, so the larger counts.
        m_Fs[c] = float(odd(n) ? std::max(Fa, std::hypot(Fvm + Fx2, Fv2)) : Fa);
    } else {
        // Lever arm in mm for the moment from R. CheckCleat uses the same arms in metres, 0.02 or
        // 0.025 without a cleat and 0.05 with one, so change them together.
        const double ecc = end.letter == u'A' ? (d == 12 ? 20 : 25) : 50;
        // The moment is shared as an equal force on the bolts away from the centroid. For letter S
        // with R = 10 and V = 0, two bolts give Fx = 5, Fm = 10 * 50 / 50 = 10 and a result of
        // 11.18; three bolts bring it down to 6.01.
        const double Fx = R / n, Fm = R * ecc / s1, Fv = V / n, Fvm = yc * V / s1;
        // In the first case the vertical parts add up. In the second the moment from R acts the
        // other way, so the two ends of the bolt group are compared and the worse one is taken.
        const double H = c == 0 ? Fv + Fm + Fvm : std::max(std::abs(Fvm + Fv - Fm), std::abs(Fv + Fm - Fvm));
        m_Fs[c] = float(std::hypot(H, Fx));
    }
    // Force on a bolt through the supported web. It is the full force for letter D as well, which
    // is matched by the doubled capacity in BoltCapacities.
    if (end.letter != u'A') m_Fw[c] = float(std::hypot(R / n, R * 50 / s1));
    m_T = end.letter == u'S' ? float(V / n) : end.letter == u'D' ? float(V / (2 * n)) : 0.0f;
}

void BeamEndDesign::BoltCapacities(int e) {
    const End& end = m_end[e];
    // The exact comparisons hold because the current values are copied from the same literals in
    // OptionRanges.
    const bool twelve = end.diameter.current == 12, low = end.grade.current == 4.6f;
    const float shear = twelve ? (low ? 13.49f : 31.69f) : (low ? 25.12f : 58.89f);
    const float tension = twelve ? (low ? 16.44f : 37.94f) : (low ? 30.62f : 70.65f);
    m_Pss = shear;
    // Web bolts of letter D are sheared in two planes and count twice. The zeros for letter A are
    // not divided by, since CheckBolts skips those ratios without a cleat.
    m_Psw = end.letter == u'S' ? shear : end.letter == u'D' ? 2 * shear : 0.0f;
    m_Pt = end.letter == u'A' ? 0.0f : tension;
}

// During a search only calls with record set reach the table. Overwrite starts a cell anew;
// without it the ratio must be larger than the one held, so an equal ratio keeps the earlier code.
void BeamEndDesign::recordRatio(int e, int c, float ratio, int code, bool overwrite, bool record) {
    if (m_search && !record) return;
    if (overwrite || ratio > m_ratio[e][c]) {
        m_ratio[e][c] = ratio;
        m_code[e][c] = code;
    }
}

float BeamEndDesign::cleatThickness(int e) const {
    const float tc = m_end[e].cleat.current;
    // Thickness used in the calculations: 2.4 becomes 2.36 and 3.2 becomes 3.06. The tolerance is
    // needed because the stored float is not exactly the double 2.4.
    return std::abs(tc - 2.4) > 0.0001 ? float(tc - 0.14) : float(tc - 0.04);
}

// Uses m_trace without testing it, so callers must have done so.
void BeamEndDesign::traceHeader(int e, int c) {
    const End& end = m_end[e];
    m_trace(QStringLiteral("side   = ") + aligned(e + 1, "#0") + QStringLiteral("  load = ") +
            aligned(c + 1, "#0") + QStringLiteral("   Conn Type = ") + end.letter);
    m_trace(QStringLiteral("nbolts = ") + aligned(end.bolts.current, "#0") + QStringLiteral("  bltdiam = ") +
            aligned(end.diameter.current, "#0.00") + QStringLiteral("  blt grade = ") +
            aligned(end.grade.current, "#0.00") + QStringLiteral("  clt thk = ") +
            aligned(end.cleat.current, "#0.00"));
}

bool BeamEndDesign::CheckBolts(int e, int c, bool record) {
    const bool cleat = m_end[e].letter != u'A';
    const float r1 = float(double(m_Fs[c]) / m_Pss);
    float r2 = 0, r3 = 0, r4 = 0;
    if (cleat) {
        r2 = float(double(m_Fw[c]) / m_Psw);
        r3 = float(double(m_T) / m_Pt);
        r4 = r2 + r3;
    }
    const bool failed = r1 > 1 || (cleat && (r2 > 1 || r3 > 1 || r4 > 1.4f));
    float ratio = r1;
    int code = 1;
    if (r2 > ratio) ratio = r2, code = 2;
    if (cleat) {
        if (r3 > ratio) ratio = r3, code = 3;
        // Shear and tension together may reach 1.4, and dividing by that puts the sum on the same
        // scale as the others. Ratios of 0.8 and 0.7 pass alone, but their sum of 1.5 fails and is
        // recorded as 1.07 with code 4.
        const float combined = float(r4 / 1.4);
        if (combined > ratio) ratio = combined, code = 4;
    }
    recordRatio(e, c, ratio, code, true, record);
    if (m_trace) {
        m_trace(QStringLiteral("Section Ref = ") + m_s.Reference);
        traceHeader(e, c);
        m_trace(QStringLiteral("Bolt shear ratios"));
        m_trace(QStringLiteral("Ult Rsb - supporting = ") + v4(m_Fs[c]) +
                QStringLiteral("  Ult Rsb - supported = ") + v4(m_Fw[c]));
        m_trace(QStringLiteral("Supporting member ratio  = ") + v4(r1) +
                QStringLiteral("  Supported member ratio = ") + v4(r2));
        m_trace(QStringLiteral("Tensile ratio = ") + v4(r3) + QStringLiteral(" Shear and Tension ratio = ") +
                v4(r4));
        m_trace(QString());
    }
    return !failed;
}

bool BeamEndDesign::CheckWebBearing(int e, int c, bool record) {
    const End& end = m_end[e];
    const double n = end.bolts.current;
    // Distance from the outermost bolt to the edge it bears towards: the top in the first load
    // case, the bottom in the second, where the last bolt lies 50 * n below the top. For letter A
    // without a notch, m_g5 is taken off instead; with m_g5 = 7 the top edge distance is 43.
    double edge;
    if (c == 0)
        edge = end.letter == u'A' && end.top <= m_g5 ? 50.0 - m_g5 : 50.0 - end.top;
    else
        edge = end.letter == u'A' && end.bottom <= m_g5 ? m_s.D - 50 * n - m_g5 : m_s.D - 50 * n - end.bottom;
    m_PbsWeb = float(ThinBearingCapacity(end.diameter.current, edge, m_s.t, m_s.py));
    // Without a cleat the same bolts join both members, so the supporting side force also bears on
    // the web.
    const float F = end.letter == u'A' ? m_Fs[c] : m_Fw[c];
    const float r5 = float(double(F) / m_PbsWeb);
    recordRatio(e, c, r5, 5, false, record);
    if (m_trace) {
        traceHeader(e, c);
        m_trace(QStringLiteral("Web Pbs = ") + v4(m_PbsWeb) + QStringLiteral("  Web bearing ratio  = ") +
                v4(r5));
        m_trace(QString());
    }
    return !(r5 > 1);
}

bool BeamEndDesign::CheckCleatBearing(int e, int c, bool record) {
    const End& end = m_end[e];
    m_PbsCleat = float(ThinBearingCapacity(end.diameter.current, 25, cleatThickness(e), 390));
    // For letter D the web bolt bears on two cleats, hence twice the capacity. On the supporting
    // side each bolt passes through one cleat, and m_Fs is already the force of a single bolt.
    const float rw = float(end.letter == u'S' ? m_Fw[c] / double(m_PbsCleat) : m_Fw[c] / (2.0 * m_PbsCleat));
    const float rs = float(m_Fs[c] / double(m_PbsCleat));
    recordRatio(e, c, std::max(rw, rs), 6, false, record);
    if (m_trace) {
        traceHeader(e, c);
        m_trace(QStringLiteral("Cleat bolt bearing ratios"));
        m_trace(QStringLiteral("Cleat Pbs = ") + v4(m_PbsCleat));
        m_trace(QStringLiteral("Supporting member ratio  = ") + v4(rs) +
                QStringLiteral("  Supported member ratio = ") + v4(rw));
        m_trace(QString());
    }
    return !(rw > 1 || rs > 1);
}

// Checks the plate that carries the bolts: one cleat, or for letter A the web between the notches.
// R and V must be the share of one cleat, as legLoads in CheckEnd provides.
bool BeamEndDesign::CheckCleat(float R, float V, int e, int c, bool record) {
    const End& end = m_end[e];
    const bool cleat = end.letter != u'A';
    const double n = end.bolts.current, d = end.diameter.current;
    double dp, tp, p;
    if (cleat) {
        dp = 50 * n;
        tp = cleatThickness(e);
        p = 390;
    } else {
        tp = m_s.t;
        // A missing or shallow notch still takes m_g5 off each side of the depth.
        dp = m_s.D - std::max(end.bottom, m_g5) - std::max(end.top, m_g5);
        p = m_s.py;
    }
    // Net area, each hole being 2 mm wider than its bolt.
    const float An = float((dp - (d + 2) * n) * tp);
    const float smaxc = float(0.7 * p);
    // Shear stress at which the plate buckles. With tp = 2.36, a depth of 150 gives 247.5, above
    // 0.6 * 390 = 234, so strength governs; a depth of 200 gives 139.2 and buckling governs.
    const double qcr = std::pow(1000 * tp / dp, 2);
    const float pvc = float(std::min(0.6 * p, qcr));
    const float St = float(0.6 * p * dp * tp / 1000);
    const float S1 = float(std::min(double(St), qcr * dp * tp / 1000));
    // The peak shear stress in a rectangular plate is 1.5 times the average.
    const float smax = float(1.5 * R * 1000 / An), savg = float(R * 1000.0 / An);
    // Bending stress falls as the plate gets more slender and is capped at p. For p = 390 the cut
    // starts at a dp / tp of about 58; a cleat of 150 by 2.36 has 63.6 and gets about 385.
    const double p0 = std::min((1.13 - 0.0019 * (dp / tp) * std::sqrt(p / 280)) * p, p);
    const float Mc1 = float(p0 * tp * dp * dp / 6 / 1e6), Mc2 = float(p0 * dp * tp * tp / 6 / 1e6);
    const float Vn = float(std::min(0.6 * p * An / 1000, std::pow(1000 * tp / dp, 2) * An / 1000));
    const float Nn = float(An * p / 1000);
    float ra = 0, rc = 0, rb;
    if (cleat) {
        ra = smax / smaxc;
        rc = savg / pvc;
        // The squares of the shear and bending ratios are summed, so parts that each pass can fail
        // together: 0.8 and 0.7 give 1.13.
        rb = float(std::pow(V / double(St), 2) + std::pow(R / double(S1), 2) + std::pow(0.05 * R / Mc1, 2) +
                   std::pow(0.05 * V / Mc2, 2));
    } else {
        const double lc = d == 16 ? 0.025 : 0.02;
        rb = float(std::pow(R * lc / Mc1, 2) + std::pow(R / double(S1), 2));
    }
    const float rd = float(R / double(Vn) + V / double(Nn));
    const bool failed = (cleat && (ra > 1 || rc > 1)) || rb > 1 || rd > 1;
    float ratio = 0;
    int code = 0;
    // The codes 7, 8 and 9 name the ratio that governs, and a tie stays with the earlier one.
    // Without a cleat ra and rc are not worked out and can't be the cause.
    if (cleat) ratio = std::max(ra, rc), code = 7;
    if (rb > ratio) ratio = rb, code = 8;
    if (rd > ratio) ratio = rd, code = 9;
    recordRatio(e, c, ratio, code, false, record);
    if (m_trace) {
        traceHeader(e, c);
        m_trace(QStringLiteral("Cleat shear ratios"));
        m_trace(QStringLiteral("Cleat smax = ") + v4(smaxc) + QStringLiteral("  min clt Pv or qcr = ") +
                v4(pvc));
        m_trace(QStringLiteral("Max shear ratio  = ") + v4(ra) + QStringLiteral("  Avg shear ratio = ") +
                v4(rc));
        m_trace(QStringLiteral("Cleat S1 = ") + v4(S1) + QStringLiteral("  Cleat St = ") + v4(St) +
                QStringLiteral("  Mc1 = ") + v4(Mc1) + QStringLiteral("  Mc2 = ") + v4(Mc2));
        m_trace(QStringLiteral("Shear and bending ratio = ") + v4(rb) +
                QStringLiteral(" Shear and axial ratio = ") + v4(rd));
        m_trace(QString());
    }
    return !failed;
}

// Checks the beam's web at the end for shear and, where it is notched, for bending over the notch
// length. It takes the full load even with two cleats, as there is only one web.
bool BeamEndDesign::CheckWebShear(float R, float V, int e, int c, bool record) {
    const End& end = m_end[e];
    const bool cleat = end.letter != u'A';
    const double t = m_s.t, D = m_s.D, B = m_s.B, py = m_s.py;
    const double n = end.bolts.current, d = end.diameter.current;
    const int nt = (end.top > 0) + (end.bottom > 0);
    const double a = end.top > 0 ? end.top : end.bottom;
    // dw is the depth left between the notches, used for bending and gross shear. dv is the depth
    // for the net area, which without a cleat also loses m_g5 at both edges, except when there is
    // exactly one notch.
    const double dw = D - end.top - end.bottom;
    const double dv = cleat ? dw : nt == 1 ? D - a : D - std::max(end.bottom, m_g5) - std::max(end.top, m_g5);
    const float An = float((dv - (d + 2) * n) * t);
    const float smax = float(1.5 * R * 1000 / An), savg = float(R * 1000.0 / An);
    const float smaxc = float(0.7 * py);
    const float pvc = float(std::min(0.6 * py, std::pow(1000 * t / dv, 2)));
    const float S1 = float(std::min(0.6 * py * dw * t / 1000, std::pow(1000 * t / dw, 2) * dw * t / 1000));
    const double p0w = std::min((1.13 - 0.0019 * (dw / t) * std::sqrt(py / 280)) * py, py);
    float St = 0, Mc1 = 0, Mc2 = 0, rb = 0;
    // Without a notch the bending part is left out: rb stays zero and only the shear ratios count.
    if (nt > 0) {
        double pf;
        if (nt == 1) {
            // With one notch a flange is left to carry the vertical load, limited by strength or
            // buckling. With two notches only the web strip remains.
            St = float(std::min(0.6 * py * B * t / 1000, std::pow(1000 * t / B, 2) * B * t / 1000));
            pf = std::min((1.13 - 0.0019 * (B / t) * std::sqrt(py / 280)) * py, py);
        } else {
            St = float(0.6 * py * dw * t / 1000);
            pf = py;
        }
        // The flange's limit on the stress matters only when there is a vertical load.
        double ps = V <= 0.001f ? p0w : std::min(p0w, pf);
        double Z, Zminor;
        if (nt == 1) {
            // With one notch the section is an angle of web and remaining flange, and y is its
            // centroid measured from the notched edge. For dw = 100, B = 50 and t = 2 it is 9752 /
            // 148 = 65.9, so the notched edge is the farther one and has the smaller modulus Z1.
            const double y = (dw * dw / 2 + (dw - t / 2) * (B - t)) / (dw + B - t);
            const double I = std::pow(dw / 2 - y, 2) * dw * t + dw * dw * dw * t / 12 +
                             t * t * t * (B - t) / 12 + std::pow(dw - t / 2 - y, 2) * t * (B - t);
            const double Z1 = I / y, Z2 = I / (dw - y);
            // True when the notch is on the side the load case acts on, top for the first and
            // bottom for the second. The notched edge then governs with the reduced stress.
            const bool atNotch = (c == 0 && end.top > 0) || (c == 1 && end.bottom > 0);
            if (atNotch) {
                Z = Z1;
            } else if (float(Z2 * ps) > float(Z1 * 390)) {
                Z = Z1;
                ps = 390;
            } else {
                Z = Z2;
            }
            // The same formulas with B and dw exchanged, for bending about the other axis.
            const double y2 = (B * B / 2 + (B - t / 2) * (dw - t)) / (B + dw - t);
            const double I2 = std::pow(B / 2 - y2, 2) * B * t + B * B * B * t / 12 +
                              t * t * t * (dw - t) / 12 + std::pow(B - t / 2 - y2, 2) * t * (dw - t);
            Zminor = I2 / y2;
        } else {
            Z = t * dw * dw / 6;
            Zminor = t * t * dw / 6;
        }
        Mc1 = float(Z * ps / 1e6);
        Mc2 = float(Zminor * ps / 1e6);
        // Lever arm in metres, the notch length plus 5 mm more where there is a cleat.
        const double lw = cleat ? (end.length + 5.0) / 1000 : end.length / 1000.0;
        rb = float(std::pow(R / double(S1), 2) + std::pow(V / double(St), 2) + std::pow(R * lw / Mc1, 2) +
                   std::pow(V * lw / Mc2, 2));
    }
    const float ra = smax / smaxc, rc = savg / pvc;
    float ratio = std::max(ra, rc);
    int code = 10;
    // The combined ratio takes over only when it is larger, so code 10 stands for a web without
    // notches.
    if (rb > ratio) ratio = rb, code = 11;
    recordRatio(e, c, ratio, code, false, record);
    if (m_trace) {
        traceHeader(e, c);
        m_trace(QStringLiteral("Web shear ratios"));
        m_trace(QStringLiteral("Web Smax = ") + v4(smaxc) + QStringLiteral("  min web Pv or qcr = ") +
                v4(pvc) + QStringLiteral("  S1 = ") + v4(S1) + QStringLiteral("  St = ") + v4(St));
        m_trace(QStringLiteral("Max shear ratio  = ") + v4(ra) + QStringLiteral("  Avg shear ratio = ") +
                v4(rc));
        m_trace(QStringLiteral("Mc1 = ") + v4(Mc1) + QStringLiteral("  Mc2 = ") + v4(Mc2));
        m_trace(QStringLiteral("Shear and bending ratio = ") + v4(rb));
        m_trace(QString());
    }
    return !(ra > 1 || rc > 1 || rb > 1);
}
