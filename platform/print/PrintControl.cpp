/*
 * Records a report as pages of drawing operations in twips and replays them on a painter.
 * StartDoc, NewPage and EndDoc bracket the recording; drawing calls turn lengths into twips and
 * append an operation to the last page, or to a chosen one during an overlay. Operations refer to
 * fonts and pictures by index into lists of the document, which StartDoc empties together with the
 * pages. EndDoc completes the last page and, without preview, goes on to PrintDoc, which passes a
 * valid range to the installed backend. RenderPage does the replaying for page images and PDF
 * files alike.
 */
#include "platform/print/PrintControl.h"

#include "platform/files/AtomicFile.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/prompts/PaintAndEnd.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbError.h"

#include <cmath>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
vb::Error invalid(const QString& what) {
    return vb::Error(vb::errInvalidCall, what);
}

// A twip-exact paper size for a paper code, or an empty size for an unknown one.
QSizeF paperOf(int code) {
    // The code is a Windows paper number, 9 for A4, whose 210 x 297 mm become 11906 x 16838 twips
    // at 1440 to the inch. Custom is what Qt returns for a number it does not know.
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom) return {};
    const QSizeF mm = QPageSize::size(id, QPageSize::Millimeter);
    return QSizeF(std::round(mm.width() * twips::perCm / 10.0),
                  std::round(mm.height() * twips::perCm / 10.0));
}

// Header and footer above and below the margins, on the line the page numbers use.
constexpr double kHeaderGap = 425;
} // namespace

PrintControl::PrintControl() {
    m_takenDevice = m_device = QStringLiteral("\n"); // no printer's name: taken below
    // With held and taken paper equal, the test in followApplicationPrinter sees nothing chosen
    // yet and lets the first taking through.
    m_takenPaper = m_paperSize;
    followApplicationPrinter();
    m_hdrFont.size = 8;
}

void PrintControl::followApplicationPrinter() {
    // Any difference from the values last taken means a printer or paper was chosen since.
    // setPaperWidth and setPaperHeight count as well when they turn the code into the custom one.
    if (m_device != m_takenDevice || m_paperSize != m_takenPaper) return;
    const ApplicationPrinter& printer = ApplicationPrinter::instance();
    m_device = printer.DeviceName();
    m_driver = printer.DriverName();
    m_port = printer.Port();
    // A document is laid out on the paper the printer holds (the desktop's for
    // the PDF printer), as a report laid out on other paper comes out cut or shrunk.
    const QSizeF paper = paperOf(printer.PaperSize());
    if (!paper.isEmpty()) {
        m_paperSize = printer.PaperSize();
        m_paperWidth = paper.width();
        m_paperHeight = paper.height();
    }
    m_takenDevice = m_device;
    m_takenPaper = m_paperSize;
}

PrintControl::~PrintControl() = default;

// ---------------------------------------------------------------- document

void PrintControl::StartDoc() {
    // Parsed column formats stay: they depend on nothing of the document.
    m_pages.clear();
    // Operations hold indexes into these lists, so lists and lookup tables must be emptied
    // together. Otherwise a new document would find an old index for a font or picture no longer
    // listed.
    m_fonts.clear();
    m_fontIndex.clear();
    m_pictures.clear();
    m_pictureIndex.clear();
    m_table.reset();
    m_overlay = -1;
    m_docOpen = true;
    beginPage();
    notifyChanged();
}

void PrintControl::EndDoc() {
    if (!m_docOpen) return;
    m_table.reset();
    finishPage(m_pages.last());
    // PrintDoc throws while the document is open, so the flag must fall before the call below.
    m_docOpen = false;
    m_overlay = -1;
    notifyChanged();
    if (!m_preview) PrintDoc();
}

void PrintControl::NewPage() {
    if (!m_docOpen) throw invalid(QStringLiteral("No document is open"));
    // In an open document an overlay stays on its page: a page break asked for meanwhile is
    // ignored.
    if (m_overlay >= 0) return;
    finishPage(m_pages.last());
    // Counted before the next page is appended: on leaving page 3 the listener gets 3, while
    // PageCount() is already 4.
    const int done = int(m_pages.size());
    beginPage();
    if (m_pageDone) m_pageDone(done);
}

