// The column top connection: bolt-line geometry, bolt forces, bearing, local
// shear and local tension of the column top.
#include "design/engine/clsSVDesign.h"
#include "design/engine/MemberFormulas.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CrLf = QStringLiteral("\r\n");

// Pads the number to nine characters so that the columns of the trace line up.
QString v5(double value) {
    return vb::Format(value, QStringLiteral("##0.0####")).rightJustified(9, u' ');
}
} // namespace

// The numbers are those given to take() in ColmTop_Select. Code 0 means that no ratio was above 0
// and gives an empty text, as does a code outside the list.
QString clsSVDesign::ColmTopFailureModeText(int code) {
    static const char* texts[] = {"",
                                  "Bolt shear - Connection Surface 1",
                                  "Bolt shear - Connection Surface 2",
                                  "Bolt bearing of column",
                                  "Column connection local shear - vertical",
                                  "Column connection local Tension ",
                                  "Column connection local shear - horizontal"};
    return code >= 1 && code <= 6 ? QLatin1String(texts[code]) : QString();
}

void clsSVDesign::Initialize_ColmTop() {
    m_colmTop.Initialize();
}

qint16 clsSVDesign::ColmTop_SectionReferenceIndex() const {
    return SectionIndexByReference(m_colmTop.SectionReference);
}

