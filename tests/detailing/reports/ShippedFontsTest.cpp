// A program of its own, on a machine without the Liberation package: the font
// configuration lists only the DejaVu fonts and the system's Liberation folder
// is not there. The reports print in the copies shipped beside the program,
// text for text where they print with the package installed.
#include "OnlyFonts.h"
#include "platform/fonts/StandInFonts.h"
#include "platform/print/PrintFonts.h"
#include "ReportFixture.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace reporttest;

namespace {
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");

// Set before main, so before the application's font database reads it.
const bool g_configured = [] {
    const QString folder = testsupport::listOnlyTheFontsIn(kDejaVu, QStringLiteral("shipped-fonts"));
    if (folder.isEmpty()) return false;
    StandInFonts::setSystemFolder(folder + QStringLiteral("/no-liberation"));
    return true;
}();

class ShippedFontsTest : public ReportTest {};
} // namespace

TEST_F(ShippedFontsTest, AReportPrintsAsWithTheLiberationPackage) {
    if (!g_configured) GTEST_SKIP() << "needs the DejaVu fonts";
    ASSERT_FALSE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        << "the font list still names the stand-in";
    ASSERT_FALSE(QDir(StandInFonts::systemFolder()).exists());

    newProject();
    setInHouse(false);
    standardSummaryProject();
    PrintControl control;
    clsReports().repSummary(control);
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(name);
        const QFontInfo used(PrintFonts::font({QString::fromLatin1(name), 10}));
        EXPECT_EQ(used.family(), StandInFonts::familyFor(QString::fromLatin1(name)));
    }
    // The recording kept from a machine with the package: every text where it was.
    expectRecording(control, QStringLiteral("summary-unphased"));
}
