// The detailed reports' pages, one family's marks after another: header
// table, shortening note, drawing, hole table and quantities by phase.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/reports/DetailedReport.h"
#include "detailing/reports/ReportLines.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace reportlines;

namespace detailedreport {

QString revisionText(const QString& code, const QDateTime& revised) {
    return code + u' ' +
           (vb::isZeroDay(revised) ? QString()
                                   : vb::formatDate(revised, QStringLiteral("dd/mm/yyyy hh:mm:ss")));
}

QString datumText(qint32 code) {
    static const char* const texts[] = {"", "LOH", "1", "2", "3", "4", "ROH"};
    return code >= 1 && code <= 6 ? QString::fromLatin1(texts[code]) : QString();
}

QString signText(qint32 leftOrRight) {
    return leftOrRight == 0 ? QStringLiteral("-") : QStringLiteral("+");
}

QString alignRight(double value, const QString& format) {
    return Common().FormatAlignRight(vb::Variant(value), format);
}

Layout beamLayout(const QString& title) {
    Layout layout;
    layout.title = title;
    layout.drawingTop = 110;
    layout.drawingBottom = 540;
    layout.viewNote = true;
    layout.phaseLead = QStringLiteral("\r");
    layout.phaseRowPhased =
        QStringLiteral(">+2cm|^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.02cm|>+2.5cm|>+2.5cm|>+2.5cm");
    layout.phaseRowUnphased = QStringLiteral("^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.02cm|>+2.5cm|>+2.5cm|>+2.5cm");
    layout.revisedTimeMakesSecondRow = true;
    return layout;
}

void withCatalogues(SectionDrawing& d) {
    if (Catalogues::hasHoleTypes()) d.holeTypes = &Catalogues::holeTypes();
    if (Catalogues::hasSections()) d.sections = &Catalogues::sections();
}

} // namespace detailedreport

namespace {
using detailedreport::alignRight;

// A table centred between the margins, in 10-point type without borders;
// cells, when given, sets cell properties before the table ends.
void centredTable(PrintControl& control, const QString& format, const QList<QStringList>& rows,
                  const std::function<void()>& cells = {}) {
    control.StartTable();
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableBorder(PrintControl::tbNone);
    control.AddTableRows(format, rows);
    control.setTableFormat(format + u';');
    clsReports::centreTable(control);
    if (cells) cells();
    control.EndTable();
}

// The same for a row of the program's own texts, cells split at "|".
void centredTable(PrintControl& control, const QString& format, const QString& row) {
    centredTable(control, format, QList<QStringList>{row.split(u'|')});
}
} // namespace

