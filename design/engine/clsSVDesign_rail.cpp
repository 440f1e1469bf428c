// The side rail: selection, check, select another, re-check and hand-over.
#include "design/engine/clsSVDesign.h"
#include "design/engine/MemberFormulas.h"
#include "platform/vb/VbNumbers.h"

#include <cmath>

namespace {
const QString CrLf = QStringLiteral("\r\n");
// These are positions in w.load, and writeRailResults finds the opposite case as 1 - which, so
// they have to stay 0 and 1.
constexpr int Pressure = 0, Suction = 1;
} // namespace

// Clears the results of both load cases and the flags that checkRailLoad passes from pressure to
// suction. A failedPressure left over from an earlier run would fail every section that is checked
// for suction.
void clsSVDesign::ClearRailResults() {
    RailWork& w = m_railWork;
    for (RailLoad& l : w.load) {
        l.Wa = 0;
        l.capped = false;
        l.deflection = l.spanOverDeflection = 0;
    }
    m_rail.list.clearFailures();
    w.stressText = w.pressureDeflectionText = w.suctionDeflectionText = w.jointText = QStringLiteral("    ");
    w.jointWarning = w.failedPressure = w.passesStress = false;
}

// The rail's own weight is not part of its loads, so forces and capping are the same for every
// section and are worked out once, before the scan. CheckRail then only compares them with each
// candidate, and the first section that passes both wind cases is taken.
void clsSVDesign::RailInp_Select() {
    RailInpValues& v = m_railInp;
    RailWork& w = m_railWork;
    v.clearOutcome();
    w.cond = u' ';

    w.L = v.Span;
    w.s = v.Centres;
    w.deflectionLimit = v.DeflectionLimit;
    w.PLF = v.PLF;
    w.SLF = v.SLF;
    w.p = v.WindPressure;
    w.q = v.WindSuction;
    w.flangeIndex = v.FlangeWidthRestrictionIndex();
    w.ns = v.TypeOfUseIndex() == 1 ? 2 : 1;
    m_rail.shapeCode = 1;
    m_rail.selectAnotherFlag = u'N';
    m_rail.scannedTable = m_tableName;
    ClearRailResults();

    // Loads; a reaction above the bolts' capacity is capped at it.
    for (int which : {Pressure, Suction}) {
        RailLoad& l = w.load[which];
        const double load = which == Pressure ? w.p : w.q;
        const double factor = which == Pressure ? w.PLF : w.SLF;
        // The reference writes through to w.load, so a case without wind ends up with zeros and is
        // switched off. A load of 0 or below counts as no wind.
        l = RailLoad{};
        l.on = load > 0;
        if (!l.on) continue;
        // Wu is the unfactored total here and Wf the factored one, whereas in the floor beam Wu is
        // factored. A load of 0.8 on centres of 1.5 and a span of 6 gives a Wu of 7.2; a factor of
        // 1.4 makes Wf 10.08 and M 7.56.
        l.Wu = float(load * w.s * w.L);
        l.Wf = float(l.Wu * factor);
        l.M = float(l.Wf * w.L / 8);
        if (w.ns == 1) {
            w.Cb = 26.98;
            l.R = float(l.Wf / 2);
            if (l.R > 26.98) {
                l.capped = true;
                l.R = 26.98f;
                l.T = float(2 * 26.98);
            }
        } else {
            w.Cb = 53.96;
            // The reaction on one side of the middle support. Both sides together are compared
            // with the bolts, so the cap on a single R is 26.98, as with one span.
            l.R = float(1.25 * l.Wf / 2);
            if (float(2 * l.R) > 53.96f) {
                l.capped = true;
                l.R = float(53.96 / 2);
                // The total load that brings the reaction to the cap: 1.25 * 43.168 / 2 = 26.98.
                l.T = float(53.96 / 1.25);
            }
        }
        if (l.capped) {
            l.M = float(l.T * w.L / 8);
            // Moment and deflection must belong to the load that is really carried, so both are
            // taken from T. The factor is removed because deflection uses unfactored load: 53.96 /
            // 1.4 is about 38.54.
            l.Wu = float(l.T / factor);
            // The text is shared by both cases. T depends only on the number of spans, so it
            // doesn't matter which of two capped cases wrote it last.
            w.capacityText = vb::Format(l.T, QStringLiteral("##.##"));
            v.MaximumBoltCapacity = float(l.T);
        }
    }
    // Only the suction case is checked for buckling, so the length between restraints and the
    // factor C are needed only there.
    if (w.load[Suction].on) {
        // Up to 6.1 m the rail is held at mid span, beyond that at third points: 6 m gives a
        // length of 3 m, 7.5 m gives 2.5 m. The constant is rounded to float so that a span of 6.1
        // held in single precision still counts as not above it. The restraint message in
        // writeRailResults uses the same test and has to change with this one.
        if (w.L <= float(6.1)) {
            w.Lr = float(w.L / 2);
            w.C = w.ns == 1 ? 1.75 : 2.3;
        } else {
            w.Lr = float(w.L / 3);
            w.C = w.ns == 1 ? 1.0 : 2.3;
        }
    }

    m_rail.scanLimit = flangeScanLimit(railFlange(), table().LastS);
    qint32 n = 0;
    qint16 r = 0;
    for (qint16 i = 1; i <= m_rail.scanLimit; ++i) {
        r = i;
        readCaseRecord(m_rail, r);
        if (!railCandidate()) continue;
        ++n;
        w.cond = u' ';
        CheckRail(r, n);
        // Ends the scan at the first pass, leaving r on the selected record.
        if (w.cond == u'P') break;
    }
    m_rail.selectedRecord = m_rail.currentRecord = r;

    if (n == 0) {
        v.Error_FlangeRestrictionInconsistent = noSectionToTest();
        return;
    }
    // A failure on the last record means that no section passed. The message then gives the
    // deflection ratios of that last section; a case without wind shows 0.
    if (w.cond == u'F' && r == m_rail.scanLimit) {
        w.pressureDeflectionText = QStringLiteral("provides deflection limit under wind pressure of span/") +
                                   vb::Str(w.load[Pressure].spanOverDeflection);
        w.suctionDeflectionText = QStringLiteral("provides deflection limit under wind suction  of span/") +
                                  vb::Str(w.load[Suction].spanOverDeflection);
        v.Error_NoSectionFound =
            noSectionFound(m_current.Reference, QStringLiteral(". This section"),
                           {w.stressText, w.pressureDeflectionText, w.suctionDeflectionText}) +
            CrLf + CrLf + w.jointText;
        return;
    }
    if (w.load[Pressure].capped || w.load[Suction].capped) {
        v.Warning_LoadingExceedsJointCapacity =
            jointCapacityExceeded(w.capacityText) + QStringLiteral(" would be satisfactory for a") + CrLf +
            QStringLiteral("for a maximum load of ") + w.capacityText + QStringLiteral(" kN.");
        w.jointWarning = true;
    }
    v.Span = float(w.L);
    v.Centres = float(w.s);
    writeRailResults(true);

    m_rail.list.resetCandidates({r,
                                 m_current.Reference,
                                 m_current.Mass,
                                 {w.load[Pressure].spanOverDeflection, w.load[Suction].spanOverDeflection, 0},
                                 QStringLiteral("selected section")});
    v.SectionSelected = true;
}

