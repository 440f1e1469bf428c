// The price list: reading "PRICE.DAT" (the accessory types' price keys are
// the accessories' own, tested with them).
#include "detailing/project/clsPrices.h"
#include "framework/clsCommon.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbError.h"
#include "PriceFile.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>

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
