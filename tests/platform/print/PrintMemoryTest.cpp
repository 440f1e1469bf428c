#include "FileSizeLimit.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/FailureReason.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {
// A report of many full pages, whose PDF takes more memory than the child is given.
void drawLongReport(PrintControl& c, int pages) {
    c.StartDoc();
    c.setFontName("Arial");
    c.setFontSize(10);
    for (int p = 1; p <= pages; ++p)
        for (int i = 1; i <= 60; ++i)
            c.Paragraph(
                QStringLiteral("Page %1, line %2: mark M%3, Z175/16, 6000 mm").arg(p).arg(i).arg(p * i));
    c.EndDoc();
}
} // namespace

// The PDF is made in memory before it is put in place; memory refused part way
// ended the program as the half-made file was dropped, instead of failing the print.
TEST(PrintMemory, APdfThatFindsNoMemoryFailsThePrintAndLeavesTheOldFileWhole) {
    if (!testsupport::memoryLimitsApply()) GTEST_SKIP() << "no memory limit under the address sanitizer";
    PrintControl c;
    drawLongReport(c, 1500);
    const QString path = testsupport::freshFolder() + "/report.pdf";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 the report printed before\n");
    }
    for (const long long room : {2LL << 20, 16LL << 20}) {
        const testsupport::ChildResult r = testsupport::runWithMemoryLimit(room, [&] {
            try {
                c.WritePdf(path);
                return QStringLiteral("written");
            } catch (const std::exception& e) {
                return FailureReason(e);
            }
        });
        EXPECT_TRUE(r.finished) << "room " << room;
        EXPECT_EQ(r.text, QStringLiteral("Out of memory")) << "room " << room;
        EXPECT_EQ(testsupport::readAll(path), QByteArray("%PDF-1.4 the report printed before\n"));
    }
}
