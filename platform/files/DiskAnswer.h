#pragma once
// Whether the disks paths are on answer at all. A look at a network share
// whose server is gone, or at a disk that stopped answering, can hold the
// thread that looks for minutes; where the program only wants to show what is
// there (the recent files in the File menu), it looks on threads of its own
// and goes on without the answers that are late.
#include <chrono>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

namespace files {

// For each path, whether its disk told within wait (all looked at side by
// side, waited for together) if anything is there. A path whose look is
// still out from before is not looked at again, nor waited for, until its
// disk answers that one. A folder with and without its closing slash is
// one path.
QList<bool> answering(const QStringList& paths, std::chrono::milliseconds wait);

// Tests: called on the look's thread before it looks at the path; a hook
// that blocks holds the look there, as a disk that does not answer would.
// An empty hook takes it away.
void setLookForTests(std::function<void(const QString& path)> hook);

} // namespace files
