#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <atomic>

namespace testsupport {
namespace {
QString g_home;
std::atomic<int> g_counter{0};
} // namespace

QString homeFolder() { return g_home; }
void setHomeFolder(const QString& path) { g_home = path; }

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

} // namespace testsupport
