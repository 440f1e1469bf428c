// The costing report: every mark priced from the price list after the
// discount the user gives, with unit rates, costs and cost totals.
#include "detailing/project/clsPrices.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/ReportLines.h"
#include "framework/clsCommon.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

using namespace reportlines;

namespace {
// Table layouts for one report mode. mark lays out a mark's own lines, section the section totals,
// and family serves the family and the grand totals alike. sectionThen is set on the section
// totals table once its text is in.
struct CostingFormats {
    QString mark, section, sectionThen, family, emptyRow;
};

// Picks the layouts by mode, phased being tested before in-house. Each table is centred on its
// own, so totals stand under the mark columns only if the widths agree: the phased mark and totals
// formats both add up to 18.65cm, the last pair below to 17.3cm. Change a width in one and the
// other must follow.
CostingFormats costingFormats(const ReportMode& mode) {
    if (mode.phased)
        return {QStringLiteral(
                    "<+2.2cm|<+1.65cm|^+1.35cm|^+1.0cm|^+2.3cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.75cm|"
                    ">+1.5cm"),
                QStringLiteral("^+2.2cm|<+6.3cm|>+1.65cm|>+1.6cm|>+2cm|>+1.65cm|>+1.25cm|>+2cm;"),
                QStringLiteral("^+2.2cm|<+6.3cm|>+1.65cm|>+1.6cm|>+2cm|>+1.65cm|>+1.25cm|>+2cm;"),
                QStringLiteral("^+2.2cm|<+6.3cm|>+1.65cm|>+1.6cm|>+2cm|>+1.65cm|>+1.25cm|>+2cm;"),
                QStringLiteral("||||||||||||")};
    // Eight mark columns, without the phase cell and the two revision cells, so this suits only a
    // mode whose revisionColumns() is false.
    if (mode.inHouse)
        return {
            QStringLiteral("<+2.2cm|<+1.65cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.75cm|>+1.5cm"),
            QStringLiteral(
                "0.1cm|<+3.9cm                 |>+1.65cm                           |>+1.8cm   |>+1.8cm    "
                "                                           |>+1.75cm                                  "
                "     |>+1.5cm   |>+1.75cm;"),
            QStringLiteral("0.1cm|<+3.9cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.75cm|>+1.5cm|>+1.75cm;"),
            QStringLiteral("^0.1cm|<+3.9cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.75cm|>+1.5cm|>+1.75cm;"),
            QStringLiteral("||||||||")};
    return {
        QStringLiteral("<+2.2cm|<+1.65cm|^+1.0cm|^+2.3cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.75cm|>+1.5cm"),
        QStringLiteral("2.2cm|<+4.95cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.25cm|>+2.0cm;"),
        QStringLiteral("2.2cm|<+4.95cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.25cm|>+2.0cm;"),
        QStringLiteral("2.2cm|<+4.95cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.25cm|>+2.0cm;"),
        QStringLiteral("||||||||||")};
}

// Tests the raw units against the one value that marks a row without a price. A price of zero
// still counts as priced.
bool priced(const sReportItem& row) {
    return row.Price.units() != -10000;
}

// A negative discount raises the rates, at most to twice the price.
constexpr int MinDiscount = -100;
// Both limits are accepted. At 100 the rate factor is (100 - 100) / 100 = 0, so priced rows show
// zero rates.
constexpr int MaxDiscount = 100;

// Asks until the answer is empty (Cancel included) or a number in range.
double askDiscount() {
    for (;;) {
        // A cancelled prompt becomes an empty string here, so Cancel and an empty answer take the
        // same path.
        const QString answer =
            Prompts::current()
                .inputBox(QStringLiteral("Enter your discount %age or select cancel if not applicable"),
                          QStringLiteral("Detailing Costing Report"), QString())
                .value_or(QString());
        // "150" passes this test and fails the range, while "abc" goes straight to the second
        // message.
        if (answer.isEmpty() || vb::isNumeric(answer)) {
            const double discount = Common().MakeNumeric(vb::Variant(answer), vb::Variant(0.0)).toDouble();
            // Beyond a whole discount every rate falls below nothing, and a far one
            // overflows the costs into figures of hundreds of digits.
            if (discount >= MinDiscount && discount <= MaxDiscount) return discount;
            Common().MsgBox(
                QStringLiteral("Invalid Entry!\r\r- The discount %age must lie between %1 and %2!")
                    .arg(MinDiscount)
                    .arg(MaxDiscount),
                16, QStringLiteral("Cannot Proceed"));
            // Skips the message below, which is for answers that are not numbers.
            continue;
        }
        Common().MsgBox(QStringLiteral("Invalid Entry!\r\r- The discount %age you've entered is invalid!"),
                        16, QStringLiteral("Cannot Proceed"));
    }
}
} // namespace

