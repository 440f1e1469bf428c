/*
 * Checks dates as day numbers, as the fixed day-first text used in files, as lenient input and as
 * pictures, mostly by turning one form into another and back. Day number 0 is 30/12/1899, and a
 * date on that day stands for a time alone, which is why so many cases turn on it. The dates are
 * local times, so one test runs the conversions in zones whose clocks skip the time being read.
 * The long time also depends on the default locale, which the test that changes it puts back.
 */
#include "platform/vb/VbDate.h"

#include "LocalZone.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace vb;

namespace {
// Builds a local date and time; parts left out mean midnight.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
} // namespace

TEST(VbDate, DaySerials) {
    EXPECT_EQ(zeroDate(), at(1899, 12, 30));
    EXPECT_DOUBLE_EQ(toDateSerial(zeroDate()), 0.0);
    // 1 January 1900 is two days after day zero, and noon adds half a day.
    EXPECT_DOUBLE_EQ(toDateSerial(at(1900, 1, 1, 12)), 2.5);
    // Before day zero the time of day still counts away from zero: 29 December is day -1, and
    // 06:00 makes it -1.25, not -0.75. Reading -1.25 back has to split it the same way.
    EXPECT_DOUBLE_EQ(toDateSerial(at(1899, 12, 29, 6)), -1.25);
    EXPECT_EQ(fromDateSerial(-1.25), at(1899, 12, 29, 6));
    EXPECT_EQ(fromDateSerial(37986.5), at(2003, 12, 31, 12));
    EXPECT_TRUE(isZeroDay(zeroDate()));
    EXPECT_TRUE(isZeroDay(at(1899, 12, 30, 12))); // 0.5 goes to 0
    EXPECT_FALSE(isZeroDay(at(1899, 12, 31, 0)));
}

TEST(VbDate, FileTextIsFixedDayFirst) {
    EXPECT_EQ(dateText(at(2003, 12, 31, 14, 5, 9)), "31/12/2003 14:05:09");
    EXPECT_EQ(dateText(at(2003, 1, 2)), "02/01/2003");
    // On day zero the date is dropped and the time is written even at midnight, as the text would
    // otherwise be empty.
    EXPECT_EQ(dateText(zeroDate()), "00:00:00");
    EXPECT_EQ(dateText(at(1899, 12, 30, 10, 30)), "10:30:00");
    // Milliseconds are not written, and a time that differs from midnight only by them counts as
    // midnight, so no time follows the date.
    EXPECT_EQ(dateText(QDateTime(QDate(2003, 1, 2), QTime(0, 0, 0, 400))), "02/01/2003");
}

// Years of fewer or more than four digits, before the common era, and
// dates or times that are not valid are spelled as QString::arg pads them.
TEST(VbDate, FileTextOfUnusualDatesIsThatOfTheFieldsPadded) {
    // Builds the expected text independently from the fields, with the same two omissions as
    // dateText: no date on day zero, and no time at midnight. The widths are minimums, so year 99
    // gives 0099 while year 10000 keeps its five digits.
    const auto padded = [](const QDateTime& when) {
        const QDate d = when.date();
        const QTime t = when.time();
        const QString time = QStringLiteral("%1:%2:%3")
                                 .arg(t.hour(), 2, 10, QLatin1Char('0'))
                                 .arg(t.minute(), 2, 10, QLatin1Char('0'))
                                 .arg(t.second(), 2, 10, QLatin1Char('0'));
        if (d == QDate(1899, 12, 30)) return time;
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(d.day(), 2, 10, QLatin1Char('0'))
                                 .arg(d.month(), 2, 10, QLatin1Char('0'))
                                 .arg(d.year(), 4, 10, QLatin1Char('0'));
        // Midnight is judged by the three fields and not by whether the time is valid. Qt gives -1
        // for the hour of a time that is not valid, so such a time is not taken for midnight.
        if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return date;
        return date + u' ' + time;
    };
    const QDateTime cases[] = {
        at(1, 1, 1),
        at(99, 7, 4, 23, 59, 59),
        at(999, 12, 31, 0, 0, 1),
        at(9999, 12, 31, 23, 59, 59),
        at(10000, 1, 1),
        at(12345, 6, 7, 8, 9, 10),
        at(-44, 3, 15, 12),
        at(-1, 12, 31),
        at(1899, 12, 30),
        at(1899, 12, 30, 0, 0, 1),
        at(2024, 2, 29, 0, 1),
        QDateTime(QDate(2003, 1, 2), QTime()),
        QDateTime(QDate(), QTime(10, 0)),
        QDateTime(),
    };
    for (const QDateTime& when : cases)
        EXPECT_EQ(dateText(when), padded(when)) << when.toString(Qt::ISODate).toStdString();
}

