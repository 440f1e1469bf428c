/*
 * Turns dates into day numbers and back, writes them as fixed or picture-driven text, and reads
 * loosely typed text. Day numbers and parsed texts both become a QDateTime through wallClock, so a
 * clock time that the local zone skips survives either way. A lone time is placed on 30/12/1899 by
 * parseDate, and dateText leaves that day out again. Reading takes a time off the end first and
 * gives the rest to parseDatePart, which tries digits and then words. What dateText writes does
 * not depend on the locale, whereas month names, day names and the system formats do.
 */
#include "platform/vb/VbDate.h"

#include "platform/vb/VbNumbers.h"

#include <cmath>
#include <QLocale>
#include <QRegularExpression>

namespace vb {

namespace {
constexpr qint64 kMsPerDay = 86400000;
// Day number 0. It doubles as the mark of a time without a date, so dateText, parseDate and the
// day-number conversions must agree on it.
const QDate kZeroDay(1899, 12, 30);
} // namespace

QDateTime zeroDate() {
    // Every new record starts at this date: it is made once, not through the
    // C library's time-zone look-up each time.
    static const QDateTime zero(kZeroDay, QTime(0, 0));
    return zero;
}

// The whole part counts days and the fraction is the time of day, moving away from zero on both
// sides: 31/12/1899 06:00 is 1.25 and 29/12/1899 06:00 is -1.25. Before day 0 a later hour
// therefore gives a smaller number, so these values do not sort by time there.
double toDateSerial(const QDateTime& when) {
    const qint64 days = kZeroDay.daysTo(when.date());
    const double fraction = double(when.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime wallClock(const QDate& date, const QTime& time) {
    QDateTime local(date, time);
    // Invalid parts come back as an invalid QDateTime. Only a valid date and a valid time that
    // make no local moment together go on.
    if (local.isValid() || !date.isValid() || !time.isValid()) return local;
    // A time the local clocks skip (put forward, or a day left out) is still
    // the time written in a file from another zone or season: it is kept as
    // read, at the offset in force the day before.
    const QDateTime dayBefore(date.addDays(-1), time);
    // With clocks going from +01:00 to +02:00 at 02:00, 02:30 stays 02:30 at +01:00. Such a result
    // has a fixed offset and no longer follows the local zone; the offset is 0 when the day before
    // gives no valid time either.
    return QDateTime(date, time, Qt::OffsetFromUTC, dayBefore.isValid() ? dayBefore.offsetFromUtc() : 0);
}

// Undoes toDateSerial: the whole part picks the day and the size of the fraction, whatever its
// sign, picks the time. So -1.25 is 29/12/1899 06:00, and 0.25 and -0.25 are the same moment.
// Numbers out of range, infinities and NaN give an invalid QDateTime.
QDateTime fromDateSerial(double serial) {
    // 1/1/100 to 31/12/9999, the old runtime's dates.
    if (!std::isfinite(serial) || serial <= -657435.0 || serial >= 2958466.0) return {};
    double days = std::trunc(serial);
    qint64 ms = std::llround(std::fabs(serial - days) * double(kMsPerDay));
    // Rounding to milliseconds can fill the whole day, which a QTime cannot hold: 1.999999999999
    // gives 86400000 ms and becomes day 2 at 00:00.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    return wallClock(kZeroDay.addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// The time counts too: noon on 30/12/1899 is 0.5, a half that goes to the even 0, while 12:01
// rounds to 1 and is no longer the zero day.
bool isZeroDay(const QDateTime& when) {
    return roundHalfEven(toDateSerial(when)) == 0.0;
}

QString dateText(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    // Every bar and row of a project has dates: the usual ones are put
    // together digit by digit, as the general way below spells them.
    if (t.isValid() && d.isValid() && d.year() >= 0 && d.year() <= 9999) {
        // Room for the longest text, "dd/mm/yyyy hh:mm:ss". There is no terminator, so n must give
        // the length to each QString made from it.
        char16_t text[19];
        qsizetype n = 0;
        // Fills its field from the last digit backwards, which pads with zeros: put(7, 2) writes
        // "07". Higher digits that do not fit are dropped, hence the year limits above.
        const auto put = [&text, &n](int value, int digits) {
            for (int i = digits - 1; i >= 0; --i, value /= 10)
                text[n + i] = char16_t(u'0' + value % 10);
            n += digits;
        };
        // Milliseconds are neither looked at nor written, so 00:00:00.500 counts as midnight and
        // leaves the date alone.
        const bool midnight = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
        if (d != kZeroDay) {
            put(d.day(), 2);
            text[n++] = u'/';
            put(d.month(), 2);
            text[n++] = u'/';
            put(d.year(), 4);
            if (midnight) return QString(reinterpret_cast<const QChar*>(text), n);
            text[n++] = u' ';
        }
        put(t.hour(), 2);
        text[n++] = u':';
        put(t.minute(), 2);
        text[n++] = u':';
        put(t.second(), 2);
        return QString(reinterpret_cast<const QChar*>(text), n);
    }
    // Reached for years outside 0 to 9999 and for invalid parts. A change to the layout has to be
    // made in both ways of writing.
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(t.hour(), 2, 10, QLatin1Char('0'))
                             .arg(t.minute(), 2, 10, QLatin1Char('0'))
                             .arg(t.second(), 2, 10, QLatin1Char('0'));
    if (d == kZeroDay) return time;
    const QString date = QStringLiteral("%1/%2/%3")
                             .arg(d.day(), 2, 10, QLatin1Char('0'))
                             .arg(d.month(), 2, 10, QLatin1Char('0'))
                             .arg(d.year(), 4, 10, QLatin1Char('0'));
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return date;
    return date + u' ' + time;
}

namespace {

// Gives 1 to 12, or 0 when the word is no month. The current locale goes before English, and three
// or more leading letters are enough, so "sept" is 9. Where a beginning fits several months of a
// locale, the first in the year wins.
int monthFromName(const QString& word) {
    const QString w = word.toLower();
    if (w.size() < 3) return 0;
    const QLocale locales[] = {QLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom)};
    for (const QLocale& locale : locales)
        for (int m = 1; m <= 12; ++m) {
            const QString longName = locale.monthName(m, QLocale::LongFormat).toLower();
            const QString shortName = locale.monthName(m, QLocale::ShortFormat).toLower();
            if (w == longName || w == shortName || (w.size() >= 3 && longName.startsWith(w))) return m;
        }
    return 0;
}

// Takes full and short names only, without the leading-letters rule of monthFromName.
bool isDayName(const QString& word) {
    const QString w = word.toLower();
    const QLocale locales[] = {QLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom)};
    for (const QLocale& locale : locales)
        for (int d = 1; d <= 7; ++d)
            if (w == locale.dayName(d, QLocale::LongFormat).toLower() ||
                w == locale.dayName(d, QLocale::ShortFormat).toLower())
                return true;
    return false;
}

// The number of digits decides, not the value: "29" is 2029 and "30" is 1930, but "0030" is the
// year 30.
int windowYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() <= 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

// Swaps day and month only when the month is above 12. So 12/31/2003, arriving as month 31 and day
// 12, becomes 31 December, while 31/2/2003 is refused instead of being turned into something else.
std::optional<QDate> makeDate(int year, int month, int day) {
    QDate d(year, month, day);
    if (d.isValid()) return d;
    QDate swapped(year, day, month);
    if (month > 12 && swapped.isValid()) return swapped;
    return std::nullopt;
}

std::optional<QDate> parseDatePart(const QString& text) {
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})\\s*[/-]\\s*(\\d{1,2})(?:\\s*[/-]\\s*(\\d{1,4}))?$"));
    if (const auto m = numeric.match(text); m.hasMatch()) {
        const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
        // Four digits in front mean year, month, day, and all three are required: "2003-12" gives
        // nothing. Otherwise the day comes first, and a missing year is the current one, so "5/6"
        // is 5 June of this year.
        if (a.size() == 4) {
            if (c.isEmpty() || c.size() > 2) return std::nullopt;
            return makeDate(a.toInt(), b.toInt(), c.toInt());
        }
        if (a.size() > 2) return std::nullopt;
        const int year = c.isEmpty() ? QDate::currentDate().year() : windowYear(c);
        return makeDate(year, b.toInt(), a.toInt());
    }
    // Words: "31 December 2003", "31-Dec-03", "Wednesday, 31 December 2003", "December 31, 2003".
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\s,/-]+")), Qt::SkipEmptyParts);
    int month = 0;
    QStringList numbers;
    for (const QString& p : parts) {
        bool isNumber = false;
        p.toInt(&isNumber);
        // A longer number is not kept as one; it then fails as a month and as a day name, and the
        // whole text is refused.
        if (isNumber && p.size() <= 4) {
            numbers << p;
        } else if (const int m = monthFromName(p); m && !month) {
            // Only the first month name is taken. A second one falls through to the day-name test
            // and normally ends the reading; a day name is skipped without being compared with the
            // date.
            month = m;
        } else if (!isDayName(p)) {
            return std::nullopt;
        }
    }
    if (!month || numbers.isEmpty() || numbers.size() > 2) return std::nullopt;
    QString dayText = numbers[0];
    QString yearText;
    if (numbers.size() == 2) {
        yearText = numbers[1];
        // The first number is the day unless it cannot be one: "2003 December 31" swaps because of
        // its four digits, and "45 Dec 12" becomes 12 December 1945.
        if (dayText.size() > 2 || dayText.toInt() > 31) std::swap(dayText, yearText);
    }
    if (dayText.size() > 2) return std::nullopt;
    const int year = yearText.isEmpty() ? QDate::currentDate().year() : windowYear(yearText);
    QDate d(year, month, dayText.toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

// Gives nothing for empty text, and nothing when the time or the date part is wrong; no half-read
// value comes back.
std::optional<QDateTime> parseDate(const QString& input) {
    QString text = input.trimmed();
    // Lets "31.12.2003" share the slash pattern. It also means that only colons make a time:
    // "14.05" is read as 14 May.
    text.replace(u'.', u'/');
    if (text.isEmpty()) return std::nullopt;

    // Anchored at the end only, so the time is found after a date as well as alone.
    static const QRegularExpression timePattern(
        QStringLiteral("(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM|A|P)?$"),
        QRegularExpression::CaseInsensitiveOption);
    std::optional<QTime> time;
    if (const auto m = timePattern.match(text); m.hasMatch()) {
        int h = m.captured(1).toInt();
        const int mi = m.captured(2).toInt();
        const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        const QString ampm = m.captured(4).toUpper();
        if (!ampm.isEmpty()) {
            // A marker calls for a 12-hour clock, so "14:05 PM" is refused. Then 3 PM becomes 15,
            // 12 PM stays 12 and 12 AM becomes 0.
            if (h < 1 || h > 12) return std::nullopt;
            if (ampm.startsWith(u'P') && h != 12) h += 12;
            if (ampm.startsWith(u'A') && h == 12) h = 0;
        }
        QTime t(h, mi, s);
        if (!t.isValid()) return std::nullopt;
        time = t;
        // What stands before the time is the date, less a joining comma as in "31 December 2003,
        // 14:05". Dots were replaced one for one, so the match position also fits the trimmed
        // input checked below. That check refuses "114:05", where the pattern finds 14:05 directly
        // behind a 1.
        text = text.left(m.capturedStart()).trimmed();
        while (text.endsWith(u','))
            text = text.chopped(1).trimmed();
        // A time must stand apart from the date.
        if (!text.isEmpty() && m.capturedStart() > 0 && !input.trimmed()[m.capturedStart() - 1].isSpace() &&
            input.trimmed()[m.capturedStart() - 1] != u',')
            return std::nullopt;
    }
    QDate date = kZeroDay;
    if (!text.isEmpty()) {
        const auto d = parseDatePart(text);
        if (!d) return std::nullopt;
        date = *d;
    } else if (!time) {
        return std::nullopt;
    }
    return wallClock(date, time.value_or(QTime(0, 0)));
}

bool isDate(const QString& text) {
    return parseDate(text).has_value();
}

// Works in three passes: the picture is cut into tokens, each "m" is settled as month or minutes,
// then the tokens are written out. The middle pass needs the whole list, since the meaning of an
// "m" depends on the tokens on both sides.
QString formatDate(const QDateTime& when, const QString& picture) {
    const QLocale locale;
    const QDate d = when.date();
    const QTime t = when.time();
    struct Token {
        QChar letter; // d m y h n s, 'a' for an AM/PM marker, 0 for a literal
        int count = 0;
        QString text;
    };
    QList<Token> tokens;
    const QString upper = picture.toUpper();
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        const QChar lc = c.toLower();
        // Escapes and quotes are tested before the letters, so a "d" or "m" inside them stays
        // plain text. A backslash at the very end writes nothing, and a quote left open runs to
        // the end of the picture.
        if (c == u'\\') {
            if (i + 1 < picture.size()) tokens.push_back({QChar(), 0, QString(picture[i + 1])});
            i += 2;
        } else if (c == u'"') {
            const qsizetype close = picture.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? picture.size() : close;
            tokens.push_back({QChar(), 0, picture.mid(i + 1, stop - i - 1)});
            // Taken whole before the letter runs, as its two "m" would otherwise be read as
            // months. The count, 5 here and 3 for "A/P", later tells the two markers apart.
            i = stop + 1;
        } else if (upper.mid(i, 5) == QLatin1String("AM/PM")) {
            tokens.push_back({QChar(u'a'), 5, picture.mid(i, 5)});
            i += 5;
        } else if (upper.mid(i, 3) == QLatin1String("A/P")) {
            tokens.push_back({QChar(u'a'), 3, picture.mid(i, 3)});
            // A run of one letter in either case is a single token, and its length picks the form.
            i += 3;
        } else if (QStringLiteral("dmyhns").contains(lc)) {
            qsizetype j = i;
            while (j < picture.size() && picture[j].toLower() == lc)
                ++j;
            tokens.push_back({lc, int(j - i), {}});
            i = j;
        } else {
            tokens.push_back({QChar(), 0, QString(c)});
            ++i;
        }
    }
    // Settled before writing because the marker usually stands after the hour it changes.
    bool twelveHour = false;
    for (const Token& tk : tokens)
        twelveHour |= tk.letter == u'a';
    // An "m" or "mm" right after an hour or right before seconds is minutes.
    for (int i = 0; i < tokens.size(); ++i) {
        // Three or more letters are a month name wherever they stand. Literals are passed over in
        // the search for neighbours: in "dd mmmm yyyy  hh:mm" the last "mm" finds the "h" behind
        // the colon and becomes minutes.
        if (tokens[i].letter != u'm' || tokens[i].count > 2) continue;
        QChar before, after;
        for (int k = i - 1; k >= 0; --k)
            if (!tokens[k].letter.isNull()) {
                before = tokens[k].letter;
                break;
            }
        for (int k = i + 1; k < tokens.size(); ++k)
            if (!tokens[k].letter.isNull()) {
                after = tokens[k].letter;
                break;
            }
        if (before == u'h' || after == u's') tokens[i].letter = u'n';
    }
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString out;
    for (const Token& tk : tokens) {
        const int n = tk.count;
        switch (tk.letter.unicode()) {
        case 0:
            out += tk.text;
            break;
        case u'd':
            if (n == 1)
                out += QString::number(d.day());
            else if (n == 2)
                out += two(d.day());
            else if (n == 3)
                out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 4)
                out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (n == 5)
                out += shortDateText(d);
            else
                out += longDateText(d);
            break;
        case u'm':
            if (n == 1)
                out += QString::number(d.month());
            else if (n == 2)
                out += two(d.month());
            else if (n == 3)
                out += locale.monthName(d.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(d.month(), QLocale::LongFormat);
            break;
        // One letter is the day of the year, two the last two digits (2003 gives "03"), three or
        // more the year in four digits.
        case u'y':
            if (n == 1)
                out += QString::number(d.dayOfYear());
            else if (n == 2)
                out += two(d.year() % 100);
            else
                out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            break;
        case u'h': {
            int h = t.hour();
            // 0 and 12 both show as 12 and 13 shows as 1, so five past midnight under "hh:mm
            // AM/PM" is "12:05 AM".
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += n == 1 ? QString::number(h) : two(h);
            break;
        }
        case u'n':
            out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            break;
        case u's':
            out += n == 1 ? QString::number(t.second()) : two(t.second());
            break;
        case u'a': {
            const bool pm = t.hour() >= 12;
            // The first letter of the marker sets the case of all of it.
            const bool lower = tk.text[0].isLower();
            QString marker = tk.count == 5 ? (pm ? QStringLiteral("PM") : QStringLiteral("AM"))
                                           : (pm ? QStringLiteral("P") : QStringLiteral("A"));
            out += lower ? marker.toLower() : marker;
            break;
        }
        default:
            break;
        }
    }
    return out;
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

QString longDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::LongFormat);
}

