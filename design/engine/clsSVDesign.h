#pragma once
#include "design/engine/ColmInpValues.h"
#include "design/engine/ColmTopValues.h"
#include "design/engine/ConninmsResults.h"
#include "design/engine/ConninmsStore.h"
#include "design/engine/ConninpcValues.h"
#include "design/engine/DesignVocabulary.h"
#include "design/engine/MemberCaseState.h"
#include "design/engine/MezzInpValues.h"
#include "design/engine/RailInpValues.h"
#include "design/engine/SectionRecord.h"
#include "design/engine/SectionTable.h"

#include <array>
#include <functional>
#include <map>
#include <QString>

class DesignMenus;
class DesignSettings;
class DesignTrace;

// The channel design engine: the inputs, results and messages of the design
// cases, the section table in force and the current-section record every check
// reads. The folder of the section tables, the settings store, the calculation
// trace and the main window's menus are handed in; any of the last three may be
// null (settings then read False and are not kept, the trace is not written).
class clsSVDesign {
public:
    explicit clsSVDesign(QString tableFolder, DesignSettings* settings = nullptr,
                         DesignTrace* trace = nullptr, DesignMenus* menus = nullptr);
    clsSVDesign(const clsSVDesign&) = delete;
    clsSVDesign& operator=(const clsSVDesign&) = delete;

    // ---- settings, read and written on every use
    bool DosDiagnostics() const { return setting(QStringLiteral("DosDiagnostics")); }
    void setDosDiagnostics(bool v) { setSetting(QStringLiteral("DosDiagnostics"), v); }
    bool WinDiagnostics() const { return setting(QStringLiteral("WinDiagnostics")); }
    void setWinDiagnostics(bool v) { setSetting(QStringLiteral("WinDiagnostics"), v); }
    bool InternalLimits() const { return setting(QStringLiteral("InternalLimits")); }
    void setInternalLimits(bool v) { setSetting(QStringLiteral("InternalLimits"), v); }
    bool SpecialRange() const { return setting(QStringLiteral("SpecialRange")); }
    void setSpecialRange(bool v) { setSetting(QStringLiteral("SpecialRange"), v); }
    bool Quistor() const { return setting(QStringLiteral("Quistor")); }
    void setQuistor(bool v) { setSetting(QStringLiteral("Quistor"), v); }

    // ---- main window: Design (1) and Connections (2) menus against the Window menu (4)
    bool MdiParentMenus() const;
    void setMdiParentMenus(bool v);
    void setMenusAndToolbarEnabled(bool v);

    // ---- section table in force
    qint16 SectionCount() const { return table().count(); }
    // Reads record n into the current-section record and gives its use code as stored.
    QString SectionUseCodeByIndex(qint16 n);
    QString SectionReferenceByIndex(qint16 n, bool compound) const;
    // The same in t.
    static QString referenceIn(const SectionTable& t, qint16 n, bool compound);
    qint16 SectionIndexByReference(const QString& reference) const;
    // The record number of a reference (single or compound form) in t; 0 when absent.
    static qint16 indexIn(const SectionTable& t, const QString& reference);
    const QString& SectionTableName() const { return m_tableName; }
    // Why the table in force holds no records; empty when it loaded.
    QString SectionTableProblem() const { return table().problem(); }
    const SectionTable& table() const;
    // The table a member case reads its records from: the one its last selection
    // scanned, or the one its own range named.
    const SectionTable& tableOf(const MemberCaseState& memberCase) const;
    // The table of the member case that hands its section to a connection:
    // "C" the column (to column base and top), "M" the floor beam and "S" the
    // side rail (to the beam end). The connection window lists it when handed
    // a section, whatever table another case's Range let has put in force.
    const SectionTable& handOverTable(const QString& caseType) const;
    const SectionRecord& CurrentSection() const { return m_current; }
    qint16 ShapeCode() const { return m_shapeCode; }

