#pragma once
// A detailing program set up for reports: the shipped catalogues and logo in a
// fresh program folder, a fixed clock and version, scripted prompts, a user
// company and client, and a fresh project to put marks into.
#include "../selvac/SelvacTestBars.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/clsReports.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/ReportRegistry.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/ini/IniFile.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "ReportRecordings.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QTextStream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

class clsSelvacs;
class ScriptedPrompts;

namespace reporttest {

inline QDateTime at(const QString& text) {
    return *vb::parseDate(text);
}

using testsupport::lineOf;
using testsupport::outsideMargins;
using testsupport::Shown;
using testsupport::shownTexts;
using testsupport::textsOf;

class ReportTest : public ::testing::Test {
protected:
    ReportTest();
    ~ReportTest() override;

    void SetUp() override;

    void TearDown() override;

    static void setCompany(const QString& code) {
        ini::writeString(Haldor().PathToApplicationINI(), Haldor().ApplicationTitle(),
                         QStringLiteral("Company"), code);
    }

    static void setClient(const QStringList& v);

    static void setInHouse(bool on) {
        ini::writeString(Haldor().PathToApplicationINI(), basDetailing::ApplicationTitle(),
                         QStringLiteral("InHouseDataServices"),
                         on ? QStringLiteral("True") : QStringLiteral("False"));
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
    }

    static clsProject& newProject() {
        // A test's own registration (a fake mark in hand) stays.
        basDetailing::RegisterFamilyModels(true);
        SetNewProject();
        OpenProject::setProjectName(QStringLiteral("Harlow Grain Store"));
        OpenProject::setContractNo(QStringLiteral("C-2291"));
        return Project();
    }

    // The open project's Selvac bars, for the family's own report tests.
    static clsSelvacs& bars();

    // A bar of the shipped catalogue's section, spans in mm (left overhang, spans, right overhang).
    static selvacbars::Bar addBar(const QString& mark, const QString& secRef, qint16 qty,
                                  std::array<qint32, 5> segments = {0, 6000, 0, 0, 0}) {
        return selvacbars::addSpannedBar(mark, secRef, qty, segments);
    }

    static void addAssembly(const QString& reference, qint16 quantity) {
        selvacbars::addAssembly(reference, quantity);
    }

    // The summary report's project (its kept recording summary-unphased): bars
    // with and without holes, an assembly, a compound bar, a revision after
    // the last export and one never exported.
    static void standardSummaryProject() {
        const selvacbars::Bar a1 = addBar("A1", "L145/65/16", 4);
        a1.setRevCode("B");
        a1.setRevised(at("01/12/2026 10:15:00"));
        a1.setExtCode("A");
        a1.setExtracted(at("20/11/2026 08:00:00"));
        a1.addHole({.Position = 0,
                    .Datum = 2,
                    .LeftOrRight = 1,
                    .Dimension = 50,
                    .HoleType = 0,
                    .HQFCode = QStringLiteral("14")});
        addAssembly("AS1", 3);
        const selvacbars::Bar a2 = addBar("A2", "L145/65/16", 2);
        a2.setAssembly("AS1");
        addBar("C1", "L145/65/16x2", 1, {500, 5000, 0, 0, 0});
        const selvacbars::Bar b7 = addBar("B7", "L175/65/16", 10);
        b7.setRevCode("A");
        b7.setRevised(at("03/12/2026 14:00:00"));
        b7.setExtCode("A");
        b7.setExtracted(at("03/12/2026 14:00:00"));
    }

    static void addPhase(const QString& ref);

    // Writes "PRICE.DAT" beside the program: a header, then reference, price, unit.
    void writePrices(const QString& header, const QList<std::tuple<QString, QString, QString>>& entries);

    // Pages before the last whose last line of text is all bold: a table's
    // caption row left alone at the page's foot (the last page may end in
    // bold totals).
    static QStringList captionsAloneAtFoot(const PrintControl& control) {
        QStringList out;
        for (int p = 1; p < control.PageCount(); ++p) {
            double foot = 0;
            for (const PrintOp& op : control.page(p).ops)
                if (op.kind == PrintOp::Kind::Text && op.y2 > control.MarginTop()) foot = qMax(foot, op.y2);
            bool anyPlain = false, any = false;
            for (const PrintOp& op : control.page(p).ops)
                if (op.kind == PrintOp::Kind::Text && qAbs(op.y2 - foot) < 1 &&
                    !op.text.trimmed().isEmpty()) {
                    any = true;
                    anyPlain = anyPlain || !control.fonts().at(op.font).bold;
                }
            if (any && !anyPlain) out << QStringLiteral("page %1").arg(p);
        }
        return out;
    }

    // Compares the recording with the kept one (tests/data/reports/<name>.txt).
    void expectRecording(const PrintControl& control, const QString& name) {
        EXPECT_EQ(captionsAloneAtFoot(control), QStringList()) << name;
        testsupport::expectRecording(control, QStringLiteral("reports/") + name);
    }

    QString logText() const;

private:
    std::unique_ptr<ScriptedPrompts> m_scripted; // installed while the fixture lives

protected:
    ScriptedPrompts& m_prompts;
    QString m_program;
    QString m_log;
};

// Every family's models registered, the reports known and a project of its own.
class FamilyReportTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        basDetailing::RegisterFamilyModels();
        newProject();
        clsReports::registerReports();
    }
};

} // namespace reporttest