void PrintControl::KillDoc() {
    m_pages.clear();
    m_table.reset();
    m_docOpen = false;
    m_overlay = -1;
    notifyChanged();
}

void PrintControl::StartOverlay(int page) {
    if (page < 1 || page > PageCount()) throw invalid(QStringLiteral("Invalid page number %1").arg(page));
    m_overlay = page - 1;
}

void PrintControl::EndOverlay() {
    if (m_overlay < 0) return;
    m_overlay = -1;
    notifyChanged();
}

void PrintControl::beginPage() {
    PrintPage page;
    // The size is fixed here, so a later change of paper or orientation applies to the pages begun
    // after it; one document may mix portrait and landscape.
    page.size = QSizeF(PageWidth(), PageHeight());
    m_pages.append(page);
    m_x = m_marginLeft;
    m_y = m_marginTop;
}

// A text without "|" is centred. With it, the first three parts go left, centre and right: "A||B"
// puts A left and B right, and further parts are dropped.
void PrintControl::drawHeaderLine(PrintPage& page, const QString& text, double top) {
    const QStringList parts = text.split('|');
    const QFontMetricsF& fm = PrintFonts::metrics(m_hdrFont);
    const double left = m_marginLeft;
    const double right = page.size.width() - m_marginRight;
    const int font = fontIndex(m_hdrFont);
    auto put = [&](const QString& s, double x) {
        if (s.isEmpty()) return;
        PrintOp op;
        op.kind = PrintOp::Kind::Text;
        op.font = font;
        op.pen = rgbOf(0);
        op.x1 = x;
        // Text is drawn from its baseline, y1, while y2 keeps the top edge and x2 the width;
        // RenderPage needs these to tell whether the line is in view.
        op.y1 = top + fm.ascent();
        op.x2 = fm.horizontalAdvance(s);
        op.y2 = top;
        op.text = s;
        page.ops.append(op);
    };
    if (parts.size() == 1) {
        put(parts[0], left + (right - left - fm.horizontalAdvance(parts[0])) / 2);
        return;
    }
    put(parts.value(0), left);
    put(parts.value(1), left + (right - left - fm.horizontalAdvance(parts.value(1))) / 2);
    put(parts.value(2), right - fm.horizontalAdvance(parts.value(2)));
}

// Header, footer, margins and border are read when the page is completed, not when it is begun, so
// a value set halfway down a page already holds for it.
void PrintControl::finishPage(PrintPage& page) {
    const double lineHeight = PrintFonts::metrics(m_hdrFont).lineSpacing();
    if (!m_header.isEmpty()) drawHeaderLine(page, m_header, qMax(0.0, m_marginTop - kHeaderGap));
    // With a bottom margin of 1440 the footer line ends 1440 - 425 = 1015 twips above the paper's
    // edge. With a margin under 425 it would run off the paper, and qMin holds it at the edge.
    if (!m_footer.isEmpty())
        drawHeaderLine(page, m_footer,
                       qMin(page.size.height() - lineHeight,
                            page.size.height() - m_marginBottom + kHeaderGap - lineHeight));
    if (m_pageBorder != 0) {
        PrintOp op;
        op.kind = PrintOp::Kind::Rectangle;
        op.pen = rgbOf(0);
        op.penWidth = 10;
        // The box is added after the page's contents, so it must have no fill or it would cover
        // them.
        op.brushStyle = 1;
        op.x1 = m_marginLeft;
        op.y1 = m_marginTop;
        op.x2 = page.size.width() - m_marginRight;
        op.y2 = page.size.height() - m_marginBottom;
        page.ops.append(op);
    }
}

void PrintControl::notifyChanged() {
    if (m_changed) m_changed();
}

void PrintControl::requireDrawing() const {
    if (!m_docOpen && m_overlay < 0) throw invalid(QStringLiteral("No document is open"));
}

PrintPage& PrintControl::target() {
    return m_overlay >= 0 ? m_pages[m_overlay] : m_pages.last();
}

