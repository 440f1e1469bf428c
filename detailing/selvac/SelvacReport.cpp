// The Selvac detailed report: per bar a header table, the shortening note, a
// drawing of the bar, its holes and, outside in-house mode, its quantities,
// lengths and weights by phase.
#include "detailing/selvac/SelvacReport.h"

#include "detailing/project/basGlobals.h"
#include "detailing/reports/DetailedReport.h"
#include "detailing/reports/ReportLines.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacBarDrawing.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacProject.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

using namespace detailedreport;

namespace {
// The code is the index into the table, so the order of the texts must not change and the upper
// bound must grow with them. Code 3 gives "Top flange"; -1 or 11 gives an empty text instead of a
// read outside the array.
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

// Works as positionText does, with ten texts and so an upper bound of 9.
QString groupText(qint32 code) {
    static const char* const texts[] = {"Single hole",      "C/L (Single hole)",    "Hole pair offset",
                                        "Pair about C/L",   "Cleat holes",          "Stay holes",
                                        "Sleeve holes",     "Tube restraint holes", "Tilled roof struts",
                                        "Compounding bolts"};
    return code >= 0 && code <= 9 ? QString::fromLatin1(texts[code]) : QString();
}

// Uses the pointer accessor so that a project without bars raises a vb::Error, where
// SelvacProject::selvacs() would throw a std::logic_error.
clsSelvacs& projectBars() {
    clsSelvacs* bars = SelvacProject::selvacsOf(&Project());
    if (!bars) throw vb::Error(91, QStringLiteral("The project holds no Selvac bars."));
    return *bars;
}

// Presents one bar to the shared detailed report, which asks it for header, drawing, hole rows and
// quantities. It keeps a reference to the bar, not a copy, so the bar must outlive it.
class SelvacMark : public detailedreport::Mark {
public:
    explicit SelvacMark(const clsSVSection& bar) : m_bar(bar) {}

    clsReports::ReportMark reportMark() const override { return SelvacProject::reportMark(m_bar); }

    bool blankLinesBeforeHeader() const override { return !m_bar.Compound(); }

    QString headerFormat(bool inHouse) const override {
        return inHouse ? QStringLiteral("<+3.5cm|<+2.75cm|<+2.5cm|<+1.0cm|>+1.3cm|>+4.0cm|<+5cm;")
                       : QStringLiteral("<+2.7cm|<+6.5cm|<+2.3cm|<+3.6cm|<+2.5cm|>+1.3cm|>+2.5cm|<+5cm;");
    }

    QList<QStringList> headerRows(bool inHouse) const override {
        const QString qty = vb::Format(double(m_bar.Qty()), "0");
        if (inHouse)
            return {{QStringLiteral("Mark: ") + m_bar.mark(), QStringLiteral("Section Ref.:"), m_bar.SecRef(),
                     QStringLiteral("Qty:"), qty,
                     QStringLiteral("Notes: ") + m_bar.Notes_2() + u' ' + m_bar.Notes_3()}};
        // These eight cells stand under the eight column widths that headerFormat gives outside
        // in-house mode; a cell added here needs a width there.
        const QStringList first{
            QStringLiteral("Bar Mark:"),     m_bar.mark().trimmed(),
            QStringLiteral("Section Ref.:"), m_bar.SecRef(),
            QStringLiteral("Bar Mark Qty:"), qty,
            QStringLiteral("Revision:"),     revisionText(m_bar.RevCode(), m_bar.revised())};
        // The assembly row is left blank only when both mark and quantity are missing, so a
        // quantity without a mark is still shown. Eight empty cells keep the header at two rows
        // either way.
        if (m_bar.assembly().trimmed().isEmpty() && m_bar.AssemblyQty() <= 0)
            return {first, QStringList(8, QString())};
        // The empty cells place the assembly quantity in the fifth and sixth columns, directly
        // below the bar mark quantity.
        return {first,
                {QStringLiteral("Assembly Mark:"), m_bar.assembly().trimmed(), QString(), QString(),
                 QStringLiteral("Assembly Qty:"), vb::Format(double(m_bar.AssemblyQty()), "0"), QString(),
                 QString()}};
    }

    QString shorteningNote() const override {
        return QStringLiteral(
            " Note: When standard cleat or sleeve holes are used member is shortened each end "
            "by standard 5mm for clearance.  When firewall option is used members are "
            "shortened by 20mm each end for clearance / expansion");
    }

    SectionDrawing drawing() const override { return SelvacBarDrawing(m_bar); }

    QStringList holeRows() const override {
        // Without a hole-type catalogue the pointer is null and the rows are still made, showing
        // the stored codes.
        const SelvacHoleTypeList* types =
            SelvacCatalogues::hasHoleTypes() ? &SelvacCatalogues::holeTypes() : nullptr;
        QStringList rows;
        for (const clsSVHole& hole : m_bar.Holes()) {
            // A code the catalogue lacks is shown as it is.
            QString shape = hole.HQFCode(), size;
            // Exists is asked first because Item throws for an unknown code, which would stop the
            // whole report over one hole. In that case size stays empty.
            if (types && types->Exists(hole.HQFCode())) {
                shape = types->Item(hole.HQFCode()).Shape();
                size = types->Item(hole.HQFCode()).Size();
            }
            // The nine fields follow the captions of repDetailing_SV1_Header from Position to Hole
            // Size, so a change of order has to be made in both.
            rows << positionText(hole.Position()) + u'|' + datumText(hole.Datum()) + u'|' +
                        signText(hole.LeftOrRight()) + u'|' +
                        alignRight(hole.Dimension(), QStringLiteral(" #####")) + u'|' +
                        groupText(hole.HoleType()) + u'|' + alignRight(hole.DimA(), QStringLiteral("#####")) +
                        u'|' + alignRight(hole.DimB(), QStringLiteral("#####")) + u'|' + shape + u'|' + size +
                        u'|';
        }
        return rows;
    }

