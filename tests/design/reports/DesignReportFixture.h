#pragma once
// The channel design program's reports in a fresh program folder: a fixed
// clock and version, job and client details, scripted prompts, and a design
// object on small section tables whose cases the tests fill in or check.
#include "ClientDetails.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"
#include "QtPrinting.h"
#include "ReportRecordings.h"
#include "tests/design/forms/FormTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

namespace designreports {

using svdesign::clsReports;
using testsupport::lineOf;
using testsupport::outsideMargins;
using testsupport::shownTexts;
using testsupport::textsOf;

class DesignReportTest : public ::testing::Test {
protected:
    void SetUp() override {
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

    void TearDown() override {
        SetSVDesign(nullptr);
        setClient({});
        Clock::clearFixed();
    }

    static void setClient(const QStringList& v) { testsupport::setClient(v); }

    static clsSVDesign& design() { return SVDesign(); }

    // Runs a report on a fresh control and checks nothing falls outside the margins.
    static void run(PrintControl& control, void (clsReports::*report)(PrintControl&)) {
        (clsReports().*report)(control);
        EXPECT_FALSE(control.IsDocOpen());
        EXPECT_EQ(control.PageCount(), 1);
        EXPECT_EQ(outsideMargins(control), QStringList());
    }

    static void expectRecording(const PrintControl& control, const QString& name) {
        testsupport::expectRecording(control, QStringLiteral("designreports/") + name);
    }

    FormTables m_tables;
    MemorySettings m_settings;
    ScriptedPrompts m_prompts; // installed while the fixture lives
    QString m_program;
};

} // namespace designreports