const PrintPage& PrintControl::page(int page) const {
    if (page < 1 || page > PageCount()) throw invalid(QStringLiteral("Invalid page number %1").arg(page));
    return m_pages[page - 1];
}

void PrintControl::setHdrFontSize(double points) {
    // Written as a negated test so that NaN is refused too.
    if (!(points > 0) || points > 1638) throw invalid(QStringLiteral("Invalid font size"));
    m_hdrFont.size = points;
}

// Equal font settings share one entry. New ones are appended, so an index already recorded in an
// operation keeps its meaning.
int PrintControl::fontIndex(const PrintFontSpec& fontSpec) {
    auto it = m_fontIndex.constFind(fontSpec);
    if (it != m_fontIndex.constEnd()) return *it;
    const int index = int(m_fonts.size());
    m_fonts.append(fontSpec);
    m_fontIndex.insert(fontSpec, index);
    return index;
}

// ---------------------------------------------------------------- print setup

void PrintControl::setDevice(const QString& name) {
    m_device = name;
    // A name that is not found is kept all the same, with the driver and port as they were.
    if (const auto info = ApplicationPrinter::findPrinter(name)) {
        m_driver = info->driver;
        m_port = info->port;
    }
}

void PrintControl::setOrientation(int value) {
    if (value != orPortrait && value != orLandscape) throw invalid(QStringLiteral("Invalid orientation"));
    m_orientation = value;
}

void PrintControl::setCopies(int value) {
    if (value < 1 || value > 9999) throw invalid(QStringLiteral("Invalid number of copies"));
    m_copies = value;
}

int PrintControl::Collate() const {
    const auto info = ApplicationPrinter::findPrinter(m_device);
    // Only the reading is overruled: m_collate keeps the wish, which counts again once a collating
    // device is set.
    if (info && !info->canCollate) return 0;
    return m_collate;
}

void PrintControl::setCollate(int value) {
    if (value != 0 && value != 1) throw invalid(QStringLiteral("Invalid collation"));
    m_collate = value;
}

void PrintControl::setDuplex(int value) {
    if (value < dupSimplex || value > dupHorizontal) throw invalid(QStringLiteral("Invalid duplex setting"));
    m_duplex = value;
}

void PrintControl::setPaperSize(int code) {
    // The custom code says nothing of the measures, so width and height stay as they are until set
    // on their own.
    if (code == pprUser) {
        m_paperSize = code;
        return;
    }
    const QSizeF size = paperOf(code);
    if (size.isEmpty()) throw invalid(QStringLiteral("Invalid paper size %1").arg(code));
    m_paperSize = code;
    m_paperWidth = size.width();
    m_paperHeight = size.height();
}

void PrintControl::setPaperWidth(double twips) {
    if (!(twips > 0)) throw invalid(QStringLiteral("Invalid paper width"));
    m_paperWidth = twips;
    const QSizeF known = paperOf(m_paperSize);
    // One twip of slack absorbs rounding: on A4, 11906.5 keeps code 9, while 12000 makes the size
    // custom. A custom code is not turned back when the width happens to fit a known paper.
    if (known.isEmpty() || std::abs(known.width() - twips) > 1) m_paperSize = pprUser;
}

void PrintControl::setPaperHeight(double twips) {
    if (!(twips > 0)) throw invalid(QStringLiteral("Invalid paper height"));
    m_paperHeight = twips;
    const QSizeF known = paperOf(m_paperSize);
    if (known.isEmpty() || std::abs(known.height() - twips) > 1) m_paperSize = pprUser;
}

void PrintControl::setColorMode(int value) {
    if (value != 1 && value != 2) throw invalid(QStringLiteral("Invalid colour mode"));
    m_colorMode = value;
}

