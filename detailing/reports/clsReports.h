#pragma once
// The detailing program's report object. The summary and costing reports are
// members run by name with the print control as their one argument; a
// family's detailed report is written on the detailed-report frame here
// (repDetailing). All use the page frame of the first page, the column
// tables, the report rows and the hole symbols kept here. A report draws its whole document, page numbers
// included; printing, preview and PDF then use that one recorded document.
#include "detailing/project/ReportMark.h"
#include "detailing/reports/sReportItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class PrintControl;
class clsPhaseQtys;
class clsErrorLog;
class clsPrices;
namespace detailedreport {
struct Family;
}

// The optional arguments of the hole symbols.
struct ReportSymbolOptions {
    std::optional<int> FillColor{};
    std::optional<int> FillStyle{};
    std::optional<bool> CrossCentres{};
    std::optional<int> ScaleMode{}; // 3 pixels; another value the control's unit
};

class clsReports {
public:
    // One mark as a family hands it to the row builder.
    using ReportMark = ::ReportMark;
    using MarkVisitor = ReportMarkVisitor;

    // What an entry window offers the detailed reports: the report's name and
    // whether the window has a mark in hand. Both are its family's
    // (FamilyDescriptor::DetailedReportName and MarkInHand); nullopt for a
    // window whose family is not registered or has no detailed report.
    struct EntryWindow {
        QString report;
        std::function<bool()> hasMarkInHand;
    };
    // By window name ("frmSVEntry", "frmSecEntry", "frmEBEntry").
    static std::optional<EntryWindow> entryWindow(const QString& windowName);

    // In in-house mode the job table shows the order selection's order number,
    // order line and customer purchase order number: those of the running
    // order selection's current line.
    struct OrderTexts {
        QString orderNumber, orderLine, customerPO;
    };
    static OrderTexts runningOrder();

    // The program's log, which the reports' progress lines go to; none when null.
    static clsErrorLog*& TraceLog();

    // The program-wide price list: empty at start-up, replaced by every costing
    // run; while it is set, every report's rows carry prices.
    static std::shared_ptr<const clsPrices> PriceList();
    static void setPriceList(std::shared_ptr<const clsPrices> prices);

    // Registers "repSummary" and "repCosting" with the program's reports, each
    // run on a fresh reports object, and the detailed report of every
    // registered family that brings one (under its DetailedReportName).
    static void registerReports();

    clsReports();
    ~clsReports();
    clsReports(const clsReports&) = delete;
    clsReports& operator=(const clsReports&) = delete;

    PrintControl* ActiveVSView() const { return m_ActiveVSView; }
    void setActiveVSView(PrintControl* control) { m_ActiveVSView = control; }

    // ---- the reports
    void repSummary(PrintControl& control);
    // Asks for the discount through the prompts; a missing price list fails
    // before the question.
    void repCosting(PrintControl& control);
    // A detailed report: the mark in hand of the family's entry window, or
    // with All Detailed Marks every mark of the family in the project, each
    // as the family prints it; landscape pages. A run that fails still ends
    // and numbers the pages it drew.
    void repDetailing(PrintControl& control, const detailedreport::Family& family);

    // ---- page frame and measuring (twips unless said otherwise)
    void StartReportPage(PrintControl& control, const QString& title);
    void DrawSeparatorRule(PrintControl& control);
    // Width of the text on ActiveVSView in that font; the control's font is put back.
    double TextWidth(const QString& strText, const std::optional<QString>& vntFontName = std::nullopt,
                     const std::optional<double>& vntFontSize = std::nullopt) const;
    double PixelsPerSmuX() const;
    double PixelsPerSmuY() const;
    double SmusPerPixelX() const;
    double SmusPerPixelY() const;

    // ---- column tables, centred at the control's current position
    void repSummaryHeader(PrintControl& control);
    void repCostingHeader(PrintControl& control);
    // A caption table: the captions over the body row in the format, then the
    // format the rows after it take.
    void headerTable(PrintControl& control, const QString& format, const QString& captions,
                     const QString& body, const QString& then);

    // ---- hole symbols on ActiveVSView; sizes in pixels
    using SymbolOptions = ReportSymbolOptions;
    void hole(double dblX, double dblY, const SymbolOptions& options = {});
    void CounterformIn(double dblX, double dblY, const SymbolOptions& options = {});
    void CounterformOut(double dblX, double dblY, const SymbolOptions& options = {});
    void CompoundingBolt(double dblX, double dblY, const SymbolOptions& options = {});
    void SlotHorizontal(double dblX, double dblY, const SymbolOptions& options = {});
    void SlotVertical(double dblX, double dblY, const SymbolOptions& options = {});
    // A line, or a box (filled or not), between two points in pixels.
    void DrawLine(double dblX1, double dblY1, double dblX2, double dblY2, int lngColor, bool vntBox = false,
                  bool vntFilled = false, std::optional<int> vntDrawStyle = std::nullopt);

    // ---- report rows
    // Adds the mark's rows: one, or in a phased project one per selected phase
    // the mark has a quantity row for. The mark's revision values carry the
    // latest revision over to its later phases.
    void sReportItem_Add(std::vector<sReportItem>& rows, ReportMark& mark);
    // Every mark of the project, family by family in the registered
    // families' order, each family's marks as its ReportMarks visits them.
    std::vector<sReportItem> gatherRows();
    // Row positions in report order: an exchange sort on family (registered
    // order, rows of a code no family reports under last), section
    // reference, mark and phase (not stable, as people know the printed order).
    static std::vector<int> sortIndex(const std::vector<sReportItem>& rows);
    const QStringList& selectedPhases() const { return m_selectedPhases; }

    // Stands the current table centred between the margins; a table wider than
    // the room between them is first narrowed, every column alike, to fit it.
    static void centreTable(PrintControl& control);
    // Narrows the current table, every column alike, to the room between the margins.
    static void fitTable(PrintControl& control);
    // The height that draw takes, drawn on a scratch document laid out as the
    // control's: the room a part needs, known before it is drawn for real, so
    // a part that would run over the page's foot is moved whole to the next.
    static double heightOf(const PrintControl& like, const std::function<void(PrintControl&)>& draw);

private:
    void symbol(int kind, double x, double y, const SymbolOptions& options);
    // A new document: its running header (the title and the date and time),
    // a line, then the frame of the first page.
    void beginDocument(PrintControl& control, const QString& headerTitle, const QString& frameTitle);
    void pageNumbers(PrintControl& control);
    void trace(const QString& line);
    void flushTrace();
    struct TraceFlush;

    PrintControl* m_ActiveVSView = nullptr;
    QStringList m_selectedPhases;
    QStringList m_trace;
    // The drawing made for the latest bar of a detailed report.
    std::shared_ptr<void> m_drawing;
};