TEST(VbDate, FileTextReadsBack) {
    // The last two are written as a time alone and have to come back on day zero.
    for (const QDateTime& d : {at(2003, 12, 31, 14, 5, 9), at(2003, 1, 2), zeroDate(), at(1899, 12, 30, 8)})
        EXPECT_EQ(parseDate(dateText(d)), d) << dateText(d).toStdString();
}

// A date written where its wall-clock time exists is read where it does not:
// the hour the clocks skip in spring, a zone whose clocks skip midnight or a
// whole day. It reads as the same date and time, writes back as it was read,
// and keeps its place among the dates around it.
TEST(VbDate, WallClockTimesTheLocalZoneSkipsReadAndWriteBackUnchanged) {
    struct Case {
        const char* zone;
        const char* text;
        QDate date;
        QTime time;
    } cases[] = {
        {"Europe/London", "29/03/2026 01:30:00", {2026, 3, 29}, {1, 30}},
        {"America/St_Johns", "08/03/2026 02:30:00", {2026, 3, 8}, {2, 30}},
        {"Pacific/Chatham", "27/09/2026 03:00:00", {2026, 9, 27}, {3, 0}},
        {"Asia/Kathmandu", "01/01/1986 00:10:00", {1986, 1, 1}, {0, 10}},
        {"America/Santiago", "06/09/2026", {2026, 9, 6}, {0, 0}},
        {"Pacific/Kiritimati", "31/12/1994 12:00:00", {1994, 12, 31}, {12, 0}},
    };
    for (const Case& c : cases) {
        // The zone has to be in place before the text is read and until the last check of the
        // case, as each conversion here works on local time.
        const testsupport::LocalZone zone(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        const std::optional<QDateTime> read = parseDate(QString::fromLatin1(c.text));
        ASSERT_TRUE(read.has_value());
        // Qt can report a local time inside a skipped hour as not valid, so this is checked apart
        // from the date and time fields.
        EXPECT_TRUE(read->isValid());
        EXPECT_EQ(read->date(), c.date);
        EXPECT_EQ(read->time(), c.time);
        EXPECT_EQ(dateText(*read), QString::fromLatin1(c.text));
        // A picture spells out the time even at midnight, so the Santiago case gives "06/09/2026
        // 00:00:00" here but the date alone from dateText.
        EXPECT_EQ(formatDate(*read, "dd/mm/yyyy hh:mm:ss"),
                  QStringLiteral("%1 %2").arg(c.date.toString("dd/MM/yyyy"), c.time.toString("hh:mm:ss")));
        // Midnight of the day before has to sort earlier, both as a date and as a day number, so a
        // skipped time may not slide back past it.
        const QDateTime before = at(c.date.year(), c.date.month(), c.date.day()).addDays(-1);
        EXPECT_LT(before, *read);
        EXPECT_LT(toDateSerial(before), toDateSerial(*read));
        // The way through a day number must not move the time out of the gap either: the text has
        // to be the one first read.
        const QDateTime fromSerial = fromDateSerial(toDateSerial(*read));
        EXPECT_TRUE(fromSerial.isValid());
        EXPECT_EQ(dateText(fromSerial), QString::fromLatin1(c.text));
    }
}

// Day numbers beyond the old runtime's dates (year 100 to 9999) are no dates.
TEST(VbDate, DaySerialsOutsideTheOldRangeAreNoDates) {
    // The last day counts up to its end, so 2958465.5 is still noon on 31/12/9999 and 2958466 is
    // the first number refused. At the other end -657434 is 1/1/100 and the day before it is
    // refused.
    EXPECT_EQ(fromDateSerial(2958465.5), at(9999, 12, 31, 12));
    EXPECT_EQ(fromDateSerial(-657434.0), at(100, 1, 1));
    // 9.3e18 lies just above the largest 64-bit integer, about 9.22e18. Such numbers have to be
    // refused while still doubles, because converting them to an integer is undefined.
    for (const double serial : {2958466.0, -657435.0, 1e20, -1e300, 9.3e18})
        EXPECT_FALSE(fromDateSerial(serial).isValid()) << serial;
}

TEST(VbDate, LenientReading) {
    // Day comes before month unless that cannot be: 1/2/95 is 1 February, but 12/31/2003 is read
    // month first because there is no month 31. Two-digit years up to 29 fall in the 2000s and
    // those from 30 in the 1900s. A time alone lands on day zero, and 12:00:00 AM is midnight. An
    // empty second field means the text has to be refused.
    struct Case {
        const char* text;
        std::optional<QDateTime> when;
    } cases[] = {
        {"31/12/2003", at(2003, 12, 31)},
        {"31.12.2003 14:05:09", at(2003, 12, 31, 14, 5, 9)},
        {" 31/12/2003 ", at(2003, 12, 31)},
        {"31-12-03", at(2003, 12, 31)},
        {"1/2/95 7:05", at(1995, 2, 1, 7, 5)},
        {"31/12/29", at(2029, 12, 31)},
        {"31/12/30", at(1930, 12, 31)},
        {"2003-12-31", at(2003, 12, 31)},
        {"12/31/2003", at(2003, 12, 31)},
        {"31 December 2003", at(2003, 12, 31)},
        {"31-Dec-2003", at(2003, 12, 31)},
        {"Wednesday, 31 December 2003", at(2003, 12, 31)},
        {"00:00:00", zeroDate()},
        {"2:05 PM", at(1899, 12, 30, 14, 5)},
        {"31/12/2003 12:00:00 AM", at(2003, 12, 31)},
        {"", {}},
        {"abc", {}},
        {"32/13/2003", {}},
        {"31/12/2003 25:00", {}},
        {"1.2.3.4", {}},
        {"12", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDate(QString::fromUtf8(c.text)), c.when) << c.text;
}

TEST(VbDate, Pictures) {
    const QDateTime when = at(2003, 12, 31, 14, 5, 9);
    // The same mm is the month after dd and the minutes after hh, giving 12 and 05 here. The
    // picture h:n names the minutes directly, without a leading zero.
    EXPECT_EQ(formatDate(when, "dd/mm/yyyy hh:mm:ss"), "31/12/2003 14:05:09");
    EXPECT_EQ(formatDate(when, "dd/mm/yy hh:mm:ss"), "31/12/03 14:05:09");
    EXPECT_EQ(formatDate(when, "dd mmmm yyyy  hh:mm"), "31 December 2003  14:05");
    EXPECT_EQ(formatDate(when, "d/m/yy h:n"), "31/12/03 14:5");
    // AM/PM in the picture turns the hour to the twelve-hour clock, so 14 becomes 02.
    EXPECT_EQ(formatDate(when, "hh:mm AM/PM"), "02:05 PM");
    EXPECT_EQ(formatDate(when, "ddd d mmm"), "Wed 31 Dec");
    // A backslash keeps the next character as it stands; without it the D would be replaced by the
    // day.
    EXPECT_EQ(formatDate(when, "\\D\\a\\y d"), "Day 31");
}

// The long time drops the time-zone name the platform's long format carries,
// in every locale as the pattern "\\s*\\(?t+\\)?" removed it.
TEST(VbDate, LongTimeDropsTheZoneNameInEveryLocale) {
    // A QLocale made without a name is the current default, kept here to be put back after the
    // loop.
    const QLocale saved;
    const QTime time(14, 5, 9);
    int withZone = 0;
    for (const char* name :
         {"en_GB", "en_US", "de_DE", "fr_FR", "ja_JP", "zh_CN", "ko_KR", "ar_EG", "hi_IN", "fa_IR", "ru_RU",
          "pt_BR", "es_MX", "fi_FI", "bg_BG", "hu_HU", "sq_AL", "vi_VN"}) {
        const QLocale locale(QString::fromLatin1(name));
        QLocale::setDefault(locale);
        QString format = locale.timeFormat(QLocale::LongFormat);
        // Counted before the removal, so the test can show that there was a zone name to drop.
        if (format.contains(u't')) ++withZone;
        format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
        // The trimming takes away the space left behind where the zone name stood first in the
        // format.
        EXPECT_EQ(longTimeText(time), time.toString(format.trimmed())) << name;
    }
    QLocale::setDefault(saved);
    // The platform's long formats do carry the name to drop.
    EXPECT_GT(withZone, 10);
}

TEST(VbDate, SystemTexts) {
    // The fixed texts below need a default locale that writes day first, so a test that changes
    // the default has to restore it.
    EXPECT_EQ(shortDateText(QDate(2003, 12, 31)), "31/12/2003");
    EXPECT_EQ(longTimeText(QTime(14, 5, 9)), "14:05:09");
    // Only the part from the day on is compared, which leaves open whether a weekday stands before
    // it.
    EXPECT_TRUE(longDateText(QDate(2003, 12, 31)).contains("31 December 2003"));
}
