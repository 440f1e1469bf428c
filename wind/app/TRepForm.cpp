#include "wind/app/TRepForm.h"

#include "platform/print/PrintControl.h"
#include "platform/print/PrintFonts.h"
#include "wind/app/ReportLines.h"

#include <cmath>
#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {
constexpr double kMillimetre = twips::perCm / 10;
constexpr double kMargin = 20 * kMillimetre;
// A rich-text line's default tab stops, counted from the left margin.
constexpr double kDefaultTab = 720;
// The pane sets its tab stops in pixels at 96 per inch.
constexpr double kTwipsPerPanePixel = twips::perInch / 96;
const QString kFace = QStringLiteral("Arial");

void use(PrintControl& c, const PrintFontSpec& font, int colour) {
    c.setFontName(font.name);
    c.setFontSize(font.size);
    c.setFontBold(font.bold);
    c.setFontItalic(font.italic);
    c.setFontUnderline(font.underline);
    c.setFontStrikethru(font.strikeout);
    c.setTextColor(colour);
}

PrintFontSpec bandFont(double size, bool bold, bool italic = false) {
    PrintFontSpec font;
    font.name = kFace;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    return font;
}

int colourOf(const QColor& colour) {
    return PrintControl::colorOf(colour.red(), colour.green(), colour.blue());
}

// The bands around the pane's text and the text itself, line by line.
class Layout {
public:
    Layout(PrintControl& c, const TRepForm& form, const QString& printed)
        : m_c(c), m_form(form), m_printed(printed), m_footerFont(bandFont(10, false)) {
        m_left = c.MarginLeft();
        m_right = c.PageWidth() - c.MarginRight();
        const double footerHeight = PrintFonts::metrics(m_footerFont).lineSpacing();
        m_footerTop = c.PageHeight() - c.MarginBottom() - footerHeight;
        m_bottom = m_footerTop - kMillimetre;
    }

    void bands() {
        double y = m_c.MarginTop();
        const PrintFontSpec titleFont = bandFont(12, true, true);
        use(m_c, titleFont, 0);
        m_c.TextAt(m_left, y, m_form.repTitle);
        y += PrintFonts::metrics(titleFont).lineSpacing() + 2 * kMillimetre;

        m_c.setPenColor(0);
        m_c.DrawLine(m_left, y, m_right, y);
        y += kMillimetre;
        const PrintFontSpec headerFont = bandFont(10, true);
        use(m_c, headerFont, 0);
        m_c.TextAt(m_left, y, m_form.ID);
        // The title to the right of the ID, in a column of its own unless the ID is wider.
        const double titleX = m_left + qMax(40 * kMillimetre, m_c.TextWidth(m_form.ID) + 5 * kMillimetre);
        // A long title wraps within the page rather than run off its right edge.
        const double lineSpacing = PrintFonts::metrics(headerFont).lineSpacing();
        const QStringList titleLines = wrapped(m_form.Title, m_right - titleX);
        for (qsizetype i = 0; i < titleLines.size(); ++i)
            m_c.TextAt(titleX, y + double(i) * lineSpacing, titleLines[i]);
        m_y = y + double(qMax<qsizetype>(titleLines.size(), 1)) * lineSpacing + 2 * kMillimetre;
    }

    // The text in lines no wider than width in the current font, broken at blanks; a word
    // wider than the width is cut where the width ends.
    QStringList wrapped(const QString& text, double width) const {
        QStringList lines;
        QString line;
        const QStringList words = text.split(QLatin1Char(' '));
        for (qsizetype w = 0; w < words.size(); ++w) {
            QString word = words[w];
            const QString joined = line.isEmpty() && w == 0 ? word : line + QLatin1Char(' ') + word;
            if (m_c.TextWidth(joined) <= width + 0.01) {
                line = joined;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            line.clear();
            while (m_c.TextWidth(word) > width + 0.01 && word.size() > 1) {
                qsizetype n = 1;
                while (n < word.size() && m_c.TextWidth(word.left(n + 1)) <= width + 0.01)
                    ++n;
                lines << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        if (!line.isEmpty()) lines << line;
        return lines;
    }

    void data(const QTextDocument& document) {
        PrintFontSpec fallback = bandFont(8, false);
        const QFont documentFont = document.defaultFont();
        if (!documentFont.family().isEmpty()) fallback.name = documentFont.family();
        if (documentFont.pointSizeF() > 0) fallback.size = documentFont.pointSizeF();
        QList<Paragraph> paragraphs;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            m_laid.clear();
            m_stops.clear();
            for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
                m_stops << tab.position * kTwipsPerPanePixel;
            m_x = m_left;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid()) continue;
                const QTextCharFormat format = fragment.charFormat();
                const PrintFontSpec font = fontOf(format, fallback);
                const int colour =
                    format.foreground().style() == Qt::NoBrush ? 0 : colourOf(format.foreground().color());
                const QStringList parts = fragment.text().split(QLatin1Char('\t'));
                for (qsizetype i = 0; i < parts.size(); ++i) {
                    if (i > 0) tab();
                    place(font, colour, parts[i]);
                }
            }
            endLine(fontOf(block.charFormat(), fallback));
            Paragraph paragraph;
            paragraph.lines = m_laid;
            paragraph.flags = block.blockFormat().intProperty(reportlines::FlagsProperty);
            for (const Line& line : m_laid)
                paragraph.height += line.height;
            paragraphs << paragraph;
        }
        print(paragraphs);
    }

