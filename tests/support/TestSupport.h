#pragma once
#include <functional>
#include <QByteArray>
#include <QString>

namespace testsupport {

// The private home folder every test program runs in (HOME and XDG folders lie below it).
QString homeFolder();
void setHomeFolder(const QString& path);

// A fresh empty folder below the home folder, unique per call.
QString freshFolder(const QString& hint = QStringLiteral("t"));

QByteArray readAll(const QString& path);
// The title a PDF file carries in its document information; empty when none.
QString pdfTitle(const QByteArray& pdf);
void writeAll(const QString& path, const QByteArray& bytes);
// A 32-bit BMP of w x h pixels under a 124-byte info header, as drawing
// programs save one: every pixel rgb with the fourth byte alpha; bit fields
// with an alpha mask, or no compression, where the mask is then only stated.
QByteArray bmp32(int w, int h, unsigned rgb, unsigned char alpha, bool bitFields);

// A fixture file under tests/data.
QString dataPath(const QString& relative);

// Handles events until done() holds, or until the limit has passed. The limit only
// ends a test that would otherwise hang: it is far beyond what the awaited work
// takes, so that a loaded machine (tests run side by side on a few cores) never
// turns a slow wait into a failure.
bool waitUntil(const std::function<bool()>& done, int limitMs = 30000);

// A random walk's seed and length: WALK_SEED and WALK_STEPS when set (longer
// runs by hand), else the suite's own.
quint32 walkSeed();
int walkSteps(int suiteSteps);

} // namespace testsupport
