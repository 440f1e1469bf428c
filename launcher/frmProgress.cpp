#include "launcher/frmProgress.h"

#include "framework/clsWinAPI.h"
#include "launcher/frmPrompt.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQUnits.h"
#include "platform/shell/ActivationEndpoint.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QTimer>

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
    const qint64 process = started.read(32).trimmed().toLongLong();
    started.close();
    // Until the product answers, or a while has passed, or the copy started has ended.
    const auto gone = [process] { return process > 0 && ::kill(pid_t(process), 0) != 0 && errno == ESRCH; };
    while (elapsedMs() < until && !gone() && !isWindowOpen(captionPart))
        wait(modCommon::kPollMs / 4);
}

void frmProgress::productStarted(const QString& keyName) {
    const QString path = runFile(keyName, QStringLiteral("started"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(m_startedProcess));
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
