// The summary report: every mark of the project as a small table, sorted by
// family, section reference, mark and phase, with section, family and grand
// totals of quantity, linear metres and weight.
#include "detailing/project/clsDetailing.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/ReportLines.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <functional>

using namespace reportlines;

namespace {
// Prints the whole project in one pass over sorted rows. repSummary gathers the rows, takes an
// index of their order from sortIndex, and adds each row to three running totals; a change of
// section reference or family in the next row prints and clears the matching total. Because it
// compares neighbours only, the sorting must come first. Before it is drawn, each block is
// measured and moved to a new page under repeated captions if it does not fit. The column formats
// kept here depend on the report mode and must agree with the cells built for each row.
struct SummaryFormats {
    QString mark, section, sectionThen, family, familyThen, grand, grandThen, emptyRow;
};

// Phased is tested first, so a phased in-house report gets the phased layout. Totals have six
// columns, and their caption column is as wide as the mark columns it spans, which keeps the
// figures below those of the marks. Phased, that is 1.75 + 1.5 + 1.0 + 2.3 + 1.0 + 2.5 = 10.05cm;
// in the last layout 1.75 + 1.0 + 2.3 + 1.0 + 2.5 = 8.55cm. A changed mark column therefore needs
// the same change in the totals formats.
SummaryFormats summaryFormats(const ReportMode& mode) {
    if (mode.phased)
        return {QStringLiteral(
                    "<+2.3cm|<+1.75cm|^+1.5cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|>+1.75cm|"
                    ">+1.75cm"),
                QStringLiteral(
                    "<+2.3cm|<+10.05cm               |>+1.65cm                           |>+1.75cm|>+1.75cm "
                    "                                             |>+1.75cm"),
                QStringLiteral(
                    "^+2.3cm|<+10.05cm               |>+1.65cm                           |>+1.75cm|>+1.75cm "
                    "                                             |>+1.75cm;"),
                QStringLiteral(
                    "<+2.3cm|<+10.05cm                     |>+1.65cm                               |>+1.75cm|"
                    ">+1.75cm                                               |>+1.75cm"),
                QStringLiteral(
                    "^+2.3cm|<+10.05cm                     |>+1.65cm                               |>+1.75cm|"
                    ">+1.75cm                                               |>+1.75cm;"),
                QStringLiteral(
                    "<+2.3cm|<+10.05cm   |>+1.65cm                                |>+1.75cm|>+1.75cm        "
                    "                                        |>+1.75cm"),
                QStringLiteral(
                    "^+2.3cm|<+10.05cm   |>+1.65cm                                |>+1.75cm|>+1.75cm        "
                    "                                        |>+1.75cm;"),
                QStringLiteral("||||||||||||")};
    if (mode.inHouse)
        return {
            // Six columns, with no phase or revision columns, so mark rows and totals have the
            // same widths and the caption column is just the 1.75cm of the mark.
            QStringLiteral("<+2.3cm|<+1.75cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm"),
            QStringLiteral(
                "<+2.3cm|<+1.75cm                |>+1.65cm                           |>+1.75cm  |>+1.75cm "
                "                                             |>+1.75cm"),
            QStringLiteral(
                "<+2.3cm|<+1.75cm                |>+1.65cm                           |>+1.75cm  |>+1.75cm "
                "                                             |>+1.75cm;"),
            QStringLiteral(
                "<+2.3cm|<+1.75cm                      |>+1.65cm                               |>+1.75cm  "
                "|>+1.75cm                                               |>+1.75cm"),
            QStringLiteral(
                "<+2.3cm|<+1.75cm                      |>+1.65cm                               |>+1.75cm  "
                "|>+1.75cm                                               |>+1.75cm;"),
            QStringLiteral(
                "<+2.3cm|<+1.75cm                |>+1.65cm                                |>+1.75cm|>+1.75cm "
                "                                               |>+1.75cm"),
            QStringLiteral(
                "<+2.3cm|<+1.75cm                |>+1.65cm                                |>+1.75cm|>+1.75cm "
                "                                               |>+1.75cm;"),
            QStringLiteral("|||||||")};
    // Reached when the report is neither phased nor in-house: ten columns, the phased set without
    // its 1.5cm phase column.
    return {
        QStringLiteral(
            "<+2.3cm|<+1.75cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm"),
        QStringLiteral(
            "<+2.3cm|<+8.55cm                |>+1.65cm                           |>+1.75cm|>+1.75cm     "
            "                                         |>+1.75cm;"),
        QStringLiteral(
            "+2.3cm |<+8.55cm                |>+1.65cm                           |>+1.75cm|>+1.75cm     "
            "                                         |>+1.75cm;"),
        QStringLiteral(
            "<+2.3cm|<+8.55cm                      |>+1.65cm                               |>+1.75cm|"
            ">+1.75cm                                               |>+1.75cm;"),
        QStringLiteral(
            "+2.3cm |<+8.55cm                      |>+1.65cm                               |>+1.75cm|"
            ">+1.75cm                                               |>+1.75cm;"),
        QStringLiteral(
            "<+2.3cm|<+8.55cm                |>+1.65cm                                |>+1.75cm|>+1.75cm    "
            "                                            |>+1.75cm;"),
        QStringLiteral(
            "+2.3cm |<+8.55cm                |>+1.65cm                                |>+1.75cm|>+1.75cm    "
            "                                            |>+1.75cm;"),
        QStringLiteral("|||||||||||")};
}
} // namespace

