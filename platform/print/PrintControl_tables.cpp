// Tables of the print control: column formats, rows, cell settings and the
// layout that EndTable runs, with page breaks between rows.
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <QLocale>
#include <QRectF>
#include <QRegularExpression>

namespace {
constexpr double kPadH = 45;
constexpr double kPadV = 15;
constexpr double kRuleWidth = 10;

vb::Error invalid(const QString& what) {
    return vb::Error(vb::errInvalidCall, what);
}

QStringList splitLines(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    return t.split('\n');
}

// Whether a word reads as a number, with or without its unit ("1,250",
// "-3.5", "25%", "12.345m", "1234kN"): its pieces would read as numbers of
// their own.
bool isNumber(const QString& word) {
    static const QRegularExpression number(
        QStringLiteral("^[-+]?[0-9.,]*[0-9][0-9.,]*(%|[A-Za-z]{1,3}[\\x{00B2}\\x{00B3}]?)?$"));
    return number.match(word).hasMatch();
}

// Where a word too wide is best broken, at fit characters or fewer (the most
// that fit): the last place after a hyphen, stroke or the like, or where
// letters meet figures, else anywhere but within a run of figures; never so
// that a single character stands alone after the break. A place that leaves
// much of the line unused is not taken: a third for a hyphen's, half for the
// others.
qsizetype breakPlace(const QString& word, qsizetype fit) {
    const qsizetype size = word.size();
    const auto figure = [&](qsizetype i) { return i >= 0 && i < size && word[i].isDigit(); };
    // Between word[p - 1] and word[p].
    const auto withinFigures = [&](qsizetype p) {
        if (figure(p - 1) && figure(p)) return true;
        const auto point = [&](qsizetype i) { return word[i] == u'.' || word[i] == u','; };
        return (point(p - 1) && figure(p - 2) && figure(p)) || (point(p) && figure(p - 1) && figure(p + 1));
    };
    const qsizetype half = qMax<qsizetype>(2, (fit + 1) / 2);
    const auto sensible = [&](qsizetype p) {
        static const QString after = QStringLiteral("-/\\_.,;:)]}&+");
        if (p >= fit / 3 && after.contains(word[p - 1]) && !withinFigures(p)) return true;
        return p >= half && ((word[p - 1].isLetter() && figure(p)) || (figure(p - 1) && word[p].isLetter()));
    };
    const auto find = [&](qsizetype least, const auto& good) -> qsizetype {
        for (qsizetype p = fit; p >= qMax<qsizetype>(2, least); --p)
            if (size - p >= 2 && good(p)) return p;
        return 0;
    };
    if (const qsizetype p = find(2, sensible)) return p;
    if (const qsizetype p = find(half, [&](qsizetype p) { return !withinFigures(p); })) return p;
    // A single character alone is worse than a shorter line.
    if (size - fit == 1 && fit >= 3) return fit - 1;
    return fit;
}

// A word wider than width in pieces that fit, each of one character at least.
// A number stays whole.
QStringList brokenWord(const PrintFontSpec& font, const QString& word, double width) {
    if (isNumber(word)) return {word};
    QStringList pieces;
    QString rest = word;
    while (PrintFonts::width(font, rest) > width && rest.size() > 1) {
        qsizetype n = 1;
        while (n + 1 < rest.size() && PrintFonts::width(font, rest.left(n + 1)) <= width)
            ++n;
        n = breakPlace(rest, n);
        pieces << rest.left(n);
        rest = rest.mid(n);
    }
    pieces << rest;
    return pieces;
}

// Word-wraps text to width; a word longer than the width stands alone, and
// sets overflow, or with breakWords is broken where it reaches the width.
QStringList wrapText(const PrintFontSpec& font, const QString& text, double width, bool* overflow = nullptr,
                     bool breakWords = false) {
    QStringList out;
    for (const QString& line : splitLines(text)) {
        if (width <= 0 || PrintFonts::width(font, line) <= width) {
            out << line;
            continue;
        }
        // The words, or their pieces: a piece after a word's first starts a line
        // of its own, never joined to the one before by a blank.
        QList<std::pair<QString, bool>> words;
        for (const QString& word : line.split(' ')) {
            const QStringList pieces = breakWords ? brokenWord(font, word, width) : QStringList{word};
            for (qsizetype i = 0; i < pieces.size(); ++i)
                words.append({pieces[i], i > 0});
        }
        QString current;
        for (const auto& [word, goesOn] : std::as_const(words)) {
            const QString candidate = current.isEmpty() ? word : current + ' ' + word;
            if (!current.isEmpty() && (goesOn || PrintFonts::width(font, candidate) > width)) {
                if (overflow && PrintFonts::width(font, current) > width) *overflow = true;
                out << current;
                current = word;
            } else {
                current = candidate;
            }
        }
        if (overflow && PrintFonts::width(font, current) > width) *overflow = true;
        out << current;
    }
    return out;
}

double textWidth(const PrintFontSpec& font, const QString& text) {
    if (!text.contains('\t')) return PrintFonts::width(font, text);
    double x = 0;
    const QStringList parts = text.split('\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        x += PrintFonts::width(font, parts[i]);
        if (i + 1 < parts.size()) x = (std::floor(x / 720 + 1e-9) + 1) * 720;
    }
    return x;
}

// A cell text from a setting's value; single-precision numbers in their shortest form.
QString cellText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Float: {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.toFloat());
        return QString::fromLatin1(buffer, result.ptr - buffer);
    }
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

