// The report object: its program-wide hooks, the page frame of a report's
// first page, the measuring members and the page numbers every report ends with.
#include "detailing/reports/clsReports.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/ReportLines.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/ReportRegistry.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/drawing/PictureFile.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

#include <cmath>
#include <QImage>

reportlines::ReportMode reportlines::ReportMode::current() {
    return {OpenProject::IsPhased(), Detailing().InHouseDataServices()};
}

namespace {

std::shared_ptr<const clsPrices>& priceList() {
    static std::shared_ptr<const clsPrices> prices;
    return prices;
}

// The letterheads by company code: the group division's for "Q" and "Z", the
// Dutch company's for "H".
QStringList letterheadRows(const QString& company) {
    if (company == QLatin1String("Q") || company == QLatin1String("Z"))
        return {QStringLiteral("Orlesk Building Products"),
                QStringLiteral("Corby Fen"),
                QStringLiteral("Lincolnshire"),
                QStringLiteral("PE12 9QX"),
                QStringLiteral("United Kingdom"),
                QStringLiteral("Tel:\t01632 960520"),
                QStringLiteral("Fax:\t01632 960521")};
    if (company == QLatin1String("H"))
        return {QStringLiteral("Orlesk B.V."), QStringLiteral("Postbus 4120"),
                QStringLiteral("6800 AA Velderhoek"), QStringLiteral("Tel:\t+31 26 555 0140"),
                QStringLiteral("Fax:\t+31 26 555 0141")};
    return {};
}

// The logo, or a null picture when the file is missing or unreadable: the
// report then goes on without it. Its name is matched in any letter case, as
// the title window matches it.
QImage logoPicture() {
    const QString path = Common().existingFile(Haldor().PathToLogoBMP());
    return path.isEmpty() ? QImage() : PictureFile::Read(path);
}
} // namespace

std::optional<clsReports::EntryWindow> clsReports::entryWindow(const QString& windowName) {
    for (const FamilyDescriptor* family : ProjectFamilies::All()) {
        if (family->WindowName != windowName || family->DetailedReportName.isEmpty()) continue;
        const int index = family->Index;
        return EntryWindow{family->DetailedReportName, [index] {
                               const FamilyDescriptor* f = ProjectFamilies::Find(index);
                               return f && f->MarkInHand && f->MarkInHand() != nullptr;
                           }};
    }
    return std::nullopt;
}

clsErrorLog*& clsReports::TraceLog() {
    static clsErrorLog* log = nullptr;
    return log;
}

clsReports::OrderTexts clsReports::runningOrder() {
    const ::OrderSelection* order = ::OrderSelection::current();
    if (!order) return {};
    return {order->OrderNumber(), order->OrderLine(), order->CustomerPONumber()};
}

std::shared_ptr<const clsPrices> clsReports::PriceList() {
    return priceList();
}

void clsReports::setPriceList(std::shared_ptr<const clsPrices> prices) {
    priceList() = std::move(prices);
}

void clsReports::registerReports() {
    ReportRegistry& registry = ReportRegistry::instance();
    registry.add(QStringLiteral("repSummary"),
                 [](PrintControl& control) { clsReports().repSummary(control); });
    registry.add(QStringLiteral("repCosting"),
                 [](PrintControl& control) { clsReports().repCosting(control); });
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->DetailedReport && !family->DetailedReportName.isEmpty())
            registry.add(family->DetailedReportName, family->DetailedReport);
}

clsReports::clsReports() = default;

clsReports::~clsReports() {
    // Gone as a report fails for want of memory, the lines may find none to
    // be written with: they are lost rather than the program, as a destructor
    // that throws ends it.
    try {
        flushTrace();
    } catch (...) {
    }
}

// ---------------------------------------------------------------- trace lines

void clsReports::trace(const QString& line) {
    m_trace << line;
}

// The trace lines of a run go to the log in one write at its end (or when it
// fails), so a report of thousands of rows is not slowed by the log.
void clsReports::flushTrace() {
    if (m_trace.isEmpty()) return;
    if (TraceLog()) TraceLog()->LogErrors(m_trace);
    m_trace.clear();
}

