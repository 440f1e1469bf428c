#include "platform/word/DocxDocument.h"

#include "tests/platform/word/TemplateFixture.h"

#include <gtest/gtest.h>

using namespace wordtest;

TEST(DocxDocument, RunContentEscapesEveryCharacterXmlOrAsciiCannotCarry) {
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

    auto parts = templateParts();
    parts.removeIf([](const auto& p) { return p.first == QLatin1String("word/document.xml"); });
    EXPECT_FALSE(doc.load(DocxDocument::pack(parts)));
    EXPECT_EQ(doc.error(), QStringLiteral("it has no document body"));

    QByteArray cut = templatePackage();
    cut.chop(cut.size() / 2);
    EXPECT_FALSE(doc.load(cut));
}

// The same parts make the same bytes whenever they are packed: every entry
// carries Word's fixed stamp, not the clock's, in its local and central headers.
TEST(DocxDocument, PackingStampsEveryPartWithAFixedDateNotTheClock) {
    const QByteArray bytes = DocxDocument::pack(templateParts());
    ASSERT_FALSE(bytes.isEmpty());
    auto u16 = [&](qsizetype at) {
        return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8;
    };
    int local = 0, central = 0;
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4)) {
        EXPECT_EQ(u16(at + 10), 0) << "time at " << at;
        EXPECT_EQ(u16(at + 12), 0x21) << "date at " << at; // 1980-01-01
        ++local;
    }
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4)) {
        EXPECT_EQ(u16(at + 12), 0) << "time at " << at;
        EXPECT_EQ(u16(at + 14), 0x21) << "date at " << at;
        ++central;
    }
    EXPECT_EQ(local, templateParts().size());
    EXPECT_EQ(central, local);
}