    // A bar in an assembly stands for the assembly's quantity of bars per row quantity.
    qint64 pieces(const sReportItem& row) const override {
        // A row quantity of 4 in an assembly with a quantity of 3 gives 12; without an assembly
        // mark it stays 4. Widening the first factor makes the multiplication 64-bit, so a large
        // product does not overflow 32 bits.
        return m_bar.assembly().trimmed().isEmpty() ? qint64(row.Qty) : qint64(row.Qty) * m_bar.AssemblyQty();
    }

    // The assembly quantity under the bar quantity.
    std::optional<QString> secondRowCell() const override {
        // The optional has a value in both cases: below 1 the cell is an empty text, not an absent
        // one. The test is on the quantity alone, whereas pieces() goes by the mark.
        return m_bar.AssemblyQty() >= 1 ? vb::Format(double(m_bar.AssemblyQty()), "###0") : QString();
    }

private:
    const clsSVSection& m_bar;
};
} // namespace

namespace SelvacReport {

// The column widths are repeated in layout.holeRowFormat below and must stay equal to it, or the
// hole rows will not line up with their captions.
void repDetailing_SV1_Header(clsReports& reports, PrintControl& control) {
    reports.headerTable(
        control, QStringLiteral("<+4cm|<+1.5cm|^+1cm|>+2.5cm|<+5cm|>+1.5cm|>+1.5cm|<+3cm|<+5cm"),
        QStringLiteral("Position|Datum|+ / -|Distance (mm)|Hole/Slot Group|Dim A (mm)|Dim B (mm)|"
                       "Hole Shape|Hole Size"),
        QStringLiteral("|||||||||"),
        QStringLiteral("<+4cm|<+1.5cm|^+1cm|>+2.5cm|<+5cm|>+1.5cm|>+1.5cm|<+3cm|<+5cm;"));
}

void repDetailing_SV2_Header(clsReports& reports, PrintControl& control) {
    // The mode is read afresh for each header. Phased is tested first, so a phased report gets all
    // nine columns even in in-house mode; in-house without phases gets four, and the remaining
    // case eight, which is the phased set without the phase.
    const reportlines::ReportMode mode = reportlines::ReportMode::current();
    QString format;
    QString captions;
    if (mode.phased) {
        format = QStringLiteral(">+2cm|^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm;");
        captions =
            QStringLiteral("Phase|Rev|Revised Date/Time|Ext|Extracted Date/Time|Qty (bar/asb)|Length (m)|"
                           "Linear (m)|Weight (kgs)");
    } else if (mode.inHouse) {
        format = QStringLiteral(">+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm;");
        captions = QStringLiteral("Qty (bar/asb)|Length (m)|Linear (m)|Weight (kgs)");
    } else {
        format = QStringLiteral("^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm;");
        captions = QStringLiteral("Rev|Revised Date/Time|Ext|Extracted Date/Time|Qty (bar/asb)|Length (m)|"
                                  "Linear (m)|Weight (kgs)");
    }
    // One format serves for both format arguments, so its number of widths has to match the
    // captions chosen with it.
    reports.headerTable(control, format, captions, QString(), format);
}

// Describes the Selvac report as data and callbacks, then leaves the run to the shared
// repDetailing. The layout, the header functions and the marks must all be in place before that
// call.
void repDetailing_SV(clsReports& reports, PrintControl& control) {
    detailedreport::Family family;
    detailedreport::Layout& layout = family.layout;
    layout.title = QStringLiteral("Selvac Report");
    layout.drawingTop = 110;
    layout.drawingBottom = 540;
    layout.viewNote = false;
    layout.holeRowFormat = QStringLiteral("<+4cm|<+1.5cm|^+1cm|>+2.5cm|<+5cm|>+1.5cm|>+1.5cm|<+3cm|<+5cm");
    layout.holeHeader = &repDetailing_SV1_Header;
    layout.phaseLead = QStringLiteral("\r\n\r\n\r\n");
    layout.phaseRoom = 1353.6;
    layout.phaseNewPageText = QStringLiteral("\r\r\r");
    layout.phaseHeader = &repDetailing_SV2_Header;
    // Same widths as the phased header in repDetailing_SV2_Header, and the unphased format below
    // repeats its last case; change each pair together.
    layout.phaseRowPhased =
        QStringLiteral(">+2cm|^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm");
    layout.phaseRowUnphased = QStringLiteral("^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.7cm|>+2.5cm|>+2.5cm|>+2.5cm");
    layout.rowNewPageText = QStringLiteral("\r\r\r");
    layout.revisedTimeMakesSecondRow = false;
    // The bars are given as a function rather than fetched here, and SelvacMark is named as the
    // class that wraps a bar. The text is the message for a report without a bar.
    setMarks<SelvacMark>(family, &projectBars, SelvacProject::FamilyIndex,
                         QStringLiteral("There is no Selvac bar in hand to report."));
    reports.repDetailing(control, family);
}

// Makes a clsReports for this one run; the family descriptor's DetailedReport callback comes in
// here.
void repDetailing_SV(PrintControl& control) {
    clsReports reports;
    repDetailing_SV(reports, control);
}

} // namespace SelvacReport
