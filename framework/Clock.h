#pragma once
#include <QDateTime>

// Every time stamp the programs write (revision dates, log lines, update logs)
// reads the time here, so tests can fix it.
namespace Clock {
QDateTime now();
void setFixed(const QDateTime& when); // tests: freeze the clock
void advance(qint64 msecs);           // tests: move a fixed clock on
void clearFixed();
} // namespace Clock
