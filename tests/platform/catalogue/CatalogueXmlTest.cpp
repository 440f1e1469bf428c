// The quick reader of plain catalogue XML gives exactly the tree (names,
// attributes, lines) the general XML reader gives, and leaves to it every
// document it does not fully understand, faults included.
#include "platform/catalogue/CatalogueXml.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/files/WholeRead.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace {
QByteArray shipped(const char* name) {
    return testsupport::readAll(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/") + name);
}

// The tree the general reader gives, or nullopt where it finds a fault.
std::optional<CatalogueXmlElement> general(const QByteArray& bytes) {
    try {
        return CatalogueXml::readGeneral(bytes);
    } catch (const CatalogueXmlFault&) {
        return std::nullopt;
    }
}

QString dump(const CatalogueXmlElement& e, int depth = 0) {
    QString out = QString(depth * 2, QLatin1Char(' ')) + e.name + QLatin1Char('@') + QString::number(e.line);
    for (const CatalogueXmlAttribute& a : e.attributes)
        out += QLatin1Char(' ') + QString::fromUtf8(a.name) + QStringLiteral("=[") +
               QString::fromUtf8(a.value) + QLatin1Char(']');
    out += QLatin1Char('\n');
    for (const CatalogueXmlElement& c : e.children)
        out += dump(c, depth + 1);
    return out;
}

// A small catalogue in every form the quick reader takes: a declaration,
// comments before, inside and after the root, CR LF, CR and LF line ends, tags
// over several lines, blanks and entities in values, empty values.
const char kFixture[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<!-- made by hand -->\r\n"
                        "<Sections format='1'>\r"
                        "  <SelvacSections defaultRange=\"A &amp; B\">\n"
                        "    <Range name='A &amp; B'/><Range name=\"&lt;C&gt;\" />\n"
                        "    <!-- a - comment -->\n"
                        "    <Section reference=\"L1\"\r\n"
                        "             legacy='x\ty\r\nz\rw\nv' empty=''\n"
                        "             quote=\"it&apos;s &quot;so&quot;\" >\n"
                        "      <Lengths max = \"12000\"/>\n"
                        "    </Section\n"
                        "    >\n"
                        "  </SelvacSections>\n"
                        "</Sections >\n"
                        "<!-- the end -->\n";
} // namespace

TEST(CatalogueXml, PlainDocumentsReadAsTheGeneralReaderReadsThem) {
    const QByteArray documents[] = {
        shipped("Sections.XML"),
        shipped("HoleTypes.XML"),
        kFixture,
        "<a/>",
        "\n\n<a>\n\n<b/><c\n/>\n</a>\n",
        "<?xml version='1.0'?><a x=\"'\" y='\"'/>",
        "<?xml version = \"1.0\" encoding = 'utf-8' standalone = 'yes' ?>\n<a/>",
        "<?xml version=\"1.0\" standalone=\"no\"?><a/>",
        "<a x='a>b' _y.z-1=''/>",
        "<xmlA xmlFoo='1' xmlnsx='2' XMLNS='3'/>",
        "<a>\t<b\tx='1'\t/>\t</a>",
    };
    for (const QByteArray& bytes : documents) {
        SCOPED_TRACE(bytes.left(200).toStdString());
        const std::optional<CatalogueXmlElement> plain = CatalogueXml::readPlain(bytes);
        const std::optional<CatalogueXmlElement> reference = general(bytes);
        ASSERT_TRUE(plain.has_value());
        ASSERT_TRUE(reference.has_value());
        EXPECT_EQ(dump(*plain).toStdString(), dump(*reference).toStdString());
    }
}

TEST(CatalogueXml, AnythingButPlainXmlIsLeftToTheGeneralReader) {
    const char* const documents[] = {
        // Valid, but not plain.
        "\xef\xbb\xbf<a/>",
        "<a x='\xc3\xa9'/>",
        "<a>text</a>",
        "<a x='&#65;'/>",
        "<a xmlns='urn:x'/>",
        "<p:a xmlns:p='urn:x'/>",
        "<a p:x='1' xmlns:p='urn:x'/>",
        "<a><![CDATA[x]]></a>",
        "<?pi x?><a/>",
        "<a><?pi x?></a>",
        "<!DOCTYPE a><a/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
        // Faults.
        "<a x='1' x='2'/>",
        "<a x='1'y='2'/>",
        "<a x='<'/>",
        "<a x='&bad;'/>",
        "<a x='&amp'/>",
        "<a x=1/>",
        "<a x/>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "<a/>x",
        "<a>",
        "<a",
        "< a/>",
        "<a/ >",
        "<1a/>",
        "<!-- a -- b --><a/>",
        "<!-- a ---><a/>",
        "<!-- a",
        "  <?xml version=\"1.0\"?><a/>",
        "<?xml version=\"1.1\"?><a/>",
        "<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>",
        "<?xml encoding=\"UTF-8\"?><a/>",
        "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>",
        "<a x='\x01'/>",
        "<!-- only a comment -->",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CatalogueXml::readPlain(QByteArray(text)).has_value());
    }
}

