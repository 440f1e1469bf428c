/*
 * Keeps the state the channel design checks share: the section table in force, the current section
 * record and the shape code. Setting a case's range loads a table, puts it in force and notes its
 * name in that case. A check first has a record read into m_current and then works from it.
 * Re-checks and list extensions read through the case's own table, so they still find their
 * records after another case has switched the table in force. Connections look a section up by
 * reference, in the table in force first and then in that of the case handing it over.
 */
#include "design/engine/clsSVDesign.h"

#include "design/engine/BeamEndDesign.h"
#include "design/engine/DesignMenus.h"
#include "design/engine/DesignSettings.h"
#include "design/engine/DesignTrace.h"
#include "platform/vb/VbNumbers.h"

namespace {
// The table in force until a range is set; also the first entry of the list in setRange.
const QString DefaultTable = QStringLiteral("Chanprem");

// The program's lenient reading of a stored yes/no text; anything else is False.
bool booleanText(const QString& text) {
    // Trimming and upper-casing come first, so " true " reads as True. "-1" counts because it is
    // the numeric form of True in Visual Basic; "2" reads as False.
    const QString t = text.trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("1") || t == QLatin1String("-1") ||
           t == QLatin1String("YES") || t == QLatin1String("Y");
}

// The number in characters 5 to 7, its non-digit ends taken off; 0 when there is none.
double flangeNumber(const QString& reference) {
    // mid counts from 0, so position 4 is the fifth character. "066" gives 66.
    QString digits = reference.mid(4, 3);
    while (!digits.isEmpty() && !(digits.front() >= u'0' && digits.front() <= u'9'))
        digits.remove(0, 1);
    while (!digits.isEmpty() && !(digits.back() >= u'0' && digits.back() <= u'9'))
        digits.chop(1);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // A non-digit left between digits, as in "1X2", makes the conversion fail and gives 0.
    return ok ? value : 0.0;
}
} // namespace

clsSVDesign::clsSVDesign(QString tableFolder, DesignSettings* settings, DesignTrace* trace,
                         DesignMenus* menus)
    : m_tableFolder(std::move(tableFolder)), m_settings(settings), m_trace(trace), m_menus(menus) {
    // The name must be set before LoadSectionIndex, which uses it both as the file to load and as
    // the key. The member initialisers further down load again through their range setters.
    m_tableName = DefaultTable;
    LoadSectionIndex();
    Initialize_Conninms();
    Initialize_Conninpc();
    Initialize_ColmTop();
    Initialize_ColmInp();
    Initialize_MezzInp();
    Initialize_RailInp();
}

// ---- settings

bool clsSVDesign::setting(const QString& key) const {
    if (!m_settings) return false;
    // A key the store does not hold reads as False.
    return booleanText(m_settings->read(key).value_or(QStringLiteral("False")));
}

