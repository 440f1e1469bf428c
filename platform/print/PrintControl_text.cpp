// Text output of the print control: lines, wrapping at the right margin, tabs,
// page breaks at the bottom margin.
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"

#include <cmath>

namespace {
constexpr double kTabStop = 720;

// A CR, an LF and a CR LF pair each count as one break. The result has at least one entry: an
// empty text gives one empty line, and a break at the end adds an empty last line.
QStringList splitLines(const QString& text) {
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            out << current;
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    out << current;
    return out;
}

// Where text starting at x ends; tabs jump to the next stop counted from origin.
double endOf(const PrintFontSpec& font, const QString& text, double x, double origin) {
    if (!text.contains('\t')) return x + PrintFonts::width(font, text);
    const QStringList parts = text.split('\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        x += PrintFonts::width(font, parts[i]);
        if (i + 1 < parts.size()) x = origin + (std::floor((x - origin) / kTabStop + 1e-9) + 1) * kTabStop;
    }
    return x;
}

QString withoutTrailingBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return s.left(n);
}
} // namespace

void PrintControl::setFontSize(double points) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(points > 0) || points > 1638)
        throw vb::Error(vb::errInvalidCall, QStringLiteral("Invalid font size"));
    m_font.size = points;
}

void PrintControl::setTextAlign(int value) {
    if (value < taLeftTop || value > taJustMiddle)
        throw vb::Error(vb::errInvalidCall, QStringLiteral("Invalid alignment"));
    m_textAlign = value;
}

double PrintControl::LineHeight() const {
    return PrintFonts::metrics(m_font).lineSpacing();
}

double PrintControl::TextWidth(const QString& text) const {
    double width = 0;
    for (const QString& line : splitLines(text))
        width = qMax(width, endOf(m_font, line, 0, 0));
    return width;
}

// Breaks alone are counted, without wrapping: "a\n" is two lines high and an empty text one.
double PrintControl::TextHeight(const QString& text) const {
    return splitLines(text).size() * PrintFonts::metrics(m_font).lineSpacing();
}

// Each stretch between tabs becomes an operation of its own; empty stretches only move x. The tab
// arithmetic must stay the same as in endOf, or text would be drawn elsewhere than it was
// measured.
void PrintControl::addText(const PrintFontSpec& font, int color, double x, double top, const QString& text,
                           double tabOrigin) {
    // Leaves before target() and fontIndex() are called, so measuring adds no operation.
    if (m_measureOnly) return;
    const QFontMetricsF& fm = PrintFonts::metrics(font);
    const int index = fontIndex(font);
    PrintPage& page = target();
    const QRgb rgb = rgbOf(color);
    const double origin = tabOrigin;
    const QStringList parts = text.split('\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const double width = PrintFonts::width(font, part);
        if (!part.isEmpty()) {
            PrintOp op;
            op.kind = PrintOp::Kind::Text;
            op.font = index;
            op.pen = rgb;
            op.x1 = x;
            op.y1 = top + fm.ascent();
            // For text, x2 and y2 are no second point: they carry the width and the top of the
            // line, while y1 is the baseline.
            op.x2 = width;
            op.y2 = top;
            op.text = part;
            page.ops.append(op);
        }
        x += width;
        if (i + 1 < parts.size()) x = origin + (std::floor((x - origin) / kTabStop + 1e-9) + 1) * kTabStop;
    }
}

// Advances by the height of the current font alone and checks no page end; writeLine does that
// before it places a piece.
void PrintControl::lineBreak() {
    m_x = m_marginLeft;
    m_y += LineHeight();
}

bool PrintControl::breakPageIfNeeded(double height) {
    if (m_overlay >= 0 || !m_docOpen) return false;
    // The second condition keeps a page that is still at its top from being left, even when height
    // exceeds the whole page. The 0.01 absorbs rounding.
    if (m_y + height > PageHeight() - m_marginBottom + 0.01 && m_y > m_marginTop + 0.01) {
        NewPage();
        return true;
    }
    return false;
}