    // ---- the member cases' ranges: each let switches the table in force
    const QString& ColmInp_Range() const { return m_colm.Range; }
    void setColmInp_Range(const QString& v) { setRange(m_colm, v); }
    const QString& MezzInp_Range() const { return m_mezz.Range; }
    void setMezzInp_Range(const QString& v) { setRange(m_mezz, v); }
    const QString& RailInp_Range() const { return m_rail.Range; }
    void setRailInp_Range(const QString& v) { setRange(m_rail, v); }
    static QString ColmInp_Range_Default() { return DesignVocabulary::Range().defaultText(); }
    static QString MezzInp_Range_Default() { return DesignVocabulary::Range().defaultText(); }
    static QString RailInp_Range_Default() { return DesignVocabulary::Range().defaultText(); }

    // ---- select another, dispatched by SelectAnother_Type ("C", "M" or "S")
    const QString& SelectAnother_Type() const { return m_selectAnotherType; }
    void setSelectAnother_Type(const QString& v) { m_selectAnotherType = v; }
    qint16 SelectAnother_Count() const;
    qint16 SelectedSection_Index() const;
    qint16 CurrentSection_Index() const;
    void setCurrentSection_Index(qint16 position);
    QString SelectAnother_SectionReference(qint16 position) const;
    qint16 SelectAnother_Icon(qint16 position) const;
    float SelectAnother_SectionWeight(qint16 position) const;
    QString SelectAnother_SectionComments(qint16 position) const;

    const MemberCaseState& ColmInp_State() const { return m_colm; }
    const MemberCaseState& MezzInp_State() const { return m_mezz; }
    const MemberCaseState& RailInp_State() const { return m_rail; }

    // ---- beam-end connection: two input stores, dispatched by Conninms_DesignType
    const QString& Conninms_DesignType() const { return m_conninmsDesignType; }
    void setConninms_DesignType(const QString& v) { m_conninmsDesignType = v; }
    // The store of the design type: "M" exactly the floor-beam store, anything else the side-rail store.
    ConninmsStore& Conninms() { return isMStore() ? m_conninmsM : m_conninmsS; }
    const ConninmsStore& Conninms() const { return isMStore() ? m_conninmsM : m_conninmsS; }
    ConninmsStore& Conninms_M() { return m_conninmsM; }
    ConninmsStore& Conninms_S() { return m_conninmsS; }
    const ConninmsStore& Conninms_M() const { return m_conninmsM; }
    const ConninmsStore& Conninms_S() const { return m_conninmsS; }
    // The dispatching position lookups give the position as text ("-1", "0" ...).
    QString Conninms_ConnectionTypeLeftIndex() const;
    QString Conninms_ConnectionTypeRightIndex() const;
    QString Conninms_CleatThicknessLeftIndex() const;
    QString Conninms_CleatThicknessRightIndex() const;
    QString Conninms_BoltDiameterLeftIndex() const;
    QString Conninms_BoltDiameterRightIndex() const;
    QString Conninms_BoltGradeLeftIndex() const;
    QString Conninms_BoltGradeRightIndex() const;
    QString Conninms_NumberOfWebBoltsLeftIndex() const;
    QString Conninms_NumberOfWebBoltsRightIndex() const;
    // Designs the beam-end connection of the design type's store.
    void Conninms_Select();
    void clr_results() {}
    ConninmsResults& Conninms_Results() { return m_conninmsResults; }
    const ConninmsResults& Conninms_Results() const { return m_conninmsResults; }
    void Initialize_Conninms();

    void Initialize_ColmInp();
    void Initialize_MezzInp();
    void Initialize_RailInp();

    // ---- side rail
    RailInpValues& RailInp() { return m_railInp; }
    const RailInpValues& RailInp() const { return m_railInp; }
    void RailInp_Select();
    void RailInp_SelectAnother();
    void RailInp_ConnectionDesign();
    QChar RailInp_RailCond() const { return m_railWork.cond; }
    bool RailInp_BoltsFailedP() const { return m_railWork.load[0].capped; }
    bool RailInp_BoltsFailedS() const { return m_railWork.load[1].capped; }
    qint16 RailInp_SelectAnother_Count() const { return m_rail.list.Count(); }
    qint16 RailInp_SelectedSection_Index() const { return m_rail.list.SelectedIndex(); }
    qint16 RailInp_CurrentSection_Index() const { return m_rail.list.CurrentIndex(m_rail.currentRecord); }
    void setRailInp_CurrentSection_Index(qint16 position) { recheck(m_rail, position); }
    float RailInp_SelectAnother_SectionSpanOverDeflectionPressure(qint16 n) const {
        return m_rail.list.SectionValue(n, 0);
    }
    float RailInp_SelectAnother_SectionSpanOverDeflectionSuction(qint16 n) const {
        return m_rail.list.SectionValue(n, 1);
    }

