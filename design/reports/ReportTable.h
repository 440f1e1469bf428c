#pragma once
// A body table of the design reports, in their one style: opened, 10 pt text,
// the number of columns and rows, each column's width, every row 0.5 cm high,
// then each cell's alignment and text; drawn when closed. Labels are
// left-aligned and values right-aligned unless a report says otherwise. A
// text too long for its column on one line is set smaller until it fits, so
// that it never wraps into the row below.
#include "platform/print/PrintLength.h"

#include <initializer_list>
#include <QList>
#include <QString>

class PrintControl;

namespace svdesign {

class ReportTable {
public:
    // How high the rows are: 0.5 cm each, or as the control makes them for their text.
    enum RowHeights { HalfCentimetre, AsText };
    // Widths in centimetres (0: the column keeps the control's own width); an
    // indent, when given, from the left margin.
    ReportTable(PrintControl& control, int rows, std::initializer_list<double> widthsCm,
                const QString& indent = QString(), RowHeights heights = HalfCentimetre);
    ReportTable(const ReportTable&) = delete;
    ReportTable& operator=(const ReportTable&) = delete;
    // Closes the table if close was not called.
    ~ReportTable();

    void label(int row, int col, const QString& text) { cell(row, col, text, Left); }
    void value(int row, int col, const QString& text) { cell(row, col, text, Right); }
    void cell(int row, int col, const QString& text, int align);
    // A single handed to the control as a number, which writes its shortest text.
    void single(int row, int col, float value, int align);
    // An alignment for a cell that may stay empty.
    void align(int row, int col, int align);
    // Draws the table; writing goes on below it.
    void close();

    static const int Left;
    static const int Centre;
    static const int Right;

private:
    PrintControl& m_control;
    QList<double> m_widths; // twips
    bool m_open = true;
};

} // namespace svdesign
