/*
 * Reads a device until the wanted bytes are in or its end is reached, and reports a failure part
 * way instead of a short result. readToEnd grows a buffer and fills it through readFully, so both
 * obey the failure offset in g_failAfter.
 */
#include "platform/files/WholeRead.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <QIODevice>

namespace files {

namespace {
std::atomic<qint64> g_failAfter{-1};

void failed(QIODevice& device, QString* reason, const QString& why) {
    if (reason) *reason = why.isEmpty() ? device.errorString() : why;
}
} // namespace

void readfailure::failAfter(qint64 bytes) {
    g_failAfter.store(bytes < 0 ? -1 : bytes);
}

qint64 readFully(QIODevice& device, char* into, qint64 size, QString* reason) {
    const qint64 allowed = g_failAfter.load(std::memory_order_relaxed);
    qint64 got = 0;
    while (got < size) {
        qint64 want = size - got;
        if (allowed >= 0) {
            const qint64 at = device.pos();
            if (at >= allowed) {
                if (device.atEnd()) break;
                failed(device, reason, QString::fromLocal8Bit(std::strerror(EIO)));
                return -1;
            }
            // With allowed 100 and the device at 60, a request for 80 is cut to 40; the next turn
            // then stands at 100 and fails, unless the file ends there.
            want = qMin(want, allowed - at);
        }
        const qint64 n = device.read(into + got, want);
        if (n < 0) {
            failed(device, reason, {});
            return -1;
        }
        if (n == 0) break;
        got += n;
    }
    return got;
}

std::optional<QByteArray> readToEnd(QIODevice& device, QString* reason, qint64 limit) {
    // Sized at once for what the file says it holds, one byte more to see its end.
    const qint64 told = device.isSequential() ? 0 : qMax<qint64>(device.size() - device.pos(), 0);
    QByteArray bytes;
    // For 100000 bytes left this asks for 100001; the short count ends the loop in one round.
    qint64 step = qMin(told + 1, limit);
    for (qint64 got = 0; got < limit;) {
        step = qMin(qMax<qint64>(step, 1 << 16), limit - got);
        bytes.resize(qsizetype(got + step));
        const qint64 n = readFully(device, bytes.data() + got, step, reason);
        if (n < 0) return std::nullopt;
        got += n;
        bytes.resize(qsizetype(got));
        if (n < step) break;
    }
    return bytes;
}

} // namespace files
