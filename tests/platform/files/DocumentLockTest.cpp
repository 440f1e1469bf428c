// A document open in LibreOffice is known by the lock file beside it.
#include "platform/files/DocumentLock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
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
