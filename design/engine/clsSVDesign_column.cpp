// The column: selection, capacity check, select another, re-check and the
// hand-overs to the column base and column top.
#include "design/engine/clsSVDesign.h"
#include "design/engine/MemberFormulas.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CrLf = QStringLiteral("\r\n");
constexpr double G = 79000;
constexpr double E = MemberFormulas::E;
constexpr double Pi = MemberFormulas::Pi;

// Pads to eleven characters so the figures in the trace line up in columns. A longer number is
// kept whole, since rightJustified does not truncate here.
QString F7(double v) {
    return vb::Format(v, QStringLiteral("#######.000")).rightJustified(11, u' ');
}
QString F2(double v) {
    return vb::Format(v, QStringLiteral("##.00")).rightJustified(5, u' ');
}

// Perry: the lesser root of (P - Pe)(P - Ps) = eta Pe P.
double perry(double eta, double Pe, double Ps) {
    // With eta = 0 the root reduces to the lesser of Pe and Ps: for 300 and 100 it is (400 - 200)
    // / 2 = 100. A positive eta pulls it below both; eta = 0.5 gives a sum of 550 and a root of
    // about 61.4.
    const double sum = (1 + eta) * Pe + Ps;
    return (sum - std::sqrt(sum * sum - 4 * Pe * Ps)) / 2;
}
} // namespace

// Filters the records that the scan reads: the record must be usable as 'C', and a flange index of
// 1 to 3 must also match its flange code. Index 0, or one outside the range, puts no restriction
// on the flange.
bool clsSVDesign::columnCandidate() const {
    static const char* flanges[] = {"", "066", "075", "090"};
    if (!m_current.usableAs('C')) return false;
    const qint16 f = m_colmWork.flangeIndex;
    if (f >= 1 && f <= 3) return m_current.flangeCode() == QLatin1String(flanges[f]);
    return true;
}

// Rewrites the reference of a single channel as that of the pair by doubling the three digits at
// positions 4 to 6, so "065" becomes "130". Digits that do not parse become "000", and whatever
// lies beyond the tenth character is dropped.
QString clsSVDesign::compoundReference(const QString& reference) const {
    bool ok = false;
    const double width = reference.mid(4, 3).trimmed().toDouble(&ok);
    return reference.left(4) + vb::Format(ok ? 2 * width : 0.0, QStringLiteral("000")) + reference.mid(7, 3);
}

QString clsSVDesign::ColmInp_SelectAnother_SectionReference(qint16 n) const {
    const QString reference = m_colm.list.SectionReference(n);
    if (reference.isEmpty() || m_colm.shapeCode != 2) return reference;
    return compoundReference(reference.leftJustified(10, u' ')).trimmed();
}

