// The price list: reading "PRICE.DAT" (the accessory types' price keys are
// the accessories' own, tested with them).
#include "detailing/project/clsPrices.h"
#include "framework/clsCommon.h"
#include "platform/files/WholeRead.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbError.h"
#include "PriceFile.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>

using namespace pricefile;

namespace {

TEST(Prices, RecordCountAndHeader) {
    const QByteArray header = record("  HALDOR", "", " ", "PRICE LIST 2024  ");
    const struct {
        const char* name;
        QByteArray bytes;
        int count;
        int bad;
        const char* headerText;
    } cases[] = {
        {"empty", "", 0, 0, ""},
        {"header only", header, 0, 0, "HALDOR    PRICE LIST 2024"},
        {"30 bytes over", header + record("A", "1.00") + record("B", "2.00") + QByteArray(30, 'x'), 2, 0,
         "HALDOR    PRICE LIST 2024"},
        // A 31-byte tail counts as a record, one cut short: a bad one.
        {"31 bytes over", header + record("A", "1.00") + record("B", "2.00") + QByteArray(31, 'x'), 2, 1,
         "HALDOR    PRICE LIST 2024"},
        // A last record without its line end is whole; one without its unit, or with
        // part of its price, would price wrongly.
        {"no last line end", header + record("A", "1.00") + record("B", "2.00", "M").chopped(2), 2, 0,
         "HALDOR    PRICE LIST 2024"},
        {"no unit", header + record("A", "1.00") + record("B", "2.00", "M").chopped(3), 1, 1,
         "HALDOR    PRICE LIST 2024"},
        {"part of a price", header + record("A", "1.00") + record("B", "12.50", "M").chopped(6), 1, 1,
         "HALDOR    PRICE LIST 2024"},
        // An end-of-file mark and a block's NUL padding, as DOS copies left them, are no record.
        {"end-of-file mark and NULs",
         header + record("A", "1.00") + record("B", "2.00") + "\x1A" + QByteArray(60, '\0'), 2, 0,
         "HALDOR    PRICE LIST 2024"},
    };
    for (const auto& c : cases) {
        clsPrices prices(writePriceFile(c.bytes));
        EXPECT_EQ(prices.Count(), c.count) << c.name;
        EXPECT_EQ(prices.BadRecords().size(), c.bad) << c.name;
        EXPECT_EQ(prices.HeaderText(), c.headerText) << c.name;
    }
}

// A disk that fails part way through the list: no list of the records read
// so far, whose later items would be priced as unpriced.
TEST(Prices, AListTheDiskFailsPartWayThroughIsNotRead) {
    QByteArray bytes = record("HDR", "");
    for (int i = 0; i < 200; ++i)
        bytes += record(QString("Z%1").arg(i), "1.00");
    const QString path = writePriceFile(bytes);
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(4096);
    try {
        clsPrices prices(path);
        ADD_FAILURE() << "read with " << prices.Count() << " records";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "Device I/O error: " + path + " (Input/output error)");
    }
    files::readfailure::failAfter(-1);
    EXPECT_EQ(clsPrices(path).Count(), 200);
}

TEST(Prices, EntriesKeepTheirFieldsAsRead) {
    const QString path =
        writePriceFile(record("HDR", "") + record("Z1520", "12.50", "M") + record("z1520 ", " 7.1 ") +
                       record("BAD", "  abc ") + record("Z1520", "99") + record("CUT", "5.00").first(40));
    clsPrices prices(path);
    ASSERT_EQ(prices.Count(), 3);
    EXPECT_EQ(prices.Item(1).ID(), "PR0");
    EXPECT_EQ(prices.Item(3).ID(), "PR2");
    EXPECT_EQ(prices.Item(1).Ref(), "Z1520       "); // not trimmed
    EXPECT_EQ(prices.Item(1).Price(), money("12.5"));
    EXPECT_EQ(prices.Item(1).Unit(), "M");
    EXPECT_EQ(prices.Item(2).Price(), money("7.1"));
    EXPECT_FALSE(prices.Dirty());
    EXPECT_TRUE(prices.PriceAlreadyExists("Z1520       "));
    EXPECT_FALSE(prices.PriceAlreadyExists("Z1520"));
    EXPECT_EQ(prices.IndexByRef("z1520       "), 2);
    EXPECT_EQ(prices.BadRecords(), QStringList({"Record 4 (BAD): the price \"  abc \" is not a number",
                                                "Record 6 (CUT): cut short by the end of the file"}));

    ScriptedPrompts prompts;
    prices.ReportBadRecords();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Warning");
    EXPECT_EQ(prompts.messages()[0].text, "The following records of the price list " + path +
                                              " could not be read and have been ignored: -\r\r"
                                              "Record 4 (BAD): the price \"  abc \" is not a number\r"
                                              "Record 6 (CUT): cut short by the end of the file");

    clsPrices copy = prices.Clone();
    copy.Item(1).setPrice(money("1"));
    EXPECT_TRUE(copy.Dirty());
    EXPECT_FALSE(prices.Dirty());
    EXPECT_EQ(copy.HeaderText(), prices.HeaderText());
    EXPECT_EQ(copy.Add().ID(), "PR3");
}

