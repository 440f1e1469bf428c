// The reports' page frame, the rule between blocks and the registration by name.
#include "design/reports/clsReports.h"

#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/ReportRegistry.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

// Stands outside the namespace because Q_INIT_RESOURCE declares the resource's function where it
// is used and would not link from inside svdesign.
static void initDesignReportResources() {
    Q_INIT_RESOURCE(DesignReports);
}

namespace svdesign {

namespace {
const int Blue = PrintControl::colorOf(0, 0, 255);
const int White = PrintControl::colorOf(255, 255, 255);

// One list for the whole program, handed out by reference so that setLetterheadLines can replace
// it. It is built on first use, which spares it any dependence on the start-up order of other
// statics.
QStringList& letterhead() {
    static QStringList lines{QStringLiteral("Orlesk Building Products"),
                             QStringLiteral("Corby Fen"),
                             QStringLiteral("Lincolnshire"),
                             QStringLiteral("PE12 9QX"),
                             QStringLiteral("United Kingdom"),
                             QStringLiteral("Tel:\t01632 960520"),
                             QStringLiteral("Fax:\t01632 960521")};
    return lines;
}

// The job table's rows, label then value.
void jobTable(PrintControl& control) {
    // Back to the top of the page: the letterhead table drawn just before has moved the position
    // down, and this table stands to the left of it at the same height.
    control.setPositionY("1.5cm");
    control.OpenTable();
    control.setTableRuleStyle(0);
    control.CellSetting(PrintControl::tcCols, 2);
    control.CellSetting(PrintControl::tcRows, 5);
    control.CellSetting(PrintControl::tcIndent, "0cm");
    control.CellSetting(PrintControl::tcFontSize, 10);
    control.CellSetting(PrintControl::tcColWidth, PrintControl::All, 1, "1.9cm");
    control.CellSetting(PrintControl::tcColWidth, PrintControl::All, 2, "7.25cm");
    // The texts are gathered afresh for each page, so the time printed is that of the run. The
    // page number is a fixed 1, since each report is a single page.
    const QString rows[5][2] = {
        {QStringLiteral("Version:"), Common().AppVersion()},
        {QStringLiteral("Printed:"), vb::formatDate(Clock::now(), QStringLiteral("dd mmmm yyyy  hh:mm"))},
        {QStringLiteral("Page No.:"), QStringLiteral("1")},
        {QStringLiteral("Job No.:"), Haldor().JobNumber()},
        {QStringLiteral("Job Title:"), Haldor().JobDescription()},
    };
    const double rowHeight = PrintLength("0.65cm").twips(control.PageHeight());
    // A row's texts go in before its height is set, since the height depends on them. With the
    // usual 0.65 cm, a text needing 0.9 cm makes its row 0.9 cm high, while a shorter one leaves
    // it at 0.65.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 2; ++c) {
            control.CellSetting(PrintControl::tcAlign, r, c, PrintControl::taLeftMiddle);
            control.CellSetting(PrintControl::tcText, r, c, rows[r - 1][c - 1]);
        }
        // A job number or title too long for one line wraps in a row grown to hold it,
        // never over the rows beside it.
        control.CellSetting(PrintControl::tcRowHeight, r, PrintControl::All,
                            qMax(rowHeight, control.TableRowTextHeight(r)));
    }
    control.CloseTable();
}

// Must follow jobTable directly, as it reads the position that table left. Five rows of 0.65 cm
// from 1.5 cm end at 4.75 cm, and the 0.25 cm gap gives exactly the 5.0 cm minimum; a job title
// that adds 0.4 cm moves the band to 5.4 cm.
void titleBand(PrintControl& control, const QString& title) {
    // Below the job table, which a long job title makes taller.
    control.setPositionY(qMax(PrintLength("5.0cm").twips(control.PageHeight()),
                              control.PositionY() + PrintLength("0.25cm").twips(control.PageHeight())));
    control.OpenTable();
    control.setTableRuleStyle(0);
    control.CellSetting(PrintControl::tcCols, 1);
    control.CellSetting(PrintControl::tcRows, 1);
    control.CellSetting(PrintControl::tcBackColor, 1, PrintControl::All, Blue);
    control.CellSetting(PrintControl::tcForeColor, 1, PrintControl::All, White);
    control.CellSetting(PrintControl::tcFontBold, 1, 1, true);
    control.CellSetting(PrintControl::tcFontSize, 10);
    // The single column spans the sheet from margin to margin, so the margins have to be set
    // before this runs.
    control.CellSetting(PrintControl::tcColWidth, PrintControl::All, 1,
                        control.SheetWidth() - control.PageMarginRight() - control.PageMarginLeft());
    control.CellSetting(PrintControl::tcRowHeight, 1, PrintControl::All, "0.5cm");
    control.CellSetting(PrintControl::tcAlign, 1, 1, PrintControl::taCenterMiddle);
    control.CellSetting(PrintControl::tcText, 1, 1, QStringLiteral("Selvac Design Software  -  ") + title);
    control.CloseTable();
}

