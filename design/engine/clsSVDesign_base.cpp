// The column base connection: a Crimpend base or double cleats (cold-formed or
// hot-rolled) for one factored axial load and two base shears, M16 bolts.
#include "design/engine/clsSVDesign.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CrLf = QStringLiteral("\r\n");
constexpr double Pi = 3.1415926;
// In N/mm², like the strengths; dimensions are in mm. Hence the /1000 that turns capacities into
// kN and the /1e6 that turns moments into kNm throughout the checks.
constexpr double E = 205000;

// Shows one to three decimals, so 1.5 prints as "1.5"; f000 below fixes three and prints "1.500".
// Both feed the trace alone.
QString f3(double value) {
    return vb::Format(value, QStringLiteral("##0.0##"));
}
QString f000(double value) {
    return vb::Format(value, QStringLiteral("##0.000"));
}

// A running maximum: the first candidate starts it, a later one replaces it only
// when strictly greater, so of equal ratios the earlier one governs.
struct Governing {
    float ratio = 0;
    int mode = 0;
    // Needed because ratio starts at 0: a first candidate of 0 is not greater than it, yet its
    // code must still be recorded or mode would stay 0 and have no text.
    bool started = false;
    void take(float candidate, int code) {
        if (!started || candidate > ratio) ratio = candidate, mode = code;
        started = true;
    }
};
} // namespace

QString clsSVDesign::ConninpcFailureModeText(int code) {
    // The empty slot 0 lets the codes index the table directly. The check methods pass these codes
    // as literals to Governing::take, so an entry may be reworded but not moved, and a new one
    // needs the upper bound below raised too.
    static const char* texts[] = {"",
                                  "Foundation Capacity",
                                  "Channel Web Local Axial Compression",
                                  "Channel Web Combined Axial, Shear and Bending",
                                  "Combined Axial Shear and Bending (Base Leg)",
                                  "Bolt Shear",
                                  "Bolt Bearing",
                                  "Bolt Tension",
                                  "Combined Bolt Shear and Tension",
                                  "Channel Web Axial Tension",
                                  "Bolt Shear (Web)",
                                  "Bolt Bearing (Cleat Vertical Leg)",
                                  "Bolt Bearing (Web)",
                                  "Combined Axial, Shear and Bending (Vertical Leg)",
                                  "Channel Web Combined Axial and Shear",
                                  "Channel Web Maximum Shear",
                                  "Cleat Maximum Shear",
                                  "Bolt Tension (Web)",
                                  "Combined Bolt Shear and Tension (Web)",
                                  "Bolt Tension (Base Leg)",
                                  "Bolt Shear (Base Leg)",
                                  "Combined Bolt Shear and Tension (Base Leg)",
                                  "Bolt Bearing (Base Leg)",
                                  "Cleat Flexural Buckling (Pey)",
                                  "Crimpend Base Leg Maximum Shear"};
    return code >= 1 && code <= 24 ? QLatin1String(texts[code]) : QString();
}

void clsSVDesign::Initialize_Conninpc() {
    m_conninpc.Initialize();
}

qint16 clsSVDesign::Conninpc_SectionReferenceIndex() const {
    return SectionIndexByReference(m_conninpc.SectionReference);
}

// Reads the plate and load codes left in m_baseWork by Conninpc_Select, not the current input, so
// it is meaningful after a selection. Hot-rolled cleats report "None" whatever the input says,
// because the selection forces their plate flag to 'n'.
QString clsSVDesign::Conninpc_PlateType() const {
    if (m_baseWork.plates == u'n') return QStringLiteral("None");
    return m_baseWork.load == u'C' ? QStringLiteral("Plate under") : QStringLiteral("Plate(s) over");
}

// Turns the inputs into the short codes of m_baseWork, refuses unsuitable depths, runs the
// crimpend or the cleat check, then copies the outcome to m_conninpc. The check methods take their
// loads, codes and intermediate capacities from m_baseWork, so all of its inputs must be set
// before they run.
void clsSVDesign::Conninpc_Select() {
    ConninpcValues& v = m_conninpc;
    BaseWork& w = m_baseWork;
    // Cleared first so that each early return below leaves the section unselected, with the reason
    // in one of the three error strings.
    v.SectionSelected = false;
    v.Error_CleatedConnectionLessThan175.clear();
    v.Error_SingleChannelsLessThan175.clear();
    v.Error_ConnectionFailed.clear();

    if (!readConnectionSection(v.Shape, v.SectionReference, v.Error_ConnectionFailed, m_colm)) return;
    // A connection type or bolt grade none of the lists offers is said; any other support
    // condition is checked as concrete C25, which errs on the safe side.
    const std::pair<qint16, std::pair<const char*, const QString*>> options[] = {
        {v.ConnectionTypeIndex(), {"connection type", &v.ConnectionType}},
        {v.BoltGradeIndex(), {"bolt grade", &v.BoltGrade}}};
    for (const auto& [index, option] : options)
        if (index < 0) {
            v.Error_ConnectionFailed = notAChoice(QLatin1String(option.first), *option.second);
            return;
        }
    const qint16 shape = m_shapeCode;
    // Just one of Pc and Ft is written per run and the other keeps its former value. Code that
    // reads either must therefore look at w.load first.
    if (v.AxialLoadTypeIndex() == 0) { // compression
        w.load = u'C';
        w.Pc = v.UltimateAxialLoad;
    } else {
        w.load = u'T';
        w.Ft = v.UltimateAxialLoad;
    }
    w.V1 = v.UltimateMaximumBaseShearParallelToWeb;
    w.V2 = v.UltimateBaseShearTransverseToWeb;
    // Crimpend, double cleats cold formed, double cleats hot rolled.
    static const QChar codes[] = {u'A', u'D', u'H'};
    const qint16 type = v.ConnectionTypeIndex();
    w.code = type >= 0 ? codes[type] : u' ';
    const bool crimpend = w.code == u'A';
    // Hot-rolled cleats take no additional plates (the window greys the choice out), so
    // a "Yes" kept from another connection type neither enters the check nor is reported.
    w.plates = v.AdditionalPlatesIndex() == 0 || w.code == u'H' ? u'n' : u'y';
    // The shape code doubles as the number of channels: 1 for a single, 2 for a double section.
    // The checks multiply and divide by it.
    w.n = shape;

    const float D = m_current.D;
    if (!crimpend) {
        // Cleats need a depth of 175 for single and double sections alike, and then have two rows
        // of bolts. This return comes before ConninpcClearResults, so m_baseWork still holds the
        // ratios of an earlier run.
        if (D < 175) {
            v.Error_CleatedConnectionLessThan175 =
                QStringLiteral("Connection not available for cleated connection < 175 deep");
            return;
        }
        w.rows = 2;
    } else {
        // A shallow crimpend is refused for a single channel only. A double one at D = 150 goes on
        // with one bolt row, which the net-length and bolt formulas later recognise by the same D
        // < 175 test.
        if (D < 175 && w.n == 1) {
            v.Error_SingleChannelsLessThan175 =
                QStringLiteral("Connection not available for Single channels < 175 deep");
            return;
        }
        w.rows = D < 175 ? 1 : 2;
    }
    // The cast to float matters: the bolt formulas compare the grade with 4.6f and 8.8f, and a
    // double 4.6 would not equal 4.6f.
    w.grade = float(vb::Val(v.BoltGrade));
    // The ranking at the end of each check reads fields that some paths never fill, such as the
    // foundation ratio of a steel-to-steel base. Zeroing them here keeps an earlier run's value
    // from governing.
    ConninpcClearResults();
    w.failed = false;
    if (DosDiagnostics()) {
        trace(QStringLiteral("Start Connection checking procedure"));
        trace(QStringLiteral("Section Reference = ") + m_current.Reference);
        trace(QStringLiteral("Connection type = ") + w.code);
        trace(QStringLiteral("   Ax Load Type = ") + w.load);
        trace(QString());
    }
    if (w.code == u'A')
        ConninpcCheckCrimpend();
    else if (w.code == u'D' || w.code == u'H')
        ConninpcCheckCleats();

    // The check methods report failure through w.failed and w.mode. On success the ratio and bolt
    // data go to m_conninpc; on failure the ratio appears only inside the error text and
    // SectionSelected stays false.
    if (!w.failed) {
        v.BoltDiameter = 16;
        v.SelectedBoltGrade = w.grade;
        v.NumberOfRowsOfBolts = w.rows;
        v.ConnectionCapacityRatio = w.governing;
        if (w.V1 > 0.001f) v.ConnectionMessage = QStringLiteral("Connection Satisfactory");
        v.SectionSelected = true;
    } else {
        v.Error_ConnectionFailed =
            QStringLiteral("The connection has failed. The critical connection  ") + CrLf +
            QStringLiteral("capacity ratio = ") + vb::Str(w.governing) + QStringLiteral(" > 1.0") + CrLf +
            CrLf + QStringLiteral("The failure is due to ") + CrLf + ConninpcFailureModeText(w.mode) + CrLf;
    }
}

