#pragma once
// The print control every report draws on: it records a document as pages of
// drawing operations in twips, lays out text and tables, keeps the print
// setup, renders any page to a QPainter and prints through the installed
// print backend. Screen, printer and PDF all draw the same recorded pages.
#include "platform/print/PrintFonts.h"
#include "platform/print/PrintLength.h"

#include <functional>
#include <memory>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

class QPainter;

// One recorded drawing operation, in twips from the page's top left corner.
struct PrintOp {
    enum class Kind : quint8 { Text, Line, Rectangle, Ellipse, Picture };
    Kind kind = Kind::Text;
    quint8 penStyle = 0;   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    quint8 brushStyle = 1; // 0 solid, 1 none, 2-7 hatches
    qint32 font = -1;      // Text: index into the document's fonts
    qint32 picture = -1;   // Picture: index into the document's pictures
    QRgb pen = 0xff000000; // Text: its colour
    QRgb brush = 0xffffffff;
    float penWidth = 0;
    // Text: x, baseline y, width; Line: from (x1, y1) to (x2, y2); the rest: two corners.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
};

Q_DECLARE_TYPEINFO(PrintOp, Q_RELOCATABLE_TYPE);

struct PrintPage {
    QSizeF size; // twips
    QList<PrintOp> ops;
};

class PrintControl {
public:
    // Cell settings of TableCell.
    enum TableCellSetting {
        tcIndent = 0,
        tcRows = 1,
        tcCols = 2,
        tcRowHeight = 7,
        tcColWidth = 13,
        tcText = 18,
        tcAlign = 19,
        tcBackColor = 20,
        tcForeColor = 21,
        tcFontSize = 24,
        tcFontBold = 25,
    };
    // Text alignment (TextAlign and tcAlign).
    enum TextAlignSetting {
        taLeftTop = 0,
        taCenterTop = 1,
        taRightTop = 2,
        taLeftBottom = 3,
        taCenterBottom = 4,
        taRightBottom = 5,
        taLeftMiddle = 6,
        taCenterMiddle = 7,
        taRightMiddle = 8,
        taJustTop = 9,
        taJustBottom = 10,
        taJustMiddle = 11,
    };
    // TableBorder: which rules a table gets.
    enum TableBorderSetting {
        tbNone = 0,
        tbBottom = 1,
        tbTop = 2,
        tbTopBottom = 3,
        tbBox = 4,
        tbColumns = 5,
        tbColTopBottom = 6,
        tbAll = 7,
    };
    // Orientation.
    enum { orPortrait = 0, orLandscape = 1 };
    // Duplex.
    enum { dupSimplex = 1, dupVertical = 2, dupHorizontal = 3 };
    // PaperSize: the usual paper codes; any other size is custom (256).
    enum { pprLetter = 1, pprLegal = 5, pprA3 = 8, pprA4 = 9, pprA5 = 11, pprUser = 256 };
    // An omitted row or column of TableCell.
    static constexpr int All = -1;

    PrintControl();
    ~PrintControl();
    PrintControl(const PrintControl&) = delete;
    PrintControl& operator=(const PrintControl&) = delete;

    // Expires when the control is destroyed, for those that keep a plain pointer to it.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    // ---- Document and pages
    void StartDoc(); // a fresh, empty document with its first page
    void EndDoc();   // completes the last page; pages can be shown and printed
    void NewPage();
    void KillDoc(); // drops the document
    int PageCount() const { return int(m_pages.size()); }
    bool IsDocOpen() const { return m_docOpen; }
    void StartOverlay(int page); // later drawing goes over that finished page
    void EndOverlay();
    QString DocName() const { return m_docName; }
    void setDocName(const QString& name) { m_docName = name; }
    // A control that only measures: text and tables move the current position
    // and break pages as they would, but nothing is drawn, so a part's height
    // is known cheaply before it is drawn for real.
    bool MeasureOnly() const { return m_measureOnly; }
    void setMeasureOnly(bool on) { m_measureOnly = on; }
    // Held document (true) or printed as soon as EndDoc completes it (false).
    bool Preview() const { return m_preview; }
    void setPreview(bool preview) { m_preview = preview; }

