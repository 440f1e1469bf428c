#include "launcher/frmProgress.h"

#include "framework/clsWinAPI.h"
#include "launcher/frmPrompt.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQUnits.h"
#include "platform/shell/ActivationEndpoint.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

frmProgress::frmProgress(const LauncherBuild& build)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_launcher(build, *this) {
    setObjectName(QStringLiteral("frmProgress"));
    setFont(rqfonts::msSansSerif());
    setWindowTitle(QStringLiteral("Orlesk Toolkit"));
    setFixedSize(rqunits::toPixels(4680), rqunits::toPixels(510));
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    rqunits::place(lblMessage, 120, 120, 4335, 255);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_clock.start();
}

frmProgress::~frmProgress() {
    setBusy(false);
}

namespace {

// A launcher makes its lock empty, then locks it, then writes it: for that
// moment the file names no launcher and nobody holds it. Left so longer than
// this, its launcher was killed in the middle.
constexpr qint64 kUnwrittenLockMs = 2000;

// Whether the file was last changed a while ago (or, the clock put back since,
// a while ahead): not a lock being made now.
bool leftAWhile(const struct stat& file) {
    const qint64 changed = qint64(file.st_mtim.tv_sec) * 1000 + file.st_mtim.tv_nsec / 1000000;
    return std::abs(QDateTime::currentMSecsSinceEpoch() - changed) >= kUnwrittenLockMs;
}

// A launcher killed as it wrote its lock left the file empty or cut short, or
// one nobody can read: no launcher is found in it, so it never counts as stale,
// and every launcher after it would wait for good. Such a file whose writer is
// gone (a living one holds it locked from a moment after it makes it) is taken
// away; true when it was.
bool removeUnreadLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        struct stat unread {};
        return errno == EACCES && ::stat(name.constData(), &unread) == 0 && leftAWhile(unread) &&
               ::unlink(name.constData()) == 0;
    }
    char text[256];
    const ssize_t size = ::read(fd, text, sizeof text);
    const QByteArray content(text, std::max<ssize_t>(size, 0));
    const qsizetype lineEnd = content.indexOf('\n');
    bool ok = false;
    const bool named = lineEnd > 0 && content.left(lineEnd).toLongLong(&ok) > 0 && ok;
    bool removed = false;
    struct stat opened {};
    struct stat there {};
    // The file still there is the one read, not the fresh lock of a launcher
    // that took the same one away a moment ago.
    // Locked before it is old enough, the file of a launcher just making it would
    // make that launcher's own lock fail, and the file taken away let two run.
    if (!named && ::fstat(fd, &opened) == 0 && leftAWhile(opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::stat(name.constData(), &there) == 0 && opened.st_dev == there.st_dev &&
        opened.st_ino == there.st_ino)
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

QString frmProgress::runFile(const QString& keyName, const QString& what) {
    const QString folder = shell::ActivationEndpoint::runtimeFolder();
    if (folder.isEmpty()) return {};
    QString name;
    for (const QChar c : keyName.toLower())
        name += c.isLetterOrNumber() && c.unicode() < 0x80 ? c : u'-';
    return folder + QStringLiteral("/launcher-") + name + u'.' + what;
}

void frmProgress::waitForTurn(const QString& keyName, const QString& captionPart) {
    const QString lockPath = runFile(keyName, QStringLiteral("lock"));
    if (lockPath.isEmpty()) return;
    m_turn = std::make_unique<QLockFile>(lockPath);
    // Held as long as its launcher lives, however long the user takes to answer;
    // the lock of a launcher that has gone is taken over.
    m_turn->setStaleLockTime(0);
    while (!m_turn->tryLock(0)) {
        if (m_turn->error() != QLockFile::LockFailedError) {
            m_turn.reset();
            break;
        }
        if (removeUnreadLock(lockPath)) continue;
        wait(modCommon::kPollMs / 4);
    }
    QFile started(runFile(keyName, QStringLiteral("started")));
    if (!started.open(QIODevice::ReadOnly)) return;
    // The while left of the wait, counted from the file's time but never more
    // than the whole wait: a clock put back since the file was written leaves
    // it in the future, and the wait would run on until the clock caught up.
    const qint64 left = std::clamp<qint64>(
        QDateTime::currentDateTime().msecsTo(QFileInfo(started).lastModified().addMSecs(kStartWaitMs)), 0,
        kStartWaitMs);
    const qint64 until = elapsedMs() + left;
    bool named = false;
    const qint64 process = started.read(32).trimmed().toLongLong(&named);
    started.close();
    // Empty or no number (left so by a launcher killed as it wrote the note,
    // before notes were written whole): no copy to wait for.
    if (!named) return;
    // Until the product answers, or a while has passed, or the copy started has ended.
    const auto gone = [process] { return process > 0 && ::kill(pid_t(process), 0) != 0 && errno == ESRCH; };
    while (elapsedMs() < until && !gone() && !isWindowOpen(captionPart))
        wait(modCommon::kPollMs / 4);
}

void frmProgress::productStarted(const QString& keyName) {
    const QString path = runFile(keyName, QStringLiteral("started"));
    if (path.isEmpty()) return;
    // Whole or not at all: a launcher killed as it writes leaves the one before.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(m_startedProcess));
        file.commit();
    }
}

void frmProgress::Load() {
    m_launcher.Load();
    Unload();
}

void frmProgress::Unload() {
    m_unloading = true;
    // Hidden first, so dropping the always-on-top state does not show it again.
    hide();
    setOnTop(false);
    close();
}

void frmProgress::closeEvent(QCloseEvent* event) {
    if (!m_unloading) event->ignore();
}

bool frmProgress::isOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void frmProgress::setStatus(const QString& text) {
    lblMessage->setText(text);
    lblMessage->setFont(rqfonts::condensedToFit(font(), text, lblMessage->width()));
    lblMessage->repaint();
}

void frmProgress::setOnTop(bool onTop) {
    const bool wasVisible = isVisible();
    if (isOnTop() != onTop) setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flag hides the window; the first call shows it.
    if (onTop || wasVisible) show();
}

void frmProgress::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmProgress::processEvents() {
    QApplication::processEvents();
}

bool frmProgress::isWindowOpen(const QString& captionPart) {
    return clsWinAPI().IsWindowOpen(captionPart, true);
}

void frmProgress::appActivate(const QString& captionPart) {
    clsWinAPI().AppActivate(captionPart, true);
}

bool frmProgress::shellExecute(const QString& file, const QString& folder) {
    return clsWinAPI().API_ShellExecute(file, nullptr, QString(), QString(), folder, clsWinAPI::SW_SHOWNORMAL,
                                        &m_startedProcess) > 32;
}

LauncherDesktop::ProgramRun frmProgress::runProgram(const QString& program, const QStringList& arguments) {
    ProgramRun run;
    QProcess process;
    QEventLoop loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) return run;
    run.started = true;
    // The window keeps answering while the program runs.
    if (process.state() != QProcess::NotRunning) loop.exec();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

void frmProgress::showPrompt(const QString& message, QString& promptResult) {
    frmPrompt prompt(promptResult, this);
    prompt.BrowseForm(message);
    prompt.exec();
}

qint64 frmProgress::elapsedMs() {
    return m_clock.elapsed();
}

void frmProgress::wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