int intOf(const QVariant& value) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok && value.typeId() != QMetaType::Bool) throw vb::Error::typeMismatch();
    return value.typeId() == QMetaType::Bool ? (value.toBool() ? -1 : 0) : int(std::lround(d));
}

bool boolOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed().toLower();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return intOf(value) != 0;
}
} // namespace

// Column entries are split by "|"; an entry is an optional alignment mark
// ("<" left, "^" centred, ">" right, "=" justified), optional flags such as
// "+", and a width; blanks carry no meaning and a ";" ends the format.
static QList<std::pair<double, int>> parseFormat(const QString& format) {
    QString text = format;
    const qsizetype end = text.indexOf(';');
    if (end >= 0) text.truncate(end);
    QList<std::pair<double, int>> columns;
    if (text.trimmed().isEmpty()) return columns;
    for (const QString& rawEntry : text.split('|')) {
        QString entry = rawEntry;
        entry.remove(' ');
        entry.remove('\t');
        int align = PrintControl::taLeftMiddle;
        while (!entry.isEmpty()) {
            const QChar c = entry[0];
            if (c == '<' || c == '=')
                align = PrintControl::taLeftMiddle;
            else if (c == '^')
                align = PrintControl::taCenterMiddle;
            else if (c == '>')
                align = PrintControl::taRightMiddle;
            else if (c == '+' || c == '~' || c == '!' || c == '@') {
            } else
                break;
            entry.remove(0, 1);
        }
        double width = 1440;
        if (!entry.isEmpty()) {
            double value = 0;
            bool percent = false;
            if (!PrintLength::parse(entry, &value, &percent) || percent)
                throw invalid(QStringLiteral("Invalid table format \"%1\"").arg(format));
            width = value;
        }
        columns.append({width, align});
    }
    return columns;
}

namespace {
thread_local qint64 rowsMeasured = 0;
} // namespace

struct TableLayout {
    struct Row {
        double height = 0;
        QList<QStringList> lines; // per column
        QList<PrintFontSpec> fonts;
    };

    // fixedHeights false: the height the texts need, whatever height the row was given.
    static Row measure(const PrintControl& control, const PrintControl::Table& table, int r,
                       const PrintFontSpec& base, bool fixedHeights = true) {
        Row row;
        QStringList texts;
        bool overflow = false;
        for (qsizetype c = 0; c < table.cols.size(); ++c) {
            PrintFontSpec fontSpec = base;
            QString text;
            if (r == 0) fontSpec.bold = true;
            if (c < table.rows[r].size()) {
                const auto& cell = table.rows[r][c];
                text = cell.text;
                if (cell.fontSize > 0) fontSpec.size = cell.fontSize;
                if (cell.bold >= 0) fontSpec.bold = cell.bold != 0;
            }
            row.lines.append(text.isEmpty()
                                 ? QStringList()
                                 : wrapText(fontSpec, text, table.cols[c].width - 2 * kPadH, &overflow));
            row.fonts.append(fontSpec);
            texts << text;
        }
        if (overflow) fitOverflowing(table, r, texts, base, fixedHeights, row);
        Q_UNUSED(control);
        row.height = heightOf(table, r, base, fixedHeights, row);
        return row;
    }

