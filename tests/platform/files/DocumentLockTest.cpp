// A document open in LibreOffice is known by the lock file beside it.
#include "platform/files/DocumentLock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using testsupport::writeAll;

TEST(DocumentLock, TheLockBesideADocumentNamesWhoHasItOpen) {
    const QString folder = testsupport::freshFolder("lock");
    const QString document = folder + "/Site report.RTF";
    writeAll(document, "{\\rtf1}");
    EXPECT_EQ(files::documentLockHolder(document), std::nullopt);
    // Another document's lock, or one of another case, is not this one's.
    writeAll(folder + "/.~lock.Site report.rtf#", "Ann Smith,ann,bench7,19.12.2026 23:40,;");
    EXPECT_EQ(files::documentLockHolder(document), std::nullopt);

    const struct {
        QByteArray lock;
        QString holder;
    } cases[] = {
        {"Ann Smith,ann,bench7,19.12.2026 23:40,file:///home/ann/.config/libreoffice/4;", "Ann Smith"},
        // LibreOffice leaves the name empty when the user gave none: the login stands in.
        {",ann,bench7,19.12.2026 23:40,file:///home/ann/.config/libreoffice/4;", "ann"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock.toStdString());
        writeAll(folder + "/.~lock.Site report.RTF#", c.lock);
        EXPECT_EQ(files::documentLockHolder(document), std::optional<QString>(c.holder));
    }
    // A document not yet made may already be locked by a word processor.
    QFile::remove(document);
    EXPECT_EQ(files::documentLockHolder(document), std::optional<QString>(""));
}

// A document saved through a symbolic link is the file it leads to: the word
// processor that has that file open locks it beside the file, in its own
// folder, and a lock there was not seen (the report written over it).
TEST(DocumentLock, ADocumentReachedThroughALinkIsLockedWhereTheFileIs) {
    const QString folder = testsupport::freshFolder("lock-link");
    ASSERT_TRUE(QDir().mkpath(folder + "/reports") && QDir().mkpath(folder + "/job"));
    const QString real = folder + "/reports/Site report.RTF";
    writeAll(real, "{\\rtf1}");
    const QString link = folder + "/job/Site report.RTF";
    ASSERT_TRUE(QFile::link("../reports/Site report.RTF", link));
    // A link to the link, under another name.
    ASSERT_TRUE(QFile::link("../job/Site report.RTF", folder + "/reports/Latest.RTF"));
    EXPECT_EQ(files::documentLockHolder(link), std::nullopt);
    writeAll(folder + "/reports/.~lock.Site report.RTF#", "Ann Smith,ann,bench7,19.12.2026 23:40,;");
    for (const QString& path : {link, folder + "/reports/Latest.RTF", real})
        EXPECT_EQ(files::documentLockHolder(path), std::optional<QString>("Ann Smith")) << path.toStdString();
    // A link that leads nowhere yet: the file it would make.
    ASSERT_TRUE(QFile::link("../reports/New.RTF", folder + "/job/New.RTF"));
    writeAll(folder + "/reports/.~lock.New.RTF#", ",ann,bench7,19.12.2026 23:40,;");
    EXPECT_EQ(files::documentLockHolder(folder + "/job/New.RTF"), std::optional<QString>("ann"));
}