// ---------------------------------------------------------------- page frame

void clsReports::StartReportPage(PrintControl& control, const QString& title) {
    control.setPageBorder(0);
    control.setMarginTop("1.5cm");
    control.setMarginBottom("1.5cm");
    control.setMarginLeft("1.5cm");
    control.setMarginRight("1.5cm");
    control.setFontSize(10);

    // Letterhead, its right edge against the logo.
    control.setCurrentY("1.5cm");
    control.StartTable();
    control.setTableBorder(PrintControl::tbNone);
    control.setTableFormat(QStringLiteral("<+4.5cm;"));
    control.setPicture(logoPicture());
    const double logoWidth = (control.PictureRight() - control.PictureLeft()) / 4;
    const QStringList rows = letterheadRows(Haldor().Company());
    if (!rows.isEmpty()) control.AddTable(QStringLiteral("<+4.5cm;"), QString(), rows.join(u';') + u';');
    const double indent = control.PageWidth() -
                          (control.MarginLeft() + control.MarginRight() + control.TableWidth() + logoWidth);
    if (indent > 0) control.setTableCell(PrintControl::tcIndent, indent);
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableCell(PrintControl::tcRowHeight, "0.46cm");
    control.EndTable();

    // Logo, a quarter of its size, against the right margin.
    const QImage logo = logoPicture();
    if (!logo.isNull())
        control.DrawPicture(logo, control.PageWidth() - control.MarginRight() - logoWidth, "1.6cm", "25%",
                            "25%");

    // Job table.
    control.setCurrentY("1.5cm");
    control.StartTable();
    control.setTableBorder(PrintControl::tbNone);
    control.setTableCell(PrintControl::tcCols, 2);
    control.setTableCell(PrintControl::tcRows, 5);
    control.setTableCell(PrintControl::tcIndent, "0cm");
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableCell(PrintControl::tcColWidth, PrintControl::All, 1, "1.9cm");
    control.setTableCell(PrintControl::tcColWidth, PrintControl::All, 2, "7.25cm");
    control.setTableCell(PrintControl::tcAlign, 1, 1, 5, 2, PrintControl::taLeftMiddle);
    auto row = [&](int r, const QString& caption, const QString& value) {
        control.setTableCell(PrintControl::tcText, r, 1, caption);
        control.setTableCell(PrintControl::tcText, r, 2, value);
    };
    row(1, QStringLiteral("Version:"), Common().AppVersion());
    row(2, QStringLiteral("Job No.:"), Haldor().JobNumber());
    row(3, QStringLiteral("Job Title:"), Haldor().JobDescription());
    if (Detailing().InHouseDataServices()) {
        const OrderTexts order = runningOrder();
        row(4, QStringLiteral("Order:"), order.orderNumber + QStringLiteral("  ") + order.orderLine);
        row(5, QStringLiteral("P/O No.:"), order.customerPO);
    } else {
        const QString project = OpenProject::ProjectName().trimmed();
        const QString contract = OpenProject::ContractNo().trimmed();
        if (!contract.isEmpty() || !project.isEmpty()) {
            row(4, QStringLiteral("Project:"), project);
            row(5, QStringLiteral("Contract:"), contract);
        }
    }
    // A job title or project name too long for one line wraps in a row grown to
    // hold it, never over the rows beside it.
    const double rowHeight = PrintLength("0.65cm").twips(control.PageHeight());
    for (int r = 1; r <= 5; ++r)
        control.setTableCell(PrintControl::tcRowHeight, r, PrintControl::All, r, PrintControl::All,
                             qMax(rowHeight, control.TableRowTextHeight(r)));
    control.EndTable();

    // Title bar, below the job table, which a long title makes taller.
    control.setCurrentY(qMax(PrintLength("5.0cm").twips(control.PageHeight()),
                             control.CurrentY() + PrintLength("0.25cm").twips(control.PageHeight())));
    control.StartTable();
    control.setTableBorder(PrintControl::tbNone);
    control.setTableCell(PrintControl::tcCols, 1);
    control.setTableCell(PrintControl::tcRows, 1);
    control.setTableCell(PrintControl::tcBackColor, 1, PrintControl::All, 0xFF0000);
    control.setTableCell(PrintControl::tcForeColor, 1, PrintControl::All, 0xFFFFFF);
    control.setTableCell(PrintControl::tcFontBold, 1, 1, true);
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableCell(PrintControl::tcColWidth, PrintControl::All, 1,
                         control.PageWidth() - control.MarginRight() - control.MarginLeft());
    control.setTableCell(PrintControl::tcRowHeight, 1, PrintControl::All, "0.5cm");
    control.setTableCell(PrintControl::tcAlign, 1, 1, PrintControl::taCenterMiddle);
    control.setTableCell(PrintControl::tcText, 1, 1, QStringLiteral("Orlesk Detailing - ") + title);
    control.EndTable();
    control.Text(QStringLiteral("\r\n"));

    // Client block.
    bool wrote = false;
    for (const QString& line : {Haldor().ClientName(), Haldor().ClientAdd1(), Haldor().ClientAdd2(),
                                Haldor().ClientAdd3(), Haldor().ClientAdd4()}) {
        if (line.trimmed().isEmpty()) continue;
        control.Text(line + QStringLiteral("\r\n"));
        wrote = true;
    }
    const QString tel = Haldor().ClientTel();
    const QString fax = Haldor().ClientFax();
    const QString email = Haldor().ClientEmail();
    if (!tel.trimmed().isEmpty() || !fax.trimmed().isEmpty() || !email.trimmed().isEmpty()) {
        control.Text(QStringLiteral("\r\n"));
        QStringList items;
        if (!tel.trimmed().isEmpty()) items << QStringLiteral("Telephone: ") + tel;
        if (!fax.trimmed().isEmpty()) items << QStringLiteral("Fax: ") + fax;
        if (!email.trimmed().isEmpty()) items << QStringLiteral("Email: ") + email;
        // At their stops when each ends short of the next (or of the margin);
        // else each on a line of its own, never over the one after it.
        const double stops[] = {control.MarginLeft(), PrintLength("8cm").twips(control.PageWidth()),
                                PrintLength("13cm").twips(control.PageWidth())};
        const double gap = control.TextWidth(QStringLiteral(" "));
        bool fit = true;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const double end =
                i + 1 < items.size() ? stops[i + 1] - gap : control.PageWidth() - control.MarginRight();
            fit = fit && stops[i] + control.TextWidth(items[i]) <= end;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0 && fit) control.setCurrentX(stops[i]);
            if (i > 0 && !fit) control.Text(QStringLiteral("\r\n"));
            control.Text(items[i]);
        }
        wrote = true;
    }
    if (wrote) DrawSeparatorRule(control);
}

