#pragma once
// The channel design program's reports in a fresh program folder: a fixed
// clock and version, job and client details, scripted prompts, and a design
// object on small section tables whose cases the tests fill in or check.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "platform/print/PrintControl.h"
#include "QtPrinting.h"
#include "ReportRecordings.h"
#include "tests/design/forms/FormTables.h"

#include <gtest/gtest.h>
#include <memory>

class ScriptedPrompts;

namespace designreports {

using svdesign::clsReports;
using testsupport::lineOf;
using testsupport::outsideMargins;
using testsupport::shownTexts;
using testsupport::textsOf;

class DesignReportTest : public ::testing::Test {
protected:
    DesignReportTest();
    ~DesignReportTest() override;

    void SetUp() override;
    void TearDown() override;

    static void setClient(const QStringList& v);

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

private:
    std::unique_ptr<ScriptedPrompts> m_scripted; // installed while the fixture lives

protected:
    ScriptedPrompts& m_prompts;
    QString m_program;
};

} // namespace designreports
