#pragma once
// Reports are run by name with the print control as their one argument. Each
// program registers its report procedures here; the print and preview commands
// look them up. Every run of a registered report should use a fresh reports
// object where the program's own rules ask for one (the preview does).
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <QString>
#include <QStringList>

class PrintControl;
class QWidget;
class clsRQCommonDialog;

class ReportRegistry {
public:
    using Report = std::function<void(PrintControl&)>;

    // The print layer's own sample document, for trying the preview and printing.
    static const QString SampleReport;

    static ReportRegistry& instance();

    void add(const QString& name, Report report);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    QStringList names() const;
    // Runs the report called name (exact) on control; an unknown name fails.
    void run(const QString& name, PrintControl& control) const;

    // Registers SampleReport.
    static void registerSample();

    // Prints the document held on control as the print dialog left it: the
    // chosen page range when the user chose pages, else every page; when the
    // control does not collate but collation was asked for, the range is
    // printed once per copy, one copy at a time.
    // A copy after the first failing says how many were printed before it
    // (CopiesPartlyPrinted): they are on paper.
    static void printHeldDocument(PrintControl& control, const clsRQCommonDialog& dialog);

    // The copies printed one at a time stopped after `printed` of `copies`.
    class CopiesPartlyPrinted : public std::runtime_error {
    public:
        CopiesPartlyPrinted(int printed, int copies, const std::string& why)
            : std::runtime_error(why), printed(printed), copies(copies) {}
        const int printed;
        const int copies;
    };
    // What the user reads of a print that failed with e.
    static QString printFailureText(const std::exception& e);

    // The main window's File commands. printReport asks through the print
    // dialog, makes the report on vspMain and prints it (false when cancelled
    // or failed; a failure is reported to the user); log receives the lines
    // around the report's run. previewReport shows the preview window modally.
    // printSetup is the print control's own printer setup (true when confirmed).
    static bool printReport(const QString& name, PrintControl& vspMain, clsRQCommonDialog& dialog,
                            QWidget* parent = nullptr, const std::function<void(const QString&)>& log = {});
    static void previewReport(const QString& name, PrintControl& vspMain, clsRQCommonDialog& dialog,
                              QWidget* parent = nullptr);
    static bool printSetup(PrintControl& vspMain);

private:
    std::map<QString, Report> m_reports;
};
