// The mezzanine floor beam: selection, the checks by type of use, select
// another, re-check and hand-over.
#include "design/engine/clsSVDesign.h"
#include "design/engine/MemberFormulas.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CrLf = QStringLiteral("\r\n");
} // namespace

// Resets what an earlier run may have left behind. The three texts are joined into the no-section
// message of MezzInp_Select, so a check that doesn't write its own text leaves four blanks there
// instead of an old verdict.
void clsSVDesign::ClearBeamResults() {
    m_mezz.list.clearFailures();
    m_mezzWork.stressText = m_mezzWork.deflectionText = m_mezzWork.jointText = QStringLiteral("    ");
}

// The floor beam's restrictions in the order of their index: 66, none, 75, 90.
QLatin1String clsSVDesign::beamFlange() const {
    // An empty code stands for no restriction and sits at index 1 here, but at index 0 in
    // railFlange. An index must therefore not be carried over between beam and rail.
    return flangeCode(m_mezzWork.flangeIndex, {"066", "", "075", "090"});
}

// Judges the record held in m_current, so the record has to be read before this is called.
bool clsSVDesign::beamCandidate() const {
    return m_current.usableAs('M') && flangeFits(beamFlange());
}

// Copies the input into the work area, then tries the records in table order and stops at the
// first one that passes. Which section is chosen therefore depends on the order of the table.
// CheckBeam leaves its verdict in w.cond, and the outcome is read from there after the loop.
void clsSVDesign::MezzInp_Select() {
    MezzInpValues& v = m_mezzInp;
    MezzWork& w = m_mezzWork;
    v.clearOutcome();
    w.cond = u' ';
    w.L = v.Span;
    w.c = v.Centres;
    w.DLF = v.DLF;
    w.SLF = v.SLF;
    w.gd = v.UDLDeadLoad;
    w.qs = v.UDLSuperLoad;
    w.deflectionLimit = v.DeflectionLimit;
    w.flangeIndex = v.FlangeWidthRestrictionIndex();
    // The use is counted from 1. Uses 2 and 3 are limited by end bolts, 4 and 5 by web crushing
    // over a bearing length, and 3 and 5 are worked out as two spans. The tests on w.u in
    // CheckBeam rely on this numbering.
    w.u = v.TypeOfUseIndex() + 1;
    if (w.u == 4 || w.u == 5) w.N = v.BearingLength;
    w.ns = w.u == 3 || w.u == 5 ? 2 : 1;
    w.x = w.u == 5 ? 600 : 0;
    m_mezz.shapeCode = 1;
    m_mezz.selectAnotherFlag = u'N';
    m_mezz.scannedTable = m_tableName;
    // CheckBeam sets these flags only for uses 2 and 3, so without this reset another use could
    // inherit a joint warning from an earlier run.
    w.capped = w.deadOnly = false;
    ClearBeamResults();

    // The limit does more than end the loop. CheckBeam compares the record with it and writes the
    // explanatory texts for the last record only.
    m_mezz.scanLimit = flangeScanLimit(beamFlange(), table().LastM);
    qint32 n = 0;
    qint16 r = 0;
    for (qint16 i = 1; i <= m_mezz.scanLimit; ++i) {
        // The index is kept outside the loop because the record where the scan stopped is needed
        // afterwards, both for the failure test and as the selected record.
        r = i;
        readCaseRecord(m_mezz, r);
        if (!beamCandidate()) continue;
        // Counts the sections actually tested, not the records read. It numbers the failures, and
        // a count of 0 means that the flange restriction left nothing to test.
        ++n;
        CheckBeam(r, n);
        if (w.cond == u'P') break;
    }
    if (n == 0) {
        v.Error_FlangeRestrictionInconsistent = noSectionToTest();
        return;
    }
    m_mezz.selectedRecord = m_mezz.currentRecord = r;
    // A failure at the limit means that the whole range has been scanned without a pass. The
    // message then describes the last section tried, using the texts CheckBeam wrote for it.
    if (w.cond == u'F' && r == m_mezz.scanLimit) {
        w.deflectionText = QStringLiteral("provides deflection limit of span/") + vb::Str(w.LdT);
        v.Error_NoSectionFound = noSectionFound(m_current.Reference, QStringLiteral(". This section:"),
                                                {w.stressText, w.deflectionText}) +
                                 CrLf + CrLf + w.jointText;
        return;
    }
    if (w.capped) {
        v.Warning_LoadingExceedsJointCapacity =
            jointCapacityExceeded(w.capacityText) + QStringLiteral(" would be satisfactory ") + CrLf +
            (w.deadOnly ? QStringLiteral("for a maximum factored dead load of ")
                        : QStringLiteral("for a maximum load of ")) +
            w.capacityText + QStringLiteral(" kN.");
    }
    v.Span = float(w.L);
    v.Centres = float(w.c);
    writeBeamResults(true);
    // The list of candidates starts afresh with the selected section and its two deflection
    // ratios.
    m_mezz.list.resetCandidates(
        {r, m_current.Reference, m_current.Mass, {w.LdT, w.LdS, 0}, QStringLiteral("selected section")});
    v.SectionSelected = true;
}