    static double heightOf(const PrintControl::Table& table, int r, const PrintFontSpec& base, bool fixedHeights,
                           const Row& row) {
        if (fixedHeights && table.heights[r] > 0) return table.heights[r];
        double contentHeight = PrintFonts::metrics(base).lineSpacing();
        for (qsizetype c = 0; c < table.cols.size(); ++c)
            contentHeight = qMax(contentHeight, qMax<qsizetype>(1, row.lines[c].size()) *
                                                    PrintFonts::metrics(row.fonts[c]).lineSpacing());
        return contentHeight + 2 * kPadV;
    }

    // Where each line of a cell is drawn, from the table's left edge and the
    // row's top, in a row of the height given, as EndTable draws it.
    static QList<QRectF> extents(const PrintControl::Table& table, int r, qsizetype c, const Row& row,
                                 double height) {
        double x = 0;
        for (qsizetype i = 0; i < c; ++i)
            x += table.cols[i].width;
        const double w = table.cols[c].width;
        const int cellAlign = c < table.rows[r].size() ? table.rows[r][c].align : -1;
        const int align = cellAlign >= 0 ? cellAlign : table.cols[c].align;
        const int horizontal = align >= PrintControl::taJustTop ? 0 : align % 3;
        const int vertical = align >= PrintControl::taJustTop ? align - PrintControl::taJustTop : align / 3;
        const double spacing = PrintFonts::metrics(row.fonts[c]).lineSpacing();
        const double block = row.lines[c].size() * spacing;
        double top = vertical == 0 ? kPadV : vertical == 1 ? height - kPadV - block : (height - block) / 2;
        QList<QRectF> out;
        for (const QString& line : row.lines[c]) {
            if (!line.isEmpty()) {
                const double lw = textWidth(row.fonts[c], line);
                const double lx = horizontal == 0   ? x + kPadH
                                  : horizontal == 1 ? x + (w - lw) / 2
                                                    : x + w - kPadH - lw;
                out.append(QRectF(lx, top, lw, spacing));
            }
            top += spacing;
        }
        return out;
    }