TEST(CatalogueXml, NoDamageMakesTheQuickReaderDisagree) {
    // Every byte of the fixture, and bytes of a shipped file, replaced, doubled
    // or dropped: where the quick reader still gives a tree, the general reader
    // gives the same one and finds no fault.
    const char marks[] = {'<', '>', '/', '=', '"', '\'', '&', ';', '-', '!', '?', ' ', '\r', '\n', 'x', ':'};
    const auto check = [&](const QByteArray& bytes, qsizetype at) {
        for (const char mark : marks) {
            QByteArray replaced = bytes, inserted = bytes;
            replaced[at] = mark;
            inserted.insert(at, mark);
            for (const QByteArray& damaged : {replaced, inserted, QByteArray(bytes).remove(at, 1)}) {
                const std::optional<CatalogueXmlElement> plain = CatalogueXml::readPlain(damaged);
                if (!plain) continue;
                const std::optional<CatalogueXmlElement> reference = general(damaged);
                ASSERT_TRUE(reference.has_value()) << damaged.toStdString();
                ASSERT_EQ(dump(*plain).toStdString(), dump(*reference).toStdString())
                    << damaged.toStdString();
            }
        }
    };
    const QByteArray fixture(kFixture);
    for (qsizetype at = 0; at < fixture.size(); ++at)
        check(fixture, at);
    const QByteArray holeTypes = shipped("HoleTypes.XML");
    QRandomGenerator random(28);
    for (int i = 0; i < 12; ++i)
        check(holeTypes, random.bounded(holeTypes.size()));
}

TEST(CatalogueXml, ElementsBeyondAnyCatalogueAreLeftToTheGeneralReader) {
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth - 1) + "<a/>" + QByteArray("</a>").repeated(depth - 1);
    };
    EXPECT_TRUE(CatalogueXml::readPlain(nested(32)).has_value());
    EXPECT_FALSE(CatalogueXml::readPlain(nested(33)).has_value());
    EXPECT_THROW(CatalogueXml::readGeneral(nested(33)), CatalogueXmlFault);

    const auto attributes = [](int count) {
        QByteArray xml = "<a";
        for (int i = 0; i < count; ++i)
            xml += " v" + QByteArray::number(i) + "='" + QByteArray::number(i) + "'";
        return xml + "/>";
    };
    EXPECT_EQ(CatalogueXml::readPlain(attributes(64)).value().attributes.size(), 64u);
    EXPECT_FALSE(CatalogueXml::readPlain(attributes(65)).has_value());
    EXPECT_EQ(CatalogueXml::readGeneral(attributes(65)).attributes.size(), 65u);
}

namespace {
// The element <a v="text"/>, as a catalogue file gives it.
CatalogueXmlElement withValue(const QByteArray& text) {
    const std::optional<CatalogueXmlElement> e = CatalogueXml::readPlain("<a v=\"" + text + "\"/>");
    if (!e) throw std::runtime_error("not plain: " + text.toStdString());
    return *e;
}
} // namespace

TEST(CatalogueXml, ValuesReadAsTheGeneralConversionsReadThem) {
    const QString v = QStringLiteral("v");
    // Whole numbers.
    for (const char* text : {"0", "7", "-12", "007", "123456789", "1234567890", "2147483647", "2147483648",
                             "-2147483648", " 5 ", "+5", "5x", "", "-", "1.0"}) {
        SCOPED_TRACE(text);
        bool ok = false;
        const qint32 expected = QString::fromLatin1(text).trimmed().toInt(&ok);
        if (ok)
            EXPECT_EQ(withValue(text).integer(v), expected);
        else
            EXPECT_THROW(withValue(text).integer(v), CatalogueXmlFault);
    }
    // Numbers, to the last bit.
    QStringList numbers{"0",   "3.31", "1.6", "0.1", "10.09", "007.50", "123456789012345.678",
                        "1e3", " 2.5", ".5",  "5.",  "-1.25", "-0"};
    QRandomGenerator random(28);
    for (int i = 0; i < 500; ++i)
        numbers << QString::number(random.bounded(100000)) + QLatin1Char('.') +
                       QString::number(random.bounded(1000000))
                           .rightJustified(random.bounded(1, 9), QLatin1Char('0'));
    for (const QString& text : numbers) {
        SCOPED_TRACE(text.toStdString());
        bool ok = false;
        const double expected = text.trimmed().toDouble(&ok);
        ASSERT_TRUE(ok);
        const double got = withValue(text.toLatin1()).number(v);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " " << expected;
    }
    // Lists of whole numbers and ranges.
    const std::pair<const char*, QList<qint32>> lists[] = {
        {"0,1,2", {0, 1, 2}},
        {"3-6", {3, 4, 5, 6}},
        {" 1, 3-4 ,", {1, 3, 4}},
        {"1,,2", {1, 2}},
        {"-3-1", {-3, -2, -1, 0, 1}},
        {"0--0", {0}},
        {"1 - 2", {1, 2}},
        {"", {}},
        {" , ", {}},
    };
    for (const auto& [text, expected] : lists) {
        SCOPED_TRACE(text);
        EXPECT_EQ(withValue(text).integers(v), expected);
    }
    for (const char* bad : {"5-3", "0-1001", "1,x", "1-", "--1"}) {
        SCOPED_TRACE(bad);
        try {
            withValue(bad).integers(v);
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueXmlFault& fault) {
            EXPECT_EQ(fault.what,
                      QStringLiteral("attribute \"v\" of a is not a list of whole numbers: \"%1\"")
                          .arg(QString::fromLatin1(bad)));
        }
    }
    // Yes and no.
    for (const auto& [text, expected] : {std::pair{"true", true},
                                         {"false", false},
                                         {" TRUE ", true},
                                         {"Yes", true},
                                         {"1", true},
                                         {"no", false},
                                         {"0", false}})
        EXPECT_EQ(withValue(text).boolean(v), expected) << text;
    EXPECT_THROW(withValue("maybe").boolean(v), CatalogueXmlFault);
}

