// A file read to its end gives every byte it holds, and a disk that fails
// part way through is told, never taken for a file that ends there.
#include "platform/files/WholeRead.h"

#include "TestSupport.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QScopeGuard>

namespace {

QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

TEST(WholeRead, ReadsToTheEndOrSaysTheDiskFailed) {
    const QString folder = testsupport::freshFolder("wholeread");
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    const struct {
        qsizetype size;
        qint64 failAfter; // negative: a sound disk
        qint64 limit;
        bool read;
        qsizetype got;
    } cases[] = {
        {0, -1, 1000, true, 0},
        {200000, -1, 1 << 30, true, 200000}, // more than one step of reading
        {200000, -1, 70000, true, 70000},    // no further than asked
        {5000, 4096, 1 << 30, false, 0},     // the second page fails
        {5000, 0, 1 << 30, false, 0},        // the first read fails
        {4096, 4096, 1 << 30, true, 4096},   // the file ends where the disk would fail
        {0, 0, 1 << 30, true, 0},
        {5000, 4096, 3000, true, 3000}, // the failure lies past what is read
    };
    for (const auto& c : cases) {
        const QString path = folder + "/data.bin";
        testsupport::writeAll(path, pattern(c.size));
        files::readfailure::failAfter(c.failAfter);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString reason;
        const std::optional<QByteArray> bytes = files::readToEnd(file, &reason, c.limit);
        const QString which = QString("%1 bytes failing after %2").arg(c.size).arg(c.failAfter);
        ASSERT_EQ(bytes.has_value(), c.read) << qPrintable(which);
        if (c.read)
            EXPECT_EQ(*bytes, pattern(c.size).first(c.got)) << qPrintable(which);
        else
            EXPECT_EQ(reason, "Input/output error") << qPrintable(which);
    }
}

TEST(WholeRead, AShortReadIsFollowedToTheEndAndAFailedOneIsTold) {
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    // A device that gives a few bytes at a time, as a pipe or a share may.
    struct Trickle : QIODevice {
        QByteArray data;
        qint64 at = 0;
        qint64 failAt = -1;
        qint64 readData(char* into, qint64 max) override {
            if (failAt >= 0 && at >= failAt) {
                setErrorString("Connection reset by peer");
                return -1;
            }
            const qint64 n = std::min<qint64>({max, 7, data.size() - at});
            memcpy(into, data.constData() + at, size_t(n));
            at += n;
            return n;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
        bool isSequential() const override { return true; }
    };
    Trickle device;
    device.data = pattern(1000);
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    char into[600];
    EXPECT_EQ(files::readFully(device, into, 600), 600);
    EXPECT_EQ(QByteArray(into, 600), pattern(600));
    EXPECT_EQ(files::readToEnd(device), pattern(1000).mid(600));

    Trickle failing;
    failing.data = pattern(1000);
    failing.failAt = 300;
    failing.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QString reason;
    EXPECT_EQ(files::readFully(failing, into, 600, &reason), -1);
    EXPECT_EQ(reason, "Connection reset by peer");
}

} // namespace
