/*
 * Pins the mapping between QString text and Windows-1252 bytes from both ends: all 256 bytes go to
 * text and back, and every single UTF-16 unit goes to bytes and back. Text without a byte turns
 * into a question mark, while isWin1252 and outsideWin1252 tell that apart without encoding. The
 * line helpers build on this: they accept three line endings when reading but write only CR LF.
 */
#include "platform/vb/Win1252.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(Win1252, EveryByteRoundTrips) {
    QByteArray all;
    // The counter is an int because an 8-bit one would wrap after 255 and the loop would never
    // end.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromWin1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWin1252(text), all);
}

TEST(Win1252, KnownCharacters) {
    EXPECT_EQ(fromWin1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(fromWin1252("\xA3"), QStringLiteral("£"));
    EXPECT_EQ(fromWin1252("\xE9"), QStringLiteral("é"));
    EXPECT_EQ(fromWin1252("\x93\x94"), QStringLiteral("“”"));
    // The literal is cut after \x80 and \xA3 because a hex escape swallows every hex digit that
    // follows: \x805 would be one escape.
    EXPECT_EQ(toWin1252(QStringLiteral("€5 – £3")), QByteArray("\x80"
                                                               "5 \x96 \xA3"
                                                               "3"));
}

TEST(Win1252, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toWin1252(QStringLiteral("a\u0394b")), QByteArray("a?b"));
    EXPECT_EQ(toWin1252(QStringLiteral("x\U0001F600y")), QByteArray("x?y")); // one mark for a surrogate pair
    EXPECT_FALSE(isWin1252(QStringLiteral("\u0394")));
    EXPECT_TRUE(isWin1252(QStringLiteral("€é£")));
    // The characters a text field names when it refuses them: each once, a pair as one.
    EXPECT_EQ(outsideWin1252(QStringLiteral("\u65e5a\u672c\u65e5\U0001F600\u20ac")),
              QStringLiteral("\u65e5\u672c\U0001F600"));
    EXPECT_TRUE(outsideWin1252(QStringLiteral("€é£")).isEmpty());
}

TEST(Win1252, LinesEndWithCrLfLfOrCr) {
    // A terminator ends a line without opening another, so empty text has no lines but a lone CR
    // LF has one empty line. LF followed by CR counts as two endings, not a pair.
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
    EXPECT_EQ(readWin1252Lines("\xA3"
                               "1\n2"),
              QStringList({QStringLiteral("£1"), QStringLiteral("2")}));
}

TEST(Win1252, WritersEndEveryLineWithCrLf) {
    EXPECT_EQ(win1252Lines({"a", "", "£"}), QByteArray("a\r\n\r\n\xA3\r\n"));
    EXPECT_EQ(win1252Lines({}), QByteArray());
    EXPECT_EQ(win1252Line(""), QByteArray("\r\n"));
    EXPECT_EQ(joinLines({"x"}), "x\r\n");
}

// Every UTF-16 unit alone: exactly the 256 characters the code page holds have
// a byte, each its own, and each reads back as itself; any other becomes "?".
// Lone surrogates are no characters either.
TEST(Win1252, ExactlyTheCodePageCharactersHaveBytes) {
    QByteArray seen(256, '\0');
    int mapped = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString one{QChar(char16_t(u))};
        const QByteArray bytes = toWin1252(one);
        ASSERT_EQ(bytes.size(), 1) << u;
        const bool has = isWin1252(one);
        // A real question mark also encodes to "?", so the bytes alone cannot tell a mapped unit
        // from a replaced one.
        if (!has) {
            ASSERT_EQ(bytes, "?") << u;
            continue;
        }
        ++mapped;
        // Plain char may be signed, and bytes from 0x80 up would then give a negative index.
        const uchar b = uchar(bytes[0]);
        ASSERT_FALSE(seen[b]) << u;
        seen[b] = 1;
        ASSERT_EQ(fromWin1252(bytes), one) << u;
    }
    EXPECT_EQ(mapped, 256);
    EXPECT_EQ(toWin1252(QString(QChar(0xD800)) + "a" + QChar(0xDC00)), "?a?");
    EXPECT_EQ(toWin1252(QString(QChar(0xD83D))), "?");
    EXPECT_FALSE(isWin1252(QString(QChar(0xD83D)) + QChar(0xDE00)));
}

TEST(Win1252, EncodesIntoACallersBuffer) {
    const QString text = QStringLiteral("k\u20AC\U0001F600=\u00E9");
    char out[16];
    // Six UTF-16 units become n = 5 bytes here, as the surrogate pair costs one; n alone bounds
    // what is read from out.
    const qsizetype n = toWin1252(QStringView(text), out);
    EXPECT_EQ(QByteArray(out, n), QByteArray("k\x80?=\xE9"));
    EXPECT_EQ(win1252Lines({text, ""}), QByteArray("k\x80?=\xE9\r\n\r\n"));
    EXPECT_EQ(win1252Line(text), QByteArray("k\x80?=\xE9\r\n"));
}