void clsSVDesign::setSetting(const QString& key, bool value) {
    // Writes the two words booleanText reads back, so a stored value survives the round trip.
    if (m_settings) m_settings->write(key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

// ---- main window

bool clsSVDesign::MdiParentMenus() const {
    if (!m_menus) return false;
    // True needs all three menus in the state setMdiParentMenus(true) leaves. A mixed state, such
    // as menus 1, 2 and 4 all visible, reads as False.
    return m_menus->isMenuVisible(1) && m_menus->isMenuVisible(2) && !m_menus->isMenuVisible(4);
}

void clsSVDesign::setMdiParentMenus(bool v) {
    if (!m_menus) return;
    m_menus->setMenuVisible(1, v);
    m_menus->setMenuVisible(2, v);
    m_menus->setMenuVisible(4, !v);
}

void clsSVDesign::setMenusAndToolbarEnabled(bool v) {
    if (!m_menus) return;
    // Runs over every menu from index 0, not just the three whose visibility is switched.
    for (int i = 0; i < m_menus->menuCount(); ++i)
        m_menus->setMenuEnabled(i, v);
    m_menus->setToolbarEnabled(v);
}

// ---- section tables

const SectionTable& clsSVDesign::table() const {
    // The static empty table gives callers a valid reference when the name was never loaded.
    // References into m_tables survive the loading of other tables, but loading the same name
    // again replaces the contents behind them.
    static const SectionTable none;
    const auto it = m_tables.find(m_tableName);
    return it == m_tables.end() ? none : it->second;
}

const SectionTable& clsSVDesign::tableOf(const MemberCaseState& memberCase) const {
    const auto it = m_tables.find(memberCase.scannedTable);
    // A case that has had no range set yet has no table of its own and uses the one in force.
    return it == m_tables.end() ? table() : it->second;
}

void clsSVDesign::LoadSectionIndex() {
    // Loads from the folder on every call, even for a name already held. Tables under other names
    // stay in the map, which is what lets tableOf serve a case whose range is no longer in force.
    m_tables[m_tableName] = SectionTable::load(m_tableFolder, m_tableName);
}

void clsSVDesign::setRange(MemberCaseState& memberCase, const QString& range) {
    memberCase.Range = range;
    // The section table of each range, in the range list's order; any other text keeps the table.
    static const char* const tables[] = {"Chanprem", "Channorm", "Chanfull"};
    // This list and DesignVocabulary::Range() must keep the same order and length, since the
    // position in one indexes the other: position 1 gives "Channorm". An unknown text is still
    // stored as the case's range.
    const qint16 index = DesignVocabulary::Range().indexOf(range);
    if (index >= 0) m_tableName = QLatin1String(tables[index]);
    LoadSectionIndex();
    // Noted after the switch, so the case stays tied to this table when another case's range
    // changes m_tableName.
    memberCase.scannedTable = m_tableName;
}

bool clsSVDesign::ReadSectionRecord(qint32 n) {
    // The shape code goes into the read, so m_shapeCode must be set before this is called.
    auto record = table().record(n, m_shapeCode);
    if (!record) return false;
    m_current = std::move(*record);
    return true;
}

bool clsSVDesign::readConnectionSection(const QString& shape, const QString& reference, QString& error,
                                        const MemberCaseState& handingOver) {
    // Any text other than the first shape of the list counts as 2. The code stays changed even
    // when the read below fails.
    m_shapeCode = shape == DesignVocabulary::Shape().text(0) ? 1 : 2;
    // A reference the table does not hold is said, not checked on a record that is not there.
    if (!readConnectionRecord(reference, handingOver)) {
        // The handing-over case's table is the last one searched, so its load problem, if it has
        // one, explains the failure better than a missing reference.
        const QString problem = tableOf(handingOver).problem();
        error = problem.isEmpty() ? notInSectionTable(reference) : sectionTableUnusable(problem);
        return false;
    }
    return true;
}

bool clsSVDesign::readConnectionRecord(const QString& reference, const MemberCaseState& handingOver) {
    // Records count from 1, so 0 can stand for absent. A hit in the table in force settles the
    // matter, and the other table is then not tried.
    const qint16 index = SectionIndexByReference(reference);
    if (index > 0) return ReadSectionRecord(index);
    const SectionTable& own = tableOf(handingOver);
    const qint16 handed = indexIn(own, reference);
    if (handed == 0) return false;
    auto record = own.record(handed, m_shapeCode);
    if (!record) return false;
    m_current = std::move(*record);
    return true;
}

const SectionTable& clsSVDesign::handOverTable(const QString& caseType) const {
    // The letters must match exactly; any other text gets the table in force.
    if (caseType == QLatin1String("C")) return tableOf(m_colm);
    if (caseType == QLatin1String("M")) return tableOf(m_mezz);
    if (caseType == QLatin1String("S")) return tableOf(m_rail);
    return table();
}

bool clsSVDesign::readCaseRecord(const MemberCaseState& memberCase, qint32 n) {
    // The case's shape replaces the one in force, and later reads through ReadSectionRecord use it
    // too.
    m_shapeCode = memberCase.shapeCode;
    auto record = tableOf(memberCase).record(n, m_shapeCode);
    if (!record) return false;
    m_current = std::move(*record);
    return true;
}

QString clsSVDesign::SectionUseCodeByIndex(qint16 n) {
    // Asking for a use code replaces the current section, so a caller that still needs the old one
    // must read it again. A missing record gives an empty text and leaves the current section
    // alone.
    return ReadSectionRecord(n) ? m_current.UseCode : QString();
}

QString clsSVDesign::SectionReferenceByIndex(qint16 n, bool compound) const {
    return referenceIn(table(), n, compound);
}

QString clsSVDesign::referenceIn(const SectionTable& t, qint16 n, bool compound) {
    const QString reference = t.reference(n).trimmed();
    if (!compound || reference.isEmpty()) return reference;
    // The first four and last three characters are kept and the number between is doubled: "066"
    // becomes "132", and "090" becomes "180".
    return reference.left(4) + vb::Format(2.0 * flangeNumber(reference), QStringLiteral("0")) +
           reference.right(3);
}

qint16 clsSVDesign::SectionIndexByReference(const QString& reference) const {
    return indexIn(table(), reference);
}

qint16 clsSVDesign::indexIn(const SectionTable& t, const QString& reference) {
    const QString r = reference.trimmed();
    // Undoes the doubling of referenceIn: 132 / 2 = 66, padded back to "066". An odd number is
    // rounded half to even, so 75 / 2 = 37.5 gives "038".
    const double half = vb::roundHalfEven(flangeNumber(r) / 2.0);
    const QString single = r.left(4) + vb::Format(half, QStringLiteral("000")) + r.right(3);
    for (qint16 i = 1; i <= t.count(); ++i) {
        const QString entry = t.reference(i).trimmed();
        // Both forms are tried on each record, so the lowest record matching either one wins.
        if (entry == r || entry == single) return i;
    }
    return 0;
}

// ---- select another

MemberCaseState* clsSVDesign::selectAnotherCase() {
    // Reuses the const overload so the letters are matched in one place. Removing const is allowed
    // because this object is not const here.
    return const_cast<MemberCaseState*>(std::as_const(*this).selectAnotherCase());
}

const MemberCaseState* clsSVDesign::selectAnotherCase() const {
    if (m_selectAnotherType == QLatin1String("C")) return &m_colm;
    if (m_selectAnotherType == QLatin1String("M")) return &m_mezz;
    if (m_selectAnotherType == QLatin1String("S")) return &m_rail;
    // With no matching type the readers below return 0 or an empty text, and setting the current
    // index does nothing.
    return nullptr;
}

qint16 clsSVDesign::SelectAnother_Count() const {
    const auto* c = selectAnotherCase();
    return c ? c->list.Count() : 0;
}

qint16 clsSVDesign::SelectedSection_Index() const {
    const auto* c = selectAnotherCase();
    return c ? c->list.SelectedIndex() : 0;
}

qint16 clsSVDesign::CurrentSection_Index() const {
    const auto* c = selectAnotherCase();
    return c ? c->list.CurrentIndex(c->currentRecord) : 0;
}

void clsSVDesign::setCurrentSection_Index(qint16 position) {
    if (auto* c = selectAnotherCase()) recheck(*c, position);
}

QString clsSVDesign::SelectAnother_SectionReference(qint16 position) const {
    // The column has its own lookup because a compound column is listed by its compound reference.
    if (selectAnotherCase() == &m_colm) return ColmInp_SelectAnother_SectionReference(position);
    const auto* c = selectAnotherCase();
    return c ? c->list.SectionReference(position) : QString();
}

qint16 clsSVDesign::SelectAnother_Icon(qint16 position) const {
    const auto* c = selectAnotherCase();
    return c ? c->list.Icon(position) : 0;
}

float clsSVDesign::SelectAnother_SectionWeight(qint16 position) const {
    const auto* c = selectAnotherCase();
    return c ? c->list.SectionWeight(position) : 0.0f;
}

QString clsSVDesign::SelectAnother_SectionComments(qint16 position) const {
    const auto* c = selectAnotherCase();
    return c ? c->list.SectionComments(position) : QString();
}

void clsSVDesign::recheck(MemberCaseState& memberCase, qint16 position) {
    // Only the selected section and the candidates after it can be made current.
    const qint16 record = memberCase.list.candidateRecord(position);
    // 0 means the position holds no candidate; the current record and the results then stay as
    // they were.
    if (record == 0) return;
    memberCase.currentRecord = record;
    // The column's condition is put back to 'P' before its check; the beam and the rail get no
    // such reset here.
    if (&memberCase == &m_colm) m_colmWork.cond = u'P';
    // Must come before the check, which works on m_current and m_shapeCode.
    if (!readCaseRecord(memberCase, record)) return;
    // The member's own check of the record, and its results written as after a selection.
    if (&memberCase == &m_rail) {
        CheckRail(record, 0);
        writeRailResults(false);
    } else if (&memberCase == &m_mezz) {
        CheckBeam(record, 0);
        writeBeamResults(false);
    } else if (&memberCase == &m_colm) {
        CheckColumn(record, 0);
        // Comes between the check and the write-out, so the results are written with the spacing
        // already worked out.
        CompoundBoltSpacing();
        columnWriteOut();
    }
}

QString clsSVDesign::flangeRestrictionInconsistent() {
    return QStringLiteral("Designated flange restriction is inconsistent\r\n") +
           QStringLiteral("    with the chosen channel section range.");
}

QString clsSVDesign::noSectionToTest() const {
    const QString problem = table().problem();
    // Looks at the table in force, so it must be asked before another range is set.
    return problem.isEmpty() ? flangeRestrictionInconsistent() : sectionTableUnusable(problem);
}

QString clsSVDesign::noSectionFound(const QString& reference, const QString& thisSection,
                                    const QStringList& findings) {
    // thisSection follows the reference with nothing between them, so the caller supplies any
    // space or punctuation.
    QString text =
        QStringLiteral("No section has been found which satisfies all selection criteria\r\n\r\n") +
        QStringLiteral("Max section available is ") + reference + thisSection;
    for (const QString& finding : findings)
        text += QStringLiteral("\r\n   ") + finding;
    return text;
}

QString clsSVDesign::jointCapacityExceeded(const QString& capacity) const {
    // Names the section in m_current, so it must be called while the section concerned is still
    // the one last read.
    return QStringLiteral("Input loading exceeds joint capacity\r\n") +
           QStringLiteral("Maximum bolt capacity is ") + capacity + QStringLiteral(" kN.\r\n") +
           QStringLiteral("Section ") + m_current.Reference;
}

QLatin1String clsSVDesign::flangeCode(qint16 index, const std::array<const char*, 4>& codes) {
    // An index outside 0 to 3 gives an empty code, which flangeFits accepts for every section. The
    // result points at the caller's characters without copying them, so the codes must be string
    // literals or live as long.
    return QLatin1String(index >= 0 && index <= 3 ? codes[size_t(index)] : "");
}

qint16 clsSVDesign::flangeScanLimit(QLatin1String code, qint16 lastOfUse) const {
    const SectionTable& t = table();
    // "075" stops the scan at Last075, for example; an empty or unknown code runs on to lastOfUse.
    return code == QLatin1String("066")   ? t.Last066
           : code == QLatin1String("075") ? t.Last075
           : code == QLatin1String("090") ? t.Last090
                                          : lastOfUse;
}

void clsSVDesign::extendSelection(MemberCaseState& memberCase, const Extension& extension) {
    // Refreshes the current section's results first, because the scan below overwrites m_current
    // with each record it reads.
    recheck(memberCase, memberCase.list.CurrentIndex(memberCase.currentRecord));
    memberCase.selectAnotherFlag = u'Y';
    // Drops candidates added by an earlier call, so repeating the command does not list them
    // twice.
    memberCase.list.cutToSelected();
    // With record 12 selected and a limit of 20, records 13 to 20 are tried. The counter is wider
    // than a record number, so it cannot wrap at 32767.
    for (qint32 r = memberCase.selectedRecord + 1; r <= memberCase.scanLimit; ++r) {
        // Only this step may be left out; calling any of the other three while empty would throw.
        if (extension.ready) extension.ready();
        if (!readCaseRecord(memberCase, r)) break;
        // The candidate test comes first so that unsuitable sections are not checked. values() is
        // asked only after passes(), so it can take its figures from the check just made.
        if (!extension.candidate() || !extension.passes(qint16(r))) continue;
        memberCase.list.appendCandidate({qint16(r), m_current.Reference, m_current.Mass, extension.values(),
                                         QStringLiteral("passes everything")});
    }
}

void clsSVDesign::trace(const QString& line) {
    if (m_trace) m_trace->Output(line);
}

// ---- beam-end connection stores

QString clsSVDesign::Conninms_ConnectionTypeLeftIndex() const {
    return QString::number(Conninms().ConnectionTypeLeftIndex());
}
QString clsSVDesign::Conninms_ConnectionTypeRightIndex() const {
    return QString::number(Conninms().ConnectionTypeRightIndex());
}
QString clsSVDesign::Conninms_CleatThicknessLeftIndex() const {
    return QString::number(Conninms().CleatThicknessLeftIndex());
}
QString clsSVDesign::Conninms_CleatThicknessRightIndex() const {
    return QString::number(Conninms().CleatThicknessRightIndex());
}
QString clsSVDesign::Conninms_BoltDiameterLeftIndex() const {
    return QString::number(Conninms().BoltDiameterLeftIndex());
}
QString clsSVDesign::Conninms_BoltDiameterRightIndex() const {
    return QString::number(Conninms().BoltDiameterRightIndex());
}
QString clsSVDesign::Conninms_BoltGradeLeftIndex() const {
    return QString::number(Conninms().BoltGradeLeftIndex());
}
QString clsSVDesign::Conninms_BoltGradeRightIndex() const {
    return QString::number(Conninms().BoltGradeRightIndex());
}
QString clsSVDesign::Conninms_NumberOfWebBoltsLeftIndex() const {
    return QString::number(Conninms().NumberOfWebBoltsLeftIndex());
}
QString clsSVDesign::Conninms_NumberOfWebBoltsRightIndex() const {
    return QString::number(Conninms().NumberOfWebBoltsRightIndex());
}

void clsSVDesign::Conninms_Select() {
    const ConninmsStore& inputs = Conninms();
    std::optional<SectionRecord> section;
    // The case is chosen by the same test as the input store, so inputs and section belong
    // together. The record is copied, leaving the design independent of later reads.
    if (readConnectionRecord(inputs.SectionReference, isMStore() ? m_mezz : m_rail)) section = m_current;
    BeamEndDesign::Trace trace;
    // Without a trace, or with the setting off, the design is given an empty function. The setting
    // is read once per run.
    if (m_trace && DosDiagnostics()) trace = [this](const QString& line) { m_trace->Output(line); };
    BeamEndDesign(inputs, m_conninmsDesignType, m_conninmsResults, trace).run(section);
    // Done after the run so that the run cannot overwrite this message. When the table did load
    // and merely lacks the reference, the run's own outcome stands.
    if (!section) {
        const QString problem = tableOf(isMStore() ? m_mezz : m_rail).problem();
        if (!problem.isEmpty()) m_conninmsResults.Error_ConnectionFailed = sectionTableUnusable(problem);
    }
}

void clsSVDesign::Initialize_Conninms() {
    // Both stores are reset, whichever design type is chosen.
    m_conninmsM.Initialize();
    m_conninmsS.Initialize();
}

// ---- member cases

void clsSVDesign::Initialize_ColmInp() {
    ColmInpValues& v = m_colmInp;
    using C = ColmInpValues;
    v.Shape = C::Shape_Default();
    v.FlangeRestriction = C::FlangeRestriction_Default();
    v.Slenderness = C::Slenderness_Default();
    v.AxialLoadType = C::AxialLoadType_Default();
    v.WhichFlangeFixed = C::WhichFlangeFixed_Default();
    // The range lives in m_colm rather than in the input values. Its setter also loads a table, so
    // resetting the column's inputs changes the table in force for the other cases too.
    setColmInp_Range(ColmInp_Range_Default());
    v.Height = C::Height_Default();
    v.EffectiveLengthAxial = C::EffectiveLengthAxial_Default();
    v.EffectiveLengthBend = C::EffectiveLengthBend_Default();
    v.Load1 = C::Load1_Default();
    v.Load2 = C::Load2_Default();
    v.LFac1 = C::LFac1_Default();
    v.LFac2 = C::LFac2_Default();
    v.ex = C::ex_Default();
    v.ey = C::ey_Default();
    v.UDL1 = C::UDL1_Default();
    v.UDL2 = C::UDL2_Default();
    v.UFac1 = C::UFac1_Default();
    v.UFac2 = C::UFac2_Default();
    v.cbx = C::cbx_Default();
    v.cby = C::cby_Default();
    v.DeflectionLimitUDL1 = C::DeflectionLimitUDL1_Default();
    v.DeflectionLimitUDL2 = C::DeflectionLimitUDL2_Default();
    v.yyDeflectionLimit = C::yyDeflectionLimit_Default();
    v.xxDeflectionLimit = C::xxDeflectionLimit_Default();
}

void clsSVDesign::Initialize_MezzInp() {
    MezzInpValues& v = m_mezzInp;
    v.TypeOfUse = MezzInpValues::TypeOfUse_Default();
    v.FlangeWidthRestriction = MezzInpValues::FlangeWidthRestriction_Default();
    // Resets the beam's range and its table name only; its candidate list and last results are not
    // cleared here.
    setMezzInp_Range(MezzInp_Range_Default());
    v.Span = MezzInpValues::Span_Default();
    v.Centres = MezzInpValues::Centres_Default();
    v.BearingLength = MezzInpValues::BearingLength_Default();
    v.UDLDeadLoad = MezzInpValues::UDLDeadLoad_Default();
    v.UDLSuperLoad = MezzInpValues::UDLSuperLoad_Default();
    v.DLF = MezzInpValues::DLF_Default();
    v.SLF = MezzInpValues::SLF_Default();
    v.DeflectionLimit = MezzInpValues::DeflectionLimit_Default();
}

void clsSVDesign::Initialize_RailInp() {
    RailInpValues& v = m_railInp;
    v.TypeOfUse = RailInpValues::TypeOfUse_Default();
    v.FlangeWidthRestriction = RailInpValues::FlangeWidthRestriction_Default();
    // During construction this is the last range set, so its table is the one in force when the
    // constructor ends.
    setRailInp_Range(RailInp_Range_Default());
    v.Span = RailInpValues::Span_Default();
    v.Centres = RailInpValues::Centres_Default();
    v.WindPressure = RailInpValues::WindPressure_Default();
    v.WindSuction = RailInpValues::WindSuction_Default();
    v.PLF = RailInpValues::PLF_Default();
    v.SLF = RailInpValues::SLF_Default();
    v.DeflectionLimit = RailInpValues::DeflectionLimit_Default();
}

QString clsSVDesign::aligned(double value) {
    const QString picture = QStringLiteral("####0.000");
    const QString text = vb::Format(value, picture);
    // The picture is nine characters long: 12.5 becomes "12.500" with three spaces in front. A
    // longer number is returned whole, so it widens its column rather than losing digits.
    return text.size() < picture.size() ? QString(picture.size() - text.size(), u' ') + text : text;
}