// Resets ratios and failure codes but not the capacities (Pt, Pcs, Pvleg, My and the like). Those
// are overwritten as a check proceeds, so the calls in the two check methods must keep their
// order.
void clsSVDesign::ConninpcClearResults() {
    BaseWork& w = m_baseWork;
    w.foundation = w.shortStrut = w.webTension = 0;
    w.webMaxShear = w.webCombined = w.legMaxShear = w.legCombined = w.fsx = w.ftPmax = 0;
    w.vertMaxShear = w.vertCombined = w.halfFcPey = w.halfFtPmax = 0;
    w.vertBolts = w.webBolts = w.baseBolts = 0;
    w.vertBoltsMode = w.webBoltsMode = w.baseBoltsMode = 0;
    w.governing = 0;
    w.mode = 0;
}

// Sets the length L, thickness tp and strength pyp of the leg, the plate thickness tpl and the
// bearing spread c0. It must run first in either check, since the later formulas are built on
// these. A crimpend leg is formed from the channel itself and takes its t and py: with D = 200 and
// t = 2, L = 200 - 2 * 7.04 = 185.92.
void clsSVDesign::ConninpcComponentGeometry() {
    BaseWork& w = m_baseWork;
    const double D = m_current.D, t = m_current.t;
    if (w.code == u'A') {
        w.L = D - 2 * (t + 0.04 + 5);
        w.tp = t;
        w.pyp = m_current.py;
        w.tpl = 3.06;
        w.c0 = 1.464;
    } else if (w.code == u'D') {
        w.L = D - 20;
        w.tp = 3.06;
        w.pyp = 390;
        w.tpl = 3.06;
        w.c0 = 1.464;
    } else {
        w.L = D - 20;
        w.tp = 10;
        // The two slenderness terms come to 11 / 4 = 2.75 and 19 / 12 = 1.58, so the cap of 1.0
        // decides and pyp is the full 275. They would matter only if the 80 x 10 or 160 x 10
        // proportions were changed.
        w.pyp = 275 * std::min({1.0, 11 / (80.0 / 10 - 4), 19 / (160.0 / 10 - 4)});
        w.tpl = 0; // no plates: see the plates flag in Conninpc_Select
        w.c0 = 2.929;
    }
}

// Bearing ratio on a strip that spreads c0 to both sides of the leg, with 0.4 fcu as the allowed
// pressure. For a single crimpend without plates, t = 2, L = 185.92 and C25: wb = 2 * 3.464 =
// 6.928, area = 1288 mm², capacity 12.9 kN, so Pc = 10 gives 0.78. Callers skip it for steel on
// steel, which leaves the ratio at 0.
void clsSVDesign::ConninpcFoundationRatio(double tp, double L) {
    BaseWork& w = m_baseWork;
    const double fcu = m_conninpc.BearingSupportConditionIndex() == 1 ? 30 : 25; // C30, else C25
    double wb = 2 * (w.c0 + tp);
    if (w.plates == u'y') wb += w.tpl;
    // A crimpend has one strip per channel; cleats come in pairs, so their strip counts twice
    // whatever the number of channels.
    wb = w.code == u'A' ? wb * w.n : 2 * wb;
    const double area = w.code == u'D' && w.plates == u'y' ? (wb + (m_current.t + 0.04) * w.n) * L : wb * L;
    w.foundation = float(w.Pc / (area * 0.4 * fcu / 1000));
}

void clsSVDesign::Short_Strut() {
    BaseWork& w = m_baseWork;
    const double t = m_current.t, py = m_current.py;
    const bool crimpend = w.code == u'A';
    const double b = crimpend ? w.L : m_current.D, kcr = crimpend ? 0.425 : 4;
    const int m = crimpend ? w.n : 1;
    const double fcr = kcr * 185000 * std::pow(t / b, 2);
    // The full width counts while py / fcr is below 0.123, whose root is about 0.35, so the
    // reduction starts from nearly zero without a jump. For a cleated web with D = 200, t = 2 and
    // py = 390: fcr = 74, the divisor is 2.89 and 69 mm of the 200 remain effective.
    const double beff =
        0.123f > float(py / fcr) ? b : b / std::pow(1 + 14 * std::pow(std::sqrt(py / fcr) - 0.35, 4), 0.2);
    w.Pcs = beff * t * m * py / 1000;
    w.shortStrut = float(w.Pc / (w.n * w.Pcs));
}

