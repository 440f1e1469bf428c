#include "platform/rtf/RtfWriter.h"

#include "platform/fonts/StandInFonts.h"
#include "platform/vb/Win1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string_view>

namespace rtf {

namespace {
// The most one character can take escaped: "\\u-32768?".
constexpr qsizetype MaxEscaped = 9;

char* put(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// Writes the text escaped at out, which has room for MaxEscaped bytes a character;
// returns the end of what was written.
char* writeEscaped(char* out, QStringView text) {
    static constexpr char hex[] = "0123456789abcdef";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80 && u != '\\' && u != '{' && u != '}') {
            *out++ = char(u);
        } else if (u == '\\' || u == '{' || u == '}') {
            *out++ = '\\';
            *out++ = char(u);
        } else if (u == '\t') {
            out = put(out, "\\tab ");
        } else if (u == '\n' || u == 0x2028 || u == 0x2029) {
            out = put(out, "\\line ");
        } else if (u < 0x20) {
            // other control characters are left out
        } else if (char b; vb::toWin1252(QStringView(&u, 1), &b) == 1 && b != '?') {
            // "?" is ASCII, written above: here it means the character has no byte
            out = put(out, "\\'");
            *out++ = hex[uchar(b) >> 4];
            *out++ = hex[uchar(b) & 15];
        } else {
            out = put(out, "\\u");
            out = std::to_chars(out, out + 6, qint16(u)).ptr;
            *out++ = '?';
        }
    }
    return out;
}

// An output buffer written through a pointer: room is made once per piece, not per
// byte. Room is kept at its head for what can only be written last (the tables of what
// the text uses), so the text never has to be copied behind it.
class Output {
public:
    Output(qsizetype expected, qsizetype headRoom) : m_head(headRoom), m_used(headRoom) {
        m_bytes.resize(headRoom + expected);
    }
    // A pointer to at least n free bytes; give back the end of what was written with done().
    char* room(qsizetype n) {
        if (m_used + n > m_bytes.size()) m_bytes.resize(qMax(m_bytes.size() * 2, m_used + n));
        return m_bytes.data() + m_used;
    }
    void done(const char* end) { m_used = end - m_bytes.constData(); }
    void append(const QByteArray& bytes) { done(std::copy(bytes.begin(), bytes.end(), room(bytes.size()))); }
    void appendEscaped(QStringView text) { done(writeEscaped(room(text.size() * MaxEscaped), text)); }
    // The head, then all that was written.
    QByteArray take(const QByteArray& head) {
        m_bytes.truncate(m_used);
        if (head.size() > m_head) return head + m_bytes.sliced(m_head);
        std::copy(head.begin(), head.end(), m_bytes.data() + m_head - head.size());
        // Dropping the front of an array only moves where it starts.
        m_bytes.remove(0, m_head - head.size());
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_head;
    qsizetype m_used;
};

// The font's family and pitch, by which a reader without the font picks its
// substitute: a serif for a serif, a fixed-pitch font for a fixed-pitch one,
// so columns set with blanks stay lined up.
QByteArray familyWords(const QString& face) {
    const QString standIn = StandInFonts::familyFor(face);
    if (standIn == QLatin1String("Liberation Mono")) return QByteArrayLiteral("\\fmodern\\fprq1");
    if (standIn == QLatin1String("Liberation Serif")) return QByteArrayLiteral("\\froman");
    return QByteArrayLiteral("\\fswiss");
}
} // namespace

QByteArray escapeText(const QString& text) {
    QByteArray out(text.size() * MaxEscaped, Qt::Uninitialized);
    out.truncate(writeEscaped(out.data(), text) - out.constData());
    return out;
}

QByteArray fromDocument(const QTextDocument& document, const std::optional<PageSetup>& page) {
    QStringList fonts;
    QList<QColor> colours;
    const auto fontIndex = [&](const QString& face) {
        const QString name = face.isEmpty() ? QStringLiteral("Arial") : face;
        qsizetype i = fonts.indexOf(name);
        if (i < 0) {
            fonts << name;
            i = fonts.size() - 1;
        }
        return int(i);
    };
    const auto colourIndex = [&](const QColor& colour) {
        qsizetype i = colours.indexOf(colour);
        if (i < 0) {
            colours << colour;
            i = colours.size() - 1;
        }
        return int(i) + 1; // colour 0 is the reader's automatic colour
    };
    // A run's opening control words, by the document's format index: a report repeats a
    // few formats over thousands of runs.
    QList<QByteArray> openings(document.allFormats().size());
    const auto opening = [&](const QTextFragment& fragment) -> const QByteArray& {
        const int index = fragment.charFormatIndex();
        if (index >= openings.size()) openings.resize(index + 1);
        if (!openings[index].isEmpty()) return openings[index];
        const QTextCharFormat f = fragment.charFormat();
        const QStringList families = f.fontFamilies().toStringList();
        QByteArray text = "{\\f" + QByteArray::number(fontIndex(families.value(0, f.font().family())));
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : 8.0;
        text += "\\fs" + QByteArray::number(qRound(points * 2));
        if (f.fontWeight() >= QFont::Bold) text += "\\b";
        if (f.fontItalic()) text += "\\i";
        if (f.fontUnderline()) text += "\\ul";
        if (f.fontStrikeOut()) text += "\\strike";
        text += "\\cf" + QByteArray::number(colourIndex(f.foreground().color())) + ' ';
        return openings[index] = text;
    };
    // A paragraph's opening, by its format index: the report's lines share a few tab sets.
    QList<QByteArray> paragraphs(openings.size());
    const auto paragraph = [&](const QTextBlock& block) -> const QByteArray& {
        const int index = block.blockFormatIndex();
        if (index >= paragraphs.size()) paragraphs.resize(index + 1);
        if (!paragraphs[index].isEmpty()) return paragraphs[index];
        QByteArray text = "\\pard";
        for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
            text += "\\tx" + QByteArray::number(qRound(tab.position * 15.0)); // pixels at 96 dpi to twips
        text += ' ';
        return paragraphs[index] = text;
    };
    // The text is about a quarter of what is written; the tables take a line or two.
    Output body(qsizetype(document.characterCount()) * 4, 4096);
    static const QByteArray closing = QByteArrayLiteral("}");
    static const QByteArray paragraphEnd = QByteArrayLiteral("\\par\r\n");
    // The document's text once; each run is a slice of it, found by adding up the
    // lengths of the paragraphs and runs before it (paragraphs follow each other without
    // a gap, each with its separator).
    const QString text = document.toRawText();
    qsizetype next = document.begin().position();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body.append(paragraph(block));
        qsizetype at = next;
        next += block.length();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            body.append(opening(fragment));
            body.appendEscaped(QStringView(text).mid(at, fragment.length()));
            body.append(closing);
            at += fragment.length();
        }
        body.append(paragraphEnd);
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + familyWords(fonts[i]) + "\\fcharset0 " +
               escapeText(fonts[i]) + ";}";
    out += "}\r\n{\\colortbl;";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    out += "}\r\n";
    if (page)
        out += "\\paperw" + QByteArray::number(page->width) + "\\paperh" + QByteArray::number(page->height) +
               "\\margl" + QByteArray::number(page->marginLeft) + "\\margr" +
               QByteArray::number(page->marginRight) + "\\margt" + QByteArray::number(page->marginTop) +
               "\\margb" + QByteArray::number(page->marginBottom) + "\r\n";
    body.append(QByteArrayLiteral("}\r\n"));
    return body.take(out);
}