// A list a business edits in a text editor keeps every price on its own
// item, however the editor saved the lines: read by record number, one byte
// fewer or more in a line gives every later record its neighbour's bytes.
TEST(Prices, AListEditedAsTextKeepsEachPriceOnItsItem) {
    const QByteArray crlf = record("HDR", "", " ", "PRICE LIST") + record("Z1520", "12.50", "M") +
                            record("Z1720", " 7.10") + record("X_ASSEMBLY", "3", "M") +
                            record("Z2025", "25.00");
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray cr = crlf;
    cr.replace("\r\n", "\r");
    QByteArray stripped; // trailing blanks dropped, as many editors do
    for (const QByteArray& line : lf.split('\n'))
        if (!line.isEmpty()) stripped += line.trimmed() + "\n";
    QByteArray utf8 = crlf; // a description with accents, saved as UTF-8
    utf8.replace("description ", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                 "e");
    QByteArray ansi = crlf; // the same in the system's own code page
    ansi.replace("description ", "Cr\xE8me br\xFBl\xE9"
                                 "e");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", crlf},
        {"LF alone", lf},
        {"CR alone", cr},
        {"byte order mark", "\xEF\xBB\xBF" + crlf},
        {"byte order mark and LF", "\xEF\xBB\xBF" + lf},
        {"trailing blanks dropped", stripped},
        {"blank lines", lf.left(lf.indexOf('\n') + 1) + "\n" + lf.mid(lf.indexOf('\n') + 1) + "\n  \n"},
        {"last line unended", lf.chopped(1)},
        {"UTF-8 description", utf8},
        {"Windows-1252 description", ansi},
        {"one line of LF among CR LF", crlf.left(61 * 2 - 2) + "\n" + crlf.mid(61 * 2)},
    };
    for (const auto& c : cases) {
        clsPrices prices(writePriceFile(c.bytes));
        EXPECT_TRUE(prices.BadRecords().isEmpty())
            << c.name << ": " << prices.BadRecords().join('|').toStdString();
        ASSERT_EQ(prices.Count(), 4) << c.name;
        EXPECT_EQ(prices.HeaderText(), "HDR         PRICE LIST") << c.name;
        const struct {
            const char* ref;
            const char* price;
            const char* unit;
        } expected[] = {
            {"Z1520", "12.5", "M"}, {"Z1720", "7.1", " "}, {"X_ASSEMBLY", "3", "M"}, {"Z2025", "25", " "}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(prices.Item(i + 1).Ref(), QString(expected[i].ref).leftJustified(12)) << c.name;
            EXPECT_EQ(prices.Item(i + 1).Price(), money(expected[i].price))
                << c.name << " " << expected[i].ref;
            EXPECT_EQ(prices.Item(i + 1).Unit(), expected[i].unit) << c.name << " " << expected[i].ref;
        }
    }

    // A line whose fields are out of their columns is left out and said, never
    // read from the wrong columns.
    QByteArray tabbed = lf;
    tabbed.replace("Z1720       description", "Z1720\tdescription");
    QByteArray longer = lf;
    longer.replace("Z1720       description", "Z1720       extra description");
    for (const QByteArray& bytes : {tabbed, longer}) {
        clsPrices prices(writePriceFile(bytes));
        ASSERT_EQ(prices.Count(), 3);
        EXPECT_EQ(prices.IndexByRef("Z1720       "), 0);
        EXPECT_EQ(prices.Item(2).Ref(), "X_ASSEMBLY  ");
        EXPECT_EQ(prices.Item(2).Price(), money("3"));
        ASSERT_EQ(prices.BadRecords().size(), 1);
        EXPECT_TRUE(prices.BadRecords()[0].startsWith("Record 3 (Z1720): it "))
            << prices.BadRecords()[0].toStdString();
        EXPECT_TRUE(prices.BadRecords()[0].endsWith(", so its price is not in its columns"));
    }
    EXPECT_EQ(clsPrices(writePriceFile(tabbed)).BadRecords()[0],
              "Record 3 (Z1720): it holds a tab, so its price is not in its columns");
    EXPECT_EQ(clsPrices(writePriceFile(longer)).BadRecords()[0],
              "Record 3 (Z1720): it is longer than 59 characters, so its price is not in its columns");
}

// One price list serves every office: its prices read the same whatever
// the locale of the user running the costing report.
TEST(Prices, PricesReadTheSameInEveryLocale) {
    const QString path =
        writePriceFile(record("HDR", "") + record("A", "18.40", "M") + record("B", " 7,25 ") +
                       record("C", "1234") + record("D", "1.2.3") + record("E", "1,234."));
    const QLocale saved;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France)}) {
        QLocale::setDefault(locale);
        clsPrices prices(path);
        ASSERT_EQ(prices.Count(), 3) << locale.name().toStdString();
        EXPECT_EQ(prices.Item(1).Price(), money("18.4")) << locale.name().toStdString();
        EXPECT_EQ(prices.Item(2).Price(), money("7.25")) << locale.name().toStdString();
        EXPECT_EQ(prices.Item(3).Price(), money("1234")) << locale.name().toStdString();
        EXPECT_EQ(prices.BadRecords().size(), 2) << locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

TEST(Prices, AMissingFileFailsAndTheUsersFolderComesFirst) {
    EXPECT_THROW(clsPrices(testsupport::freshFolder("none") + "/PRICE.DAT"), vb::Error);

    const QString program = testsupport::freshFolder("program");
    clsCommon::overrideAppPath(program);
    const QString user = Common().userFolderWithSlash();
    QFile::remove(user + "PRICE.DAT");
    EXPECT_EQ(clsPrices::PriceFilePath(), QString());
    EXPECT_THROW(clsPrices(), vb::Error);
    testsupport::writeAll(program + "/Price.dat", record("H", "") + record("A", "1"));
    EXPECT_EQ(clsPrices::PriceFilePath(), program + "/Price.dat");
    testsupport::writeAll(user + "PRICE.DAT", record("H", "") + record("A", "1") + record("B", "2"));
    EXPECT_EQ(clsPrices::PriceFilePath(), user + "PRICE.DAT");
    EXPECT_EQ(clsPrices().Count(), 2);
    QFile::remove(user + "PRICE.DAT");
    clsCommon::overrideAppPath(QString());
}

} // namespace