// Reports each wind case per area from the values left by CheckRail. After a selection a capped
// case shows the capped load as applied, while a re-check shows the full factored input load.
void clsSVDesign::writeRailResults(bool fromSelection) {
    RailInpValues& v = m_railInp;
    const RailWork& w = m_railWork;
    const double area = w.s * w.L;
    v.LoadFactoredPressure = float(w.PLF * w.p);
    v.LoadFactoredSuction = float(w.SLF * w.q);
    struct Out {
        float applied = 0, capacity = 0, ratio = 0, deflection = 0, spanOverDeflection = 0;
    } out[2];
    for (int which : {Pressure, Suction}) {
        const RailLoad& l = w.load[which];
        const RailLoad& other = w.load[1 - which];
        Out& o = out[which];
        o.applied = which == Pressure ? v.LoadFactoredPressure : v.LoadFactoredSuction;
        o.deflection = l.deflection;
        o.spanOverDeflection = l.spanOverDeflection;
        if (!l.on) {
            o.applied = 0;
            // Leaves capacity and ratio at 0 for a case without wind, and keeps its Wa out of the
            // division below.
            continue;
        }
        if (fromSelection && !l.capped && other.capped) {
            o = Out{}; // the other reaction was capped: this case is not reported
            continue;
        }
        o.capacity = float(l.Wa / area);
        // Uses the capped total, since LoadFactoredPressure and LoadFactoredSuction hold the input
        // loads before capping.
        if (fromSelection && l.capped) o.applied = float(l.T / area);
        o.ratio = float(o.applied / o.capacity);
    }
    v.UltimateLoadAppliedPressure = out[Pressure].applied;
    v.UltimateLoadCapacityPressure = out[Pressure].capacity;
    v.RatioPressure = out[Pressure].ratio;
    v.DeflectionPressure = out[Pressure].deflection;
    v.SpanOverDeflectionPressure = out[Pressure].spanOverDeflection;
    v.UltimateLoadAppliedSuction = out[Suction].applied;
    v.UltimateLoadCapacitySuction = out[Suction].capacity;
    v.RatioSuction = out[Suction].ratio;
    v.DeflectionSuction = out[Suction].deflection;
    v.SpanOverDeflectionSuction = out[Suction].spanOverDeflection;
    v.SectionReference = m_current.Reference;
    v.SectionWeight = m_current.Mass;
    if (w.L <= float(6.1))
        v.SectionMessage = QStringLiteral("restraint strut at mid span");
    else if (Quistor())
        v.SectionMessage = QStringLiteral("restraint-Consult Orlesk Technical");
    else
        v.SectionMessage = QStringLiteral("restraint strut at third points");
    // One rule after a selection and a re-check: a ratio that is shown and below 150.
    v.Warning.clear();
    const auto low = [](bool on, float ratio) { return on && ratio != 0 && ratio < 150; };
    if (low(w.load[Pressure].on, v.SpanOverDeflectionPressure) ||
        low(w.load[Suction].on, v.SpanOverDeflectionSuction))
        v.Warning = QStringLiteral("Deflection of section exceeds normal limits");
}