// Leaves the axial tension capacity in w.Pt, which web, vertical leg and base leg share. Each call
// overwrites the last, so the combined check of one part must run before the capacity of the next
// is asked for. 'w' selects the web and 'c' the cleat, where cltflag 1 is the vertical leg and 2
// the base leg; a crimpend ignores both. Only the web calls also set webTension.
void clsSVDesign::ConninpcTensionCapacity(QChar wcflag, int cltflag) {
    BaseWork& w = m_baseWork;
    const double D = m_current.D, t = m_current.t, py = m_current.py;
    if (w.code == u'A') {
        w.Pt = w.L * t * w.n * py / 1000;
        w.webTension = float(w.Ft / w.Pt);
    } else if (wcflag == u'w') {
        const double Aw = (D + 92) * t;
        // The second term is 0.58 of the first, so it is the one that governs. The result is per
        // channel, hence the n in the ratio below.
        w.Pt = std::min(Aw * py, (48.0 / 100 + 0.1) * py * Aw) / 1000;
        w.webTension = float(w.Ft / (w.n * w.Pt));
    } else {
        // Net section: the leg length less 36 mm. A hot-rolled vertical leg may use 1.2 times this
        // area up to the gross one, so the net section decides for L below 216: at L = 180, 1.2 *
        // 144 = 172.8 mm counts instead of 180.
        const double Al = (w.L - 36) * w.tp;
        if (cltflag == 2)
            w.Pt = Al * w.pyp / 1000;
        else if (w.code == u'D')
            w.Pt = std::min(Al * w.pyp, 0.58 * Al * w.pyp) / 1000;
        else
            w.Pt = std::min(w.tp * w.L, 1.2 * Al) * w.pyp / 1000;
    }
}

// Produces three shear capacities for one part: Pv0 from 0.6 p, Pv which is Pv0 limited by shear
// buckling, and Vmax from the smaller average stress 0.7 p / 1.5. Web and leg results go to
// separate fields, but vertical and base leg share theirs, so the later call replaces the earlier.
// It needs L, tp and pyp from ConninpcComponentGeometry.
void clsSVDesign::ConninpcShearCapacities(QChar wcflag, int cltflag) {
    BaseWork& w = m_baseWork;
    const double D = m_current.D, t = m_current.t;
    const bool web = wcflag == u'w';
    const double p = web ? m_current.py : w.pyp;
    double Av, Apl = 0;
    if (w.code == u'A') {
        if (web) {
            // The crimpend web area already includes n, so the crimpend web check divides by no
            // channel count. The cleated web area below is per channel.
            Av = w.L * t * w.n;
        } else {
            // Deducts 18 mm per row of bolts: the shallow double section has one row, the others
            // two.
            const double e = D < 175 && w.n == 2 ? w.L - 18 : w.L - 36;
            Av = e * w.tp;
            Apl = (w.tp + w.tpl) * e;
        }
    } else if (web) {
        Av = (D - 36) * t;
    } else if (w.code == u'D') {
        Av = (w.L - 36) * w.tp;
        Apl = w.plates == u'y' && cltflag == 2 ? (w.tp + w.tpl) * (w.L - 36) : Av;
    } else {
        Av = 0.9 * (w.L - 36) * w.tp;
    }
    double Pv0 = 0.6 * p * Av / 1000;
    double Pv;
    // The square is the buckling stress. For a cleated web with D = 200 and t = 2 it is 10 * 10 =
    // 100 N/mm², well below 0.6 * 390 = 234, so it governs. Hot-rolled cleats are not subject to
    // this limit.
    if (web)
        Pv = std::min(Pv0, std::pow(1000 * t / (w.code == u'A' ? w.L : D), 2) * Av / 1000);
    else if (w.code == u'H')
        Pv = Pv0;
    else
        Pv = std::min(Pv0, std::pow(1000 * w.tp / w.L, 2) * Av / 1000);
    const double Vmax = 0.7 * p * Av / 1.5 / 1000;
    if (web) {
        w.Vmaxweb = Vmax, w.Pvweb = Pv, w.Pv0web = Pv0;
        return;
    }
    // Plates add shear area only when they lie over the leg, that is under tension. Pv0 and Vmaxpl
    // then use leg plus plate, while Pv and Vmaxleg stay with the leg alone. Vmaxpl is written
    // nowhere else, so readers must test the plate flag first.
    if (w.load == u'T' && w.code != u'H' && w.plates == u'y') {
        Pv0 = 0.6 * p * Apl / 1000;
        w.Vmaxpl = 0.7 * p * Apl / 1.5 / 1000;
    }
    w.Vmaxleg = Vmax, w.Pvleg = Pv, w.Pv0leg = Pv0;
}

// Moment capacities of the leg in kNm: Mx for bending in its plane, My for bending across its
// thickness. The hot-rolled compression path does not come here; ConninpcHotRolledLegMoment sets
// My there.
void clsSVDesign::ConninpcLegModuli(int cltflag) {
    BaseWork& w = m_baseWork;
    // The bending stress falls with the slenderness L / tp and is capped at pyp. For L = 180, tp =
    // 3.06 and pyp = 390 the factor is 1.13 - 0.132 = 0.998, giving 389 N/mm².
    const double pb = w.code == u'H' && w.load == u'T'
                          ? w.pyp
                          : std::min((1.13 - 0.0019 * (w.L / w.tp) * std::sqrt(w.pyp / 280)) * w.pyp, w.pyp);
    w.Mx = w.L * w.L * w.tp * pb / 6 / 1e6;
    // With plates the squares of the two thicknesses are added, not the square of their sum, so
    // leg and plate bend as separate layers. Two layers of 3.06 give twice the capacity of one,
    // not four times.
    if (w.code == u'A' && w.load == u'C')
        w.My = w.L * w.tp * w.tp * pb / 6 / 1e6;
    else if (w.plates == u'y' && cltflag == 2)
        w.My = w.L * w.pyp * (w.tp * w.tp + w.tpl * w.tpl) / 6 / 1e6;
    else
        w.My = w.L * w.pyp * w.tp * w.tp / 6 / 1e6;
}

