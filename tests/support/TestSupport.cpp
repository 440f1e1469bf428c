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