void PrintControl::copyPrintSetup(const PrintControl& from, PrintControl& to) {
    // The order matters. setDevice can overwrite driver and port, so those follow it; setPaperSize
    // overwrites width and height for a known paper, so the exact measures follow that. Collation
    // is copied from the field, since Collate() reads 0 on a device that cannot collate and the
    // wish would be lost.
    const std::function<void()> steps[] = {
        [&] { to.setDevice(from.Device()); },
        [&] { to.setOrientation(from.Orientation()); },
        [&] { to.setCopies(from.Copies()); },
        [&] { to.setDuplex(from.Duplex()); },
        [&] { to.setPort(from.Port()); },
        [&] { to.setPaperSize(from.PaperSize()); },
        [&] { to.setPaperBin(from.PaperBin()); },
        [&] { to.setPrintQuality(from.PrintQuality()); },
        [&] { to.setColorMode(from.ColorMode()); },
        [&] { to.setCollate(from.m_collate); },
        [&] { to.setPaperWidth(from.PaperWidth()); },
        [&] { to.setPaperHeight(from.PaperHeight()); },
        [&] { to.setDriver(from.Driver()); },
        [&] { to.setOutputFile(from.OutputFile()); },
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception&) {
        }
    }
}

std::pair<int, int> PrintControl::printRange(int fromPage, int toPage) const {
    const int count = PageCount();
    // Only the end is cut to the document. Of 5 pages, (0, 0) gives 1 to 5, (2, 99) gives 2 to 5
    // and (7, 0) gives 7 to 5, an empty range that prints nothing.
    const int from = fromPage < 1 ? 1 : fromPage;
    const int to = (toPage < 1 || toPage > count) ? count : toPage;
    return {from, to};
}

void PrintControl::PrintDoc(bool showDialog, int fromPage, int toPage) {
    if (m_docOpen) throw invalid(QStringLiteral("The document is not complete"));
    if (PageCount() == 0) throw invalid(QStringLiteral("There is no document to print"));
    if (showDialog) {
        PrintRequest request;
        request.printerName = m_device == ApplicationPrinter::PdfDeviceName ? QString() : m_device;
        request.minPage = 1;
        request.maxPage = PageCount();
        request.fromPage = fromPage > 0 ? fromPage : 1;
        request.toPage = toPage > 0 ? toPage : PageCount();
        request.allPages = fromPage <= 0 && toPage <= 0;
        request.copies = m_copies;
        request.collate = m_collate == 1;
        request.duplex = m_duplex;
        request.orientation = m_orientation == orLandscape ? 2 : 1;
        request.outputFile = m_outputFile;
        request.docName = m_docName;
        if (!Prompts::current().printDialog(request)) return;
        // An empty name together with a file means the PDF device. The recorded pages keep their
        // size, so the orientation is not read back.
        setDevice(request.printerName.isEmpty() && !request.outputFile.isEmpty()
                      ? ApplicationPrinter::PdfDeviceName
                      : request.printerName);
        m_copies = qMax(1, request.copies);
        m_collate = request.collate ? 1 : 0;
        if (request.duplex >= 1 && request.duplex <= 3) m_duplex = request.duplex;
        m_outputFile = request.outputFile;
        if (!request.allPages) {
            fromPage = request.fromPage;
            toPage = request.toPage;
        } else {
            // Back to zeros, so that a range passed by the caller does not limit a choice of all
            // pages.
            fromPage = toPage = 0;
        }
    }
    const auto [from, to] = printRange(fromPage, toPage);
    if (from > to) return;
    PrintBackend::current().print(*this, from, to);
}

bool PrintControl::PrintDialog(int dialog) {
    Q_UNUSED(dialog);
    PrintRequest request;
    request.setupOnly = true;
    request.printerName = m_device == ApplicationPrinter::PdfDeviceName ? QString() : m_device;
    request.copies = m_copies;
    request.collate = m_collate == 1;
    request.duplex = m_duplex;
    // The request counts orientation as 1 and 2, the control as 0 and 1; it is converted here and
    // back below.
    request.orientation = m_orientation == orLandscape ? 2 : 1;
    request.paperSize = m_paperSize;
    request.outputFile = m_outputFile;
    for (const PrinterInfo& printer : ApplicationPrinter::installedPrinters())
        request.printers << printer.name;
    if (!Prompts::current().printDialog(request)) return false;
    // The PDF printer may come back by no name.
    setDevice(request.printerName.isEmpty() ? ApplicationPrinter::PdfDeviceName : request.printerName);
    if (request.copies >= 1) m_copies = request.copies;
    m_collate = request.collate ? 1 : 0;
    if (request.duplex >= 1 && request.duplex <= 3) m_duplex = request.duplex;
    m_orientation = request.orientation == 2 ? orLandscape : orPortrait;
    // Only a known paper is taken. setPaperSize would throw for an unknown code, halfway through
    // storing the answers.
    if (!paperOf(request.paperSize).isEmpty()) setPaperSize(request.paperSize);
    m_outputFile = request.outputFile;
    return true;
}

