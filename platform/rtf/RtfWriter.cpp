#include "platform/rtf/RtfWriter.h"

#include "platform/vb/Win1252.h"

#include <cmath>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace rtf {

namespace {
void appendEscaped(QByteArray& out, QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80 && u != '\\' && u != '{' && u != '}') {
            out += char(u);
        } else if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\n' || u == 0x2028 || u == 0x2029) {
            out += "\\line ";
        } else if (u < 0x20) {
            // other control characters are left out
        } else if (vb::isWin1252(QString(c))) {
            out += "\\'" +
                   QByteArray::number(quint8(vb::toWin1252(QString(c)).at(0)), 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}
} // namespace

QByteArray escapeText(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QByteArray fromDocument(const QTextDocument& document) {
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
    QHash<int, QByteArray> openings;
    const auto opening = [&](const QTextFragment& fragment) -> const QByteArray& {
        const int index = fragment.charFormatIndex();
        auto found = openings.constFind(index);
        if (found != openings.constEnd()) return *found;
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
        return *openings.insert(index, text);
    };
    // A paragraph's opening, by its format index: the report's lines share a few tab sets.
    QHash<int, QByteArray> paragraphs;
    const auto paragraph = [&](const QTextBlock& block) -> const QByteArray& {
        const int index = block.blockFormatIndex();
        auto found = paragraphs.constFind(index);
        if (found != paragraphs.constEnd()) return *found;
        QByteArray text = "\\pard";
        for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
            text += "\\tx" + QByteArray::number(qRound(tab.position * 15.0)); // pixels at 96 dpi to twips
        text += ' ';
        return *paragraphs.insert(index, text);
    };
    QByteArray body;
    body.reserve(qsizetype(document.characterCount()) * 4);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += paragraph(block);
        // The block's text once; each run is a slice of it.
        const QString text = block.text();
        const int start = block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            body += opening(fragment);
            appendEscaped(body, QStringView(text).mid(fragment.position() - start, fragment.length()));
            body += '}';
        }
        body += "\\par\r\n";
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " + escapeText(fonts[i]) + ";}";
    out += "}\r\n{\\colortbl;";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    out += "}\r\n" + body + "}\r\n";
    return out;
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
