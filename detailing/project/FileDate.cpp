/*
 * Turns date-times into project file text and back, the zero date standing for one never set.
 */
#include "detailing/project/FileDate.h"

#include "framework/Clock.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

QString fileDateText(const QDateTime& when) {
    return vb::dateText(when.isValid() ? when : vb::zeroDate());
}

QDateTime fileDate(const QString& text) {
    // Most dates in a project were never set; they need no parsing.
    static const QDateTime zero = vb::zeroDate();
    if (text == QLatin1String("00:00:00")) return zero;
    QString t = text;
    // "24.12.2020" is parsed as "24/12/2020"; the error below still quotes the text as read.
    t.replace('.', '/');
    const std::optional<QDateTime> when = vb::parseDate(t);
    if (!when) throw vb::Error(vb::errTypeMismatch, "Type mismatch: \"" + text + "\" is not a date");
    return *when;
}

QDateTime nowToTheSecond() {
    QDateTime now = Clock::now();
    // Drops the milliseconds, which the file text cannot hold, so a stamp still compares equal
    // after saving and reopening.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}