// Copies the inputs into m_colmWork, then runs CheckColumn on the candidates in table order and
// stops at the first one that passes. Results reach m_colmInp through columnWriteOut on success;
// on failure just the error texts are set, and SectionSelected stays false.
void clsSVDesign::ColmInp_Select() {
    ColmInpValues& v = m_colmInp;
    ColmWork& w = m_colmWork;
    v.SectionSelected = false;
    v.Error_FailsSlenderness.clear();
    v.Error_NoSectionFound.clear();
    // The condition is blank before a check, 'P' after a pass and 'F' after a failure. The code
    // after the scan relies on it holding the outcome of the last section tested.
    w.cond = u' ';

    // The check works on these copies because it may overwrite ex and ey to suit the load type.
    // The input values stay as entered until a section has passed.
    w.H = v.Height;
    w.kA = v.EffectiveLengthAxial;
    w.kB = v.EffectiveLengthBend;
    w.Load1 = v.Load1;
    w.Load2 = v.Load2;
    w.LFac1 = v.LFac1;
    w.LFac2 = v.LFac2;
    w.ex = v.ex;
    w.ey = v.ey;
    w.UDL1 = v.UDL1;
    w.UDL2 = v.UDL2;
    w.UFac1 = v.UFac1;
    w.UFac2 = v.UFac2;
    w.cbx = v.cbx;
    w.cby = v.cby;
    // The first limit goes with the deflection under UDL1, or under the axial load alone when
    // there is no UDL1. The second falls back to the xx limit when just UDL1 acts, and to 0 with
    // no lateral load, where the second deflection is zero and passes anyway.
    w.limit1 = v.UDL1 > 0 ? v.DeflectionLimitUDL1 : v.xxDeflectionLimit;
    w.limit2 = v.UDL2 > 0 ? v.DeflectionLimitUDL2 : v.UDL1 > 0 ? v.xxDeflectionLimit : 0;
    w.limitYY = v.yyDeflectionLimit;

    if (v.ShapeIndex() != 0) {
        m_colm.shapeCode = 2;
        v.BoltMessage = QStringLiteral("Compound bolt longitudinal centres should not exceed metres");
    } else {
        m_colm.shapeCode = 1;
        v.BoltMessage.clear();
    }
    static const char* codes[] = {"C ", "C ", "CF", "TF", "TW", "TW"};
    static const int eccentric[] = {1, 2, 2, 2, 1, 2};
    // The index picks both a code and an eccentricity mode: 1 means concentric and 2 eccentric.
    // Types 0 and 1 share a code, as do 4 and 5, so the mode is what tells them apart. An index
    // outside 0 to 5 leaves the previous pair in place.
    const qint16 type = v.AxialLoadTypeIndex();
    if (type >= 0 && type <= 5) {
        w.code = QLatin1String(codes[type]);
        w.eccentric = eccentric[type];
    }
    static const double limits[] = {180, 250, 350};
    const qint16 slender = v.SlendernessIndex();
    if (slender >= 0 && slender <= 2) w.slendernessLimit = limits[slender];

    // With 'N', CheckColumn records failed sections in the list and carries on through its
    // strength checks after a failure instead of returning early.
    m_colm.selectAnotherFlag = u'N';
    m_colm.scannedTable = m_tableName;
    w.localRatio = w.bucklingRatio = w.axialRatio = 0;
    m_colm.list.clearFailures();

    w.flangeIndex = v.FlangeRestrictionIndex();
    const SectionTable& t = table();
    if (w.flangeIndex >= 0 && w.flangeIndex <= 3) {
        // The flange restriction decides how far into the table the scan goes; columnCandidate
        // still filters the records within that stretch.
        const qint16 limits4[] = {t.LastC, t.Last066, t.Last075, t.Last090};
        m_colm.scanLimit = limits4[w.flangeIndex];
    }

    w.tested = 0;
    qint16 last = 0;
    SectionRecord lastTested;
    for (qint16 n = 1; n <= m_colm.scanLimit; ++n) {
        // The loop breaks on a pass, so after a success last and m_current both refer to the
        // chosen section. After a failure m_current may be a later record that was read but was no
        // candidate, which is why the last tested one is copied aside.
        last = n;
        readCaseRecord(m_colm, n);
        if (!columnCandidate()) continue;
        ++w.tested;
        w.cond = u' ';
        CheckColumn(n, w.tested);
        lastTested = m_current;
        if (w.cond == u'P') break;
    }
    // The factored lateral loads must be set before CompoundBoltSpacing and columnWriteOut run, as
    // both read them.
    w.Ul1 = float(w.UFac1 * w.UDL1);
    w.Ul2 = float(w.UFac2 * w.UDL2);

    // A range without a column section to test reports it rather than results of an untested record.
    if (w.tested == 0) {
        v.Error_NoSectionFound = noSectionToTest();
        return;
    }
    if (w.cond == u'F') {
        // The failure names the last section tested.
        if (w.comment.trimmed() == QLatin1String("fails slenderness")) {
            v.Error_FailsSlenderness =
                QStringLiteral("No section has been found which satisfies the slenderness ratio of ") +
                vb::Str(float(vb::Val(v.Slenderness))) + CrLf + CrLf +
                QStringLiteral("Max section available is ") + lastTested.Reference +
                QStringLiteral(". This section") + CrLf + QStringLiteral("   ") +
                QStringLiteral("provides a max. slenderness of ") + vb::Str(w.slenderness);
        } else {
            using F = MemberFormulas;
            // CheckColumn stores these three ratios when a section passes, or when it tests the
            // record at the scan limit.
            const float ratio = F::GreaterOf(F::GreaterOf(w.localRatio, w.bucklingRatio), w.axialRatio);
            // Reports the height ratio that belongs to the deflection of greatest magnitude.
            // Deflections of 5 and -8 with ratios 600 and -375 give -375, the sign being that of
            // the deflection.
            float deflection = w.deflection1, over = w.ratio1;
            if (std::abs(w.deflection2) > std::abs(deflection)) deflection = w.deflection2, over = w.ratio2;
            if (std::abs(w.deflectionYY) > std::abs(deflection))
                deflection = w.deflectionYY, over = w.ratioYY;
            v.Error_NoSectionFound =
                noSectionFound(lastTested.Reference, QStringLiteral(". This section"),
                               {QStringLiteral("produces a max ratio of ") + vb::Str(ratio),
                                QStringLiteral("provides a deflection limit of height/") +
                                    vb::Str(deflection == 0 ? 0.0f : over)});
        }
        return;
    }
    // The spacing comes first because columnWriteOut puts it into the bolt message.
    CompoundBoltSpacing();
    m_colm.selectedRecord = m_colm.currentRecord = last;
    columnWriteOut();
    // The list starts again with the chosen section as its sole candidate, carrying the deflection
    // ratios of the check just made.
    m_colm.list.resetCandidates({last,
                                 m_current.Reference,
                                 m_current.Mass,
                                 {w.ratio1, w.ratio2, w.ratioYY},
                                 QStringLiteral("selected section")});
    v.SectionSelected = true;
}

