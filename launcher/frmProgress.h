#pragma once
#include "launcher/Launcher.h"
#include "launcher/LauncherDesktop.h"

#include <memory>
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QLockFile;

// The launcher's one window of its own: a status line that stays on top while
// the launcher decides what to do (Launcher), then closes.
class frmProgress : public QWidget, public LauncherDesktop {
    Q_OBJECT
public:
    explicit frmProgress(const LauncherBuild& build);
    ~frmProgress() override;

    // Shows the window and runs the launcher's load steps; the window closes at the end.
    void Load();
    Launcher& launcher() { return m_launcher; }
    bool isOnTop() const;

    QLabel* lblMessage = nullptr;

    void setStatus(const QString& text) override;
    void setOnTop(bool onTop) override;
    void setBusy(bool busy) override;
    void processEvents() override;
    bool isWindowOpen(const QString& captionPart) override;
    void appActivate(const QString& captionPart) override;
    bool shellExecute(const QString& file, const QString& folder) override;
    ProgramRun runProgram(const QString& program, const QStringList& arguments) override;
    void showPrompt(const QString& message, QString& promptResult) override;
    qint64 elapsedMs() override;
    void wait(int milliseconds) override;
    void waitForTurn(const QString& keyName, const QString& captionPart) override;
    void productStarted(const QString& keyName) override;

    // How long a launcher waiting its turn gives a product just started to come up.
    static constexpr int kStartWaitMs = 15000;

protected:
    // The window has no control box: the desktop's close (its title bar's button,
    // Alt+F4) is refused, and only the launcher's end closes it.
    void closeEvent(QCloseEvent* event) override;

private:
    void Unload();
    // The file of this user's runtime folder that a launcher of the product keeps
    // for `what` ("lock", "started"); empty when there is no private folder.
    static QString runFile(const QString& keyName, const QString& what);

    Launcher m_launcher;
    QElapsedTimer m_clock;
    bool m_busy = false;
    bool m_unloading = false;
    std::unique_ptr<QLockFile> m_turn;
    qint64 m_startedProcess = 0; // the product's process, once started
};
