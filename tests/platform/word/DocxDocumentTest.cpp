/*
 * Drives DocxDocument through its whole cycle: pack parts into a package, load it, fill bookmarks
 * by name, save, and read the result back with the fixture's helpers. The checks cover escaping,
 * values landing at the right bookmark, untouched parts staying byte for byte the same, and
 * refusals that come with a reason. The later tests swap in bodies that are damaged or very large,
 * to hold both correctness and running time. Most expected values rest on the parts in
 * templateParts(), so a change there has to be matched here.
 */
#include "platform/word/DocxDocument.h"

#include "tests/platform/word/TemplateFixture.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>

using namespace wordtest;

TEST(DocxDocument, RunContentEscapesEveryCharacterXmlOrAsciiCannotCarry) {
    // A tab or line break cannot stay inside w:t, so it closes the open one and stands between two
    // as its own element; CR LF makes a single break. Non-ASCII characters become hex references
    // by code point, so U+1F600 is one reference and not two surrogates. In "]]>" the last
    // character must be escaped because XML forbids that sequence in text. An empty value makes no
    // element at all.
    const struct {
        QString value;
        QByteArray run;
    } cases[] = {
        {QString(), QByteArray()},
        {QStringLiteral("Plain 1.5"), "<w:t xml:space=\"preserve\">Plain 1.5</w:t>"},
        {QStringLiteral("A&B <C> \"D\" 'E'"),
         "<w:t xml:space=\"preserve\">A&amp;B &lt;C&gt; &quot;D&quot; &apos;E&apos;</w:t>"},
        {QStringLiteral("]]>"), "<w:t xml:space=\"preserve\">]]&gt;</w:t>"},
        {QStringLiteral("Caf\u00E9 \u00A35 \u20AC"),
         "<w:t xml:space=\"preserve\">Caf&#xE9; &#xA3;5 &#x20AC;</w:t>"},
        {QString::fromUcs4(U"\U0001F600"), "<w:t xml:space=\"preserve\">&#x1F600;</w:t>"},
        {QStringLiteral("Tel:\t0123"),
         "<w:t xml:space=\"preserve\">Tel:</w:t><w:tab/><w:t xml:space=\"preserve\">0123</w:t>"},
        {QStringLiteral("a\r\nb\nc"),
         "<w:t xml:space=\"preserve\">a</w:t><w:br/><w:t xml:space=\"preserve\">b</w:t><w:br/>"
         "<w:t xml:space=\"preserve\">c</w:t>"},
        // Control characters and non-characters have no place in XML, not even as references.
        {QStringLiteral("a\u0001\u001Fb\uFFFF"), "<w:t xml:space=\"preserve\">ab</w:t>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocxDocument::runContent(c.value), c.run) << c.value.toStdString();
}

TEST(DocxDocument, FilledValuesStandAtTheirBookmarksInWellFormedPartsAndTheRestIsUntouched) {
    DocxDocument doc;
    ASSERT_TRUE(doc.load(templatePackage())) << doc.error().toStdString();
    // Body bookmarks come first in document order, then those of the header.
    EXPECT_EQ(
        doc.bookmarkNames(),
        (QStringList{QStringLiteral("ClientName"), QStringLiteral("Height_m"), QStringLiteral("Unwritten"),
                     QStringLiteral("OutputDateAndTime"), QStringLiteral("Version"),
                     QStringLiteral("DesignFileName"), QStringLiteral("DesignFileModified")}));

    const QString client = QStringLiteral("Smith & Sons <Ltd> \"Q\" 'x' Caf\u00E9 \u20AC5\tTel\r\nLine 2");
    EXPECT_TRUE(doc.fill(QStringLiteral("ClientName"), client));
    EXPECT_TRUE(doc.fill(QStringLiteral("height_M"), QStringLiteral("3.2"))); // names compare without case
    EXPECT_TRUE(doc.fill(QStringLiteral("Version"), QStringLiteral("v1.0.181")));
    EXPECT_TRUE(
        doc.fill(QStringLiteral("Version"), QStringLiteral(" (2)"))); // a second value follows the first
    EXPECT_FALSE(doc.fill(QStringLiteral("NoSuchMark"), QStringLiteral("x")));

    const QByteArray out = doc.save();
    ASSERT_FALSE(out.isEmpty()) << doc.error().toStdString();
    EXPECT_EQ(firstMalformedPart(out), QString());

    const QByteArray body = partOf(out, QStringLiteral("word/document.xml"));
    const QByteArray header = partOf(out, QStringLiteral("word/header1.xml"));
    QString error;
    // The CR LF put in comes back as one \n, since it was written as a single w:br.
    EXPECT_EQ(bookmarkText(body, QStringLiteral("ClientName"), &error),
              QStringLiteral("Smith & Sons <Ltd> \"Q\" 'x' Caf\u00E9 \u20AC5\tTel\nLine 2"));
    EXPECT_EQ(bookmarkText(body, QStringLiteral("Height_m")), QStringLiteral("3.2"));
    EXPECT_EQ(bookmarkText(body, QStringLiteral("Unwritten")), QString());
    EXPECT_EQ(bookmarkText(header, QStringLiteral("Version")), QStringLiteral("v1.0.181 (2)"));
    EXPECT_EQ(error, QString());
    // The unit after the value's bookmark stays after it.
    EXPECT_LT(body.indexOf(">3.2<"), body.indexOf(" m</w:t>"));

    DocxDocument again;
    ASSERT_TRUE(again.load(out));
    EXPECT_EQ(again.bookmarkNames(), doc.bookmarkNames()); // the bookmarks are kept
    // Only the body and header may change. The part word/_rels/document.xml.rels matches neither
    // prefix, so it is compared too.
    for (const auto& [name, bytes] : templateParts()) {
        if (!name.startsWith(QLatin1String("word/document")) &&
            !name.startsWith(QLatin1String("word/header"))) {
            EXPECT_EQ(partOf(out, name), bytes) << name.toStdString();
        }
    }
}

TEST(DocxDocument, RefusesWhatIsNotAWordPackage) {
    DocxDocument doc;
    EXPECT_FALSE(doc.load(QByteArray("PK\x03\x04 not really a zip")));
    EXPECT_FALSE(doc.error().isEmpty());
    EXPECT_FALSE(doc.load(QByteArray()));

    // This is a sound zip that lacks only the body, so the refusal must come from looking at the
    // parts and not from unpacking.
    auto parts = templateParts();
    parts.removeIf([](const auto& p) { return p.first == QLatin1String("word/document.xml"); });
    EXPECT_FALSE(doc.load(DocxDocument::pack(parts)));
    EXPECT_EQ(doc.error(), QStringLiteral("it has no document body"));

    // A zip keeps its central directory at the end, so dropping the second half loses the index of
    // the entries.
    QByteArray cut = templatePackage();
    cut.chop(cut.size() / 2);
    EXPECT_FALSE(doc.load(cut));
}

// The same parts make the same bytes whenever they are packed: every entry
// carries Word's fixed stamp, not the clock's, in its local and central headers.
TEST(DocxDocument, PackingStampsEveryPartWithAFixedDateNotTheClock) {
    const QByteArray bytes = DocxDocument::pack(templateParts());
    ASSERT_FALSE(bytes.isEmpty());
    // Zip numbers are little-endian; going through uchar keeps a byte of 0x80 or more from being
    // sign-extended over the other half.
    auto u16 = [&](qsizetype at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    int local = 0, central = 0;
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4)) {
        EXPECT_EQ(u16(at + 10), 0) << "time at " << at;
        // A zip date packs years since 1980 from bit 9, the month from bit 5 and the day below: 0
        // << 9 | 1 << 5 | 1 = 0x21.
        EXPECT_EQ(u16(at + 12), 0x21) << "date at " << at; // 1980-01-01
        ++local;
    }
    // The central header has one more two-byte version field than the local one, so time and date
    // sit two bytes further on, at 12 and 14.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
        EXPECT_EQ(u16(at + 12), 0) << "time at " << at;
        EXPECT_EQ(u16(at + 14), 0x21) << "date at " << at;
        ++central;
    }
    // The counts show that the loops met one header of each kind for every part; without them, a
    // search that found nothing would pass.
    EXPECT_EQ(local, templateParts().size());
    EXPECT_EQ(central, local);
}