// ---------------------------------------------------------------- geometry

double PrintControl::PageWidth() const {
    // Paper measures are kept upright, so landscape swaps them: A4 becomes 16838 wide and 11906
    // high.
    return m_orientation == orLandscape ? m_paperHeight : m_paperWidth;
}
double PrintControl::PageHeight() const {
    return m_orientation == orLandscape ? m_paperWidth : m_paperHeight;
}

// A percentage is worked out against the page as it is at this call and stored in twips; changing
// paper or orientation later does not work it out again. The same goes for the other margins and
// the current position.
void PrintControl::setMarginLeft(const PrintLength& v) {
    m_marginLeft = v.twips(PageWidth());
}
void PrintControl::setMarginTop(const PrintLength& v) {
    m_marginTop = v.twips(PageHeight());
}
void PrintControl::setMarginRight(const PrintLength& v) {
    m_marginRight = v.twips(PageWidth());
}
void PrintControl::setMarginBottom(const PrintLength& v) {
    m_marginBottom = v.twips(PageHeight());
}
void PrintControl::setCurrentX(const PrintLength& v) {
    m_x = v.twips(PageWidth());
}
void PrintControl::setCurrentY(const PrintLength& v) {
    m_y = v.twips(PageHeight());
}

// ---------------------------------------------------------------- drawing

void PrintControl::setPenStyle(int style) {
    if (style < 0 || style > 6) throw invalid(QStringLiteral("Invalid pen style"));
    m_penStyle = style;
}

void PrintControl::setPenWidth(const PrintLength& v) {
    if (v.twips() < 0) throw invalid(QStringLiteral("Invalid pen width"));
    m_penWidth = v.twips();
}

void PrintControl::setBrushStyle(int style) {
    if (style < 0 || style > 7) throw invalid(QStringLiteral("Invalid brush style"));
    m_brushStyle = style;
}

// Pen and brush are copied into the operation, so changing them later leaves shapes already
// recorded alone. The casts to one byte lose nothing, as the setters admit only small values.
PrintOp PrintControl::shapeOp(PrintOp::Kind kind) const {
    PrintOp op;
    op.kind = kind;
    op.pen = rgbOf(m_penColor);
    op.penStyle = quint8(m_penStyle);
    op.penWidth = float(m_penWidth);
    op.brush = rgbOf(m_brushColor);
    op.brushStyle = quint8(m_brushStyle);
    return op;
}

void PrintControl::addShape(PrintOp::Kind kind, double x1, double y1, double x2, double y2) {
    requireDrawing();
    PrintOp op = shapeOp(kind);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    target().ops.append(op);
}

void PrintControl::DrawLine(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2,
                            const PrintLength& y2) {
    addShape(PrintOp::Kind::Line, x1.twips(PageWidth()), y1.twips(PageHeight()), x2.twips(PageWidth()),
             y2.twips(PageHeight()));
}

void PrintControl::DrawRectangle(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2,
                                 const PrintLength& y2) {
    addShape(PrintOp::Kind::Rectangle, x1.twips(PageWidth()), y1.twips(PageHeight()), x2.twips(PageWidth()),
             y2.twips(PageHeight()));
}

void PrintControl::DrawEllipse(const PrintLength& x1, const PrintLength& y1, const PrintLength& x2,
                               const PrintLength& y2) {
    addShape(PrintOp::Kind::Ellipse, x1.twips(PageWidth()), y1.twips(PageHeight()), x2.twips(PageWidth()),
             y2.twips(PageHeight()));
}

void PrintControl::DrawCircle(const PrintLength& cx, const PrintLength& cy, const PrintLength& radius) {
    // The radius is measured against the page width on both axes; using the height for one would
    // make a percentage give an oval.
    const double x = cx.twips(PageWidth()), y = cy.twips(PageHeight()), r = radius.twips(PageWidth());
    addShape(PrintOp::Kind::Ellipse, x - r, y - r, x + r, y + r);
}

