#pragma once
// The program's text log: plain lines and lines stamped with the date, time and
// the seconds since the previous stamped line. Windows-1252, CR LF, each line
// written through to the file at once. A log that cannot be written never
// stops the program: the calls answer false and the program goes on.
#include <memory>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <sys/types.h>

class QFile;

class clsErrorLog {
public:
    // Points at "ERROR.LOG" in the program's per-user folder.
    clsErrorLog();
    ~clsErrorLog();
    clsErrorLog(const clsErrorLog&) = delete;
    clsErrorLog& operator=(const clsErrorLog&) = delete;

    QString PathToErrorLog() const { return m_path; }
    void setPathToErrorLog(const QString& path);

    // Creates or empties the file and restarts the clock.
    bool Clear();
    // A program's log started afresh at path: "Program: <program>", "Started:
    // <long date>, <long time>" and a blank line.
    bool StartProgramLog(const QString& path, const QString& program);
    // Appends the text as a line; the clock is not touched.
    bool Output(const QString& text);
    // Appends "<short date> <long time>, Seconds Elapsed:<##0.000 in 7> - <text>"
    // and restarts the clock.
    bool LogError(const QString& strError);
    // LogError for each text in turn, in one write: for the many progress
    // lines of a long run.
    bool LogErrors(const QStringList& texts);

    // Why the last call failed; empty after a success.
    QString lastFailure() const { return m_failure; }

private:
    bool append(const QByteArray& bytes);
    QString stampedLine(const QString& text, const QDateTime& now); // restarts the clock

    bool keptFileIsAtPath() const;

    QString m_path;
    // The file stays open for appending between lines, while the path still
    // names it; opening and closing it for every line was most of a line's cost.
    std::unique_ptr<QFile> m_file;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    // The reading the next stamp counts from: a moment, not a time of day, so
    // midnight and the clocks going forward or back do not count as time passed.
    QDateTime m_clock;
    QString m_failure;
};