    // ---- column
    ColmInpValues& ColmInp() { return m_colmInp; }
    const ColmInpValues& ColmInp() const { return m_colmInp; }
    void ColmInp_Select();
    void ColmInp_SelectAnother();
    void ColmInp_BaseConnection();
    void ColmInp_TopConnection();
    QChar ColmInp_ColCond() const { return m_colmWork.cond; }
    qint16 ColmInp_SelectAnother_Count() const { return m_colm.list.Count(); }
    qint16 ColmInp_SelectedSection_Index() const { return m_colm.list.SelectedIndex(); }
    qint16 ColmInp_CurrentSection_Index() const { return m_colm.list.CurrentIndex(m_colm.currentRecord); }
    void setColmInp_CurrentSection_Index(qint16 position) { recheck(m_colm, position); }
    // The compound reference of a compound column.
    QString ColmInp_SelectAnother_SectionReference(qint16 n) const;
    float ColmInp_SelectAnother_SectionHeightOverDeflection_1(qint16 n) const {
        return m_colm.list.SectionValue(n, 0);
    }
    float ColmInp_SelectAnother_SectionHeightOverDeflection_2(qint16 n) const {
        return m_colm.list.SectionValue(n, 1);
    }
    float ColmInp_SelectAnother_SectionHeightOverDeflection_3(qint16 n) const {
        return m_colm.list.SectionValue(n, 2);
    }

    // The connections' inputs the members hand over.
    ConninpcValues& Conninpc() { return m_conninpc; }
    const ConninpcValues& Conninpc() const { return m_conninpc; }
    ColmTopValues& ColmTop() { return m_colmTop; }
    const ColmTopValues& ColmTop() const { return m_colmTop; }

    // ---- column base connection
    void Initialize_Conninpc();
    void Conninpc_Select();
    qint16 Conninpc_SectionReferenceIndex() const;
    QString Conninpc_PlateType() const;
    void Short_Strut();
    float BoltBearing(const QString& wcflag);
    static QString ConninpcFailureModeText(int code);
    // The governing ratio and mode code of the last column-base check.
    float ConninpcGoverningRatio() const { return m_baseWork.governing; }
    int ConninpcGoverningMode() const { return m_baseWork.mode; }
    // The cleat's vertical leg as the last compression check found it: buckling
    // capacity, buckling moment, minor-axis Euler load and squash load (cold formed).
    struct CleatLeg {
        double Pcleat, Mbr, Pey, Pcsleg;
    };
    CleatLeg ConninpcCleatLeg() const {
        return {m_baseWork.Pcleat, m_baseWork.Mbr, m_baseWork.Pey, m_baseWork.Pcsleg};
    }

    // ---- column top connection
    void Initialize_ColmTop();
    void ColmTop_Select();
    qint16 ColmTop_SectionReferenceIndex() const;
    // The bearing capacity of one bolt on the column, kN, of the last run.
    float Bearing_Cap() const;
    static QString ColmTopFailureModeText(int code);