// Shear resultant used by the bolt checks. Force along the bolt axis is left out, because
// ConninpcBoltChecks handles it as bolt tension.
double clsSVDesign::ConninpcBoltResultant(QChar wcflag, int cltflag) const {
    const BaseWork& w = m_baseWork;
    const double V1 = w.V1, V2 = w.V2;
    if (w.code == u'A') {
        // A single crimpend shares the shears between two bolts and adds 0.25 V1 across the web
        // for the eccentric load: V1 = 8 and V2 = 4 give hypot(4, 2 + 2) = 5.66. Double sections
        // have no such term and share between two bolts when shallow, else four.
        if (w.n == 1) return std::hypot(0.5 * V1, 0.5 * V2 + 0.25 * V1);
        return m_current.D < 175 ? std::hypot(0.5 * V1, 0.5 * V2) : std::hypot(0.25 * V1, 0.25 * V2);
    }
    // The bolts through web and vertical legs carry the axial load as shear. V2 pulls on them
    // instead and enters as tension in ConninpcBoltChecks.
    if (w.load == u'C') return std::hypot(0.5 * V1, 0.5 * w.Pc + 0.5 * V1);
    // On the base leg the roles change: the two base shears are shared by four bolts, and Ft
    // becomes their tension.
    if (wcflag == u'c' && cltflag != 1) return std::hypot(0.25 * V1, 0.25 * V2);
    return std::hypot(0.5 * V1, 0.5 * w.Ft + 0.5 * V1);
}

// Bearing capacity of one M16 bolt in kN, both stored in w.Pbs and returned. "c" means the cleat
// or crimpend leg, anything else the channel web. The formulas switch at t = 3 without a step; for
// the crimpend both sides give a factor of 2.1375 there, so a change to one branch needs its
// partner changed too.
float clsSVDesign::BoltBearing(const QString& wcflag) {
    BaseWork& w = m_baseWork;
    const double t = m_current.t, py = m_current.py;
    const bool compression = w.load == u'C';
    const auto byFactor = [&](double c) { return c * 16 * t * py / 1000; };
    double Pbs;
    if (w.code == u'A') {
        Pbs = byFactor(t <= 3 ? 2.1 + (7.5 / 16 - 0.45) * (t - 1) : 15.0 / 16 + 1.2);
    } else if (wcflag == QLatin1String("c")) {
        if (w.code == u'H') {
            const double pbb = w.grade == 4.6f ? 460 : 1035;
            // Tearing towards the end of the cleat. In tension it is 15 * 10 * 460 / 1000 = 69 kN,
            // below the 73.6 kN of a 4.6 bolt and the 165.6 kN of an 8.8 one, so it decides for
            // both grades.
            const double Pe =
                compression ? 0.5 * ((w.L - 100) / 2) * w.tp * 460 / 1000 : 15 * w.tp * 460 / 1000;
            Pbs = std::min(16 * w.tp * pbb / 1000, Pe);
        } else if (compression) {
            // The factor grows with the cleat length until L = 196, where 1.2 + 0.6 * 96 / 32 = 3
            // matches the constant 48 = 3 * 16 of the other branch.
            Pbs = w.L < 196 ? (1.2 + 0.6 * (w.L - 100) / 32) * 16 * w.tp * w.pyp / 1000
                            : 48 * w.tp * w.pyp / 1000;
        } else {
            Pbs = (15.0 / 16 + 1.2) * 16 * w.tp * w.pyp / 1000;
        }
    } else if (compression) {
        Pbs = t <= 3 ? byFactor(1.65 + 0.45 * t) : 48 * t * py / 1000;
    } else if (w.code == u'D') {
        Pbs = byFactor(t <= 3 ? 2.1 + (13.5 / 16 - 0.45) * (t - 1) : 27.0 / 16 + 1.2);
    } else {
        Pbs = byFactor(t <= 3 ? 2.1 + (10.5 / 16 - 0.45) * (t - 1) : 21.0 / 16 + 1.2);
    }
    w.Pbs = float(Pbs);
    return float(Pbs);
}

// Checks one group of bolts and keeps its worst ratio together with the failure code, so that the
// caller can rank the group against the plate checks. The flags choose both the formulas and the
// result pair: base, web or vertical leg. ltype is only traced.
void clsSVDesign::ConninpcBoltChecks(QChar wcflag, int cltflag, int ltype) {
    BaseWork& w = m_baseWork;
    const double Psb = w.grade == 4.6f ? 25.12 : w.grade == 8.8f ? 58.88 : 0;
    const double Ptb = w.grade == 4.6f ? 30.62 : w.grade == 8.8f ? 70.65 : 0;
    const double RSB = ConninpcBoltResultant(wcflag, cltflag);
    const double Pbs = BoltBearing(w.code == u'A' ? QStringLiteral("c") : QString(wcflag));
    double s = 0, b = 0, tr = 0, combined = 0, PbsUsed = Pbs;
    Governing row;
    float* result;
    int* mode;
    if (w.code == u'A') {
        s = RSB / Psb;
        b = RSB / Pbs;
        row.take(float(s), 5);
        row.take(float(b), 6);
        if (w.load == u'T') {
            tr = m_current.D < 175 ? w.Ft / (w.n * Ptb) : w.Ft / (2 * w.n * Ptb);
            // Shear and tension may each reach 1.0, but their sum only 1.4. With s = 0.8 and tr =
            // 0.7 each passes alone, while 1.5 / 1.4 = 1.07 fails.
            combined = (s + tr) / 1.4;
            row.take(float(tr), 7);
            row.take(float(combined), 8);
        }
        result = &w.baseBolts, mode = &w.baseBoltsMode;
    } else if (wcflag == u'w') {
        // Only bearing is checked here, spread over n webs. The shear and tension of the same
        // bolts belong to the vertical leg group.
        b = RSB / (w.n * Pbs);
        row.take(float(b), 12);
        result = &w.webBolts, mode = &w.webBoltsMode;
    } else if (w.load == u'C' || cltflag == 1) {
        // Two cleats, one on each side, put the bolt in double shear and give it two bearing
        // surfaces.
        s = RSB / (2 * Psb);
        b = RSB / (2 * Pbs);
        tr = 0.25 * w.V2 / Ptb;
        combined = (s + tr) / 1.4;
        // Affects the traced figure only; the ratio b already contains the factor 2.
        if (w.load == u'C') PbsUsed = 2 * Pbs;
        row.take(float(s), 10);
        row.take(float(b), 11);
        row.take(float(tr), 17);
        row.take(float(combined), 18);
        result = &w.vertBolts, mode = &w.vertBoltsMode;
    } else {
        s = RSB / Psb;
        b = RSB / Pbs;
        tr = 0.25 * w.Ft / Ptb;
        combined = (s + tr) / 1.4;
        row.take(float(s), 20);
        row.take(float(b), 22);
        row.take(float(tr), 19);
        row.take(float(combined), 21);
        result = &w.baseBolts, mode = &w.baseBoltsMode;
    }
    *result = row.ratio;
    *mode = row.mode;
    if (DosDiagnostics()) {
        trace(QStringLiteral("BOLTS   ltype = ") + vb::Format(ltype, QStringLiteral("#")));
        trace(QStringLiteral("wcflag = ") + wcflag + QStringLiteral("   cltflag = ") +
              vb::Format(cltflag, QStringLiteral("#")));
        trace(QStringLiteral("RSB = ") + f3(RSB) + QStringLiteral("   Pbs = ") + f3(PbsUsed));
        trace(QStringLiteral("shear ratio = ") + f3(s) + QStringLiteral("   Tension ratio = ") + f3(tr));
        trace(QStringLiteral("combined shr/tens = ") + f3(combined) + QStringLiteral("   bearing ratio = ") +
              f3(b));
        trace(QString());
    }
}