    // A word that cannot wrap (a total of many digits) and runs into the text of
    // another cell is set smaller until the two stand apart, down to the smallest
    // size that still reads; a word is broken where that is not enough. One
    // that runs over empty cells of its table is left as it is.
    // Only text beside it on the same lines counts: a number on the middle line
    // of a row does not meet the first line of a description of three.
    static void fitOverflowing(const PrintControl::Table& table, int r, const QStringList& texts,
                               const PrintFontSpec& base, bool fixedHeights, Row& row) {
        constexpr double kSmallestPoints = 6;
        constexpr double kLeastGap = kPadH;
        const auto collides = [&](qsizetype c, const Row& in) {
            const double height = heightOf(table, r, base, fixedHeights, in);
            const auto own = extents(table, r, c, in, height);
            for (qsizetype d = 0; d < table.cols.size(); ++d) {
                if (d == c) continue;
                for (const QRectF& other : extents(table, r, d, in, height))
                    for (const QRectF& mine : own)
                        if (mine.left() < other.right() + kLeastGap && other.left() < mine.right() + kLeastGap &&
                            mine.top() < other.bottom() && other.top() < mine.bottom())
                            return true;
            }
            return false;
        };
        double tableWidth = 0;
        for (const auto& col : table.cols)
            tableWidth += col.width;
        const auto outsideTable = [&](qsizetype c, const Row& in) {
            for (const QRectF& mine : extents(table, r, c, in, heightOf(table, r, base, fixedHeights, in)))
                if (mine.left() < -0.5 || mine.right() > tableWidth + 0.5) return true;
            return false;
        };
        const auto room = [&](qsizetype c) { return table.cols[c].width - 2 * kPadH; };
        const auto overflowing = [&](qsizetype c, const Row& in) {
            for (const QString& line : in.lines[c])
                if (PrintFonts::width(in.fonts[c], line) > room(c)) return true;
            return false;
        };
        // Set smaller while it runs into another cell; whether it still overflows.
        const auto shrink = [&](qsizetype c, Row& in) {
            bool overflow = overflowing(c, in);
            while (overflow && in.fonts[c].size > kSmallestPoints && collides(c, in)) {
                in.fonts[c].size = qMax(kSmallestPoints, in.fonts[c].size - 0.5);
                overflow = false;
                in.lines[c] = wrapText(in.fonts[c], texts[c], room(c), &overflow);
            }
            return overflow;
        };
        // A word that would still run into its neighbour at the smallest size, or
        // out of the table (over the page's edge or whatever stands beside the
        // table), is broken at its own size and goes on in the lines below. Such
        // words are broken first, so that no neighbour is set smaller for a text
        // that then moves away; the one that overflows most first. A number is
        // not broken: it is set smaller until it keeps within the table.
        const auto excess = [&](qsizetype c) {
            double widest = 0;
            for (const QString& line : row.lines[c])
                widest = qMax(widest, PrintFonts::width(row.fonts[c], line));
            return widest - room(c);
        };
        QList<qsizetype> order;
        for (qsizetype c = 0; c < table.cols.size(); ++c)
            if (overflowing(c, row)) order << c;
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return excess(a) > excess(b); });
        for (const qsizetype c : std::as_const(order)) {
            Row trial = row;
            if (!shrink(c, trial) || !(collides(c, trial) || outsideTable(c, trial))) continue;
            bool unbroken = false;
            const QStringList broken = wrapText(row.fonts[c], texts[c], room(c), &unbroken, true);
            if (!unbroken) row.lines[c] = broken;
        }
        for (qsizetype c = 0; c < table.cols.size(); ++c) {
            if (!shrink(c, row) || !outsideTable(c, row)) continue;
            while (row.fonts[c].size > kSmallestPoints && outsideTable(c, row)) {
                row.fonts[c].size = qMax(kSmallestPoints, row.fonts[c].size - 0.5);
                row.lines[c] = wrapText(row.fonts[c], texts[c], room(c));
            }
        }
    }

    // Whether measure gives the same rows for both tables in the same font:
    // the cells' texts, sizes and weights, the column widths and the set heights.
    static bool sameMeasure(const PrintControl::Table& a, const PrintControl::Table& b) {
        if (a.hasHeader != b.hasHeader || a.heights != b.heights || a.cols.size() != b.cols.size() ||
            a.rows.size() != b.rows.size())
            return false;
        for (qsizetype c = 0; c < a.cols.size(); ++c)
            if (a.cols[c].width != b.cols[c].width) return false;
        for (qsizetype r = 0; r < a.rows.size(); ++r) {
            const auto& x = a.rows[r];
            const auto& y = b.rows[r];
            if (x.size() != y.size()) return false;
            for (qsizetype c = 0; c < x.size(); ++c)
                if (x[c].text != y[c].text || x[c].fontSize != y[c].fontSize || x[c].bold != y[c].bold)
                    return false;
        }
        return true;
    }

    // Every row of the table measured; the rows of the table measured last
    // are given again for the same table. A report measures a block on a
    // scratch control to see whether it fits in the room left, then draws
    // the same block: it is measured once. Such blocks are a few rows; a
    // long table is not kept.
    static QList<Row> measureAll(const PrintControl& control, const PrintControl::Table& t,
                                 const PrintFontSpec& base) {
        struct Last {
            std::optional<PrintControl::Table> table;
            PrintFontSpec base;
            QList<Row> rows;
        };
        constexpr qsizetype kKeptRows = 16;
        thread_local Last last;
        if (last.table && last.base == base && sameMeasure(*last.table, t)) return last.rows;
        QList<Row> rows;
        rows.reserve(t.rows.size());
        for (int r = 0; r <= t.bodyRows(); ++r) {
            if (r == 0 && !t.hasHeader) {
                rows.append(Row{});
                continue;
            }
            rows.append(measure(control, t, r, base));
            ++rowsMeasured;
        }
        if (t.rows.size() <= kKeptRows)
            last = {t, base, rows};
        else
            last = {};
        return rows;
    }
};