    // Running header and footer of every page: "left|centre|right".
    QString Header() const { return m_header; }
    void setHeader(const QString& text) { m_header = text; }
    QString Footer() const { return m_footer; }
    void setFooter(const QString& text) { m_footer = text; }
    QString HdrFontName() const { return m_hdrFont.name; }
    void setHdrFontName(const QString& name) { m_hdrFont.name = name; }
    double HdrFontSize() const { return m_hdrFont.size; }
    void setHdrFontSize(double points);
    // 0 none; any other value draws a box along the margins of every page.
    int PageBorder() const { return m_pageBorder; }
    void setPageBorder(int value) { m_pageBorder = value; }

    // ---- Print setup
    QString Device() const { return m_device; }
    void setDevice(const QString& name);
    QString Driver() const { return m_driver; }
    void setDriver(const QString& name) { m_driver = name; }
    QString Port() const { return m_port; }
    void setPort(const QString& port) { m_port = port; }
    int Orientation() const { return m_orientation; }
    void setOrientation(int value);
    int Copies() const { return m_copies; }
    void setCopies(int value);
    // 1 on, 0 off; reads 0 on a device that cannot collate.
    int Collate() const;
    void setCollate(int value);
    int Duplex() const { return m_duplex; }
    void setDuplex(int value);
    int PaperSize() const { return m_paperSize; }
    void setPaperSize(int code);
    double PaperWidth() const { return m_paperWidth; } // twips, portrait
    void setPaperWidth(double twips);
    double PaperHeight() const { return m_paperHeight; } // twips, portrait
    void setPaperHeight(double twips);
    int PaperBin() const { return m_paperBin; }
    void setPaperBin(int value) { m_paperBin = value; }
    int PrintQuality() const { return m_printQuality; }
    void setPrintQuality(int value) { m_printQuality = value; }
    int ColorMode() const { return m_colorMode; } // 1 monochrome, 2 colour
    void setColorMode(int value);
    // A PDF file to print to; empty prints on the device.
    QString OutputFile() const { return m_outputFile; }
    void setOutputFile(const QString& path) { m_outputFile = path; }
    // Takes the application printer's device and paper, as a new control does,
    // when this control still holds those it was made with: a control made
    // before the system's printers were known follows the system's default
    // printer, but never drops a printer or paper chosen since.
    void followApplicationPrinter();
    // The print setup a preview copies in and hands back: each setting copied on
    // its own, one that fails is skipped.
    static void copyPrintSetup(const PrintControl& from, PrintControl& to);

    // Prints pages from to to (0 for the first or the last) of the held
    // document. showDialog first asks through the print dialog.
    void PrintDoc(bool showDialog = false, int fromPage = 0, int toPage = 0);
    // The control's own printer setup (dialog 0): true when confirmed.
    bool PrintDialog(int dialog = 0);

    // ---- Geometry, twips
    double PageWidth() const;
    double PageHeight() const;
    double MarginLeft() const { return m_marginLeft; }
    void setMarginLeft(const PrintLength& v);
    double MarginTop() const { return m_marginTop; }
    void setMarginTop(const PrintLength& v);
    double MarginRight() const { return m_marginRight; }
    void setMarginRight(const PrintLength& v);
    double MarginBottom() const { return m_marginBottom; }
    void setMarginBottom(const PrintLength& v);
    double CurrentX() const { return m_x; }
    void setCurrentX(const PrintLength& v);
    double CurrentY() const { return m_y; }
    void setCurrentY(const PrintLength& v);
    // Factors of the reports' pixel conversions: twips per pixel = PixelUnit() / 360 * TwipsPerPixelX().
    // A report's pixel is a dot at 360 dpi, so bar drawings and hole symbols
    // sized in pixels come out at a workshop drawing's scale.
    int PixelUnit() const { return 360; }
    double TwipsPerPixelX() const { return 4.0; }
    double TwipsPerPixelY() const { return 4.0; }