// Runs the crimpend checks in dependency order, then ranks those that matter for the load case.
// The axial step comes first because ConninpcCrimpendWeb divides by Pcs or Pt, and each shear call
// must directly serve the web or leg check that follows it.
void clsSVDesign::ConninpcCheckCrimpend() {
    BaseWork& w = m_baseWork;
    const bool compression = w.load == u'C';
    const bool noShear = w.V1 <= 0.001f && w.V2 <= 0.001f;
    ConninpcComponentGeometry();
    if (compression) {
        if (!m_conninpc.SteelToSteel()) ConninpcFoundationRatio(m_current.t, w.L);
        Short_Strut();
    } else {
        ConninpcTensionCapacity(u'w', 0);
    }
    // Pure compression stresses neither bolts nor base leg, so just foundation and web are
    // checked. Pure tension does not qualify, since it still bends the leg and pulls the bolts.
    if (!(compression && noShear)) {
        ConninpcShearCapacities(u'w', 0);
        ConninpcCrimpendWeb(1);
        ConninpcShearCapacities(u'c', 2);
        ConninpcLegModuli(2);
        ConninpcCrimpendBaseLeg(1);
        ConninpcBoltChecks(u'c', 2, 1);
    }
    // Each load case ranks its own list. Ties go to the earlier entry, so reordering the calls can
    // change the reported failure though not the ratio.
    Governing g;
    if (noShear && compression) {
        g.take(w.foundation, 1);
        g.take(w.shortStrut, 2);
    } else if (noShear) {
        g.take(w.webTension, 9);
        g.take(w.baseBolts, w.baseBoltsMode);
        g.take(w.legCombined, 4);
    } else if (compression) {
        g.take(w.foundation, 1);
        g.take(w.webMaxShear, 15);
        g.take(w.webCombined, 3);
        g.take(w.legMaxShear, 16);
        g.take(w.legCombined, 4);
        g.take(w.baseBolts, w.baseBoltsMode);
    } else {
        g.take(w.webMaxShear, 15);
        g.take(w.webCombined, 3);
        g.take(w.baseBolts, w.baseBoltsMode);
        g.take(w.fsx, 16);
        g.take(w.ftPmax, 24);
        g.take(w.legCombined, 4);
    }
    w.governing = g.ratio;
    w.mode = g.mode;
    // A ratio of exactly 1.0 passes.
    if (w.governing > 1.0f) w.failed = true;

    if (!DosDiagnostics()) return;
    trace(QStringLiteral("ltype = ") + vb::Format(1, QStringLiteral("#")));
    if (noShear && compression) {
        trace(QStringLiteral("1.2  Axial Capacity ratio = ") + f3(w.foundation));
        trace(QStringLiteral("1.3.2.2 Short Strut web ratio = ") + f3(w.shortStrut) +
              QStringLiteral("    Pcs = ") + f3(w.Pcs));
        trace(QString());
    } else if (noShear) {
        trace(QStringLiteral("2.2 Tension capacity ratio = ") + f3(w.webTension) + QStringLiteral("  Pt = ") +
              f3(w.Pt));
        trace(QStringLiteral("2.8.2, 2.9.2 Bolt tens cap ratio = ") + f3(w.baseBolts));
        trace(QStringLiteral("2.20.3 Max shear ratio - base leg = ") + f3(w.legMaxShear) +
              QStringLiteral("   Comb ratio - base leg = ") + f3(w.legCombined));
    } else if (compression) {
        trace(QStringLiteral("1.2  Axial Capacity ratio = ") + f3(w.foundation));
        trace(QStringLiteral("1.7 Max shear ratio - web = ") + f3(w.webMaxShear) +
              QStringLiteral("   Combined ratio = ") + f3(w.webCombined));
        trace(QStringLiteral("1.8.5 Max shear ratio - base leg = ") + f3(w.legMaxShear) +
              QStringLiteral("   Combined ratio = ") + f3(w.legCombined));
        trace(QStringLiteral("1.9-1.12 Max Bolt ratio - base leg = ") + f3(w.baseBolts));
        trace(QString());
    } else {
        trace(QStringLiteral("2.6 Max shear ratio - web = ") + f3(w.webMaxShear) +
              QStringLiteral("  Combined ratio - web = ") + f3(w.webCombined));
        trace(QStringLiteral("2.8 - 2.11 Max Bolt ratio - base leg = ") + f3(w.baseBolts));
        trace(QStringLiteral("2.19 FSX/Pmax= ") + f3(w.fsx) + QStringLiteral("   Ft/Pmax = ") + f3(w.ftPmax) +
              QStringLiteral("   Comb ratio - base leg = ") + f3(w.legCombined));
        trace(QString());
    }
}

// Linear sum of shear, axial load and the bending that V2 causes at a 1.5 mm lever. Mw is small:
// for t = 2, L = 185.92, py = 390 and n = 1 it is 0.048 kNm, so V2 = 5 kN adds 0.0075 / 0.048 =
// 0.16 through bending alone.
void clsSVDesign::ConninpcCrimpendWeb(int) {
    BaseWork& w = m_baseWork;
    const double t = m_current.t, py = m_current.py, V1 = w.V1, V2 = w.V2;
    w.webMaxShear = float(std::max(V1 / w.Vmaxweb, V2 / w.Vmaxweb));
    const double Mw = (t * t * w.L / 6) * py * w.n / 1e6;
    const double axial = w.load == u'C' ? w.Pc / w.Pcs : w.Ft / w.Pt;
    w.webCombined = float(V1 / w.Pvweb + axial + V2 / w.Pv0web + 0.0015 * V2 / Mw);
}