// The client's name and address, then the contact line; true when any was written.
bool clientBlock(PrintControl& control) {
    bool wrote = false;
    for (const QString& line : {Haldor().ClientName(), Haldor().ClientAdd1(), Haldor().ClientAdd2(),
                                Haldor().ClientAdd3(), Haldor().ClientAdd4()}) {
        // A blank address line is left out altogether, so the lines after it close up.
        if (line.trimmed().isEmpty()) continue;
        control.WriteText(line + QStringLiteral("\r\n"));
        wrote = true;
    }
    // Only the details that are filled in are listed, and they take the stops in order: without a
    // telephone number the fax starts at the left margin.
    QStringList contacts;
    if (const QString tel = Haldor().ClientTel(); !tel.trimmed().isEmpty())
        contacts << QStringLiteral("Telephone: ") + tel;
    if (const QString fax = Haldor().ClientFax(); !fax.trimmed().isEmpty())
        contacts << QStringLiteral("Fax : ") + fax;
    if (const QString email = Haldor().ClientEmail(); !email.trimmed().isEmpty())
        contacts << QStringLiteral("Email : ") + email;
    // With no contact line, the result still tells whether a name or address was written.
    if (contacts.isEmpty()) return wrote;
    control.WriteText(QStringLiteral("\r\n"));
    // At their stops when each ends short of the next (or of the margin);
    // else each on a line of its own, never over the one after it.
    const double stops[] = {control.PageMarginLeft(), PrintLength("8cm").twips(control.SheetWidth()),
                            PrintLength("13cm").twips(control.SheetWidth())};
    const double gap = control.TextWidth(QStringLiteral(" "));
    bool fit = true;
    // On a sheet 21 cm wide with 1.5 cm margins, three contacts have 6.5, 5 and 6.5 cm, the first
    // two less one space. With only two, the second may run from 8 cm to the right margin. One
    // contact too long for its place puts all of them on separate lines.
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        const double end =
            i + 1 < contacts.size() ? stops[i + 1] - gap : control.SheetWidth() - control.PageMarginRight();
        fit = fit && stops[i] + control.TextWidth(contacts[i]) <= end;
    }
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        // The first contact needs no move, as the line break before it already returned to the
        // left margin.
        if (i > 0 && fit) control.setPositionX(stops[i]);
        if (i > 0 && !fit) control.WriteText(QStringLiteral("\r\n"));
        control.WriteText(contacts[i]);
    }
    // The contact line is left without a closing break; the rule that follows supplies it.
    return true;
}
} // namespace

QStringList clsReports::LetterheadLines() {
    return letterhead();
}

// Takes effect for pages started from now on, since StartReportPage reads the list each time.
void clsReports::setLetterheadLines(const QStringList& lines) {
    letterhead() = lines;
}

// The resource is registered before the static image is first loaded from it, and the image is
// then kept for later calls. If it cannot be read the image is null, which StartReportPage tests
// before placing it.
QImage clsReports::BasicLogo() {
    initDesignReportResources();
    static const QImage logo(QStringLiteral(":/design/BasicLogo.png"));
    return logo;
}

void clsReports::registerReports() {
    ReportRegistry& registry = ReportRegistry::instance();
    registry.add(QStringLiteral("repfrmColmInp"), [](PrintControl& c) { clsReports().repfrmColmInp(c); });
    registry.add(QStringLiteral("repfrmColmTop"), [](PrintControl& c) { clsReports().repfrmColmTop(c); });
    registry.add(QStringLiteral("repfrmConninpc"), [](PrintControl& c) { clsReports().repfrmConninpc(c); });
    registry.add(QStringLiteral("repfrmConninms"), [](PrintControl& c) { clsReports().repfrmConninms(c); });
    registry.add(QStringLiteral("repfrmMezzInp"), [](PrintControl& c) { clsReports().repfrmMezzInp(c); });
    registry.add(QStringLiteral("repfrmRailInp"), [](PrintControl& c) { clsReports().repfrmRailInp(c); });
}