    // ---- mezzanine floor beam
    MezzInpValues& MezzInp() { return m_mezzInp; }
    const MezzInpValues& MezzInp() const { return m_mezzInp; }
    void MezzInp_Select();
    void MezzInp_SelectAnother();
    void MezzInp_ConnectionDesign();
    QChar MezzInp_MezzCond() const { return m_mezzWork.cond; }
    bool MezzInp_BoltsFailed() const { return m_mezzWork.capped; }
    bool MezzInp_DeadOnly() const { return m_mezzWork.deadOnly; }
    qint16 MezzInp_SelectAnother_Count() const { return m_mezz.list.Count(); }
    qint16 MezzInp_SelectedSection_Index() const { return m_mezz.list.SelectedIndex(); }
    qint16 MezzInp_CurrentSection_Index() const { return m_mezz.list.CurrentIndex(m_mezz.currentRecord); }
    void setMezzInp_CurrentSection_Index(qint16 position) { recheck(m_mezz, position); }
    float MezzInp_SelectAnother_SectionSpanOverDeflectionTotal(qint16 n) const {
        return m_mezz.list.SectionValue(n, 0);
    }
    float MezzInp_SelectAnother_SectionSpanOverDeflectionSuper(qint16 n) const {
        return m_mezz.list.SectionValue(n, 1);
    }

private:
    // The column base check's working state, kept between checks.
    struct BaseWork {
        QChar code, load, plates;
        qint16 n = 1, rows = 2;
        float grade = 0, Pc = 0, Ft = 0, V1 = 0, V2 = 0;
        double L = 0, tp = 0, pyp = 0, tpl = 0, c0 = 0;
        double Pcs = 0, Pt = 0, Pbs = 0;
        double Vmaxweb = 0, Pvweb = 0, Pv0web = 0, Vmaxleg = 0, Pvleg = 0, Pv0leg = 0, Vmaxpl = 0;
        double Mx = 0, My = 0, ry = 0, Pcsleg = 0, Pey = 0, Pcleat = 0, Mbr = 0;
        float foundation = 0, shortStrut = 0, webTension = 0;
        float webMaxShear = 0, webCombined = 0, legMaxShear = 0, legCombined = 0, fsx = 0, ftPmax = 0;
        float vertMaxShear = 0, vertCombined = 0, halfFcPey = 0, halfFtPmax = 0;
        float vertBolts = 0, webBolts = 0, baseBolts = 0;
        int vertBoltsMode = 0, webBoltsMode = 0, baseBoltsMode = 0;
        float governing = 0;
        int mode = 0;
        bool failed = false;
    };
    void ConninpcClearResults();
    void ConninpcComponentGeometry();
    void ConninpcFoundationRatio(double tp, double L);
    void ConninpcTensionCapacity(QChar wcflag, int cltflag);
    void ConninpcShearCapacities(QChar wcflag, int cltflag);
    void ConninpcLegModuli(int cltflag);
    double ConninpcBoltResultant(QChar wcflag, int cltflag) const;
    void ConninpcBoltChecks(QChar wcflag, int cltflag, int ltype);
    void ConninpcCheckCrimpend();
    void ConninpcCrimpendWeb(int ltype);
    void ConninpcCrimpendBaseLeg(int ltype);
    void ConninpcCheckCleats();
    void ConninpcHotRolledLegAxial();
    void ConninpcColdFormedLegAxial();
    void ConninpcHotRolledLegMoment();
    void ConninpcColdFormedLegMoment();
    void ConninpcVerticalLegCombined(int ltype);
    void ConninpcWebCombined(int ltype);
    void ConninpcBaseLegCombined(int ltype);
    BaseWork m_baseWork;

    // What the last column-top run worked out (kept for its trace).
    struct TopWork {
        float Ps = 0, R[2] = {}, ratio[2] = {}, Rb = 0, Pb = 0, Pbt = 0, bearingRatio = 0;
        float V = 0, H = 0, Psv = 0, Psh = 0, shearRatioV = 0, shearRatioH = 0;
        float Vt = 0, Pt = 0, tensionRatio = 0;
    };
    void columnTopTrace();
    TopWork m_topWork;

