#pragma once
// Dates as the old runtime knew them: a day number counted from the zero date
// 30/12/1899 with the time as its fraction; a fixed, day-first text for the
// system's files; a lenient reader; the old date pictures.
#include <optional>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vb {

// 30/12/1899 00:00:00, the date of day number 0.
QDateTime zeroDate();
// The local date and time a clock reads; a time the local clocks skip keeps
// its date and time, at the offset the zone had the day before.
QDateTime wallClock(const QDate& date, const QTime& time);
// Day number with the time as fraction (negative days keep a positive time fraction).
double toDateSerial(const QDateTime& when);
QDateTime fromDateSerial(double serial);
// True when the day number rounds to 0 (halves to even): a date never set.
bool isZeroDay(const QDateTime& when);

// The text written into files, whatever the locale: "dd/mm/yyyy hh:mm:ss";
// the date alone at midnight; the time alone on the zero day ("00:00:00" for
// the zero date itself).
QString dateText(const QDateTime& when);

// Reads the texts people and files hold: day first ("31/12/2003", "31.12.2003",
// "31-12-03", "31/12/2003 14:05:09", "31 December 2003", "14:05"), a year first
// when it has four digits ("2003-12-31"), a time alone on the zero day. When the
// month cannot be a month but the day can, the two swap ("12/31/2003").
// Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
std::optional<QDateTime> parseDate(const QString& text);
bool isDate(const QString& text);

// The old date pictures: d dd ddd dddd, m mm mmm mmmm (minutes after h or
// before s), yy yyyy, h hh, n nn, s ss, AM/PM, "/" and ":" as they stand,
// "\x" and "..." literals. Example: "dd mmmm yyyy  hh:mm".
QString formatDate(const QDateTime& when, const QString& picture);

// Texts in the system's format (the locale's short and long date, long time),
// as the log and the headers write them.
QString shortDateText(const QDate& date, const QLocale& locale = QLocale());
QString longDateText(const QDate& date, const QLocale& locale = QLocale());
QString longTimeText(const QTime& time, const QLocale& locale = QLocale());

} // namespace vb
