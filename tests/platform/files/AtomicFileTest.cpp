// Atomic writes: a failed write never replaces the old file, and says why.
#include "platform/files/AtomicFile.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using testsupport::readAll;
using testsupport::writeAll;

TEST(AtomicFile, WritesTheWholeFile) {
    const QString path = testsupport::freshFolder("atomic") + "/a.txt";
    writeAll(path, "old");
    const QByteArray bytes(100000, 'x');
    EXPECT_EQ(files::writeAtomically(path, bytes), QString());
    EXPECT_EQ(readAll(path), bytes);
}

// Under a file-size limit the write fails part way, as on a full disk; a file
// smaller than the write buffer used to be put in place empty and reported saved.
TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const QString folder = testsupport::freshFolder("atomic");
    for (const qsizetype size : {qsizetype(50), qsizetype(3000), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        const QString path = folder + "/a.txt";
        writeAll(path, "old contents");
        const auto child = testsupport::runWithFileSizeLimit(
            20, [&] { return files::writeAtomically(path, QByteArray(size, 'x')); });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, "the file would be larger than the system allows");
        EXPECT_EQ(readAll(path), "old contents");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"}); // nothing left aside
    }
}

// A write the disk could not complete after it took the bytes is told only
// by the sync before the file is put in place: the old file stays and the
// save says why, as for a write refused at once.
TEST(AtomicFile, AFailedSyncKeepsTheOldFileAndSaysWhy) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    for (const qsizetype size : {qsizetype(10), qsizetype(9) << 20}) {
        SCOPED_TRACE(size);
        writeAll(path, "old contents");
        const auto child = testsupport::runWithFailingSync(
            [&] { return files::writeAtomically(path, QByteArray(size, 'x')); });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, "the disk reported a read or write error");
        EXPECT_EQ(readAll(path), "old contents");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"}); // nothing left aside
    }
}

TEST(AtomicFile, ReasonsInPlainWords) {
    const QString folder = testsupport::freshFolder("atomic");
    EXPECT_EQ(files::writeAtomically(folder + "/none/a.txt", "x"), "the folder does not exist");
    EXPECT_EQ(files::writeAtomically(folder, "x"), "a folder of that name is in the way");
    EXPECT_EQ(files::plainReason(ENOSPC), "the disk is full");
    EXPECT_FALSE(files::plainReason(0, "Unknown error").contains("Unknown error"));

    // A file dropped before it was committed leaves the old one alone.
    writeAll(folder + "/b.txt", "old");
    {
        files::AtomicFile file(folder + "/b.txt");
        EXPECT_TRUE(file.write("new"));
    }
    EXPECT_EQ(readAll(folder + "/b.txt"), "old");
}

// A large file written part by part (the disk asked to start on the first
// parts before the last is written) is the bytes of all parts, and a part
// refused midway keeps the old file, with the reason, and leaves nothing aside.
TEST(AtomicFile, AFileWrittenInPartsIsWholeOrNotAtAll) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/parts.txt";
    QByteArray whole;
    const auto writeParts = [&path, &whole] {
        files::AtomicFile file(path);
        whole.clear();
        for (int part = 0; part < 12; ++part) {
            // Parts of every size around the point where the disk is asked to start.
            const QByteArray bytes(qsizetype(part % 3 == 0 ? 3 << 20 : 1000 + part), char('a' + part));
            whole += bytes;
            if (!file.write(bytes)) return file.reason();
        }
        return file.commit() ? QString() : file.reason();
    };
    writeAll(path, "old contents");
    EXPECT_EQ(writeParts(), QString());
    EXPECT_EQ(readAll(path), whole);

    writeAll(path, "old contents");
    const auto child = testsupport::runWithFileSizeLimit(7 << 20, writeParts);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "the file would be larger than the system allows");
    EXPECT_EQ(readAll(path), "old contents");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"parts.txt"});
}
