#include "framework/clsErrorLog.h"

#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
qint64 msecsSinceMidnight() {
    return Clock::now().time().msecsSinceStartOfDay();
}
} // namespace

clsErrorLog::clsErrorLog()
    : m_path(Common().userFolderWithSlash() + QStringLiteral("ERROR.LOG")), m_clockMs(msecsSinceMidnight()) {}

bool clsErrorLog::Clear() {
    m_clockMs = msecsSinceMidnight();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_failure = file.errorString();
        return false;
    }
    file.close();
    m_failure.clear();
    return true;
}

bool clsErrorLog::Output(const QString& text) {
    return append(vb::win1252Line(text));
}

QString clsErrorLog::stampedLine(const QString& text, const QDateTime& now) {
    const qint64 nowMs = now.time().msecsSinceStartOfDay();
    const double elapsed = double(qAbs(nowMs - m_clockMs)) / 1000.0;
    m_clockMs = nowMs;
    return vb::shortDateText(now.date()) + u' ' + vb::longTimeText(now.time()) +
           QStringLiteral(", Seconds Elapsed:") +
           Common().FormatAlignRight(vb::Variant(elapsed), QStringLiteral("##0.000"), 0) +
           QStringLiteral(" - ") + text;
}

bool clsErrorLog::LogError(const QString& strError) {
    return append(vb::win1252Line(stampedLine(strError, Clock::now())));
}

bool clsErrorLog::LogErrors(const QStringList& texts) {
    if (texts.isEmpty()) return true;
    // Written at one moment: the lines share its time, and after the first
    // no time has passed, so they share one stamp.
    const QDateTime now = Clock::now();
    QByteArray bytes = vb::win1252Line(stampedLine(texts.first(), now));
    const QString stamp = stampedLine(QString(), now);
    for (qsizetype i = 1; i < texts.size(); ++i)
        bytes += vb::win1252Line(stamp + texts[i]);
    return append(bytes);
}

bool clsErrorLog::append(const QByteArray& bytes) {
    QFile file(m_path);
    if (!file.exists()) QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()) {
        m_failure = file.errorString();
        return false;
    }
    file.close();
    m_failure.clear();
    return true;
}
