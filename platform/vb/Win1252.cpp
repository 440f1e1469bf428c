/*
 * Converts between Qt's UTF-16 text and Windows-1252 bytes, and splits and joins lines. Both
 * directions rest on the one table of high characters: decoding indexes a 256-entry table built
 * from it at compile time, encoding searches it. Whatever is written as bytes runs through
 * encode(), which gives at most one byte per UTF-16 unit, so callers size their buffers by the
 * text's length and cut them afterwards. Reading a file drops the end padding from the bytes, then
 * decodes, then splits.
 */
#include "platform/vb/Win1252.h"

#include <array>
#include <QStringDecoder>

namespace vb {

namespace {

// 0x80-0x9F; the five codes with no character of their own map to the C1
// controls of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte has an entry, so decoding cannot fail, and each decoded character encodes back to its
// byte: 0x80 gives U+20AC, 0x81 gives U+0081, and byteOf() finds both again.
constexpr std::array<char16_t, 256> kDecode = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
    return t;
}();

// Byte of a UTF-16 code unit, -1 when Windows-1252 has none. Texts are mostly
// ASCII, so that case is decided first.
inline int byteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // U+0080 to U+009F must pass through the table as well: U+0081 is there and gives 0x81, but
    // U+0080 is not and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}

inline bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}

inline bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

// Encodes into out, which has room for n bytes; returns the bytes written. A
// surrogate pair is one character and gives one "?".
qsizetype encode(const char16_t* in, qsizetype n, char* out) {
    char* const begin = out;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const int b = byteOf(c);
        // Skips the second half of a pair, so that it does not add a "?" of its own. A surrogate
        // standing alone still gives one.
        if (b < 0 && isHighSurrogate(c) && i + 1 < n && isLowSurrogate(in[i + 1])) ++i;
        *out++ = b < 0 ? '?' : char(b);
    }
    return out - begin;
}

} // namespace

QByteArray toWin1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    // A pair takes two units but one byte, so the result may be shorter than the buffer.
    out.truncate(encode(reinterpret_cast<const char16_t*>(text.constData()), text.size(), out.data()));
    return out;
}

qsizetype toWin1252(QStringView text, char* out) {
    return encode(text.utf16(), text.size(), out);
}

QString fromWin1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    auto* o = reinterpret_cast<char16_t*>(out.data());
    // The cast matters: where char is signed, bytes from 0x80 up would be negative indexes.
    for (char b : bytes)
        *o++ = kDecode[uchar(b)];
    return out;
}

bool startsWithUtf8Bom(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3));
}

QString fromEditedText(QByteArrayView bytes) {
    const bool bom = startsWithUtf8Bom(bytes);
    if (bom) bytes = bytes.sliced(3);
    bool ascii = true;
    for (char b : bytes)
        if (uchar(b) >= 0x80) {
            ascii = false;
            break;
        }
    // ASCII bytes mean the same in both encodings, so the UTF-8 decoder is needed only beyond
    // them.
    if (ascii) return fromWin1252(bytes);
    // Stateless makes a sequence cut off at the end an error instead of something kept for a next
    // call. A lone 0xE9 thus falls back to Windows-1252, while 0xC3 0xA9 is read as UTF-8; both
    // give é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return fromWin1252(bytes);
}

bool isWin1252(const QString& text) {
    for (QChar c : text)
        if (byteOf(c.unicode()) < 0) return false;
    return true;
}

QString outsideWin1252(const QString& text) {
    QString outside;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // The size test must come first: cut to 16 bits, U+10041 would look like "A" and pass.
        if (c > 0xFFFF || byteOf(char16_t(c)) < 0)
            if (!outside.contains(character)) outside += character;
    }
    return outside;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar* d = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        // CR LF is one line end; without the skip, its LF would add an empty line.
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

QByteArrayView withoutEndPadding(QByteArrayView bytes) {
    qsizetype end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '\x1A' || bytes[end - 1] == '\0'))
        --end;
    // The result is a view into the caller's bytes and lasts only as long as they do.
    return bytes.first(end);
}

QStringList readWin1252Lines(const QByteArray& bytes) {
    return splitLines(fromWin1252(withoutEndPadding(bytes)));
}

QString joinLines(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QString out;
    out.reserve(total);
    for (const QString& line : lines) {
        out += line;
        out += QStringLiteral("\r\n");
    }
    return out;
}

QByteArray win1252Lines(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QByteArray out(total, Qt::Uninitialized);
    char* o = out.data();
    for (const QString& line : lines) {
        // encode() returns what it wrote, so each CR LF follows its line directly even when pairs
        // made the line shorter.
        o += encode(reinterpret_cast<const char16_t*>(line.constData()), line.size(), o);
        *o++ = '\r';
        *o++ = '\n';
    }
    out.truncate(o - out.constData());
    return out;
}

QByteArray win1252Line(const QString& line) {
    QByteArray out(line.size() + 2, Qt::Uninitialized);
    const qsizetype n = encode(reinterpret_cast<const char16_t*>(line.constData()), line.size(), out.data());
    out[n] = '\r';
    out[n + 1] = '\n';
    out.truncate(n + 2);
    return out;
}

} // namespace vb