// A report sets the same few formats for every row it draws: each is parsed
// once per document.
const QList<std::pair<double, int>>& PrintControl::columnsOf(const QString& format) {
    const auto found = m_parsedFormats.constFind(format);
    if (found != m_parsedFormats.constEnd()) return *found;
    if (m_parsedFormats.size() >= 256) m_parsedFormats.clear();
    return *m_parsedFormats.insert(format, parseFormat(format));
}

void PrintControl::StartTable() {
    m_table = std::make_unique<Table>();
    for (const auto& [width, align] : columnsOf(m_tableFormat))
        m_table->cols.append({width, align});
}

void PrintControl::setTableBorder(int value) {
    if (value < tbNone || value > tbAll) throw invalid(QStringLiteral("Invalid table border"));
    m_tableBorder = value;
}

void PrintControl::setTableFormat(const QString& format) {
    const auto& columns = columnsOf(format);
    m_tableFormat = format;
    if (!m_table || columns.isEmpty()) return;
    m_table->cols.clear();
    for (const auto& [width, align] : columns)
        m_table->cols.append({width, align});
}

double PrintControl::TableWidth() const {
    return m_table ? m_table->width() : m_lastTableWidth;
}

void PrintControl::fillTable(const QString& format, const std::function<void(Table&)>& fill) {
    const bool standalone = !m_table;
    if (standalone) {
        requireDrawing();
        StartTable();
    }
    Table& t = *m_table;
    if (!format.trimmed().isEmpty()) setTableFormat(format);
    fill(t);
    defaultColumns(t);
    if (standalone) EndTable();
}

void PrintControl::AddTable(const QString& format, const QString& header, const QString& body) {
    fillTable(format, [&](Table& t) {
        if (!header.isEmpty()) {
            t.rows[0].clear();
            for (const QString& text : header.split('|'))
                t.rows[0].append(Table::Cell{text});
            t.hasHeader = true;
        }
        if (!body.isEmpty()) {
            QStringList rows = body.split(';');
            if (body.endsWith(';')) rows.removeLast();
            for (const QString& rowText : rows)
                appendRow(t, rowText.split('|'));
        }
    });
}

void PrintControl::AddTableRows(const QString& format, const QList<QStringList>& rows) {
    fillTable(format, [&](Table& t) {
        for (const QStringList& row : rows)
            appendRow(t, row);
    });
}

void PrintControl::appendRow(Table& t, const QStringList& texts) {
    QList<Table::Cell> cells;
    for (const QString& text : texts)
        cells.append(Table::Cell{text});
    t.rows.append(cells);
    t.heights.append(0);
}

void PrintControl::defaultColumns(Table& t) const {
    if (t.cols.isEmpty()) {
        qsizetype n = 0;
        for (const auto& row : t.rows)
            n = qMax(n, row.size());
        const double width = (PageWidth() - m_marginLeft - m_marginRight) / qMax<qsizetype>(1, n);
        for (qsizetype c = 0; c < n; ++c)
            t.cols.append({width, taLeftMiddle});
    }
}

double PrintControl::TableRowTextHeight(int row) const {
    if (!m_table || row < 0 || row > m_table->bodyRows()) return 0;
    return TableLayout::measure(*this, *m_table, row, m_font, false).height;
}

QVariant PrintControl::TableCell(int setting, int row, int col) const {
    if (!m_table) return {};
    const Table& t = *m_table;
    const int r = row == All ? 1 : row;
    const int c = col == All ? 1 : col;
    const bool rowOk = r >= 0 && r <= t.bodyRows();
    const bool colOk = c >= 1 && c <= t.cols.size();
    const Table::Cell* cell = rowOk && colOk && c - 1 < t.rows[r].size() ? &t.rows[r][c - 1] : nullptr;
    switch (setting) {
    case tcIndent:
        return t.indent;
    case tcRows:
        return t.bodyRows();
    case tcCols:
        return int(t.cols.size());
    case tcRowHeight:
        return rowOk ? QVariant(t.heights[r]) : QVariant();
    case tcColWidth:
        return colOk ? QVariant(t.cols[c - 1].width) : QVariant();
    case tcText:
        return cell ? cell->text : (rowOk && colOk ? QString() : QVariant());
    case tcAlign:
        return colOk ? QVariant(cell && cell->align >= 0 ? cell->align : t.cols[c - 1].align) : QVariant();
    case tcBackColor:
        return cell ? cell->back : -1;
    case tcForeColor:
        return cell && cell->fore >= 0 ? cell->fore : m_textColor;
    case tcFontSize:
        return cell && cell->fontSize > 0 ? cell->fontSize : m_font.size;
    case tcFontBold:
        return cell && cell->bold >= 0 ? cell->bold != 0 : (r == 0 || m_font.bold);
    default:
        return {};
    }
}

