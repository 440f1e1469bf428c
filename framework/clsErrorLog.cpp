#include "framework/clsErrorLog.h"

#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"
#include "platform/vb/Win1252.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

clsErrorLog::clsErrorLog()
    : m_path(Common().userFolderWithSlash() + QStringLiteral("ERROR.LOG")), m_clock(Clock::now()) {}

clsErrorLog::~clsErrorLog() = default;

void clsErrorLog::setPathToErrorLog(const QString& path) {
    if (path != m_path) m_file.reset();
    m_path = path;
}

bool clsErrorLog::Clear() {
    m_file.reset();
    m_clock = Clock::now();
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

namespace {
// The log is Windows-1252: a locale whose dates it cannot hold (Arabic digits,
// Turkish or Hebrew month and day names) is logged in the British form.
QString heldByTheLog(const std::function<QString(const QLocale&)>& text) {
    const QString here = text(QLocale());
    return vb::isWin1252(here) ? here : text(QLocale(QLocale::English, QLocale::UnitedKingdom));
}
} // namespace

QString clsErrorLog::stampedLine(const QString& text, const QDateTime& now) {
    const double elapsed = double(qAbs(m_clock.msecsTo(now))) / 1000.0;
    m_clock = now;
    return heldByTheLog([&](const QLocale& locale) {
               return vb::shortDateText(now.date(), locale) + u' ' + vb::longTimeText(now.time(), locale);
           }) +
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

// A file removed or replaced since it was opened is left: the line goes to
// the file the path names now, as it would had the file been opened afresh.
bool clsErrorLog::keptFileIsAtPath() const {
    struct stat st {};
    return ::stat(QFile::encodeName(m_path).constData(), &st) == 0 && st.st_dev == m_device &&
           st.st_ino == m_inode;
}

bool clsErrorLog::append(const QByteArray& bytes) {
    if (m_file && !keptFileIsAtPath()) m_file.reset();
    if (!m_file) {
        auto file = std::make_unique<QFile>(m_path);
        if (!file->exists()) QDir().mkpath(QFileInfo(m_path).absolutePath());
        // Unbuffered: every line reaches the file before the call returns.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            m_failure = file->errorString();
            return false;
        }
        struct stat st {};
        if (::fstat(file->handle(), &st) == 0) {
            m_device = st.st_dev;
            m_inode = st.st_ino;
        }
        m_file = std::move(file);
    }
    if (m_file->write(bytes) != bytes.size()) {
        m_failure = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_failure.clear();
    return true;
}

bool clsErrorLog::StartProgramLog(const QString& path, const QString& program) {
    setPathToErrorLog(path);
    bool written = Clear();
    const QDateTime started = Clock::now();
    written = Output("Program: " + program) && written;
    written =
        Output("Started: " + heldByTheLog([&](const QLocale& locale) {
                   return vb::longDateText(started.date(), locale) + ", " + vb::longTimeText(started.time(), locale);
               })) &&
        written;
    return Output(QString()) && written;
}