QString plainText(const QByteArray& rtf) {
    QString text;
    int depth = 0;
    int skipDepth = -1; // inside a font or colour table
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth) skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        const bool skipping = skipDepth >= 0;
        if (c != '\\') {
            if (!skipping) text += QChar::fromLatin1(c);
            continue;
        }
        if (++i >= rtf.size()) break;
        const char e = rtf[i];
        if (e == '\\' || e == '{' || e == '}') {
            if (!skipping) text += QChar::fromLatin1(e);
            continue;
        }
        if (e == '\'') {
            const QByteArray hex = rtf.mid(i + 1, 2);
            i += 2;
            if (!skipping) text += vb::fromWin1252(QByteArray(1, char(hex.toInt(nullptr, 16))));
            continue;
        }
        qsizetype end = i;
        while (end < rtf.size() && std::isalpha(uchar(rtf[end])))
            ++end;
        const QByteArray word = rtf.mid(i, end - i);
        qsizetype numberEnd = end;
        if (numberEnd < rtf.size() && (rtf[numberEnd] == '-' || std::isdigit(uchar(rtf[numberEnd]))))
            ++numberEnd;
        while (numberEnd < rtf.size() && std::isdigit(uchar(rtf[numberEnd])))
            ++numberEnd;
        const int number = rtf.mid(end, numberEnd - end).toInt();
        i = numberEnd;
        if (i < rtf.size() && rtf[i] == ' ') {
            // the delimiter belongs to the control word
        } else {
            --i;
        }
        if (word == "fonttbl" || word == "colortbl") skipDepth = depth;
        if (skipping) continue;
        if (word == "par") text += QLatin1Char('\n');
        if (word == "line") text += QLatin1Char('\n');
        if (word == "tab") text += QLatin1Char('\t');
        if (word == "u") {
            text += QChar(char16_t(qint16(number)));
            if (i + 1 < rtf.size() && rtf[i + 1] == '?') ++i;
        }
    }
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

} // namespace rtf