// Takes the smallest of up to three limits, in metres: one from the radii of the section, a third
// of the height, and, under lateral load, one that shrinks as the larger factored load grows.
void clsSVDesign::CompoundBoltSpacing() {
    // Only a compound section has one; a single channel leaves it as it was.
    if (m_colm.shapeCode != 2) return;
    ColmWork& w = m_colmWork;
    const SectionRecord& s = m_current;
    // In compression, H = 3 with ry1 = 20 and ry = 40 gives 3 * 20 / 80 = 0.75, below the H / 3
    // cap of 1. In tension the first limit does not depend on the height.
    double spacing = compressionType() ? w.H * s.ry1 / (2.0 * s.ry) : 80.0 * s.ry1 / 1000;
    spacing = MemberFormulas::LesserOf(spacing, w.H / 3);
    if (w.UDL1 != 0 || w.UDL2 != 0)
        spacing = MemberFormulas::LesserOf(spacing, 2 * 16.44 * (s.D - 40.0) /
                                                        (3 * MemberFormulas::GreaterOf(w.Ul1, w.Ul2) * s.xs));
    w.boltSpacing = float(spacing);
}

void clsSVDesign::columnWriteOut() {
    ColmInpValues& v = m_colmInp;
    const ColmWork& w = m_colmWork;
    // The inputs are written back too, because ex and ey may have been zeroed or replaced by half
    // the depth during the check. The screen values then match what was calculated.
    v.Height = float(w.H);
    v.EffectiveLengthAxial = float(w.kA);
    v.EffectiveLengthBend = float(w.kB);
    v.ex = float(w.ex);
    v.ey = float(w.ey);
    v.cbx = float(w.cbx);
    v.cby = float(w.cby);
    v.yyDeflectionLimit = float(w.limitYY);
    // The first limit returns to the field it was read from, using the same test on UDL1 as in
    // ColmInp_Select.
    if (w.UDL1 > 0)
        v.DeflectionLimitUDL1 = float(w.limit1);
    else
        v.xxDeflectionLimit = float(w.limit1);
    v.LoadFactoredVl1 = float(w.LFac1 * w.Load1);
    v.LoadFactoredVl2 = float(w.LFac2 * w.Load2);
    v.LoadFactoredUl1 = w.Ul1;
    v.LoadFactoredUl2 = w.Ul2;
    if (m_colm.shapeCode == 2) {
        v.SectionReference = compoundReference(m_current.Reference);
        v.SectionMessage = QStringLiteral("Compound channel");
    } else {
        v.SectionReference = m_current.Reference;
        v.SectionMessage = QStringLiteral("Single channel");
    }
    v.SectionWeight = m_current.Mass;
    v.LocalCapacityCheckRatio = w.localRatio;
    v.OverallBucklingCheckRatio = compressionType() ? w.bucklingRatio : 0.0f;
    v.DeflectionUDL1 = w.deflection1;
    v.HeightOverDeflectionUDL1 = w.ratio1;
    const bool lateral = w.UDL1 > 0 || w.UDL2 > 0;
    v.DeflectionUDL2 = lateral ? w.deflection2 : 0.0f;
    v.HeightOverDeflectionUDL2 = lateral ? w.ratio2 : 0.0f;
    v.Deflectionyy = w.deflectionYY;
    v.HeightOverDeflectionyy = w.ratioYY;
    v.BoltMessage = m_colm.shapeCode == 2
                        ? QStringLiteral("Compound bolt longitudinal centres should not exceed ") +
                              vb::Format(w.boltSpacing, QStringLiteral("#0.000")) + QStringLiteral(" metres")
                        : QString();
}