void PrintControl::setTableCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value) {
    if (!m_table) return;
    Table& t = *m_table;
    switch (setting) {
    case tcIndent:
        t.indent = PrintLength::fromVariant(value).twips(PageWidth());
        return;
    case tcRows:
        t.setBodyRows(intOf(value));
        return;
    case tcCols: {
        const int n = qMax(0, intOf(value));
        while (t.cols.size() < n)
            t.cols.append({1440, taLeftMiddle});
        t.cols.resize(n);
        return;
    }
    default:
        break;
    }

    // The rows and columns addressed, clipped to the table.
    const int firstRow = t.hasHeader ? 0 : 1;
    int r1 = row1 == All ? firstRow : row1;
    int r2 = row1 == All ? t.bodyRows() : (row2 == All ? row1 : row2);
    if (r1 > r2) std::swap(r1, r2);
    r1 = qMax(r1, firstRow);
    r2 = qMin(r2, t.bodyRows());
    int c1 = col1 == All ? 1 : col1;
    int c2 = col1 == All ? int(t.cols.size()) : (col2 == All ? col1 : col2);
    if (c1 > c2) std::swap(c1, c2);
    c1 = qMax(c1, 1);
    c2 = qMin(c2, int(t.cols.size()));

    switch (setting) {
    case tcRowHeight: {
        const double height = PrintLength::fromVariant(value).twips(PageHeight());
        for (int r = r1; r <= r2; ++r)
            t.heights[r] = height;
        return;
    }
    case tcColWidth: {
        const double width = PrintLength::fromVariant(value).twips(PageWidth());
        for (int c = c1; c <= c2; ++c)
            t.cols[c - 1].width = width;
        return;
    }
    case tcText:
    case tcAlign:
    case tcBackColor:
    case tcForeColor:
    case tcFontSize:
    case tcFontBold:
        break;
    default:
        return; // settings this control has no use for
    }

    // Convert once, so a bad value fails before anything changes.
    QString text;
    int number = 0;
    double size = 0;
    bool flag = false;
    switch (setting) {
    case tcText:
        text = cellText(value);
        break;
    case tcAlign:
        number = intOf(value);
        if (number < taLeftTop || number > taJustMiddle) throw invalid(QStringLiteral("Invalid alignment"));
        break;
    case tcBackColor:
    case tcForeColor:
        number = intOf(value);
        break;
    case tcFontSize:
        size = value.toDouble();
        if (!(size > 0) || size > 1638) throw invalid(QStringLiteral("Invalid font size"));
        break;
    case tcFontBold:
        flag = boolOf(value);
        break;
    default:
        break;
    }
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            Table::Cell& cell = t.cell(r, c - 1);
            switch (setting) {
            case tcText:
                cell.text = text;
                break;
            case tcAlign:
                cell.align = number;
                break;
            case tcBackColor:
                cell.back = number;
                break;
            case tcForeColor:
                cell.fore = number;
                break;
            case tcFontSize:
                cell.fontSize = size;
                break;
            case tcFontBold:
                cell.bold = flag ? 1 : 0;
                break;
            default:
                break;
            }
        }
    }
}

qint64 PrintControl::RowsMeasured() {
    return rowsMeasured;
}