// Checks the section in m_current against the loads prepared by RailInp_Select. Both deflections
// come first, so a failure record carries both ratios even when the check ends under pressure.
// Suction follows pressure, because it takes over the flags that pressure left.
void clsSVDesign::CheckRail(qint16 r, qint32 n) {
    RailWork& w = m_railWork;
    const SectionRecord& sec = m_current;
    for (RailLoad& l : w.load) {
        l.deflection = l.on ? MemberFormulas::UdlDeflection(l.Wu, w.L, sec.Ix, w.ns) : 0.0f;
        l.spanOverDeflection = l.on ? float(1000 * w.L / l.deflection) : 0.0f;
    }
    bool ended = false;
    if (!w.load[Pressure].on && !w.load[Suction].on) {
        // No wind either way: nothing to carry, the section passes.
        w.cond = u'P';
        w.comment = QStringLiteral("passes");
    }
    // At the scan limit a failure under pressure still returns true, so suction is checked as well
    // and its reasons also reach the message.
    if (w.load[Pressure].on) ended = !checkRailLoad(Pressure, r);
    if (!ended && w.load[Suction].on) ended = !checkRailLoad(Suction, r);
    if (!ended) {
        // Pressure is measured against the full moment capacity and suction against the buckling
        // moment, so each case gets its own allowable load.
        if (w.load[Pressure].on) railAllowable(Pressure, w.Mcx);
        if (w.load[Suction].on) railAllowable(Suction, w.Mbx);
    }
    // Failures are listed only during a selection. SelectAnother passes 0 as the number, which
    // would have no place in that list.
    if (m_rail.selectAnotherFlag == u'N' && w.cond == u'F')
        m_rail.list.recordFailure(
            n, {r,
                sec.Reference,
                sec.Mass,
                {w.load[Pressure].spanOverDeflection, w.load[Suction].spanOverDeflection, 0},
                w.comment});
    if (DosDiagnostics()) railTrace(r, n);
}