// Checks the section in m_current and leaves the verdict in w.cond and w.comment. Slenderness
// comes first and ends the check if it fails; then come forces, capacities and deflections, the
// interaction ratios, and last the deflection limits. The work fields are reused from section to
// section, so a value that a branch does not set is left over from an earlier check.
void clsSVDesign::CheckColumn(qint16 n, qint32 tested) {
    ColmWork& w = m_colmWork;
    const SectionRecord& s = m_current;
    const bool compound = m_colm.shapeCode == 2;
    const bool compression = compressionType();
    const bool extending = m_colm.selectAnotherFlag == u'Y';
    const auto fail = [&](const char* comment) {
        w.cond = u'F';
        w.comment = QLatin1String(comment);
    };
    w.lastTested = n;
    bool slenderFailed = false;

    // The height is in metres and the lengths in millimetres. Bending and axial buckling have
    // their own effective length factors, and the slenderness limit applies to the axial one.
    const double LeB = w.H * 1000 * w.kB, Le = w.H * 1000 * w.kA;
    if (compression) {
        w.slenderness = float(Le / s.ry);
        if (w.slenderness > w.slendernessLimit) {
            fail("fails slenderness");
            slenderFailed = true;
        }
    }
    const auto check = [&]() {
        // Loads and moment capacities.
        const double Vl1 = w.LFac1 * w.Load1, Vl2 = w.LFac2 * w.Load2;
        // A compression member also carries its own weight, factored by 1.4 and turned into kN: 3
        // m at a mass of 10 adds 3 * 10 * 9.81 / 1000 * 1.4 = 0.41. Tension leaves it out.
        if (compression)
            w.Fc = float(Vl1 + Vl2 + w.H * s.Mass * 9.81 / 1000 * 1.4);
        else
            w.Ft = float(Vl1 + Vl2);
        float Wu1 = 0, Wu2 = 0;
        w.M1 = w.M2 = w.V1 = w.V2 = 0;
        // Wu1 is the total unfactored load, kept for the deflections, while moment and shear use
        // the factored one. UDL1 = 2 over 3 m with a factor of 1.4 gives Wu1 = 6, W1 = 8.4, V1 =
        // 4.2 and M1 = 3.15 kNm, stored in N mm.
        if (w.UDL1 > 0) {
            Wu1 = float(w.UDL1 * w.H);
            const float W1 = float(Wu1 * w.UFac1);
            w.M1 = float(W1 * w.H / 8 * 1000000);
            w.V1 = float(W1 / 2.0);
        }
        if (w.UDL2 > 0) {
            Wu2 = float(w.UDL2 * w.H);
            const float W2 = float(Wu2 * w.UFac2);
            w.M2 = float(W2 * w.H / 8 * 1000000);
            w.V2 = float(W2 / 2.0);
        }
        w.Mcy = float(double(s.py) * MemberFormulas::LesserOf(s.Zy1, s.Zy2));
        w.Mcx = float(double(s.py) * s.Zc);
        // Held in kNm, unlike Mcx and Mcy, which are in N mm; the interaction formulas multiply it
        // by 1000000 again before use.
        w.MLT = float(MemberFormulas::BucklingMoment(s, LeB, w.cby) / 1000000.0);

        // Eccentricities as the load type has them.
        const double half = m_colmInp.WhichFlangeFixedIndex() == 1 ? s.D / 2.0 : -s.D / 2.0;
        if (compression) {
            if (w.eccentric == 1) w.ex = w.ey = 0;
            if (w.code == QLatin1String("CF")) w.ey = float(half);
        } else {
            if (w.code == QLatin1String("TW") && w.eccentric == 1) w.ex = w.ey = 0;
            if (w.code == QLatin1String("TF")) w.ey = float(half);
        }

        if (compression) {
            w.Pcs = float(double(s.Q) * s.A * s.py);
            w.Pex = float(Pi * Pi * E * s.Ix / (Le * Le));
            w.Pey = float(Pi * Pi * E * s.Iy / (Le * Le));
            // The imperfection term starts at a slenderness of 20 and grows by 0.002 per unit, so
            // 120 gives 0.2. Below 20 it is zero, and perry then returns the lesser of the squash
            // and Euler loads.
            const double eta = float(Le / s.ry) > 20 ? 0.002 * (Le / s.ry - 20) : 0.0;
            const float Pc0 = float(perry(eta, w.Pey, w.Pcs));
            // Lowers the buckling load for the moment that the shift es causes. With Mcy =
            // 1000000, Pc0 = 100000 and es = 5 the result is 100000 / 1.5, about 66667.
            const float Pc1 = float(double(w.Mcy) * Pc0 / (w.Mcy + double(Pc0) * s.es));
            // For a compound section the offset is zero, which makes beta 1, and the
            // torsional-flexural load becomes the lesser of PT and Pex. A single channel has beta
            // below 1 when the offset is not zero, which lowers the load through coupling.
            const double x0 = compound ? 0.0 : std::abs(double(s.xc)) + std::abs(double(s.xs));
            const double r0 = std::sqrt(x0 * x0 + double(s.ry) * s.ry + double(s.rx) * s.rx);
            const double PT = (2 * Pi * Pi * E * s.Cw / (Le * Le) + G * s.J) / (r0 * r0);
            const double beta = 1 - (x0 / r0) * (x0 / r0);
            const double sum = PT + w.Pex;
            w.PTF = float((sum - std::sqrt(sum * sum - 4 * beta * PT * w.Pex)) / (2 * beta));
            if (w.Pey > w.PTF) {
                // When torsional-flexural buckling governs, the length is stretched until the
                // minor axis Euler load equals PTF. Pey = 400 and PTF = 100 double the length, and
                // the new Pey is 100. Le2 must be taken before Pey is overwritten; the new Pex and
                // Pey also feed the amplifiers and the un ratios below.
                const double Le2 = std::sqrt(double(w.Pey) / w.PTF) * Le;
                const double eta2 = Le2 / s.ry > 20 ? 0.002 * (Le2 / s.ry - 20) : 0.0;
                w.Pex = float(Pi * Pi * E * s.Ix / (Le2 * Le2));
                w.Pey = float(Pi * Pi * E * s.Iy / (Le2 * Le2));
                w.Pc = float(perry(eta2, w.Pey, w.Pcs));
            } else {
                w.Pc = compound ? Pc0 : Pc1;
            }
            w.Pv = MemberFormulas::ShearCapacity(s);
        } else {
            // a1 is the connected part, chosen by the load code and doubled for a compound
            // section; a2 is the rest of the area. The formula counts a2 in part: a single channel
            // with a1 = a2 = 200 gets 200 * 1400 / 800 = 350 out of 400.
            double a1 = w.code == QLatin1String("TF") ? double(s.t) * s.B : double(s.t) * s.D;
            if (compound) a1 *= 2;
            const double a2 = s.A - a1;
            w.Ae = float(compound ? a1 * (5 * a1 + 6 * a2) / (5 * a1 + a2)
                                  : a1 * (3 * a1 + 4 * a2) / (3 * a1 + a2));
            w.Pt = float(double(s.py) * w.Ae);
            if (DosDiagnostics())
                trace(QStringLiteral("a1 = ") + vb::Str(float(a1)) + QStringLiteral("    a2 = ") +
                      vb::Format(a2, QStringLiteral("####.000")) + QStringLiteral("    Ae = ") +
                      vb::Format(w.Ae, QStringLiteral("####.000")));
        }

        // Deflections from the unfactored loads.
        const double L = w.H * 1000;
        const double P = compression ? w.Load1 + w.Load2 + w.H * s.Mass * 9.81 / 1000 : w.Load1 + w.Load2;
        // Tension bends the member the opposite way to compression for the same eccentricity, so
        // the sign is turned. Mx takes its sign in the same manner.
        const double e = compression ? w.ey : -w.ey;
        // Deflections are estimated at mid-height and at 0.577 of the height, where the bow from a
        // moment at one end peaks. A uniform load peaks at mid-height, so with both acting either
        // point may give the larger value. The loads arrive in kN and are multiplied by 1000 to
        // match E.
        const auto midUD = [&](double load) {
            return float(5.0 / 384 * (1000 * load) * L * L * L / (E * s.Ix));
        };
        const auto midax = [&](double load, double ecc) {
            return float((1000 * load) * ecc * L * L / (16 * E * s.Ix));
        };
        const auto at577UD = [&](double load) {
            return float((1000 * load) * L * L * L / (79.041 * E * s.Ix));
        };
        const auto at577ax = [&](double load, double ecc) {
            return float(0.0642 * (1000 * load) * ecc * L * L / (E * s.Ix));
        };
        const auto at577yy = [&](double load, double ecc) {
            return float(0.0642 * (1000 * load) * ecc * L * L / (E * s.Iy));
        };
        const bool lateral = w.UDL1 > 0 || w.UDL2 > 0;
        float dUD1m = 0, dUD2m = 0, dAXm = 0;
        // Without lateral load the mid-height values are not needed, since the end moment alone
        // gives its peak at the 0.577 point.
        if (lateral) {
            dUD1m = w.UDL1 > 0 ? midUD(Wu1) : 0.0f;
            dUD2m = w.UDL2 > 0 ? midUD(Wu2) : 0.0f;
            dAXm = e != 0 ? midax(P, e) : 0.0f;
        }
        const float dUD1 = w.UDL1 > 0 ? at577UD(Wu1) : 0.0f;
        const float dUD2 = w.UDL2 > 0 ? at577UD(Wu2) : 0.0f;
        const float dAX = e != 0 ? at577ax(P, e) : 0.0f;
        const double eYY = compound ? w.ex : w.eccentric == 1 ? 0.0 : s.xc + w.ex;
        const float dYY = eYY != 0 ? at577yy(P, eYY) : 0.0f;
        if (!lateral) {
            w.deflection1 = dAX;
            w.deflection2 = 0;
        } else {
            // UDL1 adds to the bow from the axial load and UDL2 opposes it, and the two are
            // treated as separate cases, not summed. With dAX = 2, dUD1 = 5 and dUD2 = 6 the 0.577
            // values are 7 and -4; the larger magnitude of the two points is kept with its sign.
            const float p1 = dAX + dUD1, mid1 = dAXm + dUD1m, p2 = dAX - dUD2, mid2 = dAXm - dUD2m;
            w.deflection1 = std::abs(p1) >= std::abs(mid1) ? p1 : mid1;
            w.deflection2 = std::abs(p2) >= std::abs(mid2) ? p2 : mid2;
        }
        w.deflectionYY = dYY;
        // A ratio of 0 stands for no deflection and avoids dividing by zero; the limit test below
        // accepts it as a pass.
        const auto over = [&](float d) { return d == 0 ? 0.0f : float(w.H * 1000 / d); };
        w.ratio1 = over(w.deflection1);
        w.ratio2 = over(w.deflection2);
        w.ratioYY = over(w.deflectionYY);

        // Moments from the eccentric axial load.
        const double F = (compression ? w.Fc : w.Ft) * 1000.0;
        if (w.eccentric == 2) {
            w.Mx = float(compression ? F * w.ey : -F * w.ey);
            w.My = float(compound ? F * std::abs(w.ex) : F * std::abs(s.xc + w.ex));
        } else {
            w.Mx = w.My = 0;
        }
        const double Mx = w.Mx, My = w.My, M1 = w.M1, M2 = w.M2;
        const auto deflectionStage = [&] {
            // Runs on after a strength pass alone, so an earlier failure keeps its verdict and
            // comment.
            if (w.cond != u'P') return;
            // The ratio must exceed the limit, and equality fails: 3 m with a deflection of 10 mm
            // gives 300, which does not meet a limit of 300. The magnitude is taken because
            // deflections carry a sign.
            const auto ok = [](float ratio, double limit) { return ratio == 0 || std::abs(ratio) > limit; };
            if (ok(w.ratio1, w.limit1) && ok(w.ratio2, w.limit2) && ok(w.ratioYY, w.limitYY)) {
                w.cond = u'P';
                w.comment = QStringLiteral("passes");
            } else {
                fail("fails");
            }
        };
        // Tension fills just the first three and an early return may skip some, so figures of the
        // previous section would otherwise remain in the last entries.
        for (float* x : {w.UF, w.UF + 1, w.UF + 2, w.UF + 3, w.UF + 4})
            *x = 0;

        if (compression) {
            // Linear sum for axial force and both end moments. The next two entries combine the
            // end moment with the lateral shear as squares, which matters just where a lateral
            // load acts.
            w.UF[0] = float(F / w.Pcs + std::abs(Mx) / w.Mcx + std::abs(My) / w.Mcy);
            w.UF[1] = w.UDL1 > 0 ? float(std::pow(std::abs(Mx) / w.Mcx, 2) + std::pow(w.V1 / double(w.Pv), 2))
                                 : 0.0f;
            w.UF[2] = w.UDL2 > 0 ? float(std::pow(std::abs(Mx) / w.Mcx, 2) + std::pow(w.V2 / double(w.Pv), 2))
                                 : 0.0f;
            if (w.UF[0] > 1 || w.UF[1] > 1 || w.UF[2] > 1) {
                fail("fails");
                // When extending the list a failed section is simply dropped, so the rest is not
                // worked out. In the first selection the check goes on, so that a failure message
                // has the buckling ratios to quote.
                if (extending) return;
            } else {
                w.cond = u'P';
            }
            // At mid-height half of the end moment remains, and it meets the full lateral moment,
            // added for UDL1 and subtracted for UDL2.
            w.UF[3] = w.UDL1 > 0 ? float(F / w.Pcs + std::abs(Mx / 2 + M1) / w.Mcx + std::abs(My / 2) / w.Mcy)
                                 : 0.0f;
            w.UF[4] = w.UDL2 > 0 ? float(F / w.Pcs + std::abs(Mx / 2 - M2) / w.Mcx + std::abs(My / 2) / w.Mcy)
                                 : 0.0f;
            if (w.UF[3] > 1 || w.UF[4] > 1) {
                fail("fails");
                // The test on the condition keeps a failure from the end checks above from being
                // turned back into a pass.
                if (extending) return;
            } else if (w.cond != u'F') {
                w.cond = u'P';
            }
            // A moment amplified by 1 / (1 - F / Pe): at or beyond the Euler load the
            // column has buckled, and the term has no finite value (the formula's
            // negative amplifier would make the ratio fall as the load rises).
            const auto amplified = [&](double M, double Pe, double cb, double Mc) {
                // No moment means no amplified term, even at or beyond the Euler load; the un
                // ratios below fail the section in that case. With F = 50, Pe = 200, cb = 1, M = 3
                // and Mc = 10 the term is 3 / (0.75 * 10) = 0.4. The infinite value exceeds 1 and
                // so fails the check.
                if (M == 0) return 0.0;
                const double amplifier = 1 - F / Pe;
                return amplifier > 0 ? std::abs(M) / (amplifier * cb * Mc) : HUGE_VAL;
            };
            const auto Ty = [&](double M) { return amplified(M, w.Pey, w.cby, w.Mcy); };
            const double MLTN = double(w.MLT) * 1000000;
            if (w.ey == 0 && w.UDL1 == 0 && w.UDL2 == 0)
                w.OBC[0] = float(F / w.Pc + amplified(Mx, w.Pex, w.cbx, w.Mcx) + Ty(My));
            else
                w.OBC[0] = float(F / w.Pc + std::abs(Mx) / MLTN + Ty(My));
            w.un[0] = float(F / w.Pc);
            w.un[1] = float(F / w.Pex);
            w.un[2] = float(F / w.Pey);
            w.OBC[1] = w.UDL1 > 0 ? float(F / w.Pc + std::abs(Mx / 2 + M1) / MLTN + Ty(My / 2)) : 0.0f;
            w.OBC[2] = w.UDL2 > 0 ? float(F / w.Pc + std::abs(Mx / 2 - M2) / MLTN + Ty(My / 2)) : 0.0f;
            if (w.un[0] > 1 || w.un[1] > 1 || w.un[2] > 1 || w.OBC[0] > 1 || w.OBC[1] > 1 || w.OBC[2] > 1)
                fail("fails");
            deflectionStage();
        } else {
            w.UF[0] = float(F / w.Pt + std::abs(Mx) / w.Mcx + std::abs(My) / w.Mcy);
            w.UF[1] = w.UDL1 > 0 ? float(F / w.Pt + std::abs(Mx / 2 + M1) / w.Mcx + std::abs(My / 2) / w.Mcy)
                                 : 0.0f;
            w.UF[2] = w.UDL2 > 0 ? float(F / w.Pt + std::abs(Mx / 2 - M2) / w.Mcx + std::abs(My / 2) / w.Mcy)
                                 : 0.0f;
            w.Fts = float(F / w.Ae);
            const double MLTN = double(w.MLT) * 1000000;
            const double moments[] = {std::abs(Mx), std::abs(Mx / 2 + M1), std::abs(Mx / 2 - M2)};
            bool overLT[3];
            for (int i = 0; i < 3; ++i) {
                w.bxs[i] = float(moments[i] / s.Zc);
                // Lateral buckling counts where the bending stress exceeds the tensile stress,
                // leaving net compression, and its moment capacity is no greater than Mcx. With
                // stresses of 200 against 100, a moment of 4000000 and MLTN of 3200000 the ratio
                // is 1.25, where an Mcx of 5000000 would give 0.8.
                overLT[i] = w.bxs[i] > w.Fts && MLTN <= w.Mcx;
                w.abc[i] = float(overLT[i] ? moments[i] / MLTN : moments[i] / w.Mcx);
            }
            // Codes pair up as 1-2, 3-4 and 5-6 for the three moments, the even one meaning that
            // lateral buckling set the ratio. The comparisons are strict, so a tie stays with the
            // earlier moment.
            w.governing = overLT[0] ? 2 : 1;
            if (w.abc[0] < w.abc[1]) w.governing = overLT[1] ? 4 : 3;
            if (w.abc[0] < w.abc[2] && w.abc[1] < w.abc[2]) w.governing = overLT[2] ? 6 : 5;
            bool over = false;
            for (float x : {w.UF[0], w.UF[1], w.UF[2], w.abc[0], w.abc[1], w.abc[2]})
                over = over || x > 1;
            if (over)
                fail("fails");
            else {
                w.cond = u'P';
                w.comment = QStringLiteral("passes");
            }
            deflectionStage();
        }
    };
    if (!slenderFailed) {
        check();
        // A failed section normally leaves the summary ratios alone. The record at the scan limit
        // is the exception, because ColmInp_Select may quote its figures when nothing passes.
        if (w.cond != u'F' || (!extending && n == m_colm.scanLimit)) {
            using F = MemberFormulas;
            if (compression) {
                w.localRatio = F::GreaterOf(
                    F::GreaterOf(F::GreaterOf(w.UF[0], w.UF[1]), F::GreaterOf(w.UF[2], w.UF[3])), w.UF[4]);
                w.axialRatio = F::GreaterOf(F::GreaterOf(w.un[0], w.un[1]), w.un[2]);
                w.bucklingRatio = F::GreaterOf(F::GreaterOf(w.OBC[0], w.OBC[1]), w.OBC[2]);
            } else {
                w.localRatio = F::GreaterOf(
                    F::GreaterOf(F::GreaterOf(w.UF[0], w.UF[1]), F::GreaterOf(w.UF[2], w.abc[0])),
                    F::GreaterOf(w.abc[1], w.abc[2]));
                w.bucklingRatio = w.axialRatio = 0;
            }
        }
    }
    // Failures are listed during the first selection but not while extending, under the running
    // number of tested candidates rather than the table index.
    if (!extending && w.cond == u'F') {
        SelectAnotherEntry failed{n, s.Reference, s.Mass, {}, w.comment};
        // A section failing slenderness has no deflections of its own.
        if (!slenderFailed) failed.values = {w.ratio1, w.ratio2, w.ratioYY};
        m_colm.list.recordFailure(tested, failed);
    }
    if (DosDiagnostics()) columnTrace();
}

