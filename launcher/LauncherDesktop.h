#pragma once
#include <QFileInfo>
#include <QString>
#include <QStringList>

// What a launcher asks of the desktop and of the clock. The launcher's window
// answers for a real run; tests answer with a script and a clock they move.
class LauncherDesktop {
public:
    virtual ~LauncherDesktop() = default;

    // The start form's status line.
    virtual void setStatus(const QString& text) = 0;
    // The start form's always-on-top state.
    virtual void setOnTop(bool onTop) = 0;
    // The hourglass while the launcher waits for a disc.
    virtual void setBusy(bool busy) = 0;
    virtual void processEvents() = 0;

    // Waits until no other launcher of the product is deciding or starting it, and
    // holds the turn for the rest of this run; when the one before started the
    // product a moment ago, waits on until the product runs (or a while has
    // passed), so a launcher started twice brings forward the copy the first
    // started instead of starting a second one.
    virtual void waitForTurn(const QString& keyName, const QString& captionPart) {
        (void)keyName;
        (void)captionPart;
    }
    // Notes that the product has just been started, for the launcher waiting its turn.
    virtual void productStarted(const QString& keyName) { (void)keyName; }

    // Whether the product runs, found by its caption part, and bringing it forward.
    virtual bool isWindowOpen(const QString& captionPart) = 0;
    virtual void appActivate(const QString& captionPart) = 0;

    // Whether the installed product's program file is there: one whose folder was
    // moved or deleted is not.
    virtual bool programFileExists(const QString& path) { return QFileInfo(path).isFile(); }

    // Opens the product file as the desktop does (started when it is a program),
    // in its folder; false when that failed.
    virtual bool shellExecute(const QString& file, const QString& folder) = 0;
    // What running a program gave: whether it started, and once it ended, its
    // exit code and what it wrote.
    struct ProgramRun {
        bool started = false;
        int exitCode = -1;
        QString output; // standard output
        QString errors; // standard error
    };
    // Runs a program with its arguments in the launcher's own working folder and
    // waits for it to end, handling window messages meanwhile.
    virtual ProgramRun runProgram(const QString& program, const QStringList& arguments) = 0;

    // Shows the CD prompt with the message, modally; its buttons set promptResult
    // ("OK", "Cancel" or a folder ending with "/"), or leave it as it was.
    virtual void showPrompt(const QString& message, QString& promptResult) = 0;

    // Milliseconds on a steady clock.
    virtual qint64 elapsedMs() = 0;
    // Lets the given time pass, handling window messages meanwhile.
    virtual void wait(int milliseconds) = 0;
};