    void finish() {
        footer();
        m_c.EndDoc();
    }

private:
    struct Item {
        PrintFontSpec font;
        int colour;
        double x;
        QString text;
    };
    struct Line {
        QList<Item> items;
        double height = 0;
        double ascent = 0;
    };
    // A report line as laid out: one line, or more where it wraps.
    struct Paragraph {
        QList<Line> lines;
        int flags = 0; // reportlines::Flag
        double height = 0;
    };

    bool fits(double height) const { return m_y + height <= m_bottom + 0.01; }
    bool atTop() const { return m_y <= m_c.MarginTop() + 0.01; }
    double pageRoom() const { return m_bottom - m_c.MarginTop(); }

    // The paragraphs of the group starting at start, up to the next group.
    static qsizetype groupEnd(const QList<Paragraph>& ps, qsizetype start) {
        qsizetype end = start + 1;
        while (end < ps.size() && !(ps[end].flags & reportlines::GroupStart))
            ++end;
        return end;
    }
    static double heightOf(const QList<Paragraph>& ps, qsizetype from, qsizetype to) {
        double height = 0;
        for (qsizetype i = from; i < to; ++i)
            height += ps[i].height;
        return height;
    }
    // A heading run's lines and the first line under them, which it never leaves.
    static double leadHeight(const QList<Paragraph>& ps, qsizetype start) {
        double height = 0;
        qsizetype i = start;
        while (i < ps.size() && (ps[i].flags & reportlines::Heading))
            height += ps[i++].height;
        if (i < ps.size() && !ps[i].lines.isEmpty()) height += ps[i].lines.first().height;
        return height;
    }

    // Groups start on a new page when they would fit there but not in what is left of
    // this one; a table that still runs over a page break repeats its heading there.
    void print(const QList<Paragraph>& ps) {
        QList<Line> heading;
        bool lastWasHeading = false;
        qsizetype placed = -1; // a group already kept with the one before it
        for (qsizetype i = 0; i < ps.size(); ++i) {
            const Paragraph& p = ps[i];
            const bool isHeading = p.flags & reportlines::Heading;
            if (p.flags & reportlines::GroupStart) {
                heading.clear();
                const qsizetype end = groupEnd(ps, i);
                double need = heightOf(ps, i, end);
                if ((p.flags & reportlines::KeepWithNext) && end < ps.size()) {
                    const double next = heightOf(ps, end, groupEnd(ps, end));
                    if (need + next <= pageRoom()) {
                        need += next;
                        placed = end;
                    } else {
                        need += leadHeight(ps, end);
                    }
                }
                if (i != placed && !fits(need) && !atTop() && need <= pageRoom()) newPage();
            }
            if (isHeading && !lastWasHeading) {
                heading.clear();
                const double need = leadHeight(ps, i);
                if (!fits(need) && !atTop() && need <= pageRoom()) newPage();
            }
            if (isHeading) heading += p.lines;
            lastWasHeading = isHeading;
            for (const Line& line : p.lines)
                output(line, isHeading ? QList<Line>() : heading);
        }
    }

    void newPage() {
        footer();
        m_c.NewPage();
        m_y = m_c.MarginTop();
    }

    // Writes a line, on a new page when it does not fit below the last, under the
    // heading of its table.
    void output(const Line& line, const QList<Line>& heading) {
        if (!fits(line.height) && !atTop()) {
            newPage();
            for (const Line& h : heading)
                draw(h);
        }
        draw(line);
    }

    void draw(const Line& line) {
        for (const Item& item : line.items) {
            use(m_c, item.font, item.colour);
            m_c.TextAt(item.x, m_y + line.ascent - PrintFonts::metrics(item.font).ascent(), item.text);
        }
        m_y += line.height;
    }

