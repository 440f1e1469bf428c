// Reports made when the machine runs short of memory part way.
#include "../torvane/TorvaneTestBars.h"
#include "FileSizeLimit.h"
#include "platform/prompts/FailureReason.h"
#include "ReportFixture.h"

using namespace reporttest;

namespace {
using ReportMemoryTest = FamilyReportTest;

// A detailed report of every mark of a large project, whose lines for the
// trace log are written as the report object goes: with memory refused part
// way they found none either, and the program ended instead of the report
// failing with its reason.
TEST_F(ReportMemoryTest, ADetailedReportThatRunsOutOfMemoryFailsWithItsReason) {
    if (!testsupport::memoryLimitsApply()) GTEST_SKIP() << "no memory limit under the address sanitizer";
    for (int i = 0; i < 20000; ++i) {
        torvanebars::addNewBar(Project(),
                               {.mark = QStringLiteral("T%1").arg(i), .Qty = qint16(3), .Datum_1t2 = 6000});
    }
    Detailing().setAllDetailedMarks(true);
    for (const long long room : {16LL << 10, 256LL << 10}) {
        const testsupport::ChildResult r = testsupport::runWithMemoryLimit(room, [] {
            PrintControl c;
            try {
                ReportRegistry::instance().run("repDetailing_TV", c);
                return QStringLiteral("made");
            } catch (const std::exception& e) {
                return FailureReason(e);
            }
        });
        EXPECT_TRUE(r.finished) << room;
        EXPECT_EQ(r.text.toStdString(), "Out of memory") << room;
    }
}
} // namespace
