#pragma once
// What the listing reports share when they turn rows into table lines: the
// report's mode, the totals, the date and star cells, the room left on a page.
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/sReportItem.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

#include <QString>
#include <QStringList>

namespace reportlines {

struct ReportMode {
    bool phased = false;
    bool inHouse = false;

    // The open project's and the options' (clsReports.cpp).
    static ReportMode current();
    // Revision and extraction values are printed outside in-house mode only.
    bool showRevision() const { return !inHouse; }
    // A phased report keeps its revision columns in in-house mode too (left
    // empty), so every cell stays under its caption.
    bool revisionColumns() const { return !inHouse || phased; }
};

// Totals of one level. Wider than the old accumulators, so a large project's
// totals print instead of overflowing.
struct Totals {
    qint64 qty = 0;
    qint64 linear = 0; // mm
    double weight = 0; // kg
    qint64 cost = 0;   // hundredths of the currency unit

    void add(const sReportItem& row, qint64 multiplier) {
        qty += row.Qty;
        if (row.Length != -1 && row.LinearLength) linear += multiplier * row.Length;
        if (row.UnitWeight != -1) weight += double(multiplier) * row.UnitWeight;
    }
};

inline qint64 multiplierOf(const sReportItem& row) {
    return row.AssemblyMark.trimmed().isEmpty() ? qint64(row.Qty) : qint64(row.Qty) * row.AssemblyQty;
}

inline bool isRevisedSinceExtraction(const sReportItem& row) {
    return vb::toDateSerial(row.Revised) > vb::toDateSerial(row.Extracted);
}

// "dd/mm/yyyy", empty for a date never set.
inline QString dayText(const QDateTime& when) {
    return vb::isZeroDay(when) ? QString() : vb::formatDate(when, QStringLiteral("dd/mm/yyyy"));
}

// "hh:mm:ss", empty for a date never set.
inline QString timeText(const QDateTime& when) {
    return vb::isZeroDay(when) ? QString() : vb::formatDate(when, QStringLiteral("hh:mm:ss"));
}

// A star per character of the code, at least one.
inline QString stars(const QString& code) {
    return QString(qMax<qsizetype>(1, code.size()), u'*');
}

// The caption of a family's totals, by the code its rows carry.
inline QString familyCaption(const QString& code) {
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->ReportCode == code) return family->ReportCaption;
    return QString();
}

// The room left above the bottom margin, twips.
inline double roomLeft(const PrintControl& control) {
    return control.PageHeight() - control.CurrentY() - control.MarginBottom();
}

// The quantity, length, linear-metre and weight cells of a mark's first
// line, each ended by "|".
inline QString quantityCells(const sReportItem& row, qint64 multiplier) {
    QString cells = vb::Format(double(row.Qty), "###0") + u'|';
    cells += (row.Length == -1 ? QString() : vb::Format(double(row.Length) / 1000.0, "##0.000")) + u'|';
    cells += (row.Length == -1 || !row.LinearLength
                  ? QString()
                  : vb::Format(double(multiplier * row.Length) / 1000.0, "####0.000")) +
             u'|';
    cells +=
        vb::Format(row.UnitWeight == -1 ? 0.0 : double(multiplier) * row.UnitWeight, "######0.00") + u'|';
    return cells;
}

// A table line built cell by cell; it counts as empty until a cell has text.
class MarkLine {
public:
    // One cell, printed whole: a mark, assembly mark or phase holding "|" or
    // ";" keeps its row.
    void cell(const QString& text) {
        m_cells << text;
        if (!text.isEmpty()) m_empty = false;
    }
    // Cells the program made (numbers), each ended by "|".
    void cells(const QString& ended) {
        QStringList texts = ended.split(u'|');
        texts.removeLast();
        for (const QString& text : std::as_const(texts))
            cell(text);
    }
    bool isEmpty() const { return m_empty; }
    // The row's cells, with the empty one a row text ended by "|" gives.
    QStringList row() const { return m_cells + QStringList{QString()}; }

private:
    QStringList m_cells;
    bool m_empty = true;
};

// Starts the table of one mark: an empty row, then its two lines (the second
// only when it has text). The caller marks cells and ends the table.
inline void startMarkTable(PrintControl& control, const QString& format, const QString& emptyRow,
                           const MarkLine& line1, const MarkLine& line2) {
    control.StartTable();
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableBorder(PrintControl::tbNone);
    QList<QStringList> rows{emptyRow.split(u'|'), line1.row()};
    if (!line2.isEmpty()) rows << line2.row();
    control.AddTableRows(format, rows);
    control.setTableFormat(format + u';');
}

} // namespace reportlines