// The leg capacities are for one leg, so a double section halves the loads. A single channel also
// carries the in-plane moment 0.025 V1 against Mx, which the double-section formulas leave out. Pl
// is the net axial capacity that resists V2.
void clsSVDesign::ConninpcCrimpendBaseLeg(int) {
    BaseWork& w = m_baseWork;
    const double V1 = w.V1, V2 = w.V2, Ft = w.Ft;
    const double e = m_current.D < 175 && w.n == 2 ? w.L - 18 : w.L - 36;
    const double Pl = e * w.tp * w.pyp / 1000;
    if (w.load == u'C') {
        w.legMaxShear = float(V1 / (w.n * w.Vmaxleg));
        w.legCombined =
            float(w.n == 1 ? 0.025 * V1 / w.Mx + V1 / w.Pvleg + V2 / Pl : V1 / (2 * w.Pvleg) + V2 / (2 * Pl));
        return;
    }
    w.fsx = float(V1 / (w.n * w.Vmaxleg));
    w.ftPmax = float(Ft / (w.n * (w.plates == u'y' ? w.Vmaxpl : w.Vmaxleg)));
    // With both shears exactly zero, shear and bending from Ft combine by squares; otherwise all
    // terms add linearly. Terms of 0.6 and 0.7 give 0.85 by squares but 1.3 by sum. The test is
    // for zero, not the 0.001 limit used by the caller, so a tiny shear takes the linear route.
    if (w.V1 == 0 && w.V2 == 0)
        w.legCombined =
            float(w.n == 1 ? std::pow(Ft / w.Pv0leg, 2) + std::pow(0.025 * Ft / w.My, 2)
                           : std::pow(0.5 * Ft / w.Pv0leg, 2) + std::pow(0.5 * 0.025 * Ft / w.My, 2));
    else
        w.legCombined = float(
            w.n == 1 ? 0.025 * Ft / w.My + V1 / w.Pvleg + Ft / w.Pv0leg + V2 / Pl + 0.025 * V1 / w.Mx
                     : 0.5 * V1 / w.Pvleg + 0.5 * Ft / w.Pv0leg + 0.5 * V2 / Pl + 0.5 * 0.025 * Ft / w.My);
}

// Runs the cleat checks part by part. Capacities sit in shared fields, so each combined check
// directly follows the calls that prepare it, and moving one would mix in the values of another
// part. The base leg is checked under tension only.
void clsSVDesign::ConninpcCheckCleats() {
    BaseWork& w = m_baseWork;
    const bool compression = w.load == u'C';
    const bool cold = w.code == u'D';
    const bool noShear = w.V1 <= 0.001f && w.V2 <= 0.001f;
    ConninpcComponentGeometry();
    if (compression) {
        if (!m_conninpc.SteelToSteel()) ConninpcFoundationRatio(w.tp, w.L);
        if (cold)
            ConninpcColdFormedLegAxial();
        else
            ConninpcHotRolledLegAxial();
        // The moment step follows the axial step because the cold-formed version uses the ry found
        // there. ConninpcLegModuli supplies Mx and My for cold-formed cleats; the hot-rolled
        // moment method sets its own My.
        if (cold) {
            ConninpcLegModuli(1);
            ConninpcColdFormedLegMoment();
        } else {
            ConninpcHotRolledLegMoment();
        }
        ConninpcShearCapacities(u'c', 1);
        ConninpcVerticalLegCombined(1);
        ConninpcBoltChecks(u'c', 1, 1);
        Short_Strut();
        ConninpcShearCapacities(u'w', 0);
        ConninpcWebCombined(1);
        ConninpcBoltChecks(u'w', 0, 1);
    } else {
        ConninpcTensionCapacity(u'w', 0);
        ConninpcShearCapacities(u'w', 0);
        ConninpcWebCombined(1);
        ConninpcBoltChecks(u'w', 0, 1);
        // From here w.Pt and the leg shear capacities describe the vertical leg, and after the
        // next group of calls the base leg. The web checks above must be finished by now.
        ConninpcTensionCapacity(u'c', 1);
        ConninpcShearCapacities(u'c', 1);
        ConninpcLegModuli(1);
        ConninpcVerticalLegCombined(1);
        ConninpcBoltChecks(u'c', 1, 1);
        ConninpcTensionCapacity(u'c', 2);
        ConninpcShearCapacities(u'c', 2);
        ConninpcLegModuli(2);
        ConninpcBaseLegCombined(1);
        ConninpcBoltChecks(u'c', 2, 1);
    }

    // Hot-rolled cleats leave out the entries guarded by cold, even where a shared method has
    // computed a value for them.
    Governing g;
    if (noShear && compression) {
        g.take(w.foundation, 1);
        g.take(w.shortStrut, 2);
        g.take(w.vertBolts, w.vertBoltsMode);
        g.take(w.webBolts, w.webBoltsMode);
        g.take(w.vertCombined, 13);
        if (cold) g.take(w.halfFcPey, 23);
    } else if (noShear) {
        g.take(w.webTension, 9);
        g.take(w.vertBolts, w.vertBoltsMode);
        g.take(w.webBolts, w.webBoltsMode);
        g.take(w.vertCombined, 13);
        g.take(w.baseBolts, w.baseBoltsMode);
        g.take(w.legCombined, 4);
        if (cold) g.take(w.halfFtPmax, 16);
    } else if (compression) {
        g.take(w.foundation, 1);
        g.take(w.vertCombined, 13);
        if (cold) g.take(w.vertMaxShear, 16);
        g.take(w.webCombined, 14);
        g.take(w.webMaxShear, 15);
        g.take(w.vertBolts, w.vertBoltsMode);
        g.take(w.webBolts, w.webBoltsMode);
    } else {
        g.take(w.webCombined, 14);
        g.take(w.webMaxShear, 15);
        g.take(w.vertCombined, 13);
        if (cold) g.take(w.vertMaxShear, 16);
        g.take(w.vertBolts, w.vertBoltsMode);
        g.take(w.webBolts, w.webBoltsMode);
        g.take(w.baseBolts, w.baseBoltsMode);
        g.take(w.legCombined, 4);
        if (cold) g.take(w.halfFtPmax, 16);
    }
    w.governing = g.ratio;
    w.mode = g.mode;
    // halfFcPey is non-zero only once half the axial load reaches the Euler load Pey. The lists
    // with shear do not rank it, so this extra test makes a value of exactly 1.0 fail there as
    // well.
    if (w.governing > 1.0f || (!noShear && w.halfFcPey >= 1.0f)) w.failed = true;

    // The outcome is complete at this point; the rest only writes the trace.
    if (!DosDiagnostics()) return;
    if (noShear && compression) {
        trace(QStringLiteral("3.2 / 5.2  Axial Capacity ratio = ") + f000(w.foundation));
        trace(QStringLiteral("3.14 / 5.10 Short Strut web ratio = ") + f000(w.shortStrut) +
              QStringLiteral("    Pcs = ") + f000(w.Pcs));
        trace(QStringLiteral("3.18-3.21 / 5.16-5.19 Max bolt ratio - vert leg = ") + f000(w.vertBolts));
        trace(QStringLiteral("3.22 / 5.20 Max bolt ratio - web = ") + f000(w.webBolts));
        trace(QStringLiteral("3.13.1-3.13.2 / 5.9  Max Combined Buckling ratio - vert leg = ") +
              f000(w.vertCombined));
        if (cold) trace(QStringLiteral("3.13.2 .5 * Fc/Pey1 = ") + vb::Str(w.halfFcPey));
        trace(QString());
        return;
    }
    trace(QStringLiteral("ltype = ") + vb::Format(1, QStringLiteral("#")));
    if (noShear) {
        trace(QStringLiteral("4.2 / 6.2  Tension Capacity ratio - web = ") + f000(w.webTension));
        trace(QStringLiteral("4.13-4.16 / 6.13-6.16 Max Bolt ratio - vert leg ") + f000(w.vertBolts));
        trace(QStringLiteral("4.17 / 6.17 Bolt bearing ratio - web = ") + f000(w.webBolts));
        trace(QStringLiteral("4.11 / 6.11 Combined ratio - vert leg = ") + f000(w.vertCombined));
        trace(QStringLiteral("4.18 / 6.18 Max Bolt ratio - base leg = ") + f000(w.baseBolts));
        trace(QStringLiteral("4.27 / 6.26 Combined ratio - base leg = ") + f000(w.legCombined));
        if (cold) trace(QStringLiteral("4.27 / 6.25  0.5*Ft/Pmax = ") + f000(w.halfFtPmax));
    } else if (compression) {
        trace(QStringLiteral("3.2 / 5.2 Axial Capacity = ") + f000(w.foundation));
        trace(QStringLiteral("3.13 / 5.9 Max Combined Buckling ratio = ") + f000(w.vertCombined));
        trace(QStringLiteral("3.15-3.16 / 5.13-5.14 Max Shear ratio - web = ") + f000(w.webMaxShear) +
              QStringLiteral("   Combined ratio - web = ") + f000(w.webCombined));
        trace(QStringLiteral("3.18-3.21 / 5.16-5.19 Max Bolt ratio - vert leg = ") + f000(w.vertBolts));
        trace(QStringLiteral("3.22 / 5.20 Bolt bearing ratio - web = ") + f000(w.webBolts));
    } else {
        trace(QStringLiteral("4.5-4.6 / 6.5-6.6 Max shear - web = ") + f000(w.webMaxShear) +
              QStringLiteral("   Combined ratio - web = ") + f000(w.webCombined));
        trace(QStringLiteral("4.11 / 6.11 Combined ratio - vert leg = ") + f000(w.vertCombined));
        if (cold) trace(QStringLiteral("Max shear ratio - vert leg = ") + f000(w.vertMaxShear));
        trace(QStringLiteral("4.13-4.16 / 6.13-6.16 Max Bolt ratio - vert leg ") + f000(w.vertBolts));
        trace(QStringLiteral("4.17 / 6.17 Bolt bearing ratio - web = ") + f000(w.webBolts));
        trace(QStringLiteral("4.18-4.21 / 6.18-6.21 Max Bolt ratio - base leg = ") + f000(w.baseBolts));
        trace(QStringLiteral("4.27 / 6.26 Combined ratio - base leg = ") + f000(w.legCombined));
        if (cold) trace(QStringLiteral("4.27 / 6.25  0.5*Ft/Pmax = ") + f000(w.halfFtPmax));
    }
    trace(QString());
}