// Marks, subtotals and the grand total all go through roomCheck, which is the one place that
// starts a new page after the first. New blocks should use it too, or they may be split or lose
// their captions.
void clsReports::repSummary(PrintControl& control) {
    setActiveVSView(&control);
    const ReportMode mode = ReportMode::current();
    const SummaryFormats formats = summaryFormats(mode);

    // 1-2. Rows in report order.
    const std::vector<sReportItem> rows = gatherRows();
    // The rows stay as gathered and only their numbers are sorted, so a row in report order is
    // always read as rows[index[i]].
    const std::vector<int> index = sortIndex(rows);
    const int n = int(rows.size());

    // 3. Document and page frame.
    beginDocument(control, QStringLiteral("Detailing Summary Report"), QStringLiteral("Summary Report"));
    control.Text(QStringLiteral("\r"));
    repSummaryHeader(control);

    // Each row is added to all three. The section total is cleared after its subtotal and the
    // family total after its own, while the grand total runs to the end.
    Totals section, family, grand;
    // The captions are redrawn at once on the new page, so whatever the caller draws next stands
    // below them.
    auto roomCheck = [&](double needed) {
        if (roomLeft(control) < needed) {
            control.NewPage();
            control.Text(QStringLiteral("\r"));
            repSummaryHeader(control);
        }
    };
    // Gives the six cells of the totals formats: blank, caption, quantity, blank, linear length
    // and weight. The length is divided by 1000 to print metres, so 30000 comes out as 30.000.
    auto totalsLine = [&](const QString& caption, const Totals& t) {
        return QStringLiteral("       |") + caption + QStringLiteral(" Totals|") +
               vb::Format(double(t.qty), "####") +
               (mode.inHouse && !mode.phased ? QStringLiteral("|          |")
                                             : QStringLiteral("|        |")) +
               vb::Format(double(t.linear) / 1000.0, "####0.000") + QStringLiteral("|") +
               vb::Format(t.weight, "######0.00");
    };
    // Starts at column 2 because the first cell of a totals line holds only spaces.
    auto bold = [](PrintControl& c, int lastColumn) {
        for (int col = 2; col <= lastColumn; ++col)
            c.setTableCell(PrintControl::tcFontBold, 1, col, true);
    };
    // Draws a totals line, first moved to the next page under the captions
    // when the room left is below the least room or what the line takes.
    auto placeWhole = [&](double least, const std::function<void(PrintControl&)>& draw) {
        // The same draw function serves for measuring and for printing, so it must draw on the
        // control it is handed and change nothing else. Adding to a total inside it, for example,
        // could count twice.
        roomCheck(std::max(least, heightOf(control, draw)));
        draw(control);
    };
    // A family's or the grand totals line: one bold row ruled above and below.
    auto boxedTotals = [&](double least, const QString& format, const QString& then, const QString& text) {
        // The text and formats are captured by reference. That holds because placeWhole uses the
        // function before it returns and does not keep it.
        placeWhole(least, [&](PrintControl& c) {
            c.Text(QStringLiteral("\r"));
            c.StartTable();
            c.setTableCell(PrintControl::tcFontSize, 10);
            c.setTableBorder(PrintControl::tbTop);
            c.setTableBorder(PrintControl::tbTopBottom);
            c.AddTable(format, QString(), text);
            c.setTableFormat(then);
            bold(c, 6);
            centreTable(c);
            c.EndTable();
        });
    };

    // 4. Rows.
    for (int i = 0; i < n; ++i) {
        // Both the current row and, further down, the next one are reached through the index;
        // plain neighbours in rows need not be neighbours in the report.
        const sReportItem& row = rows[size_t(index[size_t(i)])];
        const bool last = i == n - 1;
        trace(QStringLiteral("repSummary - J"));
        // Worked out once and used for the totals as well as for the printed cells, so the
        // subtotals agree with the lines above them.
        const qint64 multiplier = multiplierOf(row);
        section.add(row, multiplier);
        family.add(row, multiplier);
        grand.add(row, multiplier);

        trace(QStringLiteral("repSummary - K"));
        // Stars and highlighting need both a mode that shows revisions and a row changed since its
        // extraction.
        const bool revision = mode.showRevision() && isRevisedSinceExtraction(row);
        // Cells are appended from left to right, so each condition here has to match the layout
        // chosen in summaryFormats: the phase cell exists only when phased, and the revision cells
        // only where the layout has those columns.
        MarkLine line1;
        line1.cell(row.SecRef);
        line1.cell(row.Mark);
        if (mode.phased) line1.cell(row.PhaseRef);
        if (mode.revisionColumns()) {
            if (mode.showRevision()) {
                line1.cell(row.RevCode);
                line1.cell(dayText(row.Revised));
                line1.cell(row.ExtCode);
                line1.cell(dayText(row.Extracted));
            } else {
                // Four empty cells hold the place of the revision and extraction columns,
                // otherwise the quantities would slide to the left under the wrong captions.
                line1.cells(QStringLiteral("||||"));
            }
        }
        line1.cells(quantityCells(row, multiplier));
        trace(QStringLiteral("repSummary - L"));

        trace(QStringLiteral("repSummary - M"));
        // The second line puts the assembly mark under the mark, the times under the dates, the
        // assembly quantity under the quantity and the second length under the length. It must
        // skip the same columns as the first line to stay aligned.
        MarkLine line2;
        line2.cell(QString());
        line2.cell(row.AssemblyMark.trimmed());
        if (mode.phased) line2.cell(QString());
        // This layout has no revision columns, so a single blank under the quantity is enough to
        // bring the second length to column 4.
        if (mode.inHouse && !mode.phased) {
            line2.cell(QString());
        } else {
            if (mode.showRevision()) {
                line2.cell(revision ? stars(row.RevCode) : QString());
                line2.cell(timeText(row.Revised));
                line2.cell(revision ? stars(row.ExtCode) : QString());
                line2.cell(timeText(row.Extracted));
            } else {
                for (int k = 0; k < 4; ++k)
                    line2.cell(QString());
            }
            // Stays blank in-house and for quantities below 1, but the cell is still added so that
            // the second length lands in its own column.
            line2.cell(!mode.inHouse && row.AssemblyQty >= 1 ? vb::Format(double(row.AssemblyQty), "###0")
                                                             : QString());
        }
        trace(QStringLiteral("repSummary - N"));
        // A Length2 of -1 means there is no second length. Other values are printed in metres, so
        // 3250 becomes 3.250 and also makes the second line non-empty.
        line2.cell(row.Length2 == -1 ? QString() : vb::Format(double(row.Length2) / 1000.0, "##0.000"));

        // The mark's lines stay together: a mark that does not fit in the room
        // left goes to the next page under the captions, the last one too.
        const auto drawMark = [&](PrintControl& c, bool measuring) {
            if (!measuring) trace(QStringLiteral("repSummary - O"));
            startMarkTable(c, formats.mark, formats.emptyRow, line1, line2);
            if (!measuring) trace(QStringLiteral("repSummary - P"));
            if (revision) {
                // The revision code follows section reference and mark, and the phase when there
                // is one, which makes it column 3 or 4. Adding 2 skips the date and reaches the
                // extraction code, so phased rows highlight columns 4 and 6.
                const int revColumn = mode.phased ? 4 : 3;
                for (int r : {2, 3})
                    for (int col : {revColumn, revColumn + 2}) {
                        c.setTableCell(PrintControl::tcFontBold, r, col, true);
                        c.setTableCell(PrintControl::tcForeColor, r, col, 255);
                    }
            }
            if (!measuring) trace(QStringLiteral("repSummary - Q"));
            centreTable(c);
            c.EndTable();
        };
        // The larger of a fixed least room and the measured height decides. A mark with a second
        // line asks for at least 676.8, one without for 451.2; the last mark has no fixed least
        // and moves only if its measured height does not fit.
        roomCheck(std::max(last              ? 0.0
                           : line2.isEmpty() ? 451.2
                                             : 676.8,
                           heightOf(control, [&](PrintControl& c) { drawMark(c, true); })));
        drawMark(control, false);

        // Null after the last row, which makes both tests below true and so closes the open
        // section and family without extra code after the loop.
        const sReportItem* next = last ? nullptr : &rows[size_t(index[size_t(i + 1)])];
        // A run of one section reference ends with its family too: two
        // families never share a subtotal.
        trace(QStringLiteral("repSummary - R"));
        // With references S1, S1, S2 in one family, subtotals follow the second and third rows and
        // the family total comes after the third. The section has to be tested before the family,
        // so that the last subtotal stands above the total that includes it.
        if (!next || next->SecRef != row.SecRef || next->FamilyCode != row.FamilyCode) {
            const QString text = totalsLine(row.SecRef, section);
            placeWhole(451.2, [&](PrintControl& c) {
                c.Text(QStringLiteral("\r"));
                c.StartTable();
                c.setTableCell(PrintControl::tcFontSize, 10);
                c.setTableBorder(PrintControl::tbTopBottom);
                if (mode.phased)
                    c.AddTable(formats.section, text, QString());
                else
                    c.AddTable(formats.section, QString(), text);
                c.setTableFormat(formats.sectionThen);
                centreTable(c);
                bold(c, 8);
                c.EndTable();
            });
            // Cleared only after the line is drawn, so the next reference starts from zero.
            section = {};
        }
        trace(QStringLiteral("repSummary - S"));
        // Works like the section test above, one level up. The caption comes from the family code
        // of the row just printed, not from the next one.
        if (!next || next->FamilyCode != row.FamilyCode) {
            const QString text = totalsLine(familyCaption(row.FamilyCode), family);
            boxedTotals(451.2, formats.family, formats.familyThen, text);
            family = {};
        }
    }

    // 5. Grand total, under the captions on the next page when it does not fit.
    trace(QStringLiteral("repSummary - T"));
    // Built outside the loop, so a project without marks still gets captions and a grand totals
    // line.
    const QString grandText = (mode.phased ? QStringLiteral("       |Grand Totals|")
                                           : QStringLiteral("       |Grand Totals            |")) +
                              vb::Format(double(grand.qty), "####") + QStringLiteral("|        |") +
                              vb::Format(double(grand.linear) / 1000.0, "####0.000") + u'|' +
                              vb::Format(grand.weight, "######0.00");
    // With a least room of 0 only the measured height counts, so the line stays on the current
    // page whenever it fits there.
    boxedTotals(0, formats.grand, formats.grandThen, grandText);
    control.EndDoc();

    // 6. Page numbers.
    pageNumbers(control);
    // Drops the pointer to the caller's control only when the page numbers are done, as the last
    // use of it in this report.
    setActiveVSView(nullptr);
    flushTrace();
}