// Prints the work fields as CheckColumn left them, so it has to run after the check. Of Fc and Ft,
// the one that does not apply to the load type is shown as zero, and the other is scaled from kN
// to N.
void clsSVDesign::columnTrace() {
    const ColmWork& w = m_colmWork;
    const SectionRecord& s = m_current;
    const bool compression = compressionType();
    trace(w.code + QStringLiteral(" Section weight = ") + F7(s.Mass));
    trace(QStringLiteral("Secref, Rindex, ColSecIndex, ColCond, ColComments   ") + s.Reference +
          QStringLiteral(" ") + QString::number(w.tested) + QStringLiteral("     ") +
          QString::number(w.lastTested) + QStringLiteral("    ") + w.cond + QStringLiteral("   ") +
          w.comment.leftJustified(25, u' ', true));
    trace(QStringLiteral("PCS = ") + F7(w.Pcs) + QStringLiteral("  Mcx =") + F7(w.Mcx) +
          QStringLiteral("  Mcy =") + F7(w.Mcy));
    trace(QStringLiteral("Pex = ") + F7(w.Pex) + QStringLiteral("  Pey =") + F7(w.Pey) +
          QStringLiteral("  PTF =") + F7(w.PTF));
    trace(QStringLiteral("Pc  = ") + F7(w.Pc) + QStringLiteral("  Mb =") + F7(w.MLT) +
          QStringLiteral("  Ft = ") + F7(compression ? 0.0 : w.Ft * 1000.0));
    trace(QStringLiteral("Fc  = ") + F7(compression ? w.Fc * 1000.0 : 0.0) + QStringLiteral("  Mx  =") +
          F7(w.Mx) + QStringLiteral("  My =") + F7(w.My));
    trace(QStringLiteral("ASP = ") + F7(w.V1) + QStringLiteral("  ASS = ") + F7(w.V2) +
          QStringLiteral("max L/r = ") + F7(w.slenderness) + QStringLiteral("   ye = ") +
          F7(m_colm.shapeCode == 2 ? 0.0 : double(s.Iy) / s.Zy));
    trace(QStringLiteral("for local capacity check"));
    trace(QStringLiteral("UF1 = ") + F7(w.UF[0]) + QStringLiteral("  UF2 = ") + F7(w.UF[1]) +
          QStringLiteral("  UF3 = ") + F7(w.UF[2]));
    trace(QStringLiteral("UF4 = ") + F7(w.UF[3]) + QStringLiteral("  UF5 = ") + F7(w.UF[4]));
    trace(QStringLiteral("for combined bending and tension load"));
    trace(QStringLiteral("Fts = ") + F7(w.Fts) + QStringLiteral("  bxs1 = ") + F7(w.bxs[0]) +
          QStringLiteral("  bxs2 = ") + F7(w.bxs[1]) + QStringLiteral("  bxs3 = ") + F7(w.bxs[2]));
    trace(QStringLiteral("ratio a = ") + F2(w.abc[0]) + QStringLiteral("  ratio b = ") + F2(w.abc[1]) +
          QStringLiteral("  ratio c = ") + F2(w.abc[2]) + QStringLiteral("  bcheck =  ") +
          QString::number(w.governing) + QStringLiteral(" "));
    trace(QStringLiteral("for overall buckling check"));
    trace(QStringLiteral("un1 = ") + F7(w.un[0]) + QStringLiteral("  un2 = ") + F7(w.un[1]) +
          QStringLiteral("  un3 = ") + F7(w.un[2]));
    trace(QStringLiteral("OBC1= ") + F7(w.OBC[0]) + QStringLiteral("  OBC2= ") + F7(w.OBC[1]) +
          QStringLiteral("  OBC3= ") + F7(w.OBC[2]));
    trace(QStringLiteral("deflnht1 = ") + F7(w.ratio1) + QStringLiteral("   deflnht2 = ") + F7(w.ratio2) +
          QStringLiteral("   deflnht3 = ") + F7(w.ratioYY));
    trace(QString());
}

