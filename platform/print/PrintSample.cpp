/*
 * Draws a demonstration document whose figures depend only on the row count, so repeated runs can
 * be compared. The body is laid down from top to bottom, and the table moves to a new page when
 * too little room is left. Page numbers are added as overlays after the document is closed, since
 * the total is not known earlier.
 */
#include "platform/print/PrintSample.h"

#include "platform/print/PrintControl.h"

#include <QPainter>

namespace {
// The white fill comes first because a new QImage holds uninitialised pixels, which would show
// around the rounded corners.
QImage sampleLogo() {
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 70, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 192, 72), 12, 12);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(16, 16, 48, 48));
    p.setBrush(QColor(0, 70, 160));
    p.drawEllipse(QRectF(30, 30, 20, 20));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(80, 28, 100, 8));
    p.drawRect(QRectF(80, 44, 70, 8));
    return image;
}
} // namespace

// Replaces the control's margins, fonts, header and border settings. With rows at 0 the table
// still gets its column header and a total of 0.00.
void PrintSample::draw(PrintControl& c, int rows) {
    c.setDocName(QStringLiteral("Print Sample"));
    c.StartDoc();
    c.setHdrFontName(QStringLiteral("Arial"));
    c.setHdrFontSize(8);
    c.setHeader(QStringLiteral("|Print Layer Sample|Orlesk Toolkit"));
    c.setPageBorder(0);
    c.setMarginTop("1.5cm");
    c.setMarginBottom("1.5cm");
    c.setMarginLeft("1.5cm");
    c.setMarginRight("1.5cm");
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setCurrentY("1.5cm");

    // Logo at a quarter of its size, right edge on the right margin.
    const QImage logo = sampleLogo();
    c.setPicture(logo);
    // Half the width and half the height make a quarter of the area. The picture must be set
    // first, as its width is read back from PictureLeft and PictureRight.
    const double logoWidth = (c.PictureRight() - c.PictureLeft()) / 2;
    c.DrawPicture(logo, c.PageWidth() - c.MarginRight() - logoWidth, "1.5cm", "50%", "50%");

    // Job table.
    c.StartTable();
    c.setTableBorder(PrintControl::tbNone);
    c.setTableCell(PrintControl::tcCols, 2);
    c.setTableCell(PrintControl::tcRows, 3);
    c.setTableCell(PrintControl::tcIndent, "0cm");
    c.setTableCell(PrintControl::tcColWidth, PrintControl::All, 1, "1.9cm");
    c.setTableCell(PrintControl::tcColWidth, PrintControl::All, 2, "7.25cm");
    c.setTableCell(PrintControl::tcRowHeight, "0.65cm");
    const char* labels[] = {"Version:", "Job No.:", "Job Title:"};
    const char* values[] = {"1.0.0", "J-1042", "Sample warehouse mezzanine"};
    for (int r = 0; r < 3; ++r) {
        c.setTableCell(PrintControl::tcText, r + 1, 1, QString::fromLatin1(labels[r]));
        c.setTableCell(PrintControl::tcText, r + 1, 2, QString::fromLatin1(values[r]));
    }
    c.EndTable();

    // Title band.
    c.setCurrentY("3.6cm");
    c.StartTable();
    c.setTableBorder(PrintControl::tbNone);
    c.setTableCell(PrintControl::tcCols, 1);
    c.setTableCell(PrintControl::tcRows, 1);
    c.setTableCell(PrintControl::tcColWidth, c.PageWidth() - c.MarginLeft() - c.MarginRight());
    c.setTableCell(PrintControl::tcRowHeight, "0.5cm");
    c.setTableCell(PrintControl::tcBackColor, 1, PrintControl::All, PrintControl::colorOf(0, 0, 255));
    c.setTableCell(PrintControl::tcForeColor, 1, PrintControl::All, PrintControl::colorOf(255, 255, 255));
    c.setTableCell(PrintControl::tcFontBold, 1, 1, true);
    c.setTableCell(PrintControl::tcAlign, 1, 1, PrintControl::taCenterMiddle);
    c.setTableCell(PrintControl::tcText, 1, 1, QStringLiteral("Orlesk Toolkit - Print Layer Sample"));
    c.EndTable();
    c.Text(QStringLiteral("\r\n"));

    c.Paragraph(
        QStringLiteral("This document shows what the print layer draws: text that wraps at the right "
                       "margin, tables with formats and cell settings, shapes and pictures. The preview "
                       "shows it exactly as printing prints it."));
    c.Paragraph(QStringLiteral("\r"));
    c.setPenColor(PrintControl::colorOf(0, 0, 255));
    c.DrawLine(c.MarginLeft(), c.CurrentY(), c.PageWidth() - c.MarginRight(), c.CurrentY());
    c.Paragraph(QStringLiteral("\r"));

    // Column header, then one small table per row as the summary reports do.
    const QString format = QStringLiteral("<+2.3cm|<+1.75cm|^+1.0cm|^+2.3cm|>+1.65cm|>+1.75cm|>+1.75cm");
    auto header = [&] {
        c.StartTable();
        c.setTableCell(PrintControl::tcFontSize, 10);
        c.setTableBorder(PrintControl::tbTopBottom);
        c.AddTable(format, QStringLiteral("Section Reference|Mark|Rev|Revised|Qty|Length (m)|Weight (kgs)"),
                   QString());
        // Halving the leftover width centres the table: 18 cm between the margins and a 12.5 cm
        // table give an indent of 2.75 cm. This comes after AddTable because it needs the table's
        // width.
        const double indent = (c.PageWidth() - c.MarginLeft() - c.MarginRight() - c.TableWidth()) / 2;
        if (indent > 0) c.setTableCell(PrintControl::tcIndent, indent);
        c.EndTable();
    };
    header();
    double total = 0;
    for (int i = 0; i < rows; ++i) {
        // The room above the bottom margin is checked before the row is drawn. With less than
        // 451.2 left, the row goes to a new page, below a repeated column heading.
        if (c.PageHeight() - c.CurrentY() - c.MarginBottom() < 451.2) {
            c.NewPage();
            c.Paragraph(QStringLiteral("\r"));
            header();
        }
        // Values come from the row number alone: i = 3 gives length 2.25, weight 2.25 * 7.2 =
        // 16.20, section SV150, mark M4 and quantity 4.
        const double length = 1.5 + (i % 17) * 0.25;
        const double weight = length * (4.2 + (i % 5));
        // Adds the unrounded weight, so the grand total can differ slightly from the sum of the
        // printed two-decimal figures.
        total += weight;
        c.StartTable();
        c.setTableCell(PrintControl::tcFontSize, 10);
        c.setTableBorder(PrintControl::tbNone);
        c.AddTable(format, QString(),
                   QStringLiteral("SV%1|M%2|%3|12/03/2024|%4|%5|%6;")
                       .arg(150 + (i / 10) * 25)
                       .arg(i + 1)
                       .arg(QChar('A' + i % 3))
                       .arg(1 + i % 4)
                       .arg(length, 0, 'f', 3)
                       .arg(weight, 0, 'f', 2));
        // Rows with i = 3, 10, 17 and so on show cell settings laid over the format. The row index
        // is 1 because each table holds a single row.
        if (i % 7 == 3) {
            c.setTableCell(PrintControl::tcFontBold, 1, 3, true);
            c.setTableCell(PrintControl::tcForeColor, 1, 3, PrintControl::colorOf(255, 0, 0));
        }
        const double indent = (c.PageWidth() - c.MarginLeft() - c.MarginRight() - c.TableWidth()) / 2;
        if (indent > 0) c.setTableCell(PrintControl::tcIndent, indent);
        c.EndTable();
    }
    c.Paragraph(QStringLiteral("\r"));
    c.StartTable();
    c.setTableBorder(PrintControl::tbTopBottom);
    c.AddTable(QStringLiteral("<+4.35cm|>+8cm;"), QString(),
               QStringLiteral("Grand Totals|%1;").arg(total, 0, 'f', 2));
    c.setTableCell(PrintControl::tcFontBold, 1, PrintControl::All, true);
    const double indent = (c.PageWidth() - c.MarginLeft() - c.MarginRight() - c.TableWidth()) / 2;
    if (indent > 0) c.setTableCell(PrintControl::tcIndent, indent);
    c.EndTable();

    // Shapes.
    c.Paragraph(QStringLiteral("\r"));
    // Taken once so that the shapes sit in one band: the circle, centred at y + 360 with radius
    // 340, stays within the rectangle's height of 720.
    const double y = c.CurrentY() + 200;
    c.setPenColor(0);
    c.setBrushStyle(1);
    c.DrawRectangle(c.MarginLeft(), y, c.MarginLeft() + 1440, y + 720);
    c.setBrushColor(PrintControl::colorOf(255, 255, 128));
    c.setBrushStyle(0);
    c.DrawCircle(c.MarginLeft() + 2400, y + 360, 340);
    c.setBrushStyle(1);
    c.DrawLine(c.MarginLeft() + 3200, y, c.MarginLeft() + 4600, y + 720);
    c.EndDoc();

    // Read after EndDoc, when the body can add no more pages.
    const int n = c.PageCount();
    for (int p = 1; p <= n; ++p) {
        c.StartOverlay(p);
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8);
        c.setCurrentX(c.MarginLeft());
        // A 1.5 cm margin is about 850 twips, so 425 less starts the text about halfway down the
        // top margin.
        c.setCurrentY(c.MarginTop() - 425);
        c.Text(QStringLiteral("Page %1 of %2").arg(p).arg(c.PageCount()));
        c.EndOverlay();
    }
    // The overlays set the font size to 8, so the body size is put back.
    c.setFontSize(10);
}