// One load case of the check; false when the check ends here.
bool clsSVDesign::checkRailLoad(int which, qint16 r) {
    RailWork& w = m_railWork;
    const SectionRecord& sec = m_current;
    const RailLoad& l = w.load[which];
    const bool atLimit = r == m_rail.scanLimit;
    const bool extending = m_rail.selectAnotherFlag == u'Y';
    w.loadCase = which == Pressure ? QStringLiteral("pressure") : QStringLiteral("suction");
    // Suction gets a verdict of its own. A pressure failure at the scan limit is remembered in
    // failedPressure and brought back at the end.
    if (which == Suction) w.cond = u' ';
    w.appliedM = float(l.M);
    w.appliedV = float(l.R);
    w.Pv = MemberFormulas::ShearCapacity(sec);
    float Mc;
    if (which == Pressure) {
        w.Mcx = MemberFormulas::MomentCapacity(sec);
        Mc = w.Mcx;
    } else {
        // The length goes in as millimetres, and the division brings the result to the unit of
        // l.M, with which it is compared.
        w.Mbx = float(MemberFormulas::BucklingMoment(sec, 1000 * w.Lr, w.C) / 1000000.0);
        Mc = w.Mbx;
    }
    bool failed = float(l.M / Mc) > 1 || l.R / w.Pv > 1;
    // With two spans shear and moment peak at the same support, so their squares are added as
    // well. A section that has already failed singly skips this.
    if (!failed && w.ns == 2) {
        w.combined = float(std::pow(l.M / Mc, 2) + std::pow(l.R / w.Pv, 2));
        failed = w.combined > 1;
    }
    if (!failed) {
        w.cond = u'P';
        w.comment = QStringLiteral("passes");
        // Remembers that pressure passed on the last record. The text for passed stress appears
        // only if suction passes there too.
        if (which == Pressure && atLimit) w.passesStress = true;
        if (which == Suction && atLimit && w.passesStress) w.stressText = QStringLiteral("passes stress");
    } else {
        // A stress failure fails the section, under pressure as under suction.
        w.cond = u'F';
        w.comment = QStringLiteral("fails");
        // While selecting, a stress failure goes on to the joint check, and an exceeded joint then
        // replaces the comment. While extending, the verdict alone matters and the check stops.
        if (extending) return false;
        if (atLimit) {
            w.stressText = QStringLiteral("fails stress");
            const bool capped =
                which == Pressure ? l.capped : w.load[Pressure].capped || w.load[Suction].capped;
            if (capped) w.jointText = QStringLiteral("Input loading exceeds joint capacity");
        }
    }
    // Joint.
    w.Pbs = MemberFormulas::JointCapacity(sec);
    // With two spans both sides of the middle support are compared with twice the capacity of one
    // joint.
    const double demand = w.ns == 1 ? l.R : float(2 * l.R);
    const double capacity = w.ns == 1 ? w.Pbs : float(2 * w.Pbs);
    if (demand > capacity) {
        w.jointExceeded = true;
        w.cond = u'F';
        // Below the scan limit the next section will be tried, so the check ends here. On the last
        // record it continues, and the joint text goes into the message.
        if (!atLimit) {
            w.comment = QStringLiteral(" Joint capacity exceeded");
            return false;
        }
        w.jointText = QStringLiteral(" Loading exceeds joint capacity");
    } else {
        w.jointExceeded = false;
    }
    // Deflection.
    if (w.cond == u'P') {
        // The ratio has to be above the limit; a ratio equal to it fails.
        if (l.spanOverDeflection > w.deflectionLimit) {
            w.comment = QStringLiteral("passes deflection");
        } else {
            w.cond = u'F';
            w.comment = QStringLiteral("fails");
        }
    }
    if (which == Pressure) {
        if (w.cond == u'F') {
            if (!atLimit) return false;
            // Passes the failure on to the suction check, which clears w.cond when it starts.
            w.failedPressure = true;
        }
        return true;
    }
    // Without the remembered failure, a last record that passes under suction would count as a
    // pass although it failed under pressure.
    if (w.failedPressure || w.cond == u'F') {
        w.cond = u'F';
        return false;
    }
    return true;
}