void PrintControl::EndTable() {
    if (!m_table) return;
    std::unique_ptr<Table> table = std::move(m_table);
    m_lastTableWidth = table->width();
    requireDrawing();
    const Table& t = *table;
    if (t.cols.isEmpty() || (t.bodyRows() == 0 && !t.hasHeader)) return;

    const PrintFontSpec base = m_font;
    const double x0 = m_marginLeft + t.indent;
    const double width = t.width();
    const double bottom = PageHeight() - m_marginBottom;

    const QList<TableLayout::Row> rows = TableLayout::measureAll(*this, t, base);

    auto rule = [&](double ax, double ay, double bx, double by) {
        PrintOp op;
        op.kind = PrintOp::Kind::Line;
        op.pen = rgbOf(0);
        op.penWidth = float(kRuleWidth);
        op.x1 = ax;
        op.y1 = ay;
        op.x2 = bx;
        op.y2 = by;
        target().ops.append(op);
    };

    auto drawRow = [&](int r, double y) {
        if (m_measureOnly) return;
        const TableLayout::Row& row = rows[r];
        double x = x0;
        for (qsizetype c = 0; c < t.cols.size(); ++c) {
            const double w = t.cols[c].width;
            const Table::Cell* cell = c < t.rows[r].size() ? &t.rows[r][c] : nullptr;
            if (cell && cell->back >= 0) {
                PrintOp op;
                op.kind = PrintOp::Kind::Rectangle;
                op.penStyle = 5;
                op.brushStyle = 0;
                op.brush = rgbOf(cell->back);
                op.x1 = x;
                op.y1 = y;
                op.x2 = x + w;
                op.y2 = y + row.height;
                target().ops.append(op);
            }
            const QStringList& lines = row.lines[c];
            if (!lines.isEmpty()) {
                const int align = cell && cell->align >= 0 ? cell->align : t.cols[c].align;
                const int horizontal = align >= taJustTop ? 0 : align % 3;
                const int vertical =
                    align >= taJustTop ? align - taJustTop : align / 3; // 0 top, 1 bottom, 2 middle
                const QFontMetricsF& fm = PrintFonts::metrics(row.fonts[c]);
                const double block = lines.size() * fm.lineSpacing();
                double top = vertical == 0   ? y + kPadV
                             : vertical == 1 ? y + row.height - kPadV - block
                                             : y + (row.height - block) / 2;
                const int color = cell && cell->fore >= 0 ? cell->fore : m_textColor;
                for (const QString& line : lines) {
                    const double lw = textWidth(row.fonts[c], line);
                    const double lx = horizontal == 0   ? x + kPadH
                                      : horizontal == 1 ? x + (w - lw) / 2
                                                        : x + w - kPadH - lw;
                    if (!line.isEmpty()) addText(row.fonts[c], color, lx, top, line, lx);
                    top += fm.lineSpacing();
                }
            }
            x += w;
        }
    };

    auto drawRules = [&](double top, double bottomY, const QList<double>& rowEdges) {
        if (m_measureOnly) return;
        const int b = m_tableBorder;
        const double x1 = x0 + width;
        if (b == tbTop || b == tbTopBottom || b == tbColTopBottom) rule(x0, top, x1, top);
        if (b == tbBottom || b == tbTopBottom || b == tbColTopBottom) rule(x0, bottomY, x1, bottomY);
        if (b == tbBox || b == tbAll) {
            rule(x0, top, x1, top);
            rule(x0, bottomY, x1, bottomY);
            rule(x0, top, x0, bottomY);
            rule(x1, top, x1, bottomY);
        }
        if (b == tbColumns || b == tbColTopBottom || b == tbAll) {
            double x = x0;
            for (qsizetype c = 0; c + 1 < t.cols.size(); ++c) {
                x += t.cols[c].width;
                rule(x, top, x, bottomY);
            }
        }
        if (b == tbAll)
            for (qsizetype i = 0; i + 1 < rowEdges.size(); ++i)
                rule(x0, rowEdges[i], x1, rowEdges[i]);
    };

    double y = m_y;
    double fragmentTop = y;
    QList<double> edges;
    for (int r = t.hasHeader ? 0 : 1; r <= t.bodyRows(); ++r) {
        const double h = rows[r].height;
        if (m_overlay < 0 && y + h > bottom + 0.01 && y > m_marginTop + 0.01) {
            if (!edges.isEmpty()) drawRules(fragmentTop, y, edges);
            NewPage();
            y = m_y;
            fragmentTop = y;
            edges.clear();
            if (t.hasHeader && r > 0) {
                drawRow(0, y);
                y += rows[0].height;
                edges << y;
            }
        }
        drawRow(r, y);
        y += h;
        edges << y;
    }
    if (!edges.isEmpty()) drawRules(fragmentTop, y, edges);
    m_y = y;
    m_x = m_marginLeft;
}