// The order matters: the margins come first because the table widths and indents are worked out
// from them, and each table is closed before the next one opens.
void clsReports::StartReportPage(PrintControl& control, const QString& title) {
    control.OpenDocument();
    control.setPageBorder(0);
    control.setPageMarginTop("1.5cm");
    control.setPageMarginBottom("1.5cm");
    control.setPageMarginLeft("1.5cm");
    control.setPageMarginRight("1.5cm");
    control.setTextPointSize(10);
    control.setPositionY("1.5cm");

    // Letterhead on the right of the top band, ending where the logo begins.
    const QImage logo = BasicLogo();
    control.OpenTable();
    control.setTableRuleStyle(0);
    control.setTableFormatText(QStringLiteral("<+4.5cm;"));
    // Held by the control before its edges are read below, as the logo's width is taken from them.
    control.setHeldPicture(logo);
    const QStringList lines = LetterheadLines();
    // A semicolon ends each row, the last one included, so a letterhead line must not contain one
    // itself.
    control.AppendTableText(QStringLiteral("<+4.5cm;"), QString(),
                            lines.isEmpty() ? QString() : lines.join(u';') + u';');
    // The divisor 5 and the 20% given to PlacePicture express the same scale and must change
    // together, or the text would no longer end at the logo.
    const double logoWidth = (control.PictureRightEdge() - control.PictureLeftEdge()) / 5;
    // On a 21 cm sheet with 1.5 cm margins, a 4.5 cm table and a logo 4 cm wide leave an indent of
    // 18 - 4.5 - 4 = 9.5 cm. When nothing is left over, the table keeps the control's own indent.
    const double indent = control.SheetWidth() - control.PageMarginLeft() - control.PageMarginRight() -
                          control.TableTotalWidth() - logoWidth;
    if (indent > 0) control.CellSetting(PrintControl::tcIndent, indent);
    control.CellSetting(PrintControl::tcFontSize, 10);
    for (int r = 1; r <= 7; ++r)
        control.CellSetting(PrintControl::tcRowHeight, r, PrintControl::All, "0.46cm");
    control.CloseTable();

    // The logo at a fifth of its size, its right edge on the right margin.
    if (!logo.isNull())
        control.PlacePicture(logo, control.SheetWidth() - control.PageMarginRight() - logoWidth, "2cm", "20%",
                             "20%");

    jobTable(control);
    titleBand(control, title);
    control.WriteText(QStringLiteral("\r\n"));
    // Without any client details there is no rule either, and the body follows the title band.
    if (clientBlock(control)) DrawSeparatorRule(control);
}

void clsReports::DrawSeparatorRule(PrintControl& control) {
    control.setLineColour(Blue);
    control.setLineStyle(0);
    // The first break ends a line still open, such as the contact line, and the second leaves the
    // empty line above the rule. The height is read only after both.
    control.WriteText(QStringLiteral("\r\n\r\n"));
    const double y = control.PositionY();
    // The ends are fixed positions, not taken from the margins; they match the 1.5 cm margins on a
    // sheet 21 cm wide.
    control.StrokeLine("1.5 cm", y, "19.5cm", y);
    control.WriteText(QStringLiteral("\r\n\r\n"));
}

QString clsReports::number(float value, const QString& pattern) {
    return vb::FormatSingle(value, pattern);
}

void clsReports::positionX(PrintControl& control, const PrintLength& x, const QString& next) {
    double at = x.twips(control.SheetWidth());
    if (!next.isEmpty())
        at = qMin(at, control.SheetWidth() - control.PageMarginRight() - control.TextWidth(next));
    // The left margin is applied last and so wins. With 1.5 cm margins on a 21 cm sheet, a text 8
    // cm wide asked for at 13 cm starts at 11.5 cm; one 19 cm wide would start at 0.5 cm and is
    // put at 1.5 cm.
    control.setPositionX(qMax(at, control.PageMarginLeft()));
}

QStringList clsReports::failureMessages(const QStringList& messages) {
    QStringList said;
    for (const QString& m : messages) {
        if (m.trimmed().isEmpty()) continue;
        QString text = m;
        // Only whole pairs at the end are removed, so breaks inside a message stay. writeFailure
        // adds its own two breaks, and the spacing is then the same however the message ended.
        while (text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
        said << text;
    }
    // The list returned is therefore never empty, and a failed report always says something.
    if (said.isEmpty()) said << QStringLiteral("No design check has been made for these details.");
    return said;
}

void clsReports::writeFailure(PrintControl& control, const QStringList& messages) {
    DrawSeparatorRule(control);
    for (const QString& m : failureMessages(messages))
        control.WriteText(m + QStringLiteral("\r\n\r\n"));
}

} // namespace svdesign