// Hands the column's own steps to the shared extendSelection: clear the condition, filter a
// record, check it, and supply the three deflection ratios.
void clsSVDesign::ColmInp_SelectAnother() {
    ColmWork& w = m_colmWork;
    extendSelection(m_colm, {[&w] { w.cond = u' '; }, [this] { return columnCandidate(); },
                             [this, &w](qint16 n) {
                                 // The tested number is used just for recording a failure, which
                                 // CheckColumn skips while the flag is 'Y', so 0 will do.
                                 CheckColumn(n, 0);
                                 return w.cond != u'F';
                             },
                             [&w] {
                                 return std::array<float, 3>{w.ratio1, w.ratio2, w.ratioYY};
                             }});
}

void clsSVDesign::ColmInp_BaseConnection() {
    // Goes through the setter before anything is read, as the lines below take m_current and
    // m_colmWork to describe the current section.
    setColmInp_CurrentSection_Index(ColmInp_CurrentSection_Index());
    const ColmWork& w = m_colmWork;
    const bool compound = m_colm.shapeCode == 2;
    m_conninpc.Shape = DesignVocabulary::Shape().text(compound ? 1 : 0);
    m_conninpc.SectionReference = compound ? compoundReference(m_current.Reference) : m_current.Reference;
    const bool compression = compressionType();
    m_conninpc.AxialLoadType = DesignVocabulary::BaseAxialLoadType().text(compression ? 0 : 1);
    m_conninpc.UltimateAxialLoad = compression ? w.Fc : w.Ft;
    // The end moment, turned into kNm, is resisted by a pair of horizontal forces over the height.
    // Mx = 6000000 over 3 m gives 2 kN; with V1 = 4 and V2 = 5 the cases are 6, 3 and 2, so 6 is
    // handed over. The last case covers a column without lateral load.
    const double m = double(w.Mx) / 1000000 / w.H;
    m_conninpc.UltimateMaximumBaseShearParallelToWeb =
        float(std::max({std::abs(m + w.V1), std::abs(m - w.V2), std::abs(m)}));
    m_conninpc.UltimateBaseShearTransverseToWeb = float(std::abs(double(w.My) / 1000000 / w.H));
}

void clsSVDesign::ColmInp_TopConnection() {
    setColmInp_CurrentSection_Index(ColmInp_CurrentSection_Index());
    const bool compound = m_colm.shapeCode == 2;
    m_colmTop.Shape = DesignVocabulary::Shape().text(compound ? 1 : 0);
    m_colmTop.SectionReference = compound ? compoundReference(m_current.Reference) : m_current.Reference;
    // The two lateral loads are alternatives, so the larger end shear is passed on, not their sum.
    m_colmTop.MaximumUltimateHorizontalReaction = MemberFormulas::GreaterOf(m_colmWork.V1, m_colmWork.V2);
}