// A catalogue read ahead is what the next read of its file gives, and only
// while the file holds the same bytes and the same root is asked for; a read
// ahead serves one read, and a file that cannot be read ahead is told about by
// the read itself, in its own words.
// A catalogue the disk fails to give whole is told of with the system's
// reason, read ahead or not, never read as the sections before the failure.
TEST(CatalogueXml, ACatalogueTheDiskFailsPartWayThroughCannotBeRead) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("catalogue-failing")));
    const QString path = folder.filePath(QStringLiteral("Sections.XML"));
    const QByteArray bytes = shipped("Sections.XML");
    testsupport::writeAll(path, bytes);
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    // Failing where the root has just closed, what came before is a whole document.
    const qint64 closed = bytes.indexOf("</Sections>") + qsizetype(sizeof "</Sections>") - 1;
    ASSERT_LT(closed, bytes.size());
    for (qint64 failAfter : {qint64(4096), closed}) {
        files::readfailure::failAfter(failAfter);
        EXPECT_EQ(CatalogueXml::readableBytes(path), std::nullopt) << failAfter;
        CatalogueXml::readAhead(path, QStringLiteral("Sections"));
        try {
            CatalogueXml::readFile(path, QStringLiteral("section catalogue"), QStringLiteral("Sections"));
            ADD_FAILURE() << "read, failing after " << failAfter;
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.message(), "The section catalogue file " + CatalogueXml::quoted(path) +
                                       " cannot be read: Input/output error.");
        }
        files::readfailure::failAfter(-1);
    }
    EXPECT_EQ(CatalogueXml::readableBytes(path), bytes);
}

TEST(CatalogueXml, CataloguesReadAheadAreTheOnesTheFileHolds) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("catalogue-read-ahead")));
    const QString path = folder.filePath(QStringLiteral("Sections.XML"));
    const QString kind = QStringLiteral("section catalogue");
    const QString root = QStringLiteral("Sections");
    const QByteArray first = kFixture;
    QByteArray second = first;
    second.replace("defaultRange", "otherRange");
    const auto read = [&] { return dump(CatalogueXml::readFile(path, kind, root)).toStdString(); };
    const auto fresh = [&](const QByteArray& bytes) {
        return dump(CatalogueXml::readBytes(bytes, path, kind, root)).toStdString();
    };
    const auto error = [&]() -> std::string {
        try {
            CatalogueXml::readFile(path, kind, root);
        } catch (const CatalogueError& e) {
            return e.message().toStdString();
        }
        return "read";
    };

    testsupport::writeAll(path, first);
    CatalogueXml::readAhead(path, root);
    EXPECT_EQ(read(), fresh(first));
    EXPECT_EQ(read(), fresh(first));

    CatalogueXml::readAhead(path, root);
    testsupport::writeAll(path, second);
    EXPECT_EQ(read(), fresh(second));

    // Another root asked for than was read ahead: the read's own fault.
    CatalogueXml::readAhead(path, root);
    const std::string otherRoot = [&]() -> std::string {
        try {
            CatalogueXml::readFile(path, kind, QStringLiteral("HoleTypes"));
        } catch (const CatalogueError& e) {
            return e.message().toStdString();
        }
        return "read";
    }();
    EXPECT_NE(otherRoot.find("its root element is \"Sections\", not \"HoleTypes\""), std::string::npos)
        << otherRoot;

    // Damaged, or gone, when read ahead or after.
    const std::string expectedDamage = [&] {
        testsupport::writeAll(path, "<Sections>");
        return error();
    }();
    EXPECT_NE(expectedDamage, "read");
    CatalogueXml::readAhead(path, root);
    EXPECT_EQ(error(), expectedDamage);
    testsupport::writeAll(path, first);
    CatalogueXml::readAhead(path, root);
    testsupport::writeAll(path, "<Sections>");
    EXPECT_EQ(error(), expectedDamage);
    CatalogueXml::readAhead(path, root);
    QFile::remove(path);
    EXPECT_NE(error().find("was not found"), std::string::npos);
}