void clsReports::DrawSeparatorRule(PrintControl& control) {
    control.setPenColor(0xFF0000);
    control.setPenStyle(0);
    control.Text(QStringLiteral("\r\n"));
    control.Text(QStringLiteral("\r\n"));
    control.DrawLine(control.MarginLeft(), control.CurrentY(), control.PageWidth() - control.MarginRight(),
                     control.CurrentY());
    control.Text(QStringLiteral("\r\n"));
}

// ---------------------------------------------------------------- measuring

namespace {
PrintControl& active(PrintControl* control) {
    if (!control) throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
    return *control;
}
} // namespace

double clsReports::TextWidth(const QString& strText, const std::optional<QString>& vntFontName,
                             const std::optional<double>& vntFontSize) const {
    PrintControl& control = active(m_ActiveVSView);
    const QString oldName = control.FontName();
    const double oldSize = control.FontSize();
    if (vntFontName) control.setFontName(*vntFontName);
    if (vntFontSize) control.setFontSize(vb::CInt(*vntFontSize));
    const double width = control.TextWidth(strText);
    if (vntFontName) control.setFontName(oldName);
    if (vntFontSize) control.setFontSize(oldSize);
    return width;
}

double clsReports::SmusPerPixelX() const {
    const PrintControl& control = active(m_ActiveVSView);
    return double(qint16(control.PixelUnit())) / 360.0 * control.TwipsPerPixelX();
}