    // What a column selection keeps, and the values of the last check.
    struct ColmWork {
        double H = 0, kA = 0, kB = 0, Load1 = 0, Load2 = 0, LFac1 = 0, LFac2 = 0, ex = 0, ey = 0;
        double UDL1 = 0, UDL2 = 0, UFac1 = 0, UFac2 = 0, cbx = 0, cby = 0;
        double limit1 = 0, limit2 = 0, limitYY = 0;
        QString code = QStringLiteral("C ");
        int eccentric = 1;
        double slendernessLimit = 180;
        qint16 flangeIndex = 0;
        qint32 tested = 0;
        QChar cond = u' ';
        QString comment;
        qint16 lastTested = 0;
        float slenderness = 0, Fc = 0, Ft = 0, V1 = 0, V2 = 0, M1 = 0, M2 = 0;
        float Mcx = 0, Mcy = 0, MLT = 0, Pcs = 0, Pex = 0, Pey = 0, PTF = 0, Pc = 0, Pt = 0, Ae = 0, Pv = 0;
        float Mx = 0, My = 0;
        float deflection1 = 0, deflection2 = 0, deflectionYY = 0, ratio1 = 0, ratio2 = 0, ratioYY = 0;
        float UF[5] = {}, un[3] = {}, OBC[3] = {}, abc[3] = {}, Fts = 0, bxs[3] = {};
        int governing = 1;
        float localRatio = 0, bucklingRatio = 0, axialRatio = 0;
        float Ul1 = 0, Ul2 = 0, boltSpacing = 0;
    };
    void CheckColumn(qint16 n, qint32 tested);
    void columnTrace();
    void columnWriteOut();
    void CompoundBoltSpacing();
    bool columnCandidate() const;
    bool compressionType() const { return m_colmWork.code.startsWith(u'C'); }
    QString compoundReference(const QString& reference) const;

    // What a floor-beam selection keeps for its extension, re-check and hand-over.
    struct MezzWork {
        double L = 0, c = 0, gd = 0, qs = 0, DLF = 0, SLF = 0, deflectionLimit = 0, N = 0;
        qint16 flangeIndex = 0;
        int u = 1, ns = 1;
        double x = 0;
        float Wd = 0, Fd = 0, Ws = 0, Fs = 0, Wt = 0, Wu = 0, M = 0, V = 0, T = 0;
        bool capped = false, deadOnly = false;
        QString capacityText;
        float Mcx = 0, Pv = 0, Pw = 0, Pbs = 0, Cv = 0, Cc = 0;
        float dT = 0, LdT = 0, dS = 0, LdS = 0, W[5] = {}, Wa = 0;
        QChar cond = u' ';
        QString comment;
        QString stressText, deflectionText, jointText;
    };
    void CheckBeam(qint16 r, qint32 n);
    void beamTrace(qint16 r, qint32 n);
    void ClearBeamResults();
    void writeBeamResults(bool fromSelection);
    bool beamCandidate() const;
    QLatin1String beamFlange() const;

    // What a side-rail selection keeps for its extension, re-check and hand-over.
    struct RailLoad {
        bool on = false; // the load is above 0
        double Wu = 0, Wf = 0, M = 0, R = 0, T = 0;
        bool capped = false;
        float deflection = 0, spanOverDeflection = 0;
        float Wa = 0;
    };
    struct RailWork {
        double L = 0, s = 0, deflectionLimit = 0, PLF = 0, SLF = 0, p = 0, q = 0;
        qint16 flangeIndex = 0;
        int ns = 1;
        RailLoad load[2]; // pressure, suction
        double Cb = 0, Lr = 0, C = 0;
        QString capacityText;
        float Mcx = 0, Mbx = 0, Pv = 0, Pbs = 0, combined = 0;
        float appliedM = 0, appliedV = 0;
        float w[5] = {}, wMin = 0;
        bool jointWarning = false, jointExceeded = false, failedPressure = false, passesStress = false;
        QString stressText, pressureDeflectionText, suctionDeflectionText, jointText;
        QChar cond = u' ';
        QString comment, loadCase;
    };
    void CheckRail(qint16 r, qint32 n);
    bool checkRailLoad(int which, qint16 r);
    void railAllowable(int which, float Mc);
    void railTrace(qint16 r, qint32 n);
    void ClearRailResults();
    void writeRailResults(bool fromSelection);
    bool railCandidate() const;
    QLatin1String railFlange() const;
    void trace(const QString& line);
    // A number in a trace line: right-aligned in nine places with three decimals.
    static QString aligned(double value);