QSizeF PrintControl::naturalSize(const QImage& picture) {
    if (picture.isNull()) return {};
    // Pictures without a resolution count as screen pictures at 96 dots per inch.
    const double dpmX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 3780;
    // Each axis falls back on its own. 378 pixels at 3780 per metre are 10 cm, about 5669 twips.
    const double dpmY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 3780;
    return QSizeF(picture.width() / dpmX * 100 * twips::perCm, picture.height() / dpmY * 100 * twips::perCm);
}

void PrintControl::DrawPicture(const QImage& picture, const PrintLength& x, const PrintLength& y,
                               const PrintLength& width, const PrintLength& height) {
    requireDrawing();
    if (picture.isNull()) throw invalid(QStringLiteral("Invalid picture"));
    const QSizeF natural = naturalSize(picture);
    double w = width.twips(natural.width());
    double h = height.twips(natural.height());
    // A plain 0 means natural size, but 0 percent is left as zero. The sides are settled
    // separately: giving only a width keeps the natural height and so can change the proportions.
    if (!width.isPercent() && w == 0) w = natural.width();
    if (!height.isPercent() && h == 0) h = natural.height();
    int index;
    // The cache key is the same for copies sharing one image, so a logo drawn on many pages is
    // held once.
    const auto it = m_pictureIndex.constFind(picture.cacheKey());
    if (it != m_pictureIndex.constEnd()) {
        index = *it;
    } else {
        index = int(m_pictures.size());
        m_pictures.append(picture);
        m_pictureIndex.insert(picture.cacheKey(), index);
    }
    PrintOp op;
    op.kind = PrintOp::Kind::Picture;
    op.picture = index;
    op.x1 = x.twips(PageWidth());
    op.y1 = y.twips(PageHeight());
    op.x2 = op.x1 + w;
    op.y2 = op.y1 + h;
    target().ops.append(op);
}

void PrintControl::setPicture(const QImage& picture) {
    m_heldPicture = picture;
}
double PrintControl::PictureRight() const {
    return naturalSize(m_heldPicture).width();
}
double PrintControl::PictureBottom() const {
    return naturalSize(m_heldPicture).height();
}

