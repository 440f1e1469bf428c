/*
 * Builds the surroundings of a report test and takes them down again. SetUp uses a fresh program
 * folder and fixes the version, titles, job, client and clock, so that printed pages repeat
 * exactly, then installs a new design object. TearDown clears the design, client and clock, which
 * are shared by the whole program and would otherwise reach the next test.
 */
#include "DesignReportFixture.h"

#include "ClientDetails.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"
#include "TestSupport.h"

#include <QFile>

namespace designreports {

// m_prompts refers to the object m_scripted owns, so m_scripted must stay declared before it.
DesignReportTest::DesignReportTest()
    : m_scripted(std::make_unique<ScriptedPrompts>()), m_prompts(*m_scripted) {}

// Defined here because the header only forward declares ScriptedPrompts, and unique_ptr needs the
// full type to delete it.
DesignReportTest::~DesignReportTest() = default;

void DesignReportTest::SetUp() {
    m_program = testsupport::freshFolder(QStringLiteral("program"));
    Common().overrideAppPath(m_program);
    clsCommon::setProgramVersion(1, 0, 181);
    Haldor().setApplicationTitle(QStringLiteral("Selvac Design Software"));
    Haldor().SetProgramPaths(QStringLiteral("SVDesign"));
    QFile::remove(Haldor().PathToApplicationINI());
    Haldor().setJobNumber(QStringLiteral("J-4471"));
    Haldor().setJobDescription(QStringLiteral("Grain store, bay 3"));
    setClient({QStringLiteral("Fenwick Steel Ltd"), QStringLiteral("Unit 4, Mill Lane"),
               QStringLiteral("Stamford"), QString(), QString(), QStringLiteral("01632 960111"),
               QStringLiteral("01632 960112"), QStringLiteral("office@fenwick.example")});
    Clock::setFixed(*vb::parseDate(QStringLiteral("17/12/2026 09:30:00")));
    SetSVDesign(std::make_unique<clsSVDesign>(m_tables.path(), &m_settings));
}

void DesignReportTest::TearDown() {
    // The design object was given the address of m_settings, so it is removed while that member
    // still exists.
    SetSVDesign(nullptr);
    setClient({});
    Clock::clearFixed();
}

void DesignReportTest::setClient(const QStringList& v) {
    testsupport::setClient(v);
}

} // namespace designreports