// Buckling capacity of one hot-rolled leg as a strut 75 mm long, with an imperfection term eta
// that is zero for stocky legs. For tp = 10: ry = 2.89, lambda = 26, eta = 0.031 and pc = 266
// N/mm² out of 275, so a leg with L = 180 carries about 479 kN. The stress does not depend on L,
// since ry follows from the thickness alone.
void clsSVDesign::ConninpcHotRolledLegAxial() {
    BaseWork& w = m_baseWork;
    const double L = w.L, tp = w.tp, pyp = w.pyp;
    w.ry = std::sqrt((L * tp * tp * tp / 12) / (L * tp));
    const double lambda = 75 / w.ry, lambda0 = 0.2 * std::sqrt(Pi * Pi * E / pyp);
    const double eta = std::max(0.0035 * (lambda - lambda0), 0.0);
    const double pE = Pi * Pi * E / (lambda * lambda);
    const double phi = (pyp + (1 + eta) * pE) / 2;
    const double pc = pE * pyp / (phi + std::sqrt(phi * phi - pE * pyp));
    w.Pcleat = L * tp * pc / 1000;
}

// Capacity of one cold-formed leg: Pcsleg from local buckling by effective width, as in
// Short_Strut, and Pcleat after buckling over the 75 mm length. It also leaves Pey for the moment
// amplification in ConninpcVerticalLegCombined and ry for ConninpcColdFormedLegMoment.
void clsSVDesign::ConninpcColdFormedLegAxial() {
    BaseWork& w = m_baseWork;
    const double L = w.L, tp = w.tp, pyp = w.pyp;
    const double fcr = 78625 * std::pow(tp / L, 2);
    const double beff =
        0.123f > float(pyp / fcr) ? L : L / std::pow(1 + 14 * std::pow(std::sqrt(pyp / fcr) - 0.35, 4), 0.2);
    const double A = L * tp;
    const double Ix = L * L * L * tp / 12, Iy = tp * tp * tp * L / 12;
    const double rx = std::sqrt(Ix / A);
    w.ry = std::sqrt(Iy / A);
    w.Pcsleg = beff * tp * pyp / 1000;
    w.Pey = Pi * Pi * E * Iy / 1000 / (75.0 * 75);
    const double r0sq = w.ry * w.ry + rx * rx;
    // The modulus 79 is in kN/mm², so PT comes out in kN without the division by 1000 seen in the
    // neighbouring lines.
    const double PT = (tp * tp * tp * L / 3) * 79 / r0sq;
    const double PEx = Pi * Pi * E * Ix / 1000 / (75.0 * 75);
    // The root equals the difference between PEx and PT, so PTF is simply the smaller of the two.
    const double PTF = 0.5 * ((PEx + PT) - std::sqrt((PEx + PT) * (PEx + PT) - 4 * PEx * PT));
    // Torsional buckling is brought in by lengthening the strut. For L = 180 and tp = 3.06, Pey is
    // 155 kN and PTF 50 kN, so alpha = 1.75 and Le = 131 mm, which brings PE down to PTF.
    const double alpha = w.Pey > PTF ? std::sqrt(w.Pey / PTF) : 1;
    const double Le = 75 * alpha;
    const double PE = Pi * Pi * E * Iy / 1000 / (Le * Le);
    const double eta = Le / w.ry > 20 ? 0.002 * (Le / w.ry - 20) : 0;
    const double sum = (1 + eta) * PE + w.Pcsleg;
    w.Pcleat = 0.5 * (sum - std::sqrt(sum * sum - 4 * PE * w.Pcsleg));
}