// Turns the totals left by CheckBeam into loads per area, so it has to run after a check of the
// section in m_current.
void clsSVDesign::writeBeamResults(bool fromSelection) {
    MezzInpValues& v = m_mezzInp;
    const MezzWork& w = m_mezzWork;
    const double area = w.c * w.L;
    // Capping leaves Wu at the full input load, so the capped total T has to be used instead. With
    // a span of 4 and centres of 1.5 the area is 6, and a T of 53.96 is shown as about 8.99.
    const float applied = float((w.capped ? w.T : w.Wu) / area);
    const float capacity = float(w.Wa / area);
    v.LoadFactoredSuper = float(w.qs * w.SLF);
    v.LoadFactoredDead = float(w.gd * w.DLF);
    v.SectionReference = m_current.Reference;
    v.SectionWeight = m_current.Mass;
    v.SectionMessage = Quistor() ? QStringLiteral("restraint-Consult Orlesk Technical")
                                 : QStringLiteral("restraint at mid span");
    v.UltimateLoadApplied = applied;
    v.UltimateLoadCapacity = capacity;
    v.Ratio = float(double(applied) / capacity);
    v.DeflectionTotal = w.dT;
    v.SpanOverDeflectionTotal = w.LdT;
    v.DeflectionSuper = w.dS;
    v.SpanOverDeflectionSuper = w.LdS;
    // One rule after a selection and a re-check: the total ratio below 250.
    Q_UNUSED(fromSelection);
    v.Warning.clear();
    // This bound is separate from the user's deflection limit. With a limit of 200, a section at
    // 230 is selected and still gets the warning, while exactly 250 gives none.
    if (w.LdT < 250) v.Warning = QStringLiteral("Deflection of section exceeds normal limits");
}