QRgb PrintControl::rgbOf(int color) {
    if (color < 0) return qRgb(0, 0, 0); // system colours print black
    // Red sits in the low byte: 33023 is 255 + 128 * 256, giving red 255, green 128 and blue 0.
    return qRgb(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

// ---------------------------------------------------------------- rendering

namespace {
Qt::PenStyle penStyleOf(int style) {
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle brushStyleOf(int style) {
    switch (style) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}
} // namespace

void PrintControl::RenderPage(QPainter& painter, int pageNumber) const {
    const PrintPage& pg = page(pageNumber);
    QList<QFont> fonts;
    QList<double> fontHeights;
    fonts.reserve(m_fonts.size());
    for (const PrintFontSpec& fontSpec : m_fonts) {
        fonts.append(PrintFonts::font(fontSpec));
        fontHeights.append(PrintFonts::metrics(fontSpec).height());
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF visible = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    int currentFont = -1;
    for (const PrintOp& op : pg.ops) {
        switch (op.kind) {
        case PrintOp::Kind::Text: {
            // Text outside the clip is skipped, which saves work when a small part is repainted.
            // The width counts as at least 1, as a rectangle of no width intersects nothing. The
            // continue moves on to the next operation, not just out of the switch.
            if (!visible.isEmpty() &&
                !visible.intersects(QRectF(op.x1, op.y2, qMax(1.0, op.x2), fontHeights.value(op.font, 1))))
                continue;
            if (op.font != currentFont) {
                painter.setFont(fonts.value(op.font));
                currentFont = op.font;
            }
            painter.setPen(QColor(op.pen));
            painter.drawText(QPointF(op.x1, op.y1), op.text);
            break;
        }
        case PrintOp::Kind::Line: {
            QPen pen(QColor(op.pen), op.penWidth, penStyleOf(op.penStyle), Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            break;
        }
        case PrintOp::Kind::Rectangle:
        case PrintOp::Kind::Ellipse: {
            QPen pen(QColor(op.pen), op.penWidth, penStyleOf(op.penStyle), Qt::SquareCap, Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(QBrush(QColor(op.brush), brushStyleOf(op.brushStyle)));
            const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            if (op.kind == PrintOp::Kind::Rectangle)
                painter.drawRect(r);
            else
                painter.drawEllipse(r);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case PrintOp::Kind::Picture:
            painter.drawImage(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)),
                              m_pictures.value(op.picture));
            break;
        }
    }
    painter.restore();
}

QImage PrintControl::PageImage(int pageNumber, double dpi) const {
    const PrintPage& pg = page(pageNumber);
    const double scale = dpi / twips::perInch;
    // At 96 dpi a twip is 96 / 1440 = 1/15 pixel, so A4 gives 794 x 1123 after rounding up. The
    // minimum of 1 avoids a null image at a very small dpi.
    QImage image(qMax(1, int(std::ceil(pg.size.width() * scale))),
                 qMax(1, int(std::ceil(pg.size.height() * scale))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    RenderPage(painter, pageNumber);
    return image;
}

void PrintControl::WritePdf(const QString& path, int fromPage, int toPage, int copies, bool collate) const {
    if (PageCount() == 0) throw invalid(QStringLiteral("There is no document to print"));
    const auto [from, to] = printRange(fromPage, toPage);
    // Copies are written out as repeated pages. Two copies of pages 1 and 2 come out as 1, 2, 1, 2
    // collated and as 1, 1, 2, 2 otherwise.
    QList<int> order;
    copies = qMax(1, copies);
    if (collate) {
        for (int c = 0; c < copies; ++c)
            for (int p = from; p <= to; ++p)
                order << p;
    } else {
        for (int p = from; p <= to; ++p)
            for (int c = 0; c < copies; ++c)
                order << p;
    }
    // An empty range leaves without touching a file already at path.
    if (order.isEmpty()) return;

    auto layoutOf = [&](int p) {
        const QSizeF size = m_pages[p - 1].size / twips::perPoint;
        // QPageSize is given the upright size and the orientation turns it: a recorded 16838 x
        // 11906 is about 842 x 595 points, passed as 595 x 842 with Landscape. Margins are zero,
        // since the recorded positions already count from the paper's corner.
        if (size.width() > size.height())
            return QPageLayout(QPageSize(size.transposed(), QPageSize::Point), QPageLayout::Landscape,
                               QMarginsF());
        return QPageLayout(QPageSize(size, QPageSize::Point), QPageLayout::Portrait, QMarginsF());
    };
    // Drawn in memory and put in place whole: the writer itself never says that
    // the disk refused its bytes, so a full disk left an empty file unremarked.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Orlesk Toolkit"));
    writer.setTitle(m_docName);
    writer.setPageLayout(layoutOf(order.first()));
    QPainter painter;
    if (!painter.begin(&writer)) throw invalid(QStringLiteral("Cannot write the file \"%1\"").arg(path));
    const bool ended = paintAndEnd(painter, [&] {
        // 1200 dots against 1440 twips per inch make 5/6 of a dot per twip.
        const double scale = writer.resolution() / twips::perInch;
        bool first = true;
        for (int p : order) {
            if (!first) {
                // A new layout applies from the next page on, so it must be set before newPage.
                // The first page already has its own.
                writer.setPageLayout(layoutOf(p));
                writer.newPage();
            }
            first = false;
            // Saving per page keeps the scale from multiplying with that of the page before.
            painter.save();
            painter.scale(scale, scale);
            RenderPage(painter, p);
            painter.restore();
        }
    });
    // Up to here only memory was written, so a failed drawing leaves an existing file as it was.
    if (!ended) throw invalid(QStringLiteral("Cannot write the file \"%1\"").arg(path));
    files::AtomicFile file(path);
    if (!file.write(pdf.data()) || !file.commit())
        throw invalid(QStringLiteral("Cannot write the file \"%1\": %2.").arg(path, file.reason()));
}