namespace {
// Gives the fixture's parts with only the document body replaced, so a load failure can be put
// down to that body.
QList<QPair<QString, QByteArray>> withBody(const QByteArray& body) {
    auto parts = templateParts();
    for (auto& [name, bytes] : parts)
        if (name == QLatin1String("word/document.xml")) bytes = body;
    return parts;
}
} // namespace

// A damaged body is refused with the place of the damage, not filled as
// though it were whole; a bookmark without its end takes its value after it.
TEST(DocxDocument, ADamagedBodyIsRefusedAndABookmarkWithoutItsEndStillTakesItsValue) {
    const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    DocxDocument doc;
    EXPECT_FALSE(doc.load(DocxDocument::pack(
        withBody("<w:document " + ns + "><w:body><w:p><w:bookmarkStart w:id=\"1\" w:name=\"A\"</w:body>"))));
    // Only the start of the message is compared, because the text after the line number tells the
    // cause in the parser's words.
    EXPECT_TRUE(doc.error().startsWith("its part word/document.xml is damaged (line 1: "))
        << doc.error().toStdString();

    ASSERT_TRUE(doc.load(DocxDocument::pack(withBody(
        "<w:document " + ns +
        "><w:body><w:p><w:bookmarkStart w:id=\"1\" w:name=\"A\"/><w:r><w:t>x</w:t></w:r></w:p></w:body>"
        "</w:document>"))));
    // Both spellings reach the same bookmark. Each value becomes a run of its own right after the
    // start tag, in the order of the calls, ahead of the existing run "x".
    EXPECT_TRUE(doc.fill("a", "1"));
    EXPECT_TRUE(doc.fill("A", "2"));
    const QByteArray body = partOf(doc.save(), QStringLiteral("word/document.xml"));
    EXPECT_TRUE(body.contains("w:name=\"A\"/><w:r><w:t xml:space=\"preserve\">1</w:t></w:r><w:r><w:t "
                              "xml:space=\"preserve\">2</w:t></w:r><w:r><w:t>x</w:t>"))
        << body.toStdString();
}

