// The price list: reading "PRICE.DAT" and the price keys.
#include "detailing/project/clsPrices.h"
#include "framework/clsCommon.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbError.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMap>

namespace {

QByteArray record(const QString& ref, const QString& price, const QString& unit = " ",
                  const QString& description = "description") {
    return (ref.leftJustified(12, ' ', true) + description.leftJustified(40, ' ', true) +
            price.rightJustified(6, ' ', true) + unit.left(1) + "\r\n")
        .toLatin1();
}

QString writePriceFile(const QByteArray& bytes) {
    const QString path = testsupport::freshFolder("prices") + "/PRICE.DAT";
    testsupport::writeAll(path, bytes);
    return path;
}

vb::Currency money(const char* text) {
    return vb::Currency::fromDouble(QString(text).toDouble());
}
const vb::Currency kNotPriced = vb::Currency::fromUnits(-10000);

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

class PriceKeys : public ::testing::Test {
protected:
    void SetUp() override {
        prices = std::make_unique<clsPrices>(writePriceFile(record("HEADER", "")));
        prices->setAccessoryLookup(
            [this](const QString& mark, const QString& type, int field) -> std::optional<QString> {
                const auto it = accessories.constFind(mark + "|" + type);
                if (it == accessories.constEnd()) return std::nullopt;
                return it->value(field);
            });
    }
    QString key(const QString& ref, const QString& type, int mm, const QString& mark = "M1") const {
        return prices->PriceKey(ref, mark, type, mm / 1000.0);
    }