void PrintControl::writeLine(const QString& line, int align) {
    const QFontMetricsF& fm = PrintFonts::metrics(m_font);
    const double right = PageWidth() - m_marginRight;
    QString rest = line;
    while (!rest.isEmpty()) {
        breakPageIfNeeded(fm.lineSpacing());
        // Read after the page check, so that a position changed by NewPage is taken up.
        const double startX = m_x;
        // The longest start of rest that fits: doubling, then halving.
        auto fits = [&](qsizetype n) {
            return endOf(m_font, rest.left(n), startX, m_marginLeft) <= right + 0.01;
        };
        // From here lo is a count that fits and hi one that does not. If 100 of 300 characters
        // fit, 64 passes and 128 fails, and halving between them ends at lo = 100.
        qsizetype lo = 0, hi = qMin<qsizetype>(64, rest.size());
        while (fits(hi)) {
            lo = hi;
            if (hi == rest.size()) break;
            hi = qMin(hi * 2, rest.size());
        }
        QString piece = rest;
        if (lo < rest.size()) {
            while (lo + 1 < hi) {
                const qsizetype mid = (lo + hi) / 2;
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid;
            }
            // Back to the last blank that fits.
            qsizetype cut = lo;
            // rest[lo] is the first character that no longer fits, so a blank there keeps the
            // whole stretch. In "Hello world" with lo = 8 the cut moves back to 5, and "world"
            // starts the next line.
            while (cut > 0 && rest[cut] != ' ')
                --cut;
            if (cut == 0) {
                if (startX > m_marginLeft + 0.01) { // the word goes on the next line
                    lineBreak();
                    continue;
                }
                // A word wider than the whole line is split. Taking at least one character makes
                // the loop advance even when none fits.
                cut = qMax<qsizetype>(1, lo);
            }
            piece = rest.left(cut);
            rest = rest.mid(cut);
            while (!rest.isEmpty() && rest[0] == ' ')
                rest.remove(0, 1);
        } else {
            rest.clear();
        }
        double x = startX;
        if (align == 1 || align == 2) {
            // Trailing blanks are left out so that they don't shift the visible text. From 1000 to
            // 9000, a width of 2000 starts at 4000 centred and at 7000 right-aligned.
            const double width = endOf(m_font, withoutTrailingBlanks(piece), 0, 0);
            x = align == 2 ? right - width : startX + (right - startX - width) / 2;
        }
        addText(m_font, m_textColor, x, m_y, piece, m_marginLeft);
        m_x = endOf(m_font, piece, x, m_marginLeft);
        // The last piece gets no break, so the next text goes on right behind it.
        if (!rest.isEmpty()) lineBreak();
    }
}

void PrintControl::writeSegments(const QString& text, int align) {
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty()) writeLine(lines[i], align);
        if (i + 1 < lines.size()) lineBreak();
    }
}

void PrintControl::Text(const QString& text) {
    requireDrawing();
    writeSegments(text, 0);
}

void PrintControl::Paragraph(const QString& text) {
    requireDrawing();
    QString body = text;
    // One break at the end is dropped because lineBreak() below supplies it: "a" and "a\r\n" come
    // out alike.
    if (body.endsWith(QLatin1String("\r\n")))
        body.chop(2);
    else if (body.endsWith('\r') || body.endsWith('\n'))
        body.chop(1);
    // The remainder by 3 is the horizontal part as writeLine takes it: 1 centres, 2 aligns right.
    // Values from taJustTop on are written from the left.
    const int align = m_textAlign >= taJustTop ? 0 : m_textAlign % 3;
    writeSegments(body, align);
    lineBreak();
}

// Places text without wrapping, page check or moving m_x and m_y. Percentages are of the page
// size, and tabs count from the text's own left edge.
void PrintControl::TextAt(const PrintLength& x, const PrintLength& y, const QString& text) {
    requireDrawing();
    const double left = x.twips(PageWidth());
    addText(m_font, m_textColor, left, y.twips(PageHeight()), text, left);
}
