// Splitting text into lines a block at a time: the same lines and "=" as
// reading the bytes one by one, both ways of making the block masks.
#include "framework/TextLines.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <tuple>
#include <vector>

namespace {

using Lines = std::vector<std::tuple<size_t, size_t, std::ptrdiff_t>>;

// The rules read literally: a line ends at CR LF, LF or CR; the last needs no end.
Lines byteByByte(const QByteArray& text) {
    Lines out;
    const size_t n = size_t(text.size());
    size_t start = 0;
    std::ptrdiff_t eq = -1;
    for (size_t i = 0; i < n; ++i) {
        const char c = text[qsizetype(i)];
        if (c == '=' && eq < 0) eq = std::ptrdiff_t(i);
        if (c != '\r' && c != '\n') continue;
        out.emplace_back(start, i, eq);
        if (c == '\r' && i + 1 < n && text[qsizetype(i + 1)] == '\n') ++i;
        start = i + 1;
        eq = -1;
    }
    if (start < n) out.emplace_back(start, n, eq);
    return out;
}

template <textlines::BlockMasks (*masks)(const char*)> Lines split(const QByteArray& text) {
    Lines out;
    textlines::forEachLineWith<masks>(
        text.constData(), size_t(text.size()),
        [&out](size_t start, size_t end, std::ptrdiff_t eq) { out.emplace_back(start, end, eq); });
    return out;
}

void expectSplitAlike(const QByteArray& text, const char* what) {
    const Lines expected = byteByByte(text);
    EXPECT_EQ(split<textlines::wordMasks>(text), expected) << what;
#if defined(__SSE2__)
    EXPECT_EQ(split<textlines::vectorMasks>(text), expected) << what;
#endif
#if defined(TEXTLINES_WIDE)
    if (textlines::wideMasksAvailable()) {
        Lines wide;
        textlines::forEachLineWide(
            text.constData(), size_t(text.size()),
            [&wide](size_t s, size_t e, std::ptrdiff_t q) { wide.emplace_back(s, e, q); });
        EXPECT_EQ(wide, expected) << what;
    }
#endif
    Lines chosen;
    textlines::forEachLine(text.constData(), size_t(text.size()),
                           [&chosen](size_t s, size_t e, std::ptrdiff_t q) { chosen.emplace_back(s, e, q); });
    EXPECT_EQ(chosen, expected) << what;
}

TEST(TextLines, LinesAndTheirFirstEqualsAreThoseOfTheBytesReadOneByOne) {
    // Line ends of every kind where a block of 64 bytes ends or starts; "="
    // in the block before its line's end, twice in a line, at a line's start.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"no end", "A=1"},
        {"only ends", "\r\n\n\r\r\n\r"},
        {"CR LF across a block", QByteArray(63, 'a') + "\r\n" + "b=2"},
        {"CR ending a block, CR after", QByteArray(63, 'a') + "\r\r" + "b"},
        {"LF CR", QByteArray(62, 'x') + "\n\r" + "=y"},
        {"end at the last byte", QByteArray(63, 'x') + "\n"},
        {"CR at the last byte", QByteArray(127, 'x') + "\r"},
        {"equals a block before", "k" + QByteArray(10, 'x') + "=" + QByteArray(120, 'v') + "\r\nn=1"},
        {"two equals", "a=b=c\r\n==\r\n=\n"},
        {"line over many blocks", QByteArray(300, 'k') + "=" + QByteArray(200, 'v')},
        {"high bytes", "\xE9=\xFF\r\n\x80\x8D\x8A=\x0A"},
    };
    for (const auto& [what, text] : cases)
        expectSplitAlike(text, what);
}

TEST(TextLines, RandomTextsSplitAsTheBytesReadOneByOne) {
    QRandomGenerator random(9317);
    const char alphabet[] = {'\r', '\n', '=', 'a', '_', '[', '\0', '\xE9'};
    for (int round = 0; round < 400; ++round) {
        QByteArray text;
        const int size = random.bounded(0, 400);
        // Some texts mostly ends, some mostly text, so lines of every length meet block ends.
        const int weight = random.bounded(1, 8);
        for (int i = 0; i < size; ++i)
            text += random.bounded(weight) == 0 ? alphabet[random.bounded(3)] : alphabet[random.bounded(8)];
        expectSplitAlike(text, qPrintable("round " + QString::number(round)));
    }
}

} // namespace