    std::unique_ptr<clsPrices> prices;
    QMap<QString, QStringList> accessories; // "mark|type" -> string fields
};

TEST_F(PriceKeys, KeysFromReferenceTypeAndLength) {
    accessories["E1|Eaves Beam Cleats"] = {"x", "Galvanised"};
    accessories["E2|Eaves Beam Cleats"] = {"x", "Zinc"};
    accessories["C1|Purlin/Rail Cleats"] = {"x", "y", "z", "Primer Paint"};
    accessories["C2|Selvac Cleats"] = {"x", "y", "z", "Galvanised"};
    const struct {
        const char* ref;
        const char* type;
        int mm;
        const char* mark;
        const char* key;
    } cases[] = {
        {"Z1520", "0", 2500, "M1", "Z1520"},
        {"Z1520 ", "0", 2500, "M1", "Z1520 "},
        {"AT123", "0", 100, "M1", "AT"},
        {"SM99", "Anything", 100, "M1", "SM"},
        {"RNA12", "0", 100, "M1", "RNA"},
        {"GT123", "Grapnel Ties", 1550, "M1", "GT_2"},
        {"GT123", "Grapnel Ties", 1551, "M1", "GT_3"},
        {"GT123", "Grapnel Ties", 1400, "M1", "GT_1"},
        {"GT123", "Grapnel Ties", 300, "M1", "GT_1"},
        {"GT123", "Grapnel Ties", 2000, "M1", "GT_5"},
        {"GT123", "Grapnel Ties", 2001, "M1", "GT123"},
        {"SX10", "Angle Strut System (Tiled)", 2300, "M1", "SX_7"},
        {"SX10", "Angle Strut System (Tiled)", 2301, "M1", "SX10"},
        {"TRSP40", "Angle Strut System (Tiled)", 3200, "M1", "TRSP40_13"},
        {"TRSP40", "Angle Strut System (Tiled)", 3400, "M1", "TRSP40_14"},
        {"TRSP40", "Angle Strut System (Tiled)", 3600, "M1", "TRSP40"},
        {"TSB200", "Tubular Ties", 2480, "M1", "TSB_8"},
        {"TS1400", "Tubular Ties", 2480, "M1", "TS14_8"},
        {"TSB200", "Tubular Ties", 2510, "M1", "TSB200"},
        {"TS1400", "Tubular Ties", 2510, "M1", "TS1400"},
        {"SR12", "Screwed Rod Ties", 2150, "M1", "SR_6"},
        {"SR12", "Screwed Rod Ties", 2400, "M1", "SR12"},
        {"EBC12345", "Eaves Beam Cleats", 114, "E1", "EBC123G_1"},
        {"EBC12345", "Eaves Beam Cleats", 113, "E1", "EBC123G"},
        {"EBC12345", "Eaves Beam Cleats", 128, "E1", "EBC123G_1"},
        {"EBC12345", "Eaves Beam Cleats", 129, "E1", "EBC123G_2"},
        {"EBC12345", "Eaves Beam Cleats", 158, "E1", "EBC123G_2"},
        {"EBC12345", "Eaves Beam Cleats", 159, "E1", "EBC123G_3"},
        {"EBC12345", "Eaves Beam Cleats", 188, "E1", "EBC123G_3"},
        {"EBC12345", "Eaves Beam Cleats", 189, "E1", "EBC123G_4"},
        {"EBC12345", "Eaves Beam Cleats", 218, "E1", "EBC123G_4"},
        {"EBC12345", "Eaves Beam Cleats", 219, "E1", "EBC123G_5"},
        {"EBC12345", "Eaves Beam Cleats", 250, "E1", "EBC123G_5"},
        {"EBC12345", "Eaves Beam Cleats", 251, "E1", "EBC123G"},
        {"EBC12345", "Eaves Beam Cleats", 114, "E2", "EBC123_1"},   // another finish: no letter
        {"EBC12345", "Eaves Beam Cleats", 114, "NONE", "EBC123_1"}, // no such accessory
        {"PRC10X", "Purlin/Rail Cleats", 300, "C1", "PRC10XP_3"},
        {"PRC10X", "Purlin/Rail Cleats", 130, "C1", "PRC10XP_1"},
        {"PRC10X", "Purlin/Rail Cleats", 129, "C1", "PRC10XP"},
        {"PRC10", "Purlin/Rail Cleats", 300, "C1", "PRC10P"}, // not ending in X: no band
        {"SVC10X", "Selvac Cleats", 450, "C2", "SVC10XG_5"},
        {"SVC10X", "Selvac Cleats", 451, "C2", "SVC10XG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(key(c.ref, c.type, c.mm, c.mark), c.key) << c.ref << " " << c.type << " " << c.mm;
}

TEST_F(PriceKeys, PricesScaleByLengthAndAddTheAssemblySurcharge) {
    prices = std::make_unique<clsPrices>(
        writePriceFile(record("HEADER", "") + record("Z1520", "10.00", "M") + record("Z2020", "10.00", "E") +
                       record("Z1520", "3.00") + record("G140A", "20.00") + record("X_ASSEMBLY", "4.50") +
                       record("  GT_2", "1.25", "M")));
    accessories["G1|G140/150"] = {"None", "E12"};
    accessories["G2|G140/150"] = {"None", "None"};
    prices->setAccessoryLookup(
        [this](const QString& mark, const QString& type, int field) -> std::optional<QString> {
            const auto it = accessories.constFind(mark + "|" + type);
            if (it == accessories.constEnd()) return std::nullopt;
            return it->value(field);
        });
    const auto price = [&](const char* ref, const char* mark, const char* type, int mm) {
        return prices->PriceByRef(ref, mark, type, mm / 1000.0);
    };
    EXPECT_EQ(price("Z1520", "B1", "0", 2500), money("25")); // per metre; the first of two entries
    EXPECT_EQ(price("Z2020", "B1", "0", 2500), money("10"));
    EXPECT_EQ(price("Z1520", "B1", "0", 2333), money("23.33"));
    EXPECT_EQ(price("z1520", "B1", "0", 2500), kNotPriced);
    EXPECT_EQ(price("Z1520 ", "B1", "0", 2500), kNotPriced);
    EXPECT_EQ(price("Z9999", "B1", "0", 2500), kNotPriced);
    EXPECT_EQ(price("GT77", "T1", "Grapnel Ties", 1500), money("1.875")); // entry references are trimmed
    EXPECT_EQ(price("G140A", "G1", "G140/150", 1000), money("24.5"));
    EXPECT_EQ(price("G140A", "G2", "G140/150", 1000), money("20"));
    EXPECT_EQ(price("G140A", "G9", "G140/150", 1000), money("20")); // not found: no surcharge
    EXPECT_EQ(price("G140B", "G1", "G140/150", 1000), kNotPriced);
}

} // namespace
