// The shipped section catalogue is what its readable source gives.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

TEST(CatalogueSource, ShippedSectionsMatchTheirSource) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    QProcess tool;
    tool.start(python, {QStringLiteral(ORLESK_SOURCE_DIR "/tools/catalogue/make_sections_xml.py"),
                        QStringLiteral("--check")});
    // False when python could not start or runs beyond 60 seconds; the assertion then ends the
    // test before an exit code is read that would mean nothing.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}
