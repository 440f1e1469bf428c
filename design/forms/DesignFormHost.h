#pragma once
#include <QString>

// What a design window asks of the program around it: the design file's
// changed mark, print permission, the other windows (by form name) and the
// help line's own text. The main window implements it; tests use a fake.
class DesignFormHost {
public:
    virtual ~DesignFormHost() = default;
    // The design file becomes changed (nothing happens when it already is).
    virtual void markDesignChanged() = 0;
    virtual void setAllowPrint(bool allow) = 0;
    virtual bool isFormVisible(const QString& formName) const = 0;
    // Closes the window when it is open.
    virtual void closeForm(const QString& formName) = 0;
    // Shows the window modeless, creating and loading it when it is not open.
    virtual void showForm(const QString& formName) = 0;
    // Runs DisplayResults of the open window of that name.
    virtual void displayResults(const QString& formName) = 0;
    // The help line's default text (the company address line).
    virtual QString defaultHelpText() const = 0;
};
