// The Torvane detailed report: per bar a header table, the shortening note,
// its drawing, its holes and, outside in-house mode, its quantities, lengths
// and weights by phase.
#include "detailing/torvane/TorvaneReport.h"

#include "detailing/project/basGlobals.h"
#include "detailing/reports/DetailedReport.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneDrawing.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

using namespace detailedreport;

namespace {
// Turns a null collection into a vb::Error, so the report receives either a usable reference or an
// error, unlike TorvaneProject::torvanes, which raises a std::logic_error.
clsTorvanes& projectTorvanes() {
    clsTorvanes* bars = TorvaneProject::torvanesOf(&Project());
    if (!bars) throw vb::Error(91, QStringLiteral("The project holds no Torvane bars."));
    return *bars;
}

// Adapts one bar to the Mark interface of the report frame. It keeps a reference and copies
// nothing, so the bar must outlive the mark.
class TorvaneMark : public Mark {
public:
    explicit TorvaneMark(const clsTVSection& bar) : m_bar(bar) {}

    clsReports::ReportMark reportMark() const override { return TorvaneProject::reportMark(m_bar); }

    // Seven columns, the same in both modes. The rows of headerRows must fit them: outside
    // in-house mode they fill all seven, in-house the notes take the sixth and the last stays
    // empty.
    QString headerFormat(bool) const override {
        return QStringLiteral("<+3.5cm|<+2.75cm|<+2.5cm|<+1.0cm|>+1.5cm|>+4.0cm|<+5cm;");
    }

    QList<QStringList> headerRows(bool inHouse) const override {
        // These five cells are common to both modes; the mode decides only what follows them.
        QStringList row{QStringLiteral("Mark: ") + m_bar.mark(), QStringLiteral("Section Ref.:"),
                        m_bar.SecRef(), QStringLiteral("Qty:"), vb::Format(double(m_bar.Qty()), "0")};
        if (inHouse)
            row << QStringLiteral("Notes: ") + m_bar.Notes_2() + u' ' + m_bar.Notes_3();
        else
            row << QStringLiteral("Revision:") << revisionText(m_bar.RevCode(), m_bar.revised());
        return {row};
    }

    QString shorteningNote() const override {
        return QStringLiteral(
            " Note: Members are shortened each end by standard 5mm for clearance.  When "
            "firewall option is used members are shortened by 20mm each end for clearance / "
            "expansion");
    }

    // A bar whose segments are all 0 is drawn with 1000 mm for each segment
    // its span type and overhang use. Codes out of range are not handed over,
    // and such a bar keeps its own segments.
    SectionDrawing drawing() const override {
        SectionDrawing d;
        TorvaneDrawing::Fill(d, m_bar);
        // Fill leaves the catalogues to its caller; without them the drawing has no section depth
        // and no punched holes to look up.
        withCatalogues(d);
        // Both tests read the bar, not the drawing, so the 0 put in for an unknown code below is
        // not mistaken for a real code when the segments are chosen.
        const bool spanKnown = m_bar.SpanType() >= 0 && m_bar.SpanType() <= 2;
        const bool overhangKnown = m_bar.Overhang() >= 0 && m_bar.Overhang() <= 3;
        if (!spanKnown) d.SpanType = 0;
        if (!overhangKnown) d.Overhang = 0;
        // Wider than the segments, so adding five qint32 lengths cannot overflow.
        qint64 sum = 0;
        for (qint32 s : d.SegmentLength)
            sum += s;
        if (sum == 0 && spanKnown && overhangKnown) {
            const int span = m_bar.SpanType();
            // The order is that of Fill: left overhang, spans 1-2, 2-3 and 3-4, right overhang.
            // Span type 1 with DatumLOH() true and DatumROH() false gives 1000, 1000, 1000, 0, 0;
            // span type 2 without overhangs gives 0, 1000, 1000, 1000, 0.
            d.SegmentLength = {m_bar.DatumLOH() ? 1000 : 0, 1000, span >= 1 ? 1000 : 0, span == 2 ? 1000 : 0,
                               m_bar.DatumROH() ? 1000 : 0};
        }
        return d;
    }

    QStringList holeRows() const override {
        // Asked first because holeTypes() raises an error when no catalogue is loaded; with null
        // the report still lists the holes, by number.
        const TorvaneHoleTypeList* types =
            TorvaneCatalogues::hasHoleTypes() ? &TorvaneCatalogues::holeTypes() : nullptr;
        QStringList rows;
        for (const clsTVHole& hole : m_bar.Holes()) {
            // A type the catalogue lacks is shown by its number.
            QString group = QString::number(hole.HoleType()), type;
            // Exists must come before Item, which throws for an unknown number. A hole of type 12
            // that is not in the catalogue shows "12" as its group and an empty type.
            if (types && types->Exists(hole.HoleType())) {
                group = types->Item(hole.HoleType()).GroupName();
                type = types->Item(hole.HoleType()).TypeName();
            }
            // Five cells parted by bars, in the order of the captions in repDetailing_TV1_Header.
            // A new cell needs a column there and in holeRowFormat as well.
            rows << datumText(hole.Datum()) + u'|' + signText(hole.LeftOrRight()) + u'|' +
                        alignRight(hole.Dimension(), QStringLiteral(" #####")) + u'|' + group + u'|' + type +
                        u'|';
        }
        return rows;
    }

private:
    const clsTVSection& m_bar;
};

} // namespace

namespace TorvaneReport {

// The column widths repeat those of holeRowFormat in repDetailing_TV; if one changes without the
// other, captions and hole rows no longer line up.
void repDetailing_TV1_Header(clsReports& reports, PrintControl& control) {
    reports.headerTable(control, QStringLiteral("<+1.5cm|^+1cm|>+3.5cm|<+6.5cm|<+3.5cm"),
                        QStringLiteral("Datum|+ / -|Dimension (mm)|Hole/Slot Group|Hole/Slot Type"),
                        QStringLiteral("|||||"), QStringLiteral("<+1.5cm|^+1cm|>+3.5cm|<+6.5cm|<+3.5cm;"));
}

// Starts from the common beam layout, overrides what differs for Torvane bars, attaches the marks
// and then hands the whole family to the frame, so every setting must be made before the last
// call.
void repDetailing_TV(clsReports& reports, PrintControl& control) {
    Family family;
    family.layout = beamLayout(QStringLiteral("Torvane Report"));
    // A reference, so the settings below land in family itself and not in a copy.
    Layout& layout = family.layout;
    layout.holeRowFormat = QStringLiteral("<+1.5cm|^+1cm|>+3.5cm|<+6.5cm|<+3.5cm");
    layout.holeHeader = &repDetailing_TV1_Header;
    layout.phaseRoom = 1128;
    layout.phaseNewPageText = QStringLiteral("\r\r");
    layout.phaseHeader = &beamPhaseHeader;
    layout.rowNewPageText = QStringLiteral("\r\r");
    // Red and bold: the revision code and the stars under both codes.
    layout.highlightExtractionCode = false;
    // projectTorvanes is passed as a function and not called here, which leaves asking for the
    // project's bars, and the error when there are none, to the code that uses it.
    setMarks<TorvaneMark>(family, &projectTorvanes, TorvaneProject::FamilyIndex,
                          QStringLiteral("There is no Torvane bar in hand to report."));
    reports.repDetailing(control, family);
}

// The reports object lives for this one run, so nothing set on it carries over to another report.
void repDetailing_TV(PrintControl& control) {
    clsReports reports;
    repDetailing_TV(reports, control);
}

} // namespace TorvaneReport