// Checks the section in m_current and leaves forces, capacities and verdict in m_mezzWork. The
// order matters: loads, capping, deflection loads, stress, joint, deflection limit, allowable
// load. While selecting, a failure at the scan limit is followed through to the later checks so
// that the message can give every reason. While extending, a stress failure ends the check at
// once.
void clsSVDesign::CheckBeam(qint16 r, qint32 n) {
    MezzWork& w = m_mezzWork;
    const SectionRecord& sec = m_current;
    const bool atLimit = r == m_mezz.scanLimit;
    const bool extending = m_mezz.selectAnotherFlag == u'Y';
    const bool cleats = w.u == 2 || w.u == 3;
    const bool noCleats = w.u == 4 || w.u == 5;
    // Entries that the current use doesn't fill, or that a failed section never reaches, then show
    // as 0 in the trace.
    for (float& x : w.W)
        x = 0;

    // Loads.
    w.Wd = float(w.L * w.c * w.gd + double(sec.Mass) * w.L * 9.81 / 1000);
    // Self weight is already part of Wd, so the factored load differs from section to section.
    // That is why loads and capping are worked out here and not once before the scan.
    w.Fd = float(double(w.Wd) * w.DLF);
    w.Ws = float(w.L * w.c * w.qs);
    w.Fs = float(double(w.Ws) * w.SLF);
    w.Wt = float(double(w.Wd) + w.Ws);
    w.Wu = float(double(w.Fs) + w.Fd);
    w.M = float(double(w.Wu) * w.L / 8);
    // With two spans the shear beside the middle support is 1.25 times half the load: a Wu of 40
    // gives 25 instead of 20.
    w.V = float(w.ns == 2 ? 1.25 * w.Wu / 2 : double(w.Wu) / 2);

    // Capping by the end bolts.
    if (cleats) {
        const double Cb = w.u == 2 ? 26.98 : 53.96;
        // Both forms limit V to 26.98, the second by comparing the two sides of the middle support
        // together. For use 2 a Wu of 60 gives a V of 30 and is capped.
        w.capped = w.u == 2 ? w.V > 26.98f : float(2.0 * w.V) > 53.96f;
        if (w.capped) {
            w.V = 26.98f;
            // T is the total load that brings V exactly to the bolt limit. For use 2 it is 53.96.
            // For use 3 it is 53.96 / 1.25 = 43.168, and 1.25 * 43.168 / 2 is 26.98 again.
            w.T = float(w.u == 2 ? 2 * 26.98 : Cb / 1.25);
            w.capacityText = vb::Format(w.T, QStringLiteral("##.##"));
            m_mezzInp.MaximumBoltCapacity = w.T;
            w.M = float(w.L * w.T / 8);
            const float excess = float(double(w.Wu) - w.T);
            // The excess is taken off the superimposed load first. With use 2, an Fd of 10 and an
            // Fs of 50, the excess is 6.04 and Fs drops to 43.96. If the dead load alone is above
            // T, no superimposed load remains and the warning speaks of a maximum dead load.
            if (w.Fs >= excess) {
                w.Fs = float(double(w.T) - w.Fd);
                w.deadOnly = false;
            } else {
                w.Fd = w.T;
                w.Fs = 0;
                w.Wd = float(w.T / w.DLF);
                w.deadOnly = true;
            }
            // Brings the capped loads back to their unfactored values, because the deflections
            // below are worked out from Ws and Wt. It must come before deflections() is called.
            w.Ws = float(w.Fs / w.SLF);
            w.Wt = float(double(w.Ws) + w.Wd);
        }
    }

    const auto deflections = [&] {
        w.dT = MemberFormulas::UdlDeflection(w.Wt, w.L, sec.Ix, w.ns);
        // The span is in metres and the deflection in millimetres, hence the 1000: 4 m with 16 mm
        // gives 250.
        w.LdT = float(1000 * w.L / w.dT);
        // Without superimposed load the deflection is 0 and the ratio would be a division by zero,
        // so both are reported as 0.
        if (w.Ws != 0) {
            w.dS = MemberFormulas::UdlDeflection(w.Ws, w.L, sec.Ix, w.ns);
            w.LdS = float(1000 * w.L / w.dS);
        } else {
            w.dS = w.LdS = 0;
        }
    };
    const auto deflectionCheck = [&] {
        // A section that has already failed keeps the comment of its first failure. The total
        // ratio has to be above the limit; a ratio equal to it fails.
        if (w.cond != u'P') return;
        if (w.LdT > w.deflectionLimit) {
            w.comment = QStringLiteral("passes deflection");
        } else {
            w.cond = u'F';
            w.comment = QStringLiteral("fails");
        }
    };

    bool ended = false;
    // Worked out before the stress check so that a section failing in stress is still recorded
    // with its deflection ratios.
    if (!noCleats) deflections();
    w.Mcx = MemberFormulas::MomentCapacity(sec);
    w.Pv = MemberFormulas::ShearCapacity(sec);
    if (noCleats) w.Pw = float(MemberFormulas::WebCrushingCapacity(sec, w.x, w.N) / 1000.0);
    const double R = w.V;
    // Shear and moment peak together at the middle support, so they are also checked combined.
    // Ratios of 0.8 and 0.7 pass singly, but 0.64 + 0.49 = 1.13 fails.
    if (w.ns == 2) w.Cv = float(std::pow(double(w.V) / w.Pv, 2) + std::pow(double(w.M) / w.Mcx, 2));
    if (w.u == 5) w.Cc = float(double(w.M) / w.Mcx + 1.2 * R / w.Pw);

    // Stress.
    bool fails = float(double(w.M) / w.Mcx) > 1 || float(double(w.V) / w.Pv) > 1;
    if (noCleats) fails = fails || float(R / w.Pw) > 1;
    if (w.ns == 2) fails = fails || w.Cv > 1;
    // Written as a negation so that a value that is not a number counts as a failure.
    if (w.u == 5) fails = fails || !(w.Cc <= 1.5f);
    w.cond = fails ? u'F' : u'P';
    w.comment = fails      ? QStringLiteral("fails")
                : w.u == 3 ? QStringLiteral("passes")
                           : QStringLiteral("passes stress");

    if (!noCleats) {
        if (w.cond == u'F') {
            if (extending || !atLimit) {
                ended = true;
            } else {
                w.stressText = QStringLiteral("fails stress");
                if (w.capped) w.jointText = QStringLiteral("Input loading exceeds joint capacity");
            }
        } else if (atLimit) {
            w.stressText = QStringLiteral("passes stress");
        }
        if (!ended && cleats) {
            w.Pbs = MemberFormulas::JointCapacity(sec);
            // Use 3 compares both sides of the middle support with twice the capacity, which comes
            // to the same test as V against Pbs.
            const bool over = w.u == 2 ? w.V > w.Pbs : float(2.0 * w.V) > float(2.0 * w.Pbs);
            if (over) {
                w.cond = u'F';
                if (!atLimit) {
                    w.comment = w.u == 2 ? QStringLiteral("Joint capacity exceeded")
                                         : QStringLiteral(" Joint capacity exceeded");
                    ended = true;
                } else {
                    w.jointText = QStringLiteral(" Loading exceeds joint capacity");
                }
            }
        }
        if (!ended) deflectionCheck();
    } else {
        // While selecting, a stress failure still goes on to the deflections because its ratios go
        // into the failure list. While extending nothing is recorded, so the check can stop here.
        if (w.cond == u'F' && extending) {
            ended = true;
        } else {
            if (atLimit)
                w.stressText =
                    w.cond == u'F' ? QStringLiteral("fails stress") : QStringLiteral("passes stress");
            deflections();
            deflectionCheck();
        }
    }

    // Allowable load.
    if (!ended && w.cond != u'F') {
        const double L = w.L, Mcx = w.Mcx, Pv = w.Pv, Pw = w.Pw;
        using F = MemberFormulas;
        // Each entry of W is the total factored load at which one check reaches its limit, and the
        // least of them is the allowable load. This one inverts M = W * L / 8: an Mcx of 10 over 4
        // m allows 20.
        w.W[0] = float(8 * Mcx / L);
        switch (w.u) {
        case 1:
        case 2:
            w.W[1] = float(2 * Pv);
            w.Wa = F::LesserOf(w.W[0], w.W[1]);
            if (w.u == 2) {
                w.W[2] = float(2 * 26.98);
                w.W[3] = float(2.0 * w.Pbs);
                w.Wa = F::LesserOf(w.Wa, w.W[2]);
                w.Wa = F::LesserOf(w.W[3], w.Wa);
            }
            break;
        case 3:
            w.W[1] = float(2 * Pv / 1.25);
            // Solves the combined check for a sum of 1, with V = 5W / 8 and M = W * L / 8.
            w.W[2] = float(8 * Pv * Mcx / std::sqrt(25 * Mcx * Mcx + L * L * Pv * Pv));
            w.W[3] = float(53.96 / 1.25);
            w.W[4] = float(2.0 * w.Pbs / 1.25);
            w.Wa = F::LesserOf(w.W[0], w.W[1]);
            for (int i : {2, 3, 4})
                w.Wa = F::LesserOf(w.Wa, w.W[i]);
            break;
        case 4:
            w.W[1] = float(2 * Pv);
            w.W[2] = float(2 * Pw);
            w.Wa = F::LesserOf(F::LesserOf(w.W[0], w.W[1]), w.W[2]);
            break;
        case 5:
            w.W[1] = float(2 * Pv / 1.25);
            w.W[2] = float(2 * Pw / 1.25);
            w.W[3] = float(8 * Pv * Mcx / std::sqrt(25 * Mcx * Mcx + L * L * Pv * Pv));
            // Solves the bending and crushing check for its limit of 1.5: W * L / (8 * Mcx) + 0.75
            // * W / Pw = 1.5.
            w.W[4] = float(12 * Mcx * Pw / (Pw * L + 6 * Mcx));
            w.Wa = F::LesserOf(w.W[0], w.W[1]);
            for (int i : {2, 3, 4})
                w.Wa = F::LesserOf(w.Wa, w.W[i]);
            break;
        default:
            break;
        }
    }

    if (!extending && w.cond == u'F')
        m_mezz.list.recordFailure(n, {r, sec.Reference, sec.Mass, {w.LdT, w.LdS, 0}, w.comment});
    if (DosDiagnostics()) beamTrace(r, n);
}

