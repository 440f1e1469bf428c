#pragma once
// The programs' application: an exception that a window's handler lets out is
// caught as its event is delivered, told to the user and logged, and the
// program goes on. Let out into the event loop, it ended the program and took
// the user's unsaved work with it.
#include <functional>
#include <QApplication>

class SafeApplication : public QApplication {
public:
    SafeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs deliver; an exception from it is told under title (a message box,
    // once at a time) and gives false. For an event that comes again by itself
    // (a paint, a timer), repeating names its receiver and type names the event:
    // a failure told once for that pair is only logged after.
    static bool deliverSafely(const std::function<bool()>& deliver, const QString& title,
                              QObject* repeating = nullptr, int type = 0);
};
