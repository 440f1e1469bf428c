#pragma once
// Date-times in project files: written day first in one fixed form whatever the
// locale; read leniently, with "." taken for "/".
#include <QDateTime>
#include <QString>

// "dd/mm/yyyy hh:mm:ss"; the date alone at midnight; "00:00:00" for the zero date.
QString fileDateText(const QDateTime& when);
// Throws vb::Error (Type mismatch) for a text that is no date-time.
QDateTime fileDate(const QString& text);
// The current time to the second, as time stamps are kept.
QDateTime nowToTheSecond();
