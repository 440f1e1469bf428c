/*
 * Builds one body table on the print control and keeps its text inside the columns. The
 * constructor opens the table and fixes its grid, cell calls then fill it in any order, and close,
 * or else the destructor, ends it. The column widths read back at construction are what cell later
 * measures each text against, so text goes in only after the grid is set.
 */
#include "design/reports/ReportTable.h"

#include "platform/print/PrintControl.h"

#include <cmath>
#include <exception>

namespace svdesign {

namespace {
// Must equal the text size the constructor sets on the control, because cell scales down from a
// width measured at that size.
constexpr double kPointSize = 10;
constexpr double kSmallestPointSize = 7;
constexpr double kCellPadding = 120; // twips, both sides together, with room to spare
} // namespace

const int ReportTable::Left = PrintControl::taLeftMiddle;
const int ReportTable::Centre = PrintControl::taCenterMiddle;
const int ReportTable::Right = PrintControl::taRightMiddle;

ReportTable::ReportTable(PrintControl& control, int rows, std::initializer_list<double> widthsCm,
                         const QString& indent, RowHeights heights)
    : m_control(control) {
    control.OpenTable();
    control.setTextPointSize(10);
    control.CellSetting(PrintControl::tcCols, int(widthsCm.size()));
    control.CellSetting(PrintControl::tcRows, rows);
    if (!indent.isEmpty()) control.CellSetting(PrintControl::tcIndent, indent);
    int col = 1;
    for (const double cm : widthsCm) {
        if (cm > 0) control.CellSetting(PrintControl::tcColWidth, PrintControl::All, col, cm * twips::perCm);
        // Read back rather than computed, so that a column given as 0 is stored with the width the
        // control chose for it.
        m_widths << control.TableCell(PrintControl::tcColWidth, PrintControl::All, col).toDouble();
        ++col;
    }
    if (heights == HalfCentimetre)
        for (int r = 1; r <= rows; ++r)
            control.CellSetting(PrintControl::tcRowHeight, r, PrintControl::All, "0.5cm");
}

ReportTable::~ReportTable() {
    // A table left open by a failure is not drawn over what follows.
    if (m_open && std::uncaught_exceptions() == 0) close();
}

void ReportTable::cell(int row, int col, const QString& text, int align) {
    m_control.CellSetting(PrintControl::tcAlign, row, col, align);
    m_control.CellSetting(PrintControl::tcText, row, col, text);
    const double room = m_widths.value(col - 1) - kCellPadding;
    const double width = m_control.TextWidth(text);
    // With room for 1000 twips, a text of 1200 gives floor(16.67) / 2 = 8 pt; one of 2000 would
    // give 5 and is held at 7.
    if (width <= room || room <= 0) return;
    // Half points, down to the smallest size that still reads.
    const double size = qMax(kSmallestPointSize, std::floor(2 * kPointSize * room / width) / 2);
    m_control.CellSetting(PrintControl::tcFontSize, row, col, size);
}

void ReportTable::single(int row, int col, float value, int align) {
    m_control.CellSetting(PrintControl::tcAlign, row, col, align);
    m_control.CellSetting(PrintControl::tcText, row, col, QVariant::fromValue(value));
}

void ReportTable::align(int row, int col, int align) {
    m_control.CellSetting(PrintControl::tcAlign, row, col, align);
}

void ReportTable::close() {
    if (!m_open) return;
    // Cleared first, so the destructor after an explicit close does nothing.
    m_open = false;
    m_control.CloseTable();
}

} // namespace svdesign
