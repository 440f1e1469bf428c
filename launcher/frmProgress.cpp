#include "launcher/frmProgress.h"

#include "framework/clsWinAPI.h"
#include "launcher/frmPrompt.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQUnits.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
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

void frmProgress::Load() {
    m_launcher.Load();
    Unload();
}

void frmProgress::Unload() {
    // Hidden first, so dropping the always-on-top state does not show it again.
    hide();
    setOnTop(false);
    close();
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
    return clsWinAPI().API_ShellExecute(file, nullptr, QString(), QString(), folder,
                                        clsWinAPI::SW_SHOWNORMAL) > 32;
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
