// A program of its own, whose font configuration lists only the DejaVu fonts
// and no aliases: a desktop that has the Liberation fonts on disk but neither
// lists them nor says which fonts stand for the Windows names.
// The windows show the stand-ins the reports use, from the first window on.
#include "platform/fonts/StandInFonts.h"

#include "OnlyFonts.h"
#include "platform/controls/RQFonts.h"
#include "platform/print/PrintFonts.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

namespace {
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
const QString kLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation2");

// Set before main, so before the application's font database reads it.
const bool g_configured =
    QDir(kLiberation).exists() &&
    !testsupport::listOnlyTheFontsIn(kDejaVu, QStringLiteral("stand-in-fonts")).isEmpty();
} // namespace

// Before any report has loaded the stand-ins: a form's font is the stand-in
// all the same (it was the system's default until the first report, and the
// stand-in in windows opened after it).
TEST(StandInFonts, AFormShowsTheStandInBeforeAnyReport) {
    if (!g_configured) GTEST_SKIP() << "needs the DejaVu and Liberation fonts";
    ASSERT_FALSE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        << "the font list still names the stand-in";
    QLabel label(QStringLiteral("Assembly Mark:"));
    label.setFont(rqfonts::msSansSerif());
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
}

// Windows asking for the Windows names by themselves (the wind and pressure
// programs ask for Arial) get the stand-ins the reports print in, not the
// system's default; the fixed-pitch name stays fixed-pitch.
TEST(StandInFonts, WindowsNamesTakeTheReportsStandIns) {
    if (!g_configured) GTEST_SKIP() << "needs the DejaVu and Liberation fonts";
    StandInFonts::ensureLoaded();
    const struct {
        const char* name;
        const char* standIn;
        bool fixedPitch;
    } cases[] = {{"Arial", "Liberation Sans", false},
                 {"Times New Roman", "Liberation Serif", false},
                 {"Courier New", "Liberation Mono", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont asked{QString::fromLatin1(c.name)};
        asked.setPixelSize(13);
        const QFontInfo shown(asked);
        EXPECT_EQ(shown.family(), QString::fromLatin1(c.standIn));
        EXPECT_EQ(shown.fixedPitch(), c.fixedPitch);
        EXPECT_EQ(QFontInfo(PrintFonts::font({QString::fromLatin1(c.name), 10})).family(), shown.family());
    }
}