// Works out the greatest factored total load for one case. The entries of w.w are shared and the
// second case overwrites them, so the result is also stored with its own load case.
void clsSVDesign::railAllowable(int which, float Mc) {
    RailWork& w = m_railWork;
    const double L = w.L;
    for (float& x : w.w)
        x = 0;
    w.w[0] = float(8 * Mc / L);
    if (w.ns == 1) {
        w.w[1] = float(2 * w.Pv);
        // Cb is 26.98 for one span and 53.96 for two, as set with the loads. The limits are thus 2
        // * 26.98 = 53.96 here and 53.96 / 1.25 = 43.168 below.
        w.w[3] = float(2 * w.Cb);
        w.w[4] = float(2 * w.Pbs);
    } else {
        w.w[1] = float(2 * w.Pv / 1.25);
        // The load at which the squared shear and moment ratios add up to 1, with a shear of 5/8
        // and a moment of L/8 times the load.
        w.w[2] = float(8 * w.Pv * Mc / std::sqrt(25.0 * Mc * Mc + L * L * w.Pv * w.Pv));
        w.w[3] = float(w.Cb / 1.25);
        w.w[4] = float(2 * w.Pbs / 1.25);
    }
    float least = w.w[0];
    // Entry 2 is left out because it is filled only for two spans. With one span it is 0 and would
    // make the allowable load 0.
    for (int i : {1, 3, 4})
        least = MemberFormulas::LesserOf(least, w.w[i]);
    if (w.ns == 2) least = MemberFormulas::LesserOf(least, w.w[2]);
    w.wMin = least;
    w.load[which].Wa = least;
}

// The heading and the applied values belong to the case checked last; the reactions, ratios and
// allowable loads are shown for both cases.
void clsSVDesign::railTrace(qint16 r, qint32 n) {
    const RailWork& w = m_railWork;
    trace(w.loadCase);
    trace(QStringLiteral("SecRef,Rindex, RailSecindex, RailCond, RailComments  ") + m_current.Reference +
          QStringLiteral(" ") + QString::number(n) + QStringLiteral("     ") + QString::number(r) +
          QStringLiteral("    ") + w.cond + QStringLiteral("   ") + w.comment.leftJustified(25, u' ', true));
    trace(QStringLiteral("ASP,ASS,Mx,Mcx,Mb,Fv,Pv"));
    trace(aligned(w.load[Pressure].R) + aligned(w.load[Suction].R) + aligned(w.appliedM) + aligned(w.Mcx) +
          aligned(w.Mbx) + aligned(w.appliedV) + aligned(w.Pv));
    trace(QStringLiteral("Pbs,dpress,dsuct,w_allowloadp,w_allowloads") + aligned(w.Pbs) +
          aligned(w.load[Pressure].spanOverDeflection) + aligned(w.load[Suction].spanOverDeflection) +
          aligned(w.load[Pressure].Wa) + aligned(w.load[Suction].Wa));
    trace(QStringLiteral("w1, w2, w3, w4, w5, w_min") + aligned(w.w[0]) + aligned(w.w[1]) + aligned(w.w[2]) +
          aligned(w.w[3]) + aligned(w.w[4]) + aligned(w.wMin));
    trace(QString());
}

void clsSVDesign::RailInp_SelectAnother() {
    RailWork& w = m_railWork;
    // The verdict is blanked first, and a section then counts as a further candidate unless
    // CheckRail sets it to F.
    extendSelection(m_rail, {[&w] { w.cond = u' '; }, [this] { return railCandidate(); },
                             [this, &w](qint16 r) {
                                 CheckRail(r, 0);
                                 return w.cond != u'F';
                             },
                             [&w] {
                                 return std::array<float, 3>{w.load[Pressure].spanOverDeflection,
                                                             w.load[Suction].spanOverDeflection, 0};
                             }});
}

// The side rail's restrictions in the order of their index: none, 66, 75, 90.
QLatin1String clsSVDesign::railFlange() const {
    // No restriction comes first in this list, unlike the floor beam's, where it is the second
    // entry.
    return flangeCode(m_railWork.flangeIndex, {"", "066", "075", "090"});
}

bool clsSVDesign::railCandidate() const {
    return m_current.usableAs('S') && flangeFits(railFlange());
}

void clsSVDesign::RailInp_ConnectionDesign() {
    setRailInp_CurrentSection_Index(RailInp_CurrentSection_Index());
    // These reactions date from RailInp_Select and are already capped at 26.98. A case without
    // wind hands over 0.
    m_conninmsS.UltimateEndReactionWindPressure = float(m_railWork.load[Pressure].R);
    m_conninmsS.UltimateEndReactionWindSuction = float(m_railWork.load[Suction].R);
    m_conninmsS.SectionReference = m_current.Reference;
}