    static PrintFontSpec fontOf(const QTextCharFormat& format, const PrintFontSpec& fallback) {
        PrintFontSpec font = fallback;
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.first().isEmpty()) font.name = families.first();
        if (format.fontPointSize() > 0) font.size = format.fontPointSize();
        font.bold = format.fontWeight() >= QFont::Bold;
        font.italic = format.fontItalic();
        font.underline = format.fontUnderline();
        font.strikeout = format.fontStrikeOut();
        return font;
    }

    void tab() {
        for (double stop : m_stops) {
            if (m_left + stop > m_x + 0.01) {
                m_x = m_left + stop;
                return;
            }
        }
        m_x = m_left + (std::floor((m_x - m_left) / kDefaultTab + 1e-9) + 1) * kDefaultTab;
    }

    // Text of one run from the current position; what does not fit wraps at a blank.
    void place(const PrintFontSpec& font, int colour, const QString& text) {
        if (text.isEmpty()) return;
        const double width = PrintFonts::width(font, text);
        if (m_x + width <= m_right + 0.01) {
            m_line.append({font, colour, m_x, text});
            m_x += width;
            return;
        }
        QString run;
        double runX = m_x;
        qsizetype i = 0;
        while (i < text.size()) {
            // A word with the blanks that follow it.
            qsizetype end = i;
            while (end < text.size() && text[end] != QLatin1Char(' '))
                ++end;
            qsizetype word = end;
            while (end < text.size() && text[end] == QLatin1Char(' '))
                ++end;
            const QString token = text.mid(i, end - i);
            const double inked = PrintFonts::width(font, text.mid(i, word - i));
            if (m_x + inked > m_right + 0.01 && m_x > m_left + 0.01) {
                if (!run.isEmpty()) m_line.append({font, colour, runX, run});
                run.clear();
                endLine(font);
                runX = m_x;
                if (token.trimmed().isEmpty()) {
                    i = end;
                    continue;
                }
            }
            if (m_x + inked > m_right + 0.01) {
                // A word longer than a line is cut where the line ends.
                qsizetype n = 1;
                while (i + n < word && m_x + PrintFonts::width(font, text.mid(i, n + 1)) <= m_right + 0.01)
                    ++n;
                m_line.append({font, colour, m_x, text.mid(i, n)});
                endLine(font);
                runX = m_x;
                i += n;
                continue;
            }
            run += token;
            m_x += PrintFonts::width(font, token);
            i = end;
        }
        if (!run.isEmpty()) m_line.append({font, colour, runX, run});
    }

    // Ends the line held: laid out, to be printed with its paragraph.
    void endLine(const PrintFontSpec& emptyLineFont) {
        Line line;
        if (m_line.isEmpty()) {
            line.height = PrintFonts::metrics(emptyLineFont).lineSpacing();
        } else {
            for (const Item& item : m_line) {
                const QFontMetricsF& metrics = PrintFonts::metrics(item.font);
                line.height = qMax(line.height, metrics.lineSpacing());
                line.ascent = qMax(line.ascent, metrics.ascent());
            }
        }
        line.items = m_line;
        m_laid << line;
        m_line.clear();
        m_x = m_left;
    }

    void footer() {
        use(m_c, m_footerFont, 0);
        m_c.TextAt(m_left, m_footerTop, m_form.footID);
        m_c.TextAt(m_left + (m_right - m_left - m_c.TextWidth(m_printed)) / 2, m_footerTop, m_printed);
        const QString page = QStringLiteral("Page %1").arg(m_c.PageCount());
        m_c.TextAt(m_right - m_c.TextWidth(page), m_footerTop, page);
    }

    PrintControl& m_c;
    const TRepForm& m_form;
    const QString m_printed;
    const PrintFontSpec m_footerFont;
    double m_left = 0, m_right = 0, m_footerTop = 0, m_bottom = 0;
    double m_x = 0, m_y = 0;
    QList<double> m_stops;
    QList<Item> m_line;
    QList<Line> m_laid; // the lines of the paragraph being laid out
};
} // namespace

QString TRepForm::footerTime(const QDateTime& when) {
    return QLocale::system().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

rtf::PageSetup TRepForm::RtfPage() {
    const int margin = qRound(kMargin);
    return {qRound(210 * kMillimetre), qRound(297 * kMillimetre), margin, margin, margin, margin};
}

void TRepForm::Print(PrintControl& control) const {
    control.setDocName(QStringLiteral("Galern2_2 report"));
    control.setPaperSize(PrintControl::pprA4);
    control.setOrientation(PrintControl::orPortrait);
    control.setHeader(QString());
    control.setFooter(QString());
    control.setPageBorder(0);
    control.setMarginLeft(kMargin);
    control.setMarginRight(kMargin);
    control.setMarginTop(kMargin);
    control.setMarginBottom(kMargin);
    control.StartDoc();
    Layout layout(control, *this, footerTime(printedAt.isValid() ? printedAt : QDateTime::currentDateTime()));
    layout.bands();
    if (m_data) layout.data(*m_data);
    layout.finish();
}