void clsSVDesign::beamTrace(qint16 r, qint32 n) {
    const MezzWork& w = m_mezzWork;
    // Joins the numbers in aligned columns, so each trace line can list its values in the order of
    // its heading.
    const auto values = [](std::initializer_list<double> list) {
        QString line;
        for (double v : list)
            line += aligned(v);
        return line;
    };
    trace(QStringLiteral("SecRef,Rindex, MezzSecindex, MezzCond, MezzComments  ") + m_current.Reference +
          QStringLiteral(" ") + QString::number(n) + QStringLiteral("     ") + QString::number(r) +
          QStringLiteral("    ") + w.cond + QStringLiteral("   ") + w.comment.leftJustified(25, u' ', true));
    switch (w.u) {
    case 3:
        trace(QStringLiteral("TLBf,Mx,Mcx,Fv,Pv, Comb_Check") + values({w.Wu, w.M, w.Mcx, w.V, w.Pv, w.Cv}));
        trace(QStringLiteral("dboth, w_allowload, Pbs") + values({w.LdT, w.Wa, w.Pbs}));
        trace(QStringLiteral("w1, w2, w3, w4, w5, w_min") +
              values({w.W[0], w.W[1], w.W[2], w.W[3], w.W[4],
                      std::min(std::min(w.W[0], w.W[1]), std::min(w.W[2], w.W[3]))}));
        break;
    case 4:
        trace(QStringLiteral("TLBf,Mx,Mcx,Fv,Pv,Pw;"));
        trace(values({w.Wu, w.M, w.Mcx, w.V, w.Pv, w.Pw}));
        trace(QStringLiteral("dboth, w_allowload") + values({w.LdT, w.Wa}));
        trace(QStringLiteral("W1, W2, W3") + values({w.W[0], w.W[1], w.W[2]}));
        break;
    case 5:
        trace(QStringLiteral("TLBf,Mx,Mcx,Fv,Pv,Pw") + values({w.Wu, w.M, w.Mcx, w.V, w.Pv, w.Pw}));
        trace(QStringLiteral("Comb_checkS, Comb_checkC, dboth, w_allowload") +
              values({w.Cv, w.Cc, w.LdT, w.Wa}));
        trace(QStringLiteral("w1, w2, w3, w4 ,w5, w_min") +
              values({w.W[0], w.W[1], w.W[2], w.W[3], w.W[4], w.Wa}));
        break;
    default:
        trace(QStringLiteral("TLBf,Mx,Mcx,Fv,Pv,dboth,w_allowload,Pbs") +
              values({w.Wu, w.M, w.Mcx, w.V, w.Pv, w.LdT, w.Wa, w.Pbs}));
        trace(QStringLiteral("W1, W2, W3,w4") + values({w.W[0], w.W[1], w.W[2], w.W[3]}));
        break;
    }
    trace(QString());
}

void clsSVDesign::MezzInp_SelectAnother() {
    const MezzWork& w = m_mezzWork;
    extendSelection(m_mezz, {{},
                             [this] { return beamCandidate(); },
                             [this, &w](qint16 r) {
                                 // The 0 takes the place of the sequence number, which matters
                                 // only for failure records and the trace.
                                 CheckBeam(r, 0);
                                 return w.cond != u'F';
                             },
                             [&w] {
                                 return std::array<float, 3>{w.LdT, w.LdS, 0};
                             }});
}

void clsSVDesign::MezzInp_ConnectionDesign() {
    // Sets the index to the value it already has, before m_current is read below. Keep this order.
    setMezzInp_CurrentSection_Index(MezzInp_CurrentSection_Index());
    // A floor beam has no wind, so half of its factored load travels in the pressure field and
    // suction is set to 0.
    m_conninmsM.UltimateEndReactionWindPressure = float(double(m_mezzWork.Wu) / 2);
    m_conninmsM.UltimateEndReactionWindSuction = 0;
    m_conninmsM.SectionReference = m_current.Reference;
}