// Templates damaged at random (bytes cut, doubled, changed, unterminated tags)
// are each read or refused at once, however they are damaged: a template read
// once over its text, never once for every bookmark. What is read is filled
// at every bookmark and comes out well formed.
TEST(DocxDocument, DamagedTemplatesAreReadOrRefusedInTimeLinearInTheirSize) {
    // Entry 3 of templateParts() is word/document.xml; the next check stops the test if that order
    // changes.
    const QByteArray body = templateParts()[3].second;
    ASSERT_TRUE(body.contains("<w:body>"));
    // The seed is fixed, so each run makes the same 400 damaged bodies and a failure can be
    // repeated.
    quint32 seed = 20261219u;
    // A linear congruential generator that wraps at 2^32. Its low bits repeat quickly, the lowest
    // two after four draws, and % 4 picks the kind of edit from just those, so the low eight are
    // shifted away.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    QElapsedTimer clock;
    clock.start();
    int read = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = body;
        for (int edit = 0, edits = 1 + int(next() % 4); edit < edits; ++edit) {
            // At most four edits cut up to 39 bytes each, far less than the body holds, so the
            // size never reaches zero and the modulo stays valid.
            const qsizetype at = qsizetype(next() % quint32(damaged.size()));
            switch (next() % 4) {
            case 0:
                damaged.remove(at, qsizetype(next() % 40));
                break;
            case 1:
                damaged.insert(at, damaged.mid(at, qsizetype(next() % 200)));
                break;
            case 2:
                // The string has seven characters, so % 7 reaches each of them but not the
                // terminating null.
                damaged[at] = "<>\"/=x "[next() % 7];
                break;
            default: // many bookmarks that never end their tags, as in the template that took half a minute
                for (int n = 0; n < 60; ++n)
                    damaged.insert(at, "<w:bookmarkStart w:id=\"" + QByteArray::number(n) + "\" w:name=\"B" +
                                           QByteArray::number(n) + "\"");
            }
        }
        DocxDocument doc;
        if (!doc.load(DocxDocument::pack(withBody(damaged)))) {
            EXPECT_FALSE(doc.error().isEmpty());
            continue;
        }
        // Counts the bodies that still load; the check after the loop fails if none did, as the
        // filling below would then have gone untested.
        ++read;
        for (const QString& name : doc.bookmarkNames())
            doc.fill(name, QStringLiteral("v"));
        const QByteArray out = doc.save();
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(firstMalformedPart(out), QString()) << damaged.toStdString();
    }
    EXPECT_GT(read, 0);
    // The limit is in milliseconds and covers all 400 rounds, with packing, loading, filling and
    // checking.
    EXPECT_LT(clock.elapsed(), 3000);

    // A large template with many bookmarks, filled at every one.
    QByteArray large =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (int n = 0; n < 20000; ++n)
        large += "<w:p><w:bookmarkStart w:id=\"" + QByteArray::number(n) + "\" w:name=\"M" +
                 QByteArray::number(n) + "\"/><w:bookmarkEnd w:id=\"" + QByteArray::number(n) + "\"/></w:p>";
    large += "</w:body></w:document>";
    // Restarted here so that building the large body is not counted.
    clock.restart();
    DocxDocument doc;
    ASSERT_TRUE(doc.load(DocxDocument::pack(withBody(large))));
    // The names were written with a capital M, so each call needs the caseless match. Scanning the
    // list for every call would take about 200 million comparisons (20000 × 20000 / 2), which the
    // time limit is there to catch.
    for (int n = 0; n < 20000; ++n)
        ASSERT_TRUE(doc.fill("m" + QString::number(n), QString::number(n)));
    const QByteArray filled = partOf(doc.save(), QStringLiteral("word/document.xml"));
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(bookmarkText(filled, QStringLiteral("M19999")), QStringLiteral("19999"));
}
