#include "platform/vb/Win1252.h"

#include <QHash>

namespace vb {

namespace {

// 0x80-0x9F; 0 marks the five codes with no character (they map to C1 controls).
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char16_t, char>& reverseHigh() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(kHigh[i], char(0x80 + i));
        return t;
    }();
    return table;
}

int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    if (c > 0xFFFF) return -1;
    const auto it = reverseHigh().constFind(char16_t(c));
    return it == reverseHigh().constEnd() ? -1 : int(uchar(*it));
}

} // namespace

QByteArray toWin1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        const int b = byteOf(c);
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

QString fromWin1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const uchar u = uchar(b);
        out += (u >= 0x80 && u < 0xA0) ? QChar(kHigh[u - 0x80]) : QChar(u);
    }
    return out;
}

bool isWin1252(const QString& text) {
    for (char32_t c : text.toUcs4())
        if (byteOf(c) < 0) return false;
    return true;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

QStringList readWin1252Lines(const QByteArray& bytes) {
    return splitLines(fromWin1252(bytes));
}

QString joinLines(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) {
        out += line;
        out += QStringLiteral("\r\n");
    }
    return out;
}

QByteArray win1252Lines(const QStringList& lines) {
    return toWin1252(joinLines(lines));
}

QByteArray win1252Line(const QString& line) {
    return toWin1252(line) + "\r\n";
}

} // namespace vb
