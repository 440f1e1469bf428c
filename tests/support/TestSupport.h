#pragma once
#include <QByteArray>
#include <QString>

namespace testsupport {

// The private home folder every test program runs in (HOME and XDG folders lie below it).
QString homeFolder();
void setHomeFolder(const QString& path);

// A fresh empty folder below the home folder, unique per call.
QString freshFolder(const QString& hint = QStringLiteral("t"));

QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);

// A fixture file under tests/data.
QString dataPath(const QString& relative);

} // namespace testsupport