namespace {
// A time format without its time-zone names: every run of 't', with the ASCII
// blanks and the opening bracket before it and the closing bracket after it. Scanned
// by hand: the program logs its start time before anything else needs a
// regular expression, and compiling one costs more than the rest of the line.
QString withoutTimeZone(const QString& format) {
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    QString out;
    out.reserve(format.size());
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        // Looks ahead without copying. When no "t" follows, only the one character at i is copied
        // and the scan starts again from the next, so blanks and brackets that belong to something
        // else are kept. "HH:mm:ss (t)" becomes "HH:mm:ss".
        qsizetype j = i;
        while (j < n && blank(format[j]))
            ++j;
        if (j < n && format[j] == u'(') ++j;
        if (j < n && format[j] == u't') {
            while (j < n && format[j] == u't')
                ++j;
            if (j < n && format[j] == u')') ++j;
            i = j;
        } else {
            out += format[i++];
        }
    }
    return out.trimmed();
}
} // namespace

QString longTimeText(const QTime& time, const QLocale& locale) {
    // Worked out once per locale: logs write thousands of these.
    thread_local QString localeName;
    // Each thread has its own copy, so no lock is needed. An empty format marks the first call,
    // and a locale of another name replaces the stored one.
    thread_local QString format;
    if (format.isEmpty() || locale.name() != localeName) {
        localeName = locale.name();
        // The platform's long time carries a time-zone name, which the old long time did not.
        format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    }
    return time.toString(format);
}

} // namespace vb