// Checks one given connection; it doesn't search for a section. The input and the bolt geometry
// are tested first, and the first violation ends the call with its error. After that come bolt
// forces, bearing, local shear and tension, each as a ratio of force to capacity, and the largest
// ratio decides. SectionSelected becomes true only at the very end, so every early return leaves
// it false.
void clsSVDesign::ColmTop_Select() {
    ColmTopValues& v = m_colmTop;
    TopWork& w = m_topWork;
    v.SectionSelected = false;
    v.Error_HorizontalBoltSpacingBoltDiameter.clear();
    v.Error_HorizontalBoltSpacingViolatesMinimumEdgeDistance.clear();
    v.Error_LeftEdgeDistanceBoltDiameter.clear();
    v.Error_LeftEdgeDistanceViolatesMinimumEdgeDistance.clear();
    v.Error_ConnectionFailed.clear();

    // Must come first: the shape code and the section dimensions used below are read after this
    // call.
    if (!readConnectionSection(v.Shape, v.SectionReference, v.Error_ConnectionFailed, m_colm)) return;
    if (v.SurfaceIndex() < 0) {
        v.Error_ConnectionFailed = notAChoice(QStringLiteral("connection surface"), v.Surface);
        return;
    }
    if (v.BoltGroupTypeIndex() < 0) {
        v.Error_ConnectionFailed = notAChoice(QStringLiteral("bolt group type"), v.BoltGroupType);
        return;
    }
    // A bolt of no listed diameter would be checked as one of 0 mm.
    if (v.BoltDiameterIndex() < 0) {
        v.Error_ConnectionFailed = notAChoice(QStringLiteral("bolt diameter"), v.BoltDiameter);
        return;
    }
    const qint16 shape = m_shapeCode;
    const SectionRecord& sec = m_current;
    const double D = sec.D, B = sec.B, t = sec.t, py = sec.py;
    const double d = vb::Val(v.BoltDiameter);
    // Rounded to float because it is compared with 4.6f further down; as a double, 4.6 would not
    // be equal to it.
    const float grade = float(vb::Val(v.BoltGrade));
    const bool flange = v.SurfaceIndex() == 0;
    const bool oneSide = v.SurfaceIndex() == 1;
    const bool bothSides = v.SurfaceIndex() == 2;
    const bool singleLine = v.BoltGroupTypeIndex() == 0;
    const bool compound = shape == 2;
    const double s = v.HorizontalBoltSpacing, x = v.HorizontalDistanceFromDatum;
    // The width of the face that takes the bolts: the flange, doubled when two sections stand side
    // by side, or the depth of the web.
    const double c = flange ? (compound ? 2 * B : B) : D;
    const auto geometryOk = [&]() {
        if (!singleLine) {
            if (3 * d > s) {
                v.Error_HorizontalBoltSpacingBoltDiameter =
                    QStringLiteral("horiz spacing must be at least 3 x bolt diam");
                return false;
            }
            // Leaves 1.5 diameters on either side of the two lines. On a face of 200 with 12 mm
            // bolts the spacing may be at most 164.
            if (s > c - 3 * d) {
                v.Error_HorizontalBoltSpacingViolatesMinimumEdgeDistance =
                    QStringLiteral("Horiz. spacing violates the minimum edge ") + CrLf +
                    QStringLiteral("distance of 1.5 x the bolt diameter.");
                return false;
            }
        }
        // Two lines on a compound flange are judged by their spacing alone; the distance from the
        // datum isn't tested for them.
        if (!singleLine && flange && compound) return true;
        if (1.5 * d > x) {
            v.Error_LeftEdgeDistanceBoltDiameter =
                QStringLiteral("left edge dist must be at least 1.5 x the bolt diameter");
            return false;
        }
        // The message's line break is written with CR LF like every other, not LF CR.
        const QString violation = QStringLiteral("Left edge distance causes violation of the minimum  ") +
                                  CrLf + QStringLiteral("edge distance of 1.5 x the bolt diameter");
        // Keeps a single line away from the joint between the two flanges, which lies at B. With a
        // B of 65 and 12 mm bolts, distances between 47 and 83 are refused.
        if (flange && compound && B - 1.5 * d < x && x < B + 1.5 * d) {
            v.Error_LeftEdgeDistanceViolatesMinimumEdgeDistance = violation;
            return false;
        }
        // The right-hand line has to keep the edge distance. With two lines it lies at x + s,
        // hence the extra s.
        if (x > (singleLine ? c - 1.5 * d : c - s - 1.5 * d)) {
            v.Error_LeftEdgeDistanceViolatesMinimumEdgeDistance = violation;
            return false;
        }
        return true;
    };
    if (!geometryOk()) {
        if (DosDiagnostics()) columnTopTrace();
        return;
    }

    const int L = singleLine ? 1 : 2;
    const int m = bothSides ? 2 : 1;
    // The outstand counts only for a single bolt line and the horizontal reaction only for the
    // one-sided web connection. Elsewhere they are 0, and the formulas below rely on that.
    const double e = singleLine ? v.OutstandOfVerticalLoadToBoltLine : 0.0;
    const double H = oneSide ? v.MaximumUltimateHorizontalReaction : 0.0;
    const double rows[2] = {v.NumberOfBoltRowsSide1, v.NumberOfBoltRowsSide2};
    const double F[2] = {v.UltimateVerticalLoadConnectionSurface1, v.UltimateVerticalLoadConnectionSurface2};
    const double p = v.VerticalBoltSpacing;
    w.Ps = d == 12 ? (grade == 4.6f ? 13.49f : 31.61f) : (grade == 4.6f ? 25.12f : 58.88f);
    v.ConnectionMessage.clear();
    if (DosDiagnostics()) {
        trace(QStringLiteral("START connection checking procedure"));
        trace(QStringLiteral("Section Reference = ") + sec.Reference);
        trace(QString());
    }

    // Bolt forces per surface.
    double Fv[2] = {0, 0}, Fh[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        // Clears the second surface even when it isn't used, so that the trace shows no values
        // from an earlier connection.
        w.R[i] = w.ratio[i] = 0;
        if (i >= m) continue;
        const double N = L * rows[i];
        Fv[i] = F[i] / N;
        if (singleLine) {
            const int n = vb::CInt(rows[i]);
            double sum = 0;
            // Pairs the bolts about the middle of the line, where k * p is the lever arm of a pair
            // and each bolt takes the same horizontal force. Four rows at 50 give (1 + 3) * 50 =
            // 200, so a load of 10 at an outstand of 40 puts 2 on each bolt. An odd number starts
            // at 2, as its middle bolt has no lever arm.
            for (int k = n % 2 ? 2 : 1; k <= n - 1; k += 2)
                sum += k;
            sum *= p;
            // With a horizontal reaction the two parts are added as amounts, the worst case
            // whatever the sign of the load. Otherwise the sign is kept, because the forces of
            // both surfaces are added further down.
            Fh[i] = i == 0 && oneSide ? std::abs(F[0] * e) / sum + H / N : F[i] * e / sum;
        } else {
            Fh[i] = i == 0 ? H / N : 0.0;
        }
        w.R[i] = float(std::hypot(Fh[i], Fv[i]));
        w.ratio[i] = float(w.R[i] / double(w.Ps));
    }

    // Bearing force on the most loaded bolt of the column.
    if (!bothSides) {
        w.Rb = w.R[0];
    } else if (!singleLine) {
        // Loads of opposite sign partly cancel in the sum, so each side is looked at alone too: 5
        // and -4 add up to 1, but 5 governs. Horizontal forces are 0 in this case.
        w.Rb = float(std::max({std::abs(Fv[0]), std::abs(Fv[1]), std::abs(Fv[0] + Fv[1])}));
    } else {
        const double g = std::abs(Fv[0] + Fv[1]);
        const double R0 = std::hypot(g, Fh[0] + Fh[1]);
        double Rb = R0;
        // When the loads oppose each other and the row counts differ, the plain sum may not be the
        // worst bolt. The pair of row counts then decides which further combinations are compared
        // with R0; a pair not listed keeps R0.
        if (F[0] * F[1] < 0 && rows[0] != rows[1]) {
            const int few = rows[0] < rows[1] ? 0 : 1, many = 1 - few;
            const double Ra = std::hypot(g, Fh[few]), Rb2 = std::hypot(Fv[many], Fh[many]);
            const double Rc = std::hypot(g, std::abs(Fh[0]) + std::abs(Fh[1])), Rd = std::hypot(g, Fh[many]);
            const int lo = int(std::lround(rows[few])), hi = int(std::lround(rows[many]));
            if (lo == 2 && hi == 3)
                Rb = std::max({R0, Ra, Rb2});
            else if (lo == 2 && hi > 3)
                Rb = std::max({R0, Rb2, Rc});
            else if (lo == 3 && hi == 4)
                Rb = std::max({R0, Rb2, Rd});
            else if (lo == 3 && hi == 5)
                Rb = std::max({R0, Ra, Rb2, Rd});
            else if (lo == 3 && hi == 6)
                Rb = std::max({R0, Rb2, Rc, Rd});
            else if (lo == 4 && hi == 5)
                Rb = std::max({R0, Ra, Rb2});
            else if (lo == 4 && hi == 6)
                Rb = std::max({R0, Rb2, Rc});
            else if (lo == 5 && hi == 6)
                Rb = std::max({R0, Rb2, Rd});
        }
        w.Rb = float(Rb);
    }

    // Bearing capacity of one bolt on the column.
    const bool uplift = F[0] + F[1] < 0;
    // The distance to the column end matters only under uplift, when the bolts push towards that
    // end. The 1000 used here and below is a distance too large to govern.
    const double eTop = uplift ? v.TopBoltEndDistance : 1000.0;
    const double pitch = p != 0 ? p : 1000.0;
    double near = 1000, far = 1000, joint = 1000;
    // Side edges matter only when a bolt is pushed sideways, by the horizontal reaction or by the
    // outstand of a single line.
    if (H > 0 || (e > 0 && singleLine)) {
        near = x;
        if (flange)
            far = shape * B - x;
        else if (singleLine)
            far = D - x;
        else if (oneSide)
            far = D - x - s;
    }
    // On a compound flange the line between the two sections is an edge as well, so the distance
    // to it is included.
    if (e > 0 && flange && singleLine && compound) joint = std::abs(x - B);
    const double eb = oneSide && !singleLine && H > 0 ? std::min({near, eTop, far, std::min(pitch, s)})
                                                      : std::min({near, eTop, far, std::min(pitch, joint)});
    const double r = float(eb / d);
    // The branches meet without a jump: for t = 3 and r = 3 each formula gives 3.0. For t = 2 and
    // r = 2 the first gives 2.1 + 1 * 0.15 = 2.25.
    const double C = t <= 3.0 ? (r <= 3.0 ? 2.1 + (t - 1) * (0.3 * r - 0.45) : 1.65 + 0.45 * t)
                              : (r <= 3.0 ? 1.2 + 0.6 * r : 3.0);
    w.Pb = float(C * d * t * py / 1000);
    // A bolt through the web of a compound column bears on two webs. Pb stays the value for one of
    // them, and Bearing_Cap returns that.
    w.Pbt = !flange && compound ? 2 * w.Pb : w.Pb;
    w.bearingRatio = float(w.Rb / double(w.Pbt));

    // Local shear of the column top.
    w.V = bothSides ? (uplift ? float(std::abs(F[0] + F[1]) / L) : 0.0f)
                    : (F[0] < 0 ? float(std::abs(F[0] / L)) : 0.0f);
    w.H = bothSides ? 0.0f : float(H);
    const double n = rows[1] > 0 ? std::max(rows[0], rows[1]) : rows[0];
    // The length from the column end to the last bolt, less the holes at 2 mm over the bolt size.
    // Three rows at 50, 12 mm bolts and an end distance of 30 give 100 - 42 + 30 = 88.
    const double Lv = (n - 1) * p - n * (d + 2) + v.TopBoltEndDistance;
    const double Lh = D - (d + 2) * L;
    const double twice = !flange && compound ? 2 : 1;
    const double Av = Lv * t * twice, Ah = Lh * t * twice;
    // The second term lowers the stress for thin material. With t = 2 and Lv = 88 it is about 516,
    // so a py of 350 is limited by 0.6 * py = 210. In the horizontal check below, a D of 200 gives
    // 100, which governs.
    w.Psv = float(Av * std::min(0.6 * py, std::pow(1000 * t / Lv, 2)) / 1000);
    w.Psh = float(Ah * std::min(0.6 * py, std::pow(1000 * t / D, 2)) / 1000);
    w.shearRatioV = float(w.V / double(w.Psv));
    w.shearRatioH = float(w.H / double(w.Psh));

    // Local tension under uplift.
    w.Vt = w.Pt = w.tensionRatio = 0;
    if (uplift) {
        // Two lines on a compound flange put one line on each section, so the check looks at one
        // section with half of the load.
        w.Vt = float(flange    ? (compound && !singleLine ? std::abs(F[0]) / 2 : std::abs(F[0]))
                     : oneSide ? std::abs(F[0])
                               : std::abs(F[0] + F[1]));
        const double holes = d + 2;
        double An, st;
        if (flange) {
            // Two holes are deducted only when both lines lie in the same flange. In a compound
            // column each flange has one hole at most.
            An = (B - holes * (!compound && !singleLine ? 2 : 1)) * t;
            st = B;
        } else {
            An = (singleLine ? D - holes : D - 2 * holes) * t * twice;
            st = singleLine ? D : v.HorizontalBoltSpacing;
        }
        // Wide spacing lowers the usable stress: a 12 mm bolt in a width of 65 gives 0.1 + 36 /
        // 65, about 0.65 of py. Narrow widths are held at py.
        const double ft = std::min((0.1 + 3 * d / st) * py, py);
        w.Pt = float(ft * An / 1000);
        w.tensionRatio = float(w.Vt / double(w.Pt));
    }

    // Governing ratio: the earliest of equal ratios wins.
    float ratio = 0;
    int mode = 0;
    const auto take = [&](float candidate, int code) {
        if (candidate > ratio) ratio = candidate, mode = code;
    };
    take(w.ratio[0], 1);
    if (m == 2) take(w.ratio[1], 2);
    take(w.bearingRatio, 3);
    take(w.shearRatioV, 4);
    // Horizontal shear is offered before tension although its code is higher, so it wins when the
    // two are equal.
    take(w.shearRatioH, 6);
    take(w.tensionRatio, 5);
    // A ratio of exactly 1.0 still passes.
    if (ratio > 1.0f) {
        v.Error_ConnectionFailed =
            QStringLiteral("The connection has failed. The critical connection ") + CrLf +
            QStringLiteral("capacity ratio = ") + vb::Str(ratio) + QStringLiteral("  > 1.0") + CrLf +
            QStringLiteral("The failure is due to ") + CrLf + ColmTopFailureModeText(mode) + CrLf;
    } else {
        v.ConnectionCapacityRatio = ratio;
        v.ConnectionMessage = QStringLiteral("Connection Satisfactory");
        v.SectionSelected = true;
    }
    if (DosDiagnostics()) columnTopTrace();
}