    // ---- Text
    QString FontName() const { return m_font.name; }
    void setFontName(const QString& name) { m_font.name = name; }
    double FontSize() const { return m_font.size; }
    void setFontSize(double points);
    bool FontBold() const { return m_font.bold; }
    void setFontBold(bool on) { m_font.bold = on; }
    bool FontItalic() const { return m_font.italic; }
    void setFontItalic(bool on) { m_font.italic = on; }
    bool FontUnderline() const { return m_font.underline; }
    void setFontUnderline(bool on) { m_font.underline = on; }
    bool FontStrikethru() const { return m_font.strikeout; }
    void setFontStrikethru(bool on) { m_font.strikeout = on; }
    int TextColor() const { return m_textColor; } // colours: red + 256 green + 65536 blue
    void setTextColor(int color) { m_textColor = color; }
    int TextAlign() const { return m_textAlign; } // for Paragraph
    void setTextAlign(int value);
    // Writes text at the current position; "\r\n", "\r" or "\n" end the line and
    // the next text starts at the left margin. Long lines wrap at the right margin.
    void Text(const QString& text);
    // Writes text (one trailing line break dropped) aligned by TextAlign, then ends the line.
    void Paragraph(const QString& text);
    // Writes one line of text with its top left corner at (x, y), in the current
    // font and colour; the current position and the page stay as they are.
    void TextAt(const PrintLength& x, const PrintLength& y, const QString& text);
    double TextWidth(const QString& text) const; // in the current font
    double TextHeight(const QString& text) const;
    double LineHeight() const;

