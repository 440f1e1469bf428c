#pragma once
// The end of the user's desktop session (logging off, shutting down) as the
// desktop's session manager tells a program of it: before the session ends the
// program is asked to keep its work, and may ask the user and call the end off
// when the manager allows it. Qt closes no window at the session's end, so a
// main window answers here with the closing questions it asks on every close.
// The programs meet the manager through this interface, which tests stand in for.
#include <functional>

class QObject;

class SessionEnd {
public:
    virtual ~SessionEnd() = default;
    // Whether the program may ask the user now; the manager may first let the
    // other programs ask theirs.
    virtual bool allowsInteraction() = 0;
    // Asks the manager to call the session's end off.
    virtual void cancel() = 0;
    // The program has done asking.
    virtual void release() = 0;

    // Calls handler each time the session manager asks the program to keep its
    // work, for as long as context lives. Nothing happens without a GUI application.
    // A program told to stop (SIGTERM, as the system sends at shutdown or a user
    // with kill; SIGHUP as the terminal it was started from closes; SIGINT, Ctrl+C
    // there) is asked the same, with leave to ask: a signal ended it at once
    // and its work was lost. It ends when every handler released the stop, and
    // goes on when one called it off; a stop that comes while a question is
    // open brings the question forward and waits for its answer, and one in
    // the program's start-up waits for its event loop. With no handler left,
    // the signal ends the program as it would have.
    static void OnCommitData(QObject* context, std::function<void(SessionEnd&)> handler);

    // A main window's answer. unsavedWork: closing now would lose work or ask
    // about it; close: the window's close with its closing questions, true
    // when the window closed. Without leave to ask, work that would be lost
    // calls the end off and the window stays; with it, the window closes as
    // on any close, and a closing question answered with Cancel calls the end off.
    static void CloseForSessionEnd(SessionEnd& session, bool unsavedWork, const std::function<bool()>& close);
};