double clsReports::SmusPerPixelY() const {
    const PrintControl& control = active(m_ActiveVSView);
    return double(qint16(control.PixelUnit())) / 360.0 * control.TwipsPerPixelY();
}

double clsReports::PixelsPerSmuX() const {
    return 1.0 / SmusPerPixelX();
}

double clsReports::PixelsPerSmuY() const {
    return 1.0 / SmusPerPixelY();
}

// ---------------------------------------------------------------- document

void clsReports::beginDocument(PrintControl& control, const QString& headerTitle, const QString& frameTitle) {
    control.StartDoc();
    control.setDocName(headerTitle);
    control.setHdrFontName(QStringLiteral("Arial"));
    control.setHdrFontSize(8);
    control.setHeader(u'|' + headerTitle + u'|' +
                      vb::formatDate(Clock::now(), QStringLiteral("dd mmmm yyyy  hh:mm")));
    control.Text(QStringLiteral("\r"));
    StartReportPage(control, frameTitle);
}

void clsReports::pageNumbers(PrintControl& control) {
    for (int p = 1; p <= control.PageCount(); ++p) {
        control.StartOverlay(p);
        control.setFontName(QStringLiteral("Arial"));
        control.setFontSize(8);
        control.setCurrentX(control.MarginLeft());
        control.setCurrentY(control.MarginTop() - 425);
        control.Text(QStringLiteral("Page ") + QString::number(p) + QStringLiteral(" of ") +
                     QString::number(control.PageCount()));
        control.EndOverlay();
    }
}

double clsReports::heightOf(const PrintControl& like, const std::function<void(PrintControl&)>& draw) {
    // One scratch control for every measurement: a report measures each of
    // its rows, and a new control asks the system for its printer each time.
    static PrintControl scratch;
    scratch.setPaperSize(like.PaperSize());
    if (like.PaperSize() == PrintControl::pprUser) {
        scratch.setPaperWidth(like.PaperWidth());
        scratch.setPaperHeight(like.PaperHeight());
    }
    scratch.setOrientation(like.Orientation());
    scratch.setMarginLeft(like.MarginLeft());
    scratch.setMarginRight(like.MarginRight());
    scratch.setMarginTop(like.MarginTop());
    scratch.setMarginBottom(like.MarginBottom());
    scratch.setMeasureOnly(true);
    scratch.StartDoc();
    scratch.setFontName(like.FontName());
    scratch.setFontSize(like.FontSize());
    scratch.setTableFormat(like.TableFormat());
    scratch.setTableBorder(like.TableBorder());
    const double top = scratch.CurrentY();
    draw(scratch);
    const double height = scratch.CurrentY() - top;
    scratch.KillDoc();
    return height;
}

void clsReports::fitTable(PrintControl& control) {
    // The columns were set for a wider sheet than A4 or Letter leaves between
    // 1.5 cm margins; the tables of one report share one width, so every table
    // narrowed by the same factor keeps its columns under the captions.
    const double room = control.PageWidth() - control.MarginLeft() - control.MarginRight();
    const double width = control.TableWidth();
    if (width > room && width > 0) {
        const int columns = control.TableCell(PrintControl::tcCols).toInt();
        const double factor = room / width;
        for (int c = 1; c <= columns; ++c)
            control.setTableCell(
                PrintControl::tcColWidth, PrintControl::All, c,
                control.TableCell(PrintControl::tcColWidth, PrintControl::All, c).toDouble() * factor);
    }
}

void clsReports::centreTable(PrintControl& control) {
    fitTable(control);
    const double room = control.PageWidth() - control.MarginLeft() - control.MarginRight();
    const double indent = (room - control.TableWidth()) / 2;
    if (indent > 0) control.setTableCell(PrintControl::tcIndent, indent);
}