    // ---- Tables: StartTable, format and rows, cell settings, EndTable lays the
    // table out at CurrentY and leaves CurrentY below it.
    void StartTable();
    void EndTable();
    // Table rows whose texts EndTable wrapped and measured on this thread,
    // for the tests that count the work.
    static qint64 RowsMeasured();
    bool InTable() const { return m_table != nullptr; }
    int TableBorder() const { return m_tableBorder; }
    void setTableBorder(int value);
    // Columns "<+2.3cm|^+1cm|>+1.5cm;" (alignment mark, "+", width; blanks ignored),
    // a header row (empty for none) and body rows split by ";", cells by "|".
    void AddTable(const QString& format, const QString& header, const QString& body);
    // Body rows given cell by cell: a cell's text is kept whole, "|" and ";"
    // included, so a user's text can never split a row.
    void AddTableRows(const QString& format, const QList<QStringList>& rows);
    QString TableFormat() const { return m_tableFormat; }
    void setTableFormat(const QString& format);
    double TableWidth() const; // the current (or last) table, twips
    QVariant TableCell(int setting, int row = All, int col = All) const;
    // The height a row of the open table needs for its texts as they wrap, padding
    // included, whatever height it was given; 0 without a table or such a row.
    double TableRowTextHeight(int row) const;
    // Rows and columns count from 1 (row 0 is the header row); an omitted row or
    // column means all; settings for cells outside the table are ignored.
    void setTableCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value);
    void setTableCell(int setting, int row, int col, const QVariant& value) {
        setTableCell(setting, row, col, All, All, value);
    }
    void setTableCell(int setting, const QVariant& value) {
        setTableCell(setting, All, All, All, All, value);
    }

    // ---- Drawing; coordinates in twips or length texts
    int PenColor() const { return m_penColor; }
    void setPenColor(int color) { m_penColor = color; }
    int PenStyle() const { return m_penStyle; }
    void setPenStyle(int style);
    double PenWidth() const { return m_penWidth; }
    void setPenWidth(const PrintLength& v);
    int BrushColor() const { return m_brushColor; }
    void setBrushColor(int color) { m_brushColor = color; }
    int BrushStyle() const { return m_brushStyle; }
    void setBrushStyle(int style);
    void DrawLine(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2, const PrintLength& y2);
    void DrawRectangle(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2,
                       const PrintLength& y2);
    void DrawCircle(const PrintLength& cx, const PrintLength& cy, const PrintLength& radius);
    void DrawEllipse(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2,
                     const PrintLength& y2);
    // Width and height may be percentages of the picture's natural size; 0 keeps it.
    void DrawPicture(const QImage& picture, const PrintLength& x, const PrintLength& y,
                     const PrintLength& width = 0, const PrintLength& height = 0);
    // Measuring a picture: hand it over, then read its edges (natural size, twips).
    void setPicture(const QImage& picture);
    double PictureLeft() const { return 0; }
    double PictureTop() const { return 0; }
    double PictureRight() const;
    double PictureBottom() const;
    static QSizeF naturalSize(const QImage& picture); // twips

    // ---- Names other reports use for the same operations
    void OpenDocument() { StartDoc(); }
    void CloseDocument() { EndDoc(); }
    void setDocumentCaption(const QString& caption) { setDocName(caption); }
    void setPageMarginTop(const PrintLength& v) { setMarginTop(v); }
    void setPageMarginBottom(const PrintLength& v) { setMarginBottom(v); }
    void setPageMarginLeft(const PrintLength& v) { setMarginLeft(v); }
    void setPageMarginRight(const PrintLength& v) { setMarginRight(v); }
    double PageMarginLeft() const { return MarginLeft(); }
    double PageMarginRight() const { return MarginRight(); }
    double SheetWidth() const { return PageWidth(); }
    void setTextPointSize(double points) { setFontSize(points); }
    void setPositionX(const PrintLength& v) { setCurrentX(v); }
    double PositionY() const { return CurrentY(); }
    void setPositionY(const PrintLength& v) { setCurrentY(v); }
    void WriteText(const QString& text) { Text(text); }
    void OpenTable() { StartTable(); }
    void CloseTable() { EndTable(); }
    void setTableRuleStyle(int value) { setTableBorder(value); }
    void setTableFormatText(const QString& format) { setTableFormat(format); }
    void AppendTableText(const QString& format, const QString& header, const QString& body) {
        AddTable(format, header, body);
    }
    double TableTotalWidth() const { return TableWidth(); }
    void CellSetting(int setting, int row, int col, const QVariant& value) {
        setTableCell(setting, row, col, value);
    }
    void CellSetting(int setting, const QVariant& value) { setTableCell(setting, value); }
    void setHeldPicture(const QImage& picture) { setPicture(picture); }
    double PictureLeftEdge() const { return PictureLeft(); }
    double PictureRightEdge() const { return PictureRight(); }
    void PlacePicture(const QImage& picture, const PrintLength& x, const PrintLength& y,
                      const PrintLength& width, const PrintLength& height) {
        DrawPicture(picture, x, y, width, height);
    }
    void setLineColour(int color) { setPenColor(color); }
    void setLineStyle(int style) { setPenStyle(style); }
    void StrokeLine(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2,
                    const PrintLength& y2) {
        DrawLine(x1, y1, x2, y2);
    }

    // ---- The recorded document
    const PrintPage& page(int page) const; // 1-based
    const QList<PrintFontSpec>& fonts() const { return m_fonts; }
    const QList<QImage>& pictures() const { return m_pictures; }
    // Draws page (1-based) in twips: the caller's transform maps twips to its device.
    void RenderPage(QPainter& painter, int page) const;
    // The page as an image at dpi, on white.
    QImage PageImage(int page, double dpi = 96) const;
    // Writes pages from to to as a PDF; copies repeat the range (collated) or each page.
    void WritePdf(const QString& path, int fromPage = 0, int toPage = 0, int copies = 1,
                  bool collate = true) const;
    // Called after every change of the document (start, end, overlay end).
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }
    // Called while a document is made, each time a page is complete, with the
    // number of pages complete: a preview shows them before the rest is made.
    void setPageListener(std::function<void(int)> listener) { m_pageDone = std::move(listener); }
    // Conversions of the colour values the reports use (red in the low byte).
    static QRgb rgbOf(int color);
    static int colorOf(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>(0);

    struct Table {
        struct Column {
            double width = 1440;
            int align = taLeftMiddle;
        };
        struct Cell {
            QString text;
            int align = -1;
            int back = -1;
            int fore = -1;
            double fontSize = 0;
            int bold = -1;
        };
        QList<Column> cols;
        QList<QList<Cell>> rows{QList<Cell>{}}; // row 0 is the header row
        QList<double> heights{0};               // per row; 0 = as the text needs
        bool hasHeader = false;
        double indent = 0;

        int bodyRows() const { return int(rows.size()) - 1; }
        double width() const {
            double w = 0;
            for (const Column& c : cols)
                w += c.width;
            return w;
        }
        void setBodyRows(int n) {
            n = qMax(0, n);
            rows.resize(n + 1);
            heights.resize(n + 1);
        }
        Cell& cell(int row, int col) {
            QList<Cell>& r = rows[row];
            if (r.size() <= col) r.resize(col + 1);
            return r[col];
        }
    };
    friend struct TableLayout;

    static void appendRow(Table& t, const QStringList& texts);
    // Columns of equal width across the page for a table given none.
    void defaultColumns(Table& t) const;
    // The format set and the rows filled in, in the table being built or in one
    // made for them alone.
    void fillTable(const QString& format, const std::function<void(Table&)>& fill);
    void requireDrawing() const;
    PrintPage& target();
    void beginPage();
    void finishPage(PrintPage& page);
    void notifyChanged();
    int fontIndex(const PrintFontSpec& fontSpec);
    void addText(const PrintFontSpec& font, int color, double x, double top, const QString& text,
                 double tabOrigin);
    void lineBreak();
    bool breakPageIfNeeded(double height);
    void writeLine(const QString& line, int align);
    void writeSegments(const QString& text, int align);
    void layoutTable();
    void addShape(PrintOp::Kind kind, double x1, double y1, double x2, double y2);
    PrintOp shapeOp(PrintOp::Kind kind) const;
    void drawHeaderLine(PrintPage& page, const QString& text, double top);
    std::pair<int, int> printRange(int fromPage, int toPage) const;

    // document
    QList<PrintPage> m_pages;
    QList<PrintFontSpec> m_fonts;
    QHash<PrintFontSpec, int> m_fontIndex;
    QList<QImage> m_pictures;
    QHash<qint64, int> m_pictureIndex;
    bool m_docOpen = false;
    int m_overlay = -1; // page index drawn over, -1 when none
    bool m_preview = true;
    bool m_measureOnly = false;
    QString m_docName;
    QString m_header, m_footer;
    PrintFontSpec m_hdrFont;
    int m_pageBorder = 0;
    std::function<void()> m_changed;
    std::function<void(int)> m_pageDone;

    // setup
    QString m_device, m_driver, m_port, m_outputFile;
    // The device and paper taken from the application printer.
    QString m_takenDevice;
    int m_takenPaper = 0;
    int m_orientation = orPortrait;
    int m_copies = 1;
    int m_collate = 1;
    int m_duplex = dupSimplex;
    int m_paperSize = pprA4;
    double m_paperWidth = 11906;
    double m_paperHeight = 16838;
    int m_paperBin = 7;
    int m_printQuality = -4;
    int m_colorMode = 2;

    // layout state
    double m_marginLeft = 1440, m_marginTop = 1440, m_marginRight = 1440, m_marginBottom = 1440;
    double m_x = 1440, m_y = 1440;
    PrintFontSpec m_font;
    int m_textColor = 0;
    int m_textAlign = taLeftTop;
    int m_penColor = 0, m_penStyle = 0, m_brushColor = 0xFFFFFF, m_brushStyle = 1;
    double m_penWidth = 10;
    QImage m_heldPicture;

    // tables
    std::unique_ptr<Table> m_table;
    QString m_tableFormat;
    // Column formats parsed: width and alignment of each column.
    QHash<QString, QList<std::pair<double, int>>> m_parsedFormats;
    const QList<std::pair<double, int>>& columnsOf(const QString& format);
    int m_tableBorder = tbAll;
    double m_lastTableWidth = 0;
};