    bool setting(const QString& key) const;
    void setSetting(const QString& key, bool value);
    void setRange(MemberCaseState& memberCase, const QString& range);
    void LoadSectionIndex();
    // Reads record n of the table in force with the shape code; false (and the
    // current record unchanged) when there is no record n.
    bool ReadSectionRecord(qint32 n);
    // A connection's section: the shape code from its shape text, then its record
    // by reference; false with the message in error when the table lacks it.
    bool readConnectionSection(const QString& shape, const QString& reference, QString& error,
                               const MemberCaseState& handingOver);
    // A connection's section record by reference: from the table in force, else
    // (a section handed over from another range) from the table of the case
    // that handed it over; the table in force stays as it is.
    bool readConnectionRecord(const QString& reference, const MemberCaseState& handingOver);
    // The same from the table a member case's last selection scanned, with its shape.
    bool readCaseRecord(const MemberCaseState& memberCase, qint32 n);
    MemberCaseState* selectAnotherCase();
    const MemberCaseState* selectAnotherCase() const;
    // Makes the candidate at position current and checks it again (a member case's results follow).
    void recheck(MemberCaseState& memberCase, qint16 position);
    // Select Another: the current section re-checked, then the list cut to the
    // selected section and extended by every later record of the scan that is
    // a candidate and passes. The member's steps: made ready before each record
    // is read, whether it is a candidate, its check and the entry's values.
    struct Extension {
        std::function<void()> ready;
        std::function<bool()> candidate;
        std::function<bool(qint16 record)> passes;
        std::function<std::array<float, 3>()> values;
    };
    void extendSelection(MemberCaseState& memberCase, const Extension& extension);
    // What a member's selection says when no section of the range meets its flange restriction.
    static QString flangeRestrictionInconsistent();
    // What a selection that found no section to test says: the table's own fault
    // when it did not load (no restriction is then to blame), else the restriction.
    QString noSectionToTest() const;
    // What it says when no section passes: the largest section tested (reference),
    // then, after thisSection, each finding on its own indented line.
    static QString noSectionFound(const QString& reference, const QString& thisSection,
                                  const QStringList& findings);
    // The start of the warning when the loads were capped at the bolts' capacity,
    // up to the current section's reference.
    QString jointCapacityExceeded(const QString& capacity) const;
    // The flange code ("066", "075", "090") of a restriction by the case's own
    // order of codes; empty for no restriction or an unknown one.
    static QLatin1String flangeCode(qint16 index, const std::array<const char*, 4>& codes);
    // The last record a scan for that code reaches: the code's last, else lastOfUse.
    qint16 flangeScanLimit(QLatin1String code, qint16 lastOfUse) const;
    bool flangeFits(QLatin1String code) const { return code.isEmpty() || m_current.flangeCode() == code; }
    bool isMStore() const { return m_conninmsDesignType == QLatin1String("M"); }

    QString m_tableFolder;
    DesignSettings* m_settings;
    DesignTrace* m_trace;
    DesignMenus* m_menus;

    QString m_tableName;
    std::map<QString, SectionTable> m_tables; // by base name, as last loaded
    SectionRecord m_current;
    qint16 m_shapeCode = 1;

    QString m_selectAnotherType;
    MemberCaseState m_colm{{QStringLiteral("fails"), QStringLiteral("fails slenderness")}};
    MemberCaseState m_mezz{{QStringLiteral("fails"), QStringLiteral("Joint capacity exceeded")}};
    MemberCaseState m_rail{{QStringLiteral("fails"), QStringLiteral("Joint capacity exceeded")}};

    ColmInpValues m_colmInp;
    ColmWork m_colmWork;
    ConninpcValues m_conninpc;
    ColmTopValues m_colmTop;
    MezzInpValues m_mezzInp;
    MezzWork m_mezzWork;
    RailInpValues m_railInp;
    RailWork m_railWork;

    QString m_conninmsDesignType;
    ConninmsStore m_conninmsM;
    ConninmsStore m_conninmsS;
    ConninmsResults m_conninmsResults;
};
