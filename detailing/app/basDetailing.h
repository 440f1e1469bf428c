#pragma once
// The detailing program's module: its start-up procedure, the program-wide
// objects start-up makes, and the helpers that keep a value in a control's Tag.
#include <functional>
#include <memory>
#include <QString>

class QObject;
class clsErrorLog;
class clsRQCommonDialog;

namespace basDetailing {

// The application title: the caption's leading part and the INI section.
QString ApplicationTitle();
// The program's file name without extension: names its INI and log files.
QString ProgramName();
// Names the running program after ProgramName (its folder of own files), its
// maker and its version. No display name is set: the window system would add
// it to every caption, and the captions are the program's own texts.
void SetApplicationNames();

// The program's text log ("ERROR.LOG" until start-up names its own file).
clsErrorLog& ErrorLog();

// The printer-setup object; null until start-up made it (or when that failed).
clsRQCommonDialog* CommonDialog();
void SetCommonDialog(std::unique_ptr<clsRQCommonDialog> dialog);

// Objects of other parts of the program that start-up makes, each in its
// place of the sequence and framed by its log lines. One that is not given is
// left out, log lines included; one that throws is abandoned and start-up goes
// on with the next.
struct StartupObjects {
    // In in-house mode only: makes the order selection, hands it the hole
    // types and the log, and starts it.
    std::function<void()> OrderSelection;
    std::function<void()> WordReports;
    std::function<void()> Reports;
    // The in-house order-line dispatcher that start-up ends with.
    std::function<void()> OrderLine_Entry;
};
StartupObjects& Startup();

// In in-house mode: makes the order selection's next line current, shows it
// in the main window's caption and opens the entry window of the registered
// family whose line type it is (FamilyDescriptor::OrderLine_Entry); with no
// line left, closes the main window and so ends the program. A line of an
// unknown type, or of a family without a window, is told to the user and left
// undone, and the next line follows; one whose window did not open (it could
// not read the line's marks and said why) is left for another time.
void OrderLine_Entry();

// Registers the bar families the program holds, with their windows, with
// ProjectFamilies; start-up calls it before it makes the first project. A new
// family adds its one registration call here, and its model to
// RegisterFamilyModels (ProgramWiring.h).
void RegisterFamilies();

// Wires the program: registers its families and gives start-up and the main
// window the objects and windows of the other parts (the reports, the order
// selection and its loop, the report details dialog, the open entry windows).
// The program, and every test, benchmark and screenshot that runs it as a
// whole, call it once before start-up.
void WireProgram();

// The start-up procedure: makes the program's objects, shows the main window
// with the title picture, the disclaimer and the client question, and leaves
// the user in the main window (or in the order-line loop in in-house mode).
// Runs once, before the event loop.
void Main();

// How long the title picture stays at most, in milliseconds (start-up ends the
// wait once more than three whole seconds have passed). Tests shorten it.
int TitleWaitLimit();
void SetTitleWaitLimit(int milliseconds);

// Field 15 of the control's "~"-separated Tag; empty when it has fewer fields.
QString GetControlTagArgument(const QObject* control);
// Writes the value into field 15 of the Tag unless it already holds it.
void SetControlTagArgument(QObject* control, const QString& value);

} // namespace basDetailing
