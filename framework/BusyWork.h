#pragma once
// Work a window does while it lets events through (a report shown as it is
// made): a close asked for meanwhile (the close box, Alt+F4, the end of the
// session) waits for the work's end and is then carried out, its questions and
// all, once the work's caller has returned. Closing the window from under the
// work would destroy what the work still holds, or leave the work's window
// closed with the work still going on.
#include <QEventLoop>

class QEvent;
class QObject;

class BusyWork {
public:
    explicit BusyWork(QObject* window);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // Whether the window was asked to close during the work: what would follow
    // the work (a preview, a file written) is left to after the close.
    bool closeAsked() const;

    // For the window's close event: while its work goes on the event is
    // refused and the close is kept for the work's end (true); false otherwise.
    static bool holdClose(QObject* window, QEvent* event);
    // Whether any window of the program is at work, or a command lets events through.
    static bool any();

    // Lets the events that wait through in the middle of a command (as a file
    // dialog closes, for what it covered to be painted): a stop of the program
    // read meanwhile waits for the command's end. Keys and clicks wait too, the
    // close box with them: typed ahead, or the second click of a double click,
    // they would start another command, or the same one again, inside this one.
    static void letEventsThrough(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);
    // Whether the events in hand came through letEventsThrough.
    static bool lettingEventsThrough();

private:
    QObject* m_window;
};
