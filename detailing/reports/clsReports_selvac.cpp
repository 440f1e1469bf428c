// The Selvac detailed report: per bar a header table, the shortening note, a
// drawing of the bar, its holes and, outside in-house mode, its quantities,
// lengths and weights by phase.
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/SelvacBarDrawing.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/ReportLines.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"

#include <cmath>

using namespace reportlines;

namespace {
// Prints the bars one after another, each starting on a new page, either the whole project's or
// just the bar in hand. The lookup functions turn numeric hole codes into words; repDetailing_SV
// then copies each bar into a ReportMark, from which sReportItem_Add makes the rows of the phase
// table, while the header and the holes read the bar itself. Blocks are placed from the control's
// current position, so their order in the code is their order on paper. Tables are built from
// bar-separated text, so the cells of a row must match the column widths declared here in number
// and order.
const QString kHoleRow = QStringLiteral("<+4cm|<+1.5cm|^+1cm|>+2.5cm|<+5cm|>+1.5cm|>+1.5cm|<+3cm|<+5cm");
// The phased layout is the unphased one with a 2cm phase column in front, which shifts each later
// column by one. The cell numbers used for highlighting below depend on that shift.
const QString kPhaseRowPhased =
    QStringLiteral(">+2cm|^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm");
const QString kPhaseRowUnphased =
    QStringLiteral("^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm");

// The code is the index into the table, so the order of the texts must not change. A code outside
// 0 to 10 gives an empty cell instead of reading past the array.
QString positionText(qint32 code) {
    static const char* const texts[] = {"Web",
                                        "Left crimpend",
                                        "Right crimpend",
                                        "Top flange",
                                        "Bottom flange",
                                        "Bar 1 top flange",
                                        "Bar 1 btm flange",
                                        "Bar 2 top flange",
                                        "Bar 2 btm flange",
                                        "Both flanges",
                                        "All flanges"};
    return code >= 0 && code <= 10 ? QString::fromLatin1(texts[code]) : QString();
}

// Code 0 has a placeholder in the table so that the other codes index it directly: 1 gives LOH and
// 6 gives ROH. Zero and codes out of range give an empty cell.
QString datumText(qint32 code) {
    static const char* const texts[] = {"", "LOH", "1", "2", "3", "4", "ROH"};
    return code >= 1 && code <= 6 ? QString::fromLatin1(texts[code]) : QString();
}

// Indexed by the hole type code from 0 to 9, with an empty text for other codes. A new type needs
// both a text at the end and a higher upper bound.
QString groupText(qint32 code) {
    static const char* const texts[] = {"Single hole",      "C/L (Single hole)",    "Hole pair offset",
                                        "Pair about C/L",   "Cleat holes",          "Stay holes",
                                        "Sleeve holes",     "Tube restraint holes", "Tilled roof struts",
                                        "Compounding bolts"};
    return code >= 0 && code <= 9 ? QString::fromLatin1(texts[code]) : QString();
}

QString alignRight(double value, const QString& format) {
    return Common().FormatAlignRight(vb::Variant(value), format);
}

// Raises error 91 when the project has no bar collection, so callers can use the returned
// reference without testing it.
clsSelvacs& projectBars() {
    clsSelvacs* bars = SelvacProject::selvacsOf(&Project());
    if (!bars) throw vb::Error(91, QStringLiteral("The project holds no Selvac bars."));
    return *bars;
}
} // namespace