// Makes one pass over the sorted rows, keeping totals at three levels and printing a level's line
// when its group ends. The price list has to be set before gatherRows, since rows carry prices
// only while one is set. It stays set after the run, so later reports' rows are priced too.
void clsReports::repCosting(PrintControl& control) {
    // 1-2. A fresh price list, then the discount. Records it left out are said
    // here, once a run: the report prints their items as not priced.
    setPriceList(std::make_shared<const clsPrices>());
    PriceList()->ReportBadRecords();
    const double discount = askDiscount();

    // Read once, so that the formats and the cells filled in below follow the same mode.
    const ReportMode mode = ReportMode::current();
    const CostingFormats formats = costingFormats(mode);

    // 3-4. Rows in report order.
    const std::vector<sReportItem> rows = gatherRows();
    // The rows stay where they are and only positions are sorted. The subtotals below depend on
    // this order: they compare neighbours, so a group that was not adjacent would get several
    // subtotals.
    const std::vector<int> index = sortIndex(rows);
    const int n = int(rows.size());

    // 5. Document and page frame.
    beginDocument(control, QStringLiteral("Detailing Costing Report"),
                  QStringLiteral("Detailing Costing Report"));

    // 6. Price-list box.
    control.StartTable();
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableBorder(PrintControl::tbNone);
    control.setTableCell(PrintControl::tcRows, 2);
    control.setTableCell(PrintControl::tcCols, 1);
    control.setTableCell(PrintControl::tcColWidth, 1, 1,
                         control.PageWidth() - control.MarginLeft() - control.MarginRight());
    for (int r : {1, 2}) {
        control.setTableCell(PrintControl::tcRowHeight, r, PrintControl::All, 4, PrintControl::All, "1cm");
        control.setTableCell(PrintControl::tcAlign, r, 1, PrintControl::taCenterMiddle);
        control.setTableCell(PrintControl::tcFontBold, r, 1, true);
    }
    control.setTableCell(PrintControl::tcText, 1, 1, PriceList()->HeaderText());
    control.setTableCell(
        PrintControl::tcText, 2, 1,
        QStringLiteral("This costing report is for guidance only and does not constitute a firm "
                       "offer or any liability on the behalf of Orlesk Dravik to supply materials "
                       "at these prices."));
    control.EndTable();
    control.Text(QStringLiteral("\r"));
    repCostingHeader(control);

    // section and family are emptied after their line is printed; grand runs through the whole
    // report.
    Totals section, family, grand;
    // Breaks the page only when the room is less than needed, so an exact fit stays. The captions
    // are repeated at once, so the table that follows has its headings.
    auto roomCheck = [&](double needed) {
        if (roomLeft(control) < needed) {
            control.NewPage();
            control.Text(QStringLiteral("\r"));
            repCostingHeader(control);
        }
    };
    // A totals line, moved whole to the next page under the captions when the
    // room left is below the least room or what the line takes.
    auto totalsTable = [&](const QString& caption, const Totals& t, const QString& layout,
                           const QString& then, bool familyLevel, double least) {
        // Eight cells to match the totals layouts, the first left empty by the leading bar.
        // Lengths are summed in thousandths and cost in hundredths: 12500 prints as 12.500 and a
        // cost of 3375 as 33.75.
        const QString text = u'|' + caption + QStringLiteral(" Totals|") + vb::Format(double(t.qty), "####") +
                             QStringLiteral("||") + vb::Format(double(t.linear) / 1000.0, "####0.000") +
                             u'|' + vb::Format(t.weight, "######0.00") + QStringLiteral("||") +
                             vb::Format(double(t.cost) / 100.0, "###0.00");
        // Run twice, first by heightOf on a scratch document and then on the real one, so it must
        // draw only on c and leave the totals unchanged.
        const auto draw = [&](PrintControl& c) {
            c.Text(QStringLiteral("\r"));
            c.StartTable();
            c.setTableCell(PrintControl::tcFontSize, 10);
            if (familyLevel) c.setTableBorder(PrintControl::tbTop);
            c.setTableBorder(PrintControl::tbTopBottom);
            c.AddTable(layout, QString(), text);
            c.setTableFormat(then);
            for (int col = 2; col <= 8; ++col)
                c.setTableCell(PrintControl::tcFontBold, 1, col, true);
            centreTable(c);
            c.EndTable();
        };
        roomCheck(std::max(least, heightOf(control, draw)));
        draw(control);
    };

    // 7. Rows.
    for (int i = 0; i < n; ++i) {
        const sReportItem& row = rows[size_t(index[size_t(i)])];
        const bool last = i == n - 1;
        const qint64 multiplier = multiplierOf(row);
        const double rateFactor = (100.0 - discount) / 100.0;
        // Leaving out the division by 100 gives the cost in hundredths: a price of 12.50 at 10%
        // discount for 3 pieces adds 12.5 * 90 * 3 = 3375, which is 33.75. The sum is rounded to a
        // whole number after each row. An unpriced row still goes through add but leaves the cost
        // alone.
        for (Totals* level : {&section, &family, &grand}) {
            level->add(row, multiplier);
            if (priced(row))
                level->cost = qint64(vb::roundHalfEven(
                    double(level->cost) + row.Price.toDouble() * (100.0 - discount) * double(multiplier)));
        }

        const bool revision = mode.showRevision() && isRevisedSinceExtraction(row);
        // Cells must be added in the column order of formats.mark, and each optional cell under
        // the same condition in both lines, or later values shift sideways.
        MarkLine line1;
        line1.cell(row.SecRef);
        line1.cell(row.Mark);
        if (mode.phased) line1.cell(row.PhaseRef);
        // The columns can be present while revisions are not shown; the cells are then added empty
        // to hold their place.
        if (mode.revisionColumns()) {
            line1.cell(mode.showRevision() ? row.RevCode : QString());
            line1.cell(mode.showRevision() ? dayText(row.Revised) : QString());
        }
        line1.cells(quantityCells(row, multiplier));
        if (priced(row)) {
            // The cost uses the unrounded rate, so it can differ from the printed rate times the
            // quantity: 1.25 less 10% is 1.125, and 4 pieces cost 4.50.
            const double rate = row.Price.toDouble() * rateFactor;
            line1.cell(vb::Format(rate, "##0.00"));
            line1.cell(vb::Format(rate * double(multiplier), "###0.00"));
        } else {
            // Fills both the rate and the cost cell, keeping the column count of a priced row.
            line1.cells(QStringLiteral("   N/A|    N/A|"));
        }

        MarkLine line2;
        line2.cell(QString());
        line2.cell(row.AssemblyMark.trimmed());
        if (mode.phased) line2.cell(QString());
        if (mode.revisionColumns()) {
            line2.cell(revision ? stars(row.RevCode) : QString());
            line2.cell(mode.showRevision() ? timeText(row.Revised) : QString());
        }
        line2.cell(!mode.inHouse && row.AssemblyQty >= 1 ? vb::Format(double(row.AssemblyQty), "###0")
                                                         : QString());
        // A second length of -1 means there is none and leaves the cell blank.
        line2.cell(row.Length2 == -1 ? QString() : vb::Format(double(row.Length2) / 1000.0, "##0.000"));

        // The mark's lines stay together: a mark that does not fit in the room
        // left goes to the next page under the captions, the last one too.
        const auto drawMark = [&](PrintControl& c) {
            startMarkTable(c, formats.mark, formats.emptyRow, line1, line2);
            if (revision) {
                // The revision code follows section reference and mark, so it is column 3, or 4
                // when the phase cell comes before it.
                const int revColumn = mode.phased ? 4 : 3;
                for (int r : {2, 3}) {
                    c.setTableCell(PrintControl::tcFontBold, r, revColumn, true);
                    c.setTableCell(PrintControl::tcForeColor, r, revColumn, 255);
                }
            }
            centreTable(c);
            c.EndTable();
        };
        // The set minimum is 451.2 for a mark with one line and 676.8 when the second has content.
        // The last mark has no minimum and needs only its measured height.
        roomCheck(std::max(last ? 0.0 : line2.isEmpty() ? 451.2 : 676.8, heightOf(control, drawMark)));
        drawMark(control);

        // Null after the last row, which closes both the section and the family still open.
        const sReportItem* next = last ? nullptr : &rows[size_t(index[size_t(i + 1)])];
        // A run of one section reference ends with its family too: two
        // families never share a subtotal.
        if (!next || next->SecRef != row.SecRef || next->FamilyCode != row.FamilyCode) {
            totalsTable(row.SecRef, section, formats.section, formats.sectionThen, false, 451.2);
            section = {};
        }
        // A change of family also meets the condition above, so the section's line is printed
        // before the family's.
        if (!next || next->FamilyCode != row.FamilyCode) {
            totalsTable(familyCaption(row.FamilyCode), family, formats.family, formats.family, true, 451.2);
            family = {};
        }
    }

    // 9. Grand total, under the captions on the next page when it does not fit.
    totalsTable(QStringLiteral("Grand"), grand, formats.family, formats.family, true, 0);
    // The document is ended before its pages are numbered, as in repDetailing. With no rows the
    // loop does nothing, and the price box, captions and grand total are still drawn.
    control.EndDoc();

    // 10. Page numbers.
    pageNumbers(control);
    flushTrace();
}
