/*
 * Puts the program's process-wide state into a known condition before a report test, and takes the
 * job, client, clock and project away again afterwards. Later steps of the setup lean on earlier
 * ones: the program folder is fixed before the paths are set, the old INI file is removed before
 * settings are written, and the log gets its path before the reports trace to it. Tests then add
 * phases or prices and read back what was logged.
 */
#include "ReportFixture.h"

#include "ClientDetails.h"
#include "detailing/project/clsPhases.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

namespace reporttest {

// The reference is bound through the pointer, which works because m_scripted is declared, and so
// constructed, before m_prompts.
ReportTest::ReportTest() : m_scripted(std::make_unique<ScriptedPrompts>()), m_prompts(*m_scripted) {}

// Defaulted here, where ScriptedPrompts is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ReportTest::~ReportTest() = default;

void ReportTest::SetUp() {
    m_program = testsupport::freshFolder(QStringLiteral("program"));
    Common().overrideAppPath(m_program);
    clsCommon::setProgramVersion(1, 0, 181);
    QFile::copy(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Logo.BMP"), m_program + "/Logo.BMP");
    Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
    Haldor().SetProgramPaths(basDetailing::ProgramName());
    Haldor().setPathToLogoBMP(m_program + "/Logo.BMP");
    QFile::remove(Haldor().PathToApplicationINI());
    setCompany(QStringLiteral("Q"));
    Haldor().setJobNumber(QStringLiteral("J-4471"));
    Haldor().setJobDescription(QStringLiteral("Grain store, bay 3"));
    setClient({QStringLiteral("Fenwick Steel Ltd"), QStringLiteral("Unit 4, Mill Lane"),
               QStringLiteral("Stamford"), QString(), QString(), QStringLiteral("01632 960111"),
               QStringLiteral("01632 960112"), QStringLiteral("office@fenwick.example")});
    m_log = m_program + "/test.LOG";
    basDetailing::ErrorLog().setPathToErrorLog(m_log);
    // Trace lines go to the same file as errors, which is what lets logText() return them.
    clsReports::TraceLog() = &basDetailing::ErrorLog();
    setInHouse(false);
    Clock::setFixed(at(QStringLiteral("17/12/2026 09:30:00")));
    Catalogues::setSections(
        std::make_shared<Sections>(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Sections.XML")));
    Catalogues::setHoleTypes(
        std::make_shared<HoleTypes>(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/HoleTypes.XML")));
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
    newProject();
    clsReports::setPriceList(nullptr);
    Detailing().setSelectedPhases({});
}

void ReportTest::TearDown() {
    clsReports::setPriceList(nullptr);
    Clock::clearFixed();
    SetNewProject();
    // The company object outlives the test: later tests in this process see
    // no client or job of ours in what they write.
    setClient({});
    Haldor().setJobNumber(QString());
    Haldor().setJobDescription(QString());
}

void ReportTest::setClient(const QStringList& v) {
    testsupport::setClient(v);
}

clsSelvacs& ReportTest::bars() {
    return SelvacProject::selvacs();
}

void ReportTest::addPhase(const QString& ref) {
    clsPhases phases = OpenProject::Phases().Clone();
    phases.Add(clsPhases::NewPhase{.Ref = ref});
    OpenProject::setPhases(std::move(phases));
}

void ReportTest::writePrices(const QString& header,
                             const QList<std::tuple<QString, QString, QString>>& entries) {
    QByteArray bytes;
    auto record = [&](const QString& text) {
        bytes += text.leftJustified(59, u' ', true).toLatin1() + "\r\n";
    };
    record(header);
    // The columns add up to the record's 59 characters: 12 for the reference, 40 blanks, 6 for the
    // price and 1 for the unit. Longer values are cut, so a price of seven characters loses its
    // last.
    for (const auto& [ref, price, unit] : entries)
        record(ref.leftJustified(12, u' ', true) + QString(40, u' ') + price.rightJustified(6, u' ', true) +
               unit.leftJustified(1, u' ', true));
    testsupport::writeAll(m_program + "/PRICE.DAT", bytes);
}

QString ReportTest::logText() const {
    return QString::fromLatin1(testsupport::readAll(m_log));
}

} // namespace reporttest