void clsSVDesign::ConninpcHotRolledLegMoment() {
    BaseWork& w = m_baseWork;
    const double L = w.L, tp = w.tp, pyp = w.pyp;
    w.My = tp * tp * L * pyp / 6 / 1e6;
    const double lambdaLT = 2.8 * std::sqrt(50 * L / (tp * tp));
    const double lambdaL0 = 0.4 * std::sqrt(Pi * Pi * E / pyp);
    const double etaLT = std::max(0.007 * (lambdaLT - lambdaL0), 0.0);
    const double Mp = L * L * tp * pyp / 6 / 1e6;
    const double ME = Pi * Pi * E * Mp / (lambdaLT * lambdaLT * pyp);
    const double phiB = (Mp + (1 + etaLT) * ME) / 2;
    w.Mbr = Mp * ME / (phiB + std::sqrt(phiB * phiB - Mp * ME));
}

// Lateral buckling moment of the cold-formed leg, taken as the smaller root of the interaction
// between Mye and the elastic moment ME. It reads w.ry, so ConninpcColdFormedLegAxial must have
// run. The imperfection starts above 50 / ry = 40; at tp = 3.06 the value is 56.6, giving eta =
// 0.033.
void clsSVDesign::ConninpcColdFormedLegMoment() {
    BaseWork& w = m_baseWork;
    const double L = w.L, tp = w.tp, ry = w.ry;
    const double Mye = L * L * tp * w.pyp / 6 / 1e6;
    const double ME = Pi * Pi * E * (tp * L) * L / (2 * std::pow(50 / ry, 2)) *
                      std::sqrt(1 + std::pow(50 * tp / (ry * L), 2) / 20) / 1e6;
    const double eta = 50 / ry > 40 ? 0.002 * (50 / ry - 40) : 0;
    const double sum = Mye + (1 + eta) * ME;
    w.Mbr = 0.5 * (sum - std::sqrt(sum * sum - 4 * Mye * ME));
}

// Checks one of the two cleats, hence the factor 0.5 on the loads. It expects the shear capacities
// of the vertical leg, plus Pt under tension or the leg's buckling values under compression.
void clsSVDesign::ConninpcVerticalLegCombined(int) {
    BaseWork& w = m_baseWork;
    const double V1 = w.V1, V2 = w.V2, Pc = w.Pc, t = m_current.t;
    w.vertMaxShear = float(std::max(0.5 * V1 / w.Vmaxleg, 0.5 * V2 / w.Vmaxleg));
    const double shear = 0.5 * V1 / w.Pvleg + 0.5 * V2 / w.Pv0leg;
    if (w.load == u'T') {
        w.vertCombined = float(0.5 * w.Ft / w.Pt + shear + 0.025 * V1 / w.Mx + 0.025 * V2 / w.My);
        return;
    }
    const double tc = w.code == u'D' ? w.tp + 0.04 : w.tp;
    // Half the axial load acts at the distance between the centres of leg and web, and V2 adds its
    // own moment. For tc = 3.1, t = 2 and Pc = 40 the lever is 2.57 mm and the first part 20 *
    // 2.57 / 1000 = 0.051 kNm.
    const double Me = (tc + t + 0.04) * 0.5 * Pc / 2 / 1000 + 0.025 * V2;
    if (w.code == u'H') {
        w.vertCombined = float(0.5 * Pc / w.Pcleat + shear + 0.025 * V1 / w.Mbr + Me / w.My);
        return;
    }
    // Local capacity without buckling. Below Pey it is compared with c2, the buckling check, and
    // the worse one counts.
    const double c1 = 0.5 * Pc / w.Pcsleg + shear + 0.025 * V1 / w.Mx + Me / w.My;
    const double halfPey = 0.5 * Pc / w.Pey;
    // The amplifier 1 / (1 - halfPey) in c2 would be infinite or negative from here on, so the
    // ratio to Pey takes its place. Below that it raises the moment term: at 0.2 by a factor of
    // 1.25.
    if (halfPey >= 1) {
        w.halfFcPey = float(halfPey);
        w.vertCombined = float(std::max(c1, halfPey));
    } else {
        const double c2 = 0.5 * Pc / w.Pcleat + shear + 0.025 * V1 / w.Mbr + Me / ((1 - halfPey) * w.My);
        w.vertCombined = float(std::max(c1, c2));
    }
}

// The web capacities of a cleated base are per channel, so each is multiplied by n. Under tension
// w.Pt must still be the web value, which is why this runs before the cleat's tension capacity is
// computed.
void clsSVDesign::ConninpcWebCombined(int) {
    BaseWork& w = m_baseWork;
    const double n = w.n, V1 = w.V1, V2 = w.V2;
    w.webMaxShear = float(std::max(V1 / (n * w.Vmaxweb), V2 / (n * w.Vmaxweb)));
    const double axial = w.load == u'C' ? w.Pc / (n * w.Pcs) : w.Ft / (n * w.Pt);
    w.webCombined = float(axial + V1 / (n * w.Pvweb) + V2 / (n * w.Pv0web));
}

// Expects Pt, shear capacities and moduli of the base leg, and applies half of each load to each
// cleat. halfFtPmax is the worse of the V1 and Ft shear ratios, despite its name.
void clsSVDesign::ConninpcBaseLegCombined(int) {
    BaseWork& w = m_baseWork;
    const double V1 = w.V1, V2 = w.V2, Ft = w.Ft;
    // Vmaxpl is current only for plated cold-formed cleats under tension; hot-rolled ones have no
    // plates and use the leg alone.
    const double Pmax = w.code == u'D' && w.plates == u'y' ? w.Vmaxpl : w.Vmaxleg;
    w.halfFtPmax = float(std::max(0.5 * V1 / w.Vmaxleg, 0.5 * Ft / Pmax));
    // The lever on the full Ft: 0.0125 * Ft is half the load at 25 mm, and 0.025 * Ft half the
    // load at 50 mm for the hot-rolled leg.
    const double ef = w.code == u'D' ? 0.0125 : 0.025;
    w.legCombined = float(0.5 * V1 / w.Pvleg + 0.5 * Ft / w.Pv0leg + 0.5 * V2 / w.Pt + ef * Ft / w.My);
}