void clsSVDesign::columnTopTrace() {
    const TopWork& w = m_topWork;
    trace(QStringLiteral("Bolt shear"));
    for (int i = 0; i < 2; ++i)
        trace(QStringLiteral("Rsb(%1) = ").arg(i + 1) + v5(w.R[i]) + QStringLiteral("   Ps = ") + v5(w.Ps) +
              QStringLiteral("   bolt shear ratio = ") + v5(w.ratio[i]));
    trace(QString());
    trace(QStringLiteral("Bolt bearing"));
    // Shows the capacity used in the ratio, which for the web of a compound column is twice the
    // value for one web.
    trace(QStringLiteral("Ult R = ") + v5(w.Rb) + QStringLiteral("   Pb = ") + v5(w.Pbt) +
          QStringLiteral("   bolt bearing ratio = ") + v5(w.bearingRatio));
    trace(QString());
    trace(QStringLiteral("Column Shear"));
    trace(QStringLiteral("V = ") + v5(w.V) + QStringLiteral("   Psv = ") + v5(w.Psv) +
          QStringLiteral("   Col shear ratio(vert) = ") + v5(w.shearRatioV));
    trace(QStringLiteral("H = ") + v5(w.H) + QStringLiteral("   Psh = ") + v5(w.Psh) +
          QStringLiteral("   Col shear ratio(horiz) = ") + v5(w.shearRatioH));
    trace(QString());
    trace(QStringLiteral("Tension capacity"));
    trace(QStringLiteral("Vt = ") + v5(w.Vt) + QStringLiteral("   Pt = ") + v5(w.Pt) +
          QStringLiteral("   Tension cap ratio = ") + v5(w.tensionRatio));
    trace(QString());
}

float clsSVDesign::Bearing_Cap() const {
    return m_topWork.Pb;
}