void clsReports::repDetailing_SV(PrintControl& control) {
    setActiveVSView(&control);
    const ReportMode mode = ReportMode::current();
    // Without the all-marks choice the loop below runs once, for the current bar, and the project
    // collection is not touched.
    const int marks = Detailing().AllDetailedMarks() ? projectBars().Count() : 1;

    beginDocument(control, QStringLiteral("Selvac Report"), QStringLiteral("Selvac Report"));

    // Draws one table holding a single entry. The optional cells callback runs after the text is
    // in and the table is centred but before EndTable, since cell formatting needs a table that is
    // still open.
    auto centred = [&](const QString& format, const QString& body, const std::function<void()>& cells) {
        control.StartTable();
        control.setTableCell(PrintControl::tcFontSize, 10);
        control.setTableBorder(PrintControl::tbNone);
        control.AddTable(format, QString(), body);
        control.setTableFormat(format + u';');
        centreTable(control);
        if (cells) cells();
        control.EndTable();
    };

    // Bars are numbered from 1, as Item is called with i and the last one is number Count.
    for (int i = 1; i <= marks; ++i) {
        const clsSVSection* bar = nullptr;
        if (Detailing().AllDetailedMarks())
            bar = &projectBars().Item(i);
        else if (Current_SVSection())
            bar = Current_SVSection()();
        // Catches both a missing current bar and an empty entry before the bar is dereferenced
        // below.
        if (!bar) throw vb::Error(91, QStringLiteral("There is no Selvac bar in hand to report."));

        // Report rows.
        std::vector<sReportItem> rows;
        // A fresh mark is needed for each bar because sReportItem_Add writes into it: on a phased
        // project it replaces the quantity, the extraction fields and possibly the revision with
        // those of the phase. The bar itself is const and keeps its own values, which the header
        // table prints.
        ReportMark mark;
        mark.PhaseQtys = &bar->PhaseQtys();
        mark.FamilyCode = QStringLiteral("SV");
        mark.SecRef = bar->SecRef();
        mark.Mark = bar->mark();
        mark.AssemblyMark = bar->assembly();
        mark.AssemblyQty = bar->AssemblyQty();
        mark.Length = bar->Length_mm();
        mark.UnitWeight = bar->Weight();
        mark.Qty = bar->Qty();
        mark.RevCode = bar->RevCode();
        mark.Revised = bar->revised();
        mark.ExtCode = bar->ExtCode();
        mark.Extracted = bar->extracted();
        // Unphased projects give exactly one row. Phased ones give a row for each phase quantity
        // that matches a selected phase, so rows can be empty and the phase table then has
        // captions only.
        sReportItem_Add(rows, mark);

        // Mark header table.
        if (!bar->Compound()) control.Text(QStringLiteral("\r\n\r\n"));
        control.StartTable();
        control.setTableCell(PrintControl::tcFontSize, 10);
        control.setTableBorder(PrintControl::tbNone);
        if (mode.inHouse) {
            control.AddTable(
                QStringLiteral("<+3.5cm|<+2.75cm|<+2.5cm|<+1.0cm|>+1.3cm|>+4.0cm|<+5cm;"), QString(),
                QStringLiteral("Mark: ") + bar->mark() + QStringLiteral("|Section Ref.:|") + bar->SecRef() +
                    QStringLiteral("|Qty:|") + vb::Format(double(bar->Qty()), "0") +
                    QStringLiteral("|Notes: ") + bar->Notes_2() + u' ' + bar->Notes_3());
        } else {
            // Eight columns, shared by both lines of the header table, so each text added with
            // this format carries seven separators.
            const QString format =
                QStringLiteral("<+2.7cm|<+6.5cm|<+2.3cm|<+3.6cm|<+2.5cm|>+1.3cm|>+2.5cm|<+5cm;");
            // A zero day means no revision date, and is left blank so that no meaningless date
            // gets printed.
            const QString revised =
                vb::isZeroDay(bar->revised())
                    ? QString()
                    : vb::formatDate(bar->revised(), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
            control.AddTable(format, QString(),
                             QStringLiteral("Bar Mark:|") + bar->mark().trimmed() +
                                 QStringLiteral("|Section Ref.:|") + bar->SecRef() +
                                 QStringLiteral("|Bar Mark Qty:|") + vb::Format(double(bar->Qty()), "0") +
                                 QStringLiteral("|Revision:|") + bar->RevCode() + u' ' + revised);
            // Either an assembly mark or a positive assembly quantity brings the line. Otherwise
            // an empty row of eight cells takes its place, so the header keeps the same number of
            // rows.
            if (!bar->assembly().trimmed().isEmpty() || bar->AssemblyQty() > 0)
                control.AddTable(format, QString(),
                                 QStringLiteral("Assembly Mark:|") + bar->assembly().trimmed() +
                                     QStringLiteral("|||Assembly Qty:|") +
                                     vb::Format(double(bar->AssemblyQty()), "0") + QStringLiteral("||"));
            else
                control.AddTable(format, QString(), QStringLiteral("|||||||"));
        }
        control.EndTable();

        // Shortening note.
        control.Text(
            QStringLiteral("\r\n Note: When standard cleat or sleeve holes are used member is shortened "
                           "each end by standard 5mm for clearance.  When firewall option is used members "
                           "are shortened by 20mm each end for clearance / expansion\r\n"));

        // The bar, drawn inside its rectangle below the note.
        auto drawing = std::make_shared<SectionDrawing>(SelvacBarDrawing(*bar));
        // The margins and the current position are in the control's own units and are turned into
        // pixels here. The fixed offsets below are added after that conversion, so they are
        // pixels: the rectangle is 540 - 110 = 430 pixels high, wherever the note ended.
        drawing->Left = int(std::lround(control.MarginLeft() * PixelsPerSmuX()));
        drawing->Right = int(std::lround((control.PageWidth() - control.MarginRight()) * PixelsPerSmuX()));
        drawing->Top = int(std::lround(control.CurrentY() * PixelsPerSmuY() + 110));
        drawing->Bottom = int(std::lround(control.CurrentY() * PixelsPerSmuY() + 540));
        // The member shares ownership, so the drawing lives on after this pass of the loop, until
        // another one replaces it. With several bars it ends up holding the last bar's drawing.
        m_drawing = drawing;
        drawing->draw(control);
        control.setCurrentY(control.CurrentY() + 40);
        control.setCurrentX(0);

        // Holes.
        const clsSVHoles& holes = bar->Holes();
        if (holes.Count() > 0) {
            control.Text(QStringLiteral("\r"));
            // The room is tested before the captions are drawn, so they are not left alone at the
            // foot of a page. The limits in this report are multiples of 225.6: 676.8 is three
            // times that, 451.2 twice and 1353.6 six times.
            if (roomLeft(control) < 676.8) control.NewPage();
            repDetailing_SV1_Header(control);
            // The catalogue is optional. With no hole types loaded the pointer stays null and the
            // lookup below is skipped.
            const SelvacHoleTypeList* types =
                Catalogues::hasHoleTypes() ? &Catalogues::holeTypes().SelvacHoleTypes() : nullptr;
            int n = 0;
            for (const clsSVHole& hole : holes) {
                ++n;
                // The raw code stands in for the shape and the size stays empty unless the
                // catalogue knows the code, so an unknown hole still gets its row.
                QString shape = hole.HQFCode(), size;
                if (types && types->Exists(hole.HQFCode())) {
                    shape = types->Item(hole.HQFCode()).Shape();
                    size = types->Item(hole.HQFCode()).Size();
                }
                // Nine cells in the order of kHoleRow: position, datum, sign, dimension, group,
                // the two further dimensions, shape and size. The sign is a cell of its own, a
                // minus for LeftOrRight 0 and a plus for other values.
                const QString row = positionText(hole.Position()) + u'|' + datumText(hole.Datum()) + u'|' +
                                    (hole.LeftOrRight() == 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                                    u'|' + alignRight(hole.Dimension(), QStringLiteral(" #####")) + u'|' +
                                    groupText(hole.HoleType()) + u'|' +
                                    alignRight(hole.DimA(), QStringLiteral("#####")) + u'|' +
                                    alignRight(hole.DimB(), QStringLiteral("#####")) + u'|' + shape + u'|' +
                                    size + u'|';
                // The break comes before the row is drawn, so the repeated captions stand above it
                // on the new page.
                if (n < holes.Count() && roomLeft(control) < 225.6) {
                    control.NewPage();
                    control.Text(QStringLiteral("\r\r\r"));
                    repDetailing_SV1_Header(control);
                }
                centred(kHoleRow, row, {});
            }
        }

        // Quantities by phase.
        if (!mode.inHouse) {
            control.Text(QStringLiteral("\r\n\r\n\r\n"));
            if (roomLeft(control) < 1353.6) {
                control.NewPage();
                control.Text(QStringLiteral("\r\r\r"));
            }
            repDetailing_SV2_Header(control);
            // A mark of blanks counts as no assembly, in line with the trimmed test in the header
            // table.
            const bool inAssembly = !bar->assembly().trimmed().isEmpty();
            for (const sReportItem& r : rows) {
                // Widened to 64 bits before multiplying, so large quantities do not overflow. For
                // an assembly mark with Qty 4, AssemblyQty 3 and Length 2500, the multiplier is
                // 12: the row shows 4, 2.500 and a total length of 30.000, and the weight is 12
                // times the unit weight.
                const qint64 multiplier = inAssembly ? qint64(r.Qty) * bar->AssemblyQty() : qint64(r.Qty);
                const bool changed = isRevisedSinceExtraction(r);
                QString data = mode.phased ? r.PhaseRef + u'|' : QString();
                data += r.RevCode + u'|' + dayText(r.Revised) + u'|' + r.ExtCode + u'|' +
                        dayText(r.Extracted) + u'|' + alignRight(r.Qty, QStringLiteral("###0")) + u'|' +
                        alignRight(double(r.Length) / 1000.0, QStringLiteral("#0.000")) + u'|' +
                        alignRight(double(multiplier * r.Length) / 1000.0, QStringLiteral("####0.000")) +
                        u'|' + alignRight(double(multiplier) * r.UnitWeight, QStringLiteral("######0.00")) +
                        u'|';
                const QString extractedTime = timeText(r.Extracted);
                const QString assemblyQty =
                    bar->AssemblyQty() >= 1 ? vb::Format(double(bar->AssemblyQty()), "###0") : QString();
                // The second line carries the stars, the times and the assembly quantity. It is
                // left out when there is no change, extraction time or assembly quantity to show,
                // and the row then needs less room.
                const bool second = changed || !extractedTime.isEmpty() || !assemblyQty.isEmpty();
                const QString secondRow = (mode.phased ? QStringLiteral("|") : QString()) +
                                          (changed ? stars(r.RevCode) : QString()) + u'|' +
                                          timeText(r.Revised) + u'|' +
                                          (changed ? stars(r.ExtCode) : QString()) + u'|' + extractedTime +
                                          u'|' + assemblyQty + u'|';
                if (roomLeft(control) < (second ? 676.8 : 451.2)) {
                    control.NewPage();
                    control.Text(QStringLiteral("\r\r\r"));
                    repDetailing_SV2_Header(control);
                }
                // Semicolons part the table rows: an empty first row, the data as row 2 and the
                // optional second line as row 3. The empty row has to stay, because the
                // highlighting below addresses rows 2 and 3.
                const QString body =
                    (mode.phased ? QStringLiteral("|||||||||") : QStringLiteral("||||||||")) + u';' + data +
                    u';' + (second ? secondRow : QString());
                centred(mode.phased ? kPhaseRowPhased : kPhaseRowUnphased, body, [&] {
                    if (!changed) return;
                    // The revision code is in column 2 when a phase column comes first, otherwise
                    // in column 1, and the extraction code is two columns further on. Row 3 is
                    // sure to exist here, since a change also forces the second line.
                    const int first = mode.phased ? 2 : 1;
                    for (int row : {2, 3})
                        for (int col : {first, first + 2}) {
                            control.setTableCell(PrintControl::tcFontBold, row, col, true);
                            control.setTableCell(PrintControl::tcForeColor, row, col, 255);
                        }
                });
            }
        }
        // Parts the bars without leaving an empty page after the last one.
        if (i < marks) control.NewPage();
    }

    control.EndDoc();
    pageNumbers(control);
    // The control belongs to the caller, so the report lets go of its pointer once the page
    // numbers are on.
    setActiveVSView(nullptr);
    flushTrace();
}
