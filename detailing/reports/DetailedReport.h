#pragma once
// The detailed reports' frame, which a family's report is written on: per
// mark a header table, the shortening note, the drawing of the bar, the hole
// table and the quantities by phase, one mark after another on landscape
// pages. A family says where its pages differ (Layout) and what it prints of
// a mark (Mark); clsReports::repDetailing lays the pages out.
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/clsReports.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/vb/VbError.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <type_traits>

namespace detailedreport {

// A caption table, printed on the report's control.
using Header = void (*)(clsReports&, PrintControl&);

// Where a family's pages differ from the others'. Thresholds are twips of
// room left above the bottom margin.
struct Layout {
    QString title; // the running header's and the first page's
    // The drawing's rectangle, report pixels below the current position.
    int drawingTop = 440;
    int drawingBottom = 870;
    // Whether the note on the view follows the drawing.
    bool viewNote = true;

    // Hole table; a family without one leaves the format empty.
    QString holeRowFormat;
    Header holeHeader = nullptr;

    // Phase table: the text before it, the room it needs to start on the
    // page and the text after a new page made for it.
    QString phaseLead;
    double phaseRoom = 0;
    QString phaseNewPageText;
    Header phaseHeader = nullptr;
    QString phaseRowPhased, phaseRowUnphased;
    // The text before the header repeated on a new page made for a row.
    QString rowNewPageText;
    // Whether a revised time alone gives a row its second line.
    bool revisedTimeMakesSecondRow = true;
    // Whether the data row's extraction code is highlighted with the stars.
    bool highlightExtractionCode = true;
};

// One mark as its family's report prints it.
class Mark {
public:
    virtual ~Mark() = default;
    virtual clsReports::ReportMark reportMark() const = 0;
    // Two line breaks before the header table.
    virtual bool blankLinesBeforeHeader() const { return true; }
    // The header table's format and rows, each row its own add-table call and
    // given cell by cell, so that a mark's or a note's text is printed whole.
    virtual QString headerFormat(bool inHouse) const = 0;
    virtual QList<QStringList> headerRows(bool inHouse) const = 0;
    virtual QString shorteningNote() const = 0;
    // Set up with the mark; the rectangle is the report's.
    virtual SectionDrawing drawing() const = 0;
    virtual QStringList holeRows() const { return {}; }
    // How many pieces a report row of the mark stands for.
    virtual qint64 pieces(const sReportItem& row) const { return row.Qty; }
    // A further cell of a row's second line, when the family has one.
    virtual std::optional<QString> secondRowCell() const { return std::nullopt; }
};

struct Family {
    Layout layout;
    // The number of the family's marks in the project.
    std::function<int()> count;
    // Mark n (from 1) of the project, or with 0 the mark in hand; a
    // vb::Error when there is none.
    std::function<std::unique_ptr<Mark>(int)> mark;
};

// The mark in hand of the family's entry window (FamilyDescriptor::MarkInHand)
// when it is a Bar; null when there is none.
template <class Bar> Bar* markInHand(int familyIndex) {
    const FamilyDescriptor* family = ProjectFamilies::Find(familyIndex);
    return dynamic_cast<Bar*>(family && family->MarkInHand ? family->MarkInHand() : nullptr);
}

// The family's marks: those of list(), or the mark in hand of the family of
// that index (none is a vb::Error saying noMark), each printed as a MarkClass.
template <class MarkClass, class List>
void setMarks(Family& family, List& (*list)(), int familyIndex, const QString& noMark) {
    using Bar = std::remove_cvref_t<decltype(list().Item(1))>;
    family.count = [list] { return list().Count(); };
    family.mark = [list, familyIndex, noMark](int n) -> std::unique_ptr<Mark> {
        const Bar* bar = n > 0 ? &list().Item(n) : markInHand<Bar>(familyIndex);
        if (!bar) throw vb::Error(91, noMark);
        return std::make_unique<MarkClass>(*bar);
    };
}

// ---- what the families' reports share

// The layout of a report whose marks are single pieces: the drawing right
// under the note (lower, it left a blank band above it), the note on the
// view after it, the narrower Qty column of beamPhaseHeader's table.
Layout beamLayout(const QString& title);
// The phase table's captions of such a report, in the phased, in-house or
// standard variant.
void beamPhaseHeader(clsReports& reports, PrintControl& control);
// The program's catalogues, for the section and the holes' punched patterns.
void withCatalogues(SectionDrawing& d);

// The revision code and the revised date and time, when set.
QString revisionText(const QString& code, const QDateTime& revised);
// "LOH", "1" to "4", "ROH" for the datum codes 1-6; empty otherwise.
QString datumText(qint32 code);
// "-" towards the left (0), "+" otherwise.
QString signText(qint32 leftOrRight);
// The number right-aligned in the width of its format.
QString alignRight(double value, const QString& format);

} // namespace detailedreport
