/*
 * Helpers for files, waiting and random walks, used by the test programs. setHomeFolder has to run
 * before freshFolder, which builds its paths from the stored home. File errors are not reported: a
 * failed read gives empty bytes and a failed write leaves the caller to notice.
 */
#include "TestSupport.h"

#include <atomic>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace testsupport {
namespace {
QString g_home;
std::atomic<int> g_counter{0};
} // namespace

QString homeFolder() {
    return g_home;
}
void setHomeFolder(const QString& path) {
    g_home = path;
}

// The counter is shared by all hints, so the number alone makes a path unique: "a-1" is followed
// by "b-2".
QString freshFolder(const QString& hint) {
    const QString path = g_home + "/work/" + hint + "-" + QString::number(++g_counter);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString pdfTitle(const QByteArray& pdf) {
    // "/Title (" then a literal string: UTF-16 (big-endian, after its byte order
    // mark) or plain bytes, with "(", ")" and "\\" escaped by a backslash.
    const qsizetype start = pdf.indexOf("/Title (");
    if (start < 0) return {};
    QByteArray bytes;
    // Starts 8 bytes on, past "/Title (". A backslash is skipped and the byte after it copied, so
    // an escaped ")" does not end the title.
    for (qsizetype i = start + 8; i < pdf.size() && pdf[i] != ')'; ++i) {
        if (pdf[i] == '\\' && i + 1 < pdf.size()) ++i;
        bytes += pdf[i];
    }
    if (!bytes.startsWith("\xfe\xff")) return QString::fromLatin1(bytes);
    QString title;
    // Starts after the two-byte mark and joins pairs: 00 41 becomes 0x0041, "A". The uchar casts
    // stop bytes above 0x7F from being sign-extended.
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        title += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return title;
}

// Replaces existing content; the folder must already exist, as QFile does not create it.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// Pixels start at 14 + 124 = 138, so a 2 x 1 picture takes 138 + 8 = 146 bytes. Four-byte pixels
// need no row padding.
QByteArray bmp32(int w, int h, unsigned rgb, unsigned char alpha, bool bitFields) {
    constexpr int kInfo = 124;
    constexpr int kOffset = 14 + kInfo;
    QByteArray bytes(kOffset + 4 * w * h, '\0');
    // Writes the lowest byte first, as BMP requires: 0x00FF0000 is stored as 00 00 FF 00.
    const auto put = [&bytes](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, quint32(bytes.size()), 4);
    put(10, kOffset, 4);
    put(14, kInfo, 4);
    put(18, quint32(w), 4);
    put(22, quint32(h), 4);
    put(26, 1, 2);
    put(28, 32, 2);
    put(30, bitFields ? 3 : 0, 4);
    put(34, quint32(4 * w * h), 4);
    put(38, 2835, 4);
    put(42, 2835, 4);
    put(54, 0x00FF0000, 4); // red, green, blue and alpha masks
    put(58, 0x0000FF00, 4);
    put(62, 0x000000FF, 4);
    put(66, 0xFF000000, 4);
    put(70, 0x73524742, 4); // "sRGB"
    for (int p = 0; p < w * h; ++p)
        put(kOffset + 4 * p, (quint32(alpha) << 24) | (rgb & 0xFFFFFF), 4);
    return bytes;
}

QString dataPath(const QString& relative) {
#ifdef ORLESK_TEST_DATA
    return QStringLiteral(ORLESK_TEST_DATA) + "/" + relative;
#else
    return relative;
#endif
}

// A condition that already holds returns without handling events. done() is asked once more at the
// end, so it must bear repeated calls.
bool waitUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A value that is not a number reads as 0, not as the default 129.
quint32 walkSeed() {
    return qEnvironmentVariableIsSet("WALK_SEED") ? quint32(qEnvironmentVariableIntValue("WALK_SEED")) : 129;
}

int walkSteps(int suiteSteps) {
    return qEnvironmentVariableIsSet("WALK_STEPS") ? qEnvironmentVariableIntValue("WALK_STEPS") : suiteSteps;
}

} // namespace testsupport