void clsReports::repDetailing(PrintControl& control, const detailedreport::Family& family) {
    const detailedreport::Layout& layout = family.layout;
    setActiveVSView(&control);
    const ReportMode mode = ReportMode::current();
    const int marks = Detailing().AllDetailedMarks() ? family.count() : 1;

    beginDocument(control, layout.title, layout.title);
    // The caption rows' heights, measured once for the run.
    std::optional<double> holeHeaderHeight, phaseHeaderHeight;
    try {
        for (int i = 1; i <= marks; ++i) {
            const std::unique_ptr<detailedreport::Mark> mark =
                family.mark(Detailing().AllDetailedMarks() ? i : 0);

            std::vector<sReportItem> rows;
            ReportMark reportMark = mark->reportMark();
            sReportItem_Add(rows, reportMark);

            // Header table, not centred.
            if (mark->blankLinesBeforeHeader()) control.Text(QStringLiteral("\r\n\r\n"));
            control.StartTable();
            control.setTableCell(PrintControl::tcFontSize, 10);
            control.setTableBorder(PrintControl::tbNone);
            const QString headerFormat = mark->headerFormat(mode.inHouse);
            for (const QStringList& row : mark->headerRows(mode.inHouse))
                control.AddTableRows(headerFormat, {row});
            // Laid out for landscape: on a narrower page it keeps within the margins.
            fitTable(control);
            control.EndTable();

            control.Text(QStringLiteral("\r\n") + mark->shorteningNote() + QStringLiteral("\r\n"));

            // The bar, across the page below the note.
            auto drawing = std::make_shared<SectionDrawing>(mark->drawing());
            drawing->Left = int(std::lround(control.MarginLeft() * PixelsPerSmuX()));
            drawing->Right =
                int(std::lround((control.PageWidth() - control.MarginRight()) * PixelsPerSmuX()));
            drawing->Top = int(std::lround(control.CurrentY() * PixelsPerSmuY() + layout.drawingTop));
            drawing->Bottom = int(std::lround(control.CurrentY() * PixelsPerSmuY() + layout.drawingBottom));
            m_drawing = drawing;
            drawing->draw(control);
            control.setCurrentY(control.CurrentY() + 40);
            control.setCurrentX(0);
            // The note on the view starts at the margin, not at the paper's edge.
            if (layout.viewNote) {
                control.setCurrentX(control.MarginLeft());
                control.Text(
                    QStringLiteral(" Note: The above view is looking into open side/mouth of section\r"));
            }

            // Holes; a row that does not fit in the room left goes to the next
            // page under the caption row, the last one too.
            const QStringList holes = layout.holeRowFormat.isEmpty() ? QStringList() : mark->holeRows();
            if (!holes.isEmpty()) {
                control.Text(QStringLiteral("\r"));
                const auto holeRowHeight = [&](qsizetype n) {
                    return clsReports::heightOf(
                        control, [&](PrintControl& c) { centredTable(c, layout.holeRowFormat, holes[n]); });
                };
                // The caption row never stands alone at the foot of a page:
                // it starts a page unless its first row fits under it.
                if (!holeHeaderHeight)
                    holeHeaderHeight =
                        clsReports::heightOf(control, [&](PrintControl& c) { layout.holeHeader(*this, c); });
                if (roomLeft(control) < std::max(676.8, *holeHeaderHeight + holeRowHeight(0)))
                    control.NewPage();
                layout.holeHeader(*this, control);
                for (qsizetype n = 0; n < holes.size(); ++n) {
                    if (roomLeft(control) < std::max(n + 1 < holes.size() ? 225.6 : 0.0, holeRowHeight(n))) {
                        control.NewPage();
                        control.Text(QStringLiteral("\r\r\r"));
                        layout.holeHeader(*this, control);
                    }
                    centredTable(control, layout.holeRowFormat, holes[n]);
                }
            }

            // Quantities, lengths and weights by phase.
            if (!mode.inHouse) {
                control.Text(layout.phaseLead);
                const std::optional<QString> extraCell = mark->secondRowCell();
                struct PhaseRow {
                    QList<QStringList> body;
                    bool changed, hasSecond;
                };
                std::vector<PhaseRow> phaseRows;
                for (size_t n = 0; n < rows.size(); ++n) {
                    const sReportItem& r = rows[n];
                    const qint64 pieces = mark->pieces(r);
                    const bool changed = isRevisedSinceExtraction(r);
                    // A phase reference is typed freely: its cell is kept whole.
                    MarkLine data;
                    if (mode.phased) data.cell(r.PhaseRef);
                    data.cells(
                        r.RevCode + u'|' + dayText(r.Revised) + u'|' + r.ExtCode + u'|' +
                        dayText(r.Extracted) + u'|' + alignRight(r.Qty, QStringLiteral("###0")) + u'|' +
                        alignRight(double(r.Length) / 1000.0, QStringLiteral("#0.000")) + u'|' +
                        alignRight(double(pieces * r.Length) / 1000.0, QStringLiteral("####0.000")) + u'|' +
                        alignRight(double(pieces) * r.UnitWeight, QStringLiteral("######0.00")) + u'|');

                    const QString revisedTime = timeText(r.Revised);
                    const QString extractedTime = timeText(r.Extracted);
                    QString second = (mode.phased ? QStringLiteral("|") : QString()) +
                                     (changed ? stars(r.RevCode) : QString()) + u'|' + revisedTime + u'|' +
                                     (changed ? stars(r.ExtCode) : QString()) + u'|' + extractedTime + u'|';
                    if (extraCell) second += *extraCell + u'|';
                    const bool hasSecond = changed || !extractedTime.isEmpty() ||
                                           (extraCell && !extraCell->isEmpty()) ||
                                           (layout.revisedTimeMakesSecondRow && !revisedTime.isEmpty());

                    QList<QStringList> body{QStringList(mode.phased ? 10 : 9, QString()), data.row()};
                    if (hasSecond) body << second.split(u'|');
                    phaseRows.push_back({body, changed, hasSecond});
                }
                const QString& rowFormat = mode.phased ? layout.phaseRowPhased : layout.phaseRowUnphased;
                // The room a row needs: what it takes, and one followed by others at
                // least the set amounts. A row that does not fit, the last one too,
                // goes whole to the next page under the caption row.
                const auto need = [&](size_t n) {
                    const double takes = clsReports::heightOf(
                        control, [&](PrintControl& c) { centredTable(c, rowFormat, phaseRows[n].body); });
                    if (n + 1 < phaseRows.size())
                        return std::max(phaseRows[n].hasSecond ? 676.8 : 451.2, takes);
                    return takes;
                };
                // The caption row starts its page with its first row, never alone at a foot.
                if (!phaseHeaderHeight)
                    phaseHeaderHeight =
                        clsReports::heightOf(control, [&](PrintControl& c) { layout.phaseHeader(*this, c); });
                if (roomLeft(control) <
                    std::max(layout.phaseRoom, *phaseHeaderHeight + (phaseRows.empty() ? 0.0 : need(0)))) {
                    control.NewPage();
                    control.Text(layout.phaseNewPageText);
                }
                layout.phaseHeader(*this, control);
                for (size_t n = 0; n < phaseRows.size(); ++n) {
                    const bool changed = phaseRows[n].changed;
                    if (n > 0 && roomLeft(control) < need(n)) {
                        control.NewPage();
                        control.Text(layout.rowNewPageText);
                        layout.phaseHeader(*this, control);
                    }
                    centredTable(control, rowFormat, phaseRows[n].body, [&] {
                        if (!changed) return;
                        // The codes of the data row and the stars under them, red and bold.
                        const int first = mode.phased ? 2 : 1;
                        for (const auto& [row, col] :
                             {std::pair{2, first}, {2, first + 2}, {3, first}, {3, first + 2}}) {
                            if (row == 2 && col != first && !layout.highlightExtractionCode) continue;
                            control.setTableCell(PrintControl::tcFontBold, row, col, true);
                            control.setTableCell(PrintControl::tcForeColor, row, col, 255);
                        }
                    });
                }
            }
            if (i < marks) control.NewPage();
        }
    } catch (...) {
        // What was drawn before the failure is ended and numbered, so the
        // caller can show it with the reason.
        if (control.IsDocOpen()) {
            control.EndDoc();
            pageNumbers(control);
        }
        setActiveVSView(nullptr);
        flushTrace();
        throw;
    }

    control.EndDoc();
    pageNumbers(control);
    setActiveVSView(nullptr);
    flushTrace();
}
