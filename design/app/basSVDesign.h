#pragma once
// The channel design program's module: its start-up procedure and the
// program-wide objects start-up makes.
#include <functional>
#include <memory>
#include <QString>

class clsErrorLog;
class clsRQCommonDialog;
class DesignMenus;
class WordOutput;

namespace svdesign {
class clsWordReports;
}

namespace basSVDesign {

// "Selvac Design Software": the captions' and messages' title and the INI section.
QString ApplicationTitle();
// The program's file name without extension: names its INI and log files.
QString ProgramName();
void SetApplicationNames();

// The program log ("SVDesign.LOG") and the calculation trace ("Test.LIS").
clsErrorLog& ErrorLog();
clsErrorLog& TraceLog();

// The printer-setup object; null until start-up made it (or when that failed).
clsRQCommonDialog* CommonDialog();
void SetCommonDialog(std::unique_ptr<clsRQCommonDialog> dialog);

// True once the Word-output component was made and given its settings.
bool WordOutputAvailable();
void SetWordOutputAvailable(bool available);

// The Word reports and the Word-output component start-up made; null until
// then, or when making one failed.
svdesign::clsWordReports* WordReports();
::WordOutput* WordOutputComponent();
// The Word commands are offered: the component was made and configured, and
// it says Word output is available.
bool WordCommandsAvailable();
// Gives start-up its two Word steps: the reports object, then the component
// with its INI file and templates folder beside the program, the reports
// object and the program log.
void SetUpWordOutput();
// Releases both (a program that ends, a test that is done with them).
void ReleaseWordOutput();

// The optional objects of start-up, each made between its two log lines. One
// that is not given, or that throws, is missing: its "Instantiated" line is
// not written and start-up goes on with the next.
struct StartupObjects {
    std::function<void()> WordReports;
    // Makes the Word-output component and gives it its INI path, templates
    // folder and report object; WordOutputAvailable follows its success.
    std::function<void()> WordOutput;
    std::function<void()> Reports;
};
StartupObjects& Startup();

// Makes the program's design objects the way File New and Open make them
// (section tables beside the program, settings in the application INI, the
// trace log, the main window's menus) and sets the first one.
void SetUpDesignObjects(DesignMenus* menus);

// The start-up procedure: the logs, the company object, the design object,
// the main window with the title picture, the optional objects, the
// disclaimer and the client question. Runs once, before the event loop.
void Main();

// How long the title picture stays at most, in milliseconds. Tests shorten it.
int TitleWaitLimit();
void SetTitleWaitLimit(int milliseconds);

} // namespace basSVDesign
