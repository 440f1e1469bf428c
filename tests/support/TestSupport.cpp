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
    for (qsizetype i = start + 8; i < pdf.size() && pdf[i] != ')'; ++i) {
        if (pdf[i] == '\\' && i + 1 < pdf.size()) ++i;
        bytes += pdf[i];
    }
    if (!bytes.startsWith("\xfe\xff")) return QString::fromLatin1(bytes);
    QString title;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        title += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return title;
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QString dataPath(const QString& relative) {
#ifdef ORLESK_TEST_DATA
    return QStringLiteral(ORLESK_TEST_DATA) + "/" + relative;
#else
    return relative;
#endif
}

bool waitUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace testsupport
