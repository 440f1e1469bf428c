#pragma once
// The channel design program's print reports. Each design window's case prints
// as one page, run by name: "rep" followed by the window's name, with the
// print control as its one argument. A report opens the document, draws the
// page frame (letterhead, logo, job table, title band, client block), then its
// body from the design object, and closes the document; print, preview and PDF
// all use that one recorded page. The object keeps no state: every run reads
// the design object, the company object and the version afresh.
#include <QImage>
#include <QString>
#include <QStringList>

class PrintControl;
class PrintLength;
struct SpanMemberValues;

namespace svdesign {

class clsReports {
public:
    // The letterhead beside the logo: the firm's name, four address lines,
    // and the telephone and fax lines, each a label and a number parted by a tab.
    static QStringList LetterheadLines();
    static void setLetterheadLines(const QStringList& lines);
    // The logo at the top right of every report (800 by 310 pixels).
    static QImage BasicLogo();

    // Registers every report with the program's reports by its name; each run
    // uses a fresh reports object.
    static void registerReports();

    // ---- the reports, by the window whose case they print
    void repfrmColmInp(PrintControl& control);
    void repfrmColmTop(PrintControl& control);
    void repfrmConninpc(PrintControl& control);
    void repfrmConninms(PrintControl& control);
    void repfrmMezzInp(PrintControl& control);
    void repfrmRailInp(PrintControl& control);

    // ---- what every report is built from
    // Opens the document and draws the heading; the body starts at the left
    // margin on the line after it.
    static void StartReportPage(PrintControl& control, const QString& title);
    // A blue rule across the page, one empty line above it and the text after
    // it two lines lower.
    static void DrawSeparatorRule(PrintControl& control);

    // A single as the report prints it: the pattern ("0", "0.0", "0.00",
    // "0.000", "#0.000") with the locale's decimal separator.
    static QString number(float value, const QString& pattern);
    // Sets where the next text starts, from the left edge of the page; never
    // left of the left margin, where a printer's unprintable border would cut
    // it, and, for a next text that would run past the right margin, as far
    // left as keeps it on its line.
    static void positionX(PrintControl& control, const PrintLength& x, const QString& next = QString());
    // When the case's last check found no section or connection: below a
    // rule, in place of the results, what the engine said, each message on its
    // own lines (a case never checked says so). The caller closes the document.
    static void writeFailure(PrintControl& control, const QStringList& messages);
    // The messages writeFailure prints: the engine's non-empty texts without
    // their closing line breaks, or the never-checked text when there are none.
    static QStringList failureMessages(const QStringList& messages);
    // A row of the floor beam and side rail reports' load table: the span or
    // the centres as printed, the load's label, the load, its factor and the
    // factored load.
    struct SpanLoad {
        QString length, label;
        float load, factor, factored;
    };
    // That table: the heading row, then the span's and the centres' rows; the
    // factored loads only when the last selection succeeded (factored).
    static void drawSpanLoadTable(PrintControl& control, const SpanLoad& span, const SpanLoad& centres,
                                  bool factored);
    // The floor beam's and the side rail's report up to its own inputs: the
    // document under its title, then the load table and two empty lines.
    static void startSpanReport(PrintControl& control, const QString& title, const SpanLoad& span,
                                const SpanLoad& centres, bool factored);
    // After the inputs: a member whose last selection failed ends its report with
    // what the engine said (false); one selected goes on below a rule (true).
    static bool spanResultsFollow(PrintControl& control, const SpanMemberValues& v);
    // The loads capped at the bolts: the warning, the capacity (its text with
    // the unit as the member writes it) and the section that would do.
    static void writeJointExceeded(PrintControl& control, const QString& capacity, const QString& reference);
    // The last line, the range the section was chosen from, and the document closed.
    static void closeSpanReport(PrintControl& control, const QString& range);
};

} // namespace svdesign
