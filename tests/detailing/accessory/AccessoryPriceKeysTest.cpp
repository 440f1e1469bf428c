// The price list's keys and prices of accessories: each type's rules, the
// length bands, the finish letter and the assembly surcharge.
#include "../project/PriceFile.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/project/clsPrices.h"
#include "detailing/project/ProjectFamilies.h"

#include <gtest/gtest.h>
#include <memory>
#include <QMap>
#include <QStringList>

using namespace pricefile;

namespace {

// A clsPrices object is asked for the key of an accessory and for its price, both worked out from
// a reference, a mark, a type and a length. It reads its entries from a small price file written
// by the test, and gets an accessory's text fields through a lookup into the fixture's own map. A
// test fills that map before it asks for a key or a price. The rules that depend on the type come
// from the registered accessory family, which SetUp registers before each test and the last test
// takes away for a while.
class PriceKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the family the keys fall back on the reference alone: Grapnel Ties of 1550 mm
        // would give "GT123" in place of "GT_2".
        AccessoryProject::RegisterFamily();
        // A header is enough here, as PriceKey works a key out without needing an entry for it.
        prices = std::make_unique<clsPrices>(writePriceFile(record("HEADER", "")));
        // The lookup belongs to this clsPrices object, so a test that replaces prices must set it
        // again. It reads the map when it is called, which lets a test add accessories after
        // SetUp.
        prices->setFieldLookup(
            [this](const QString& mark, const QString& type, int field) -> std::optional<QString> {
                const auto it = accessories.constFind(mark + "|" + type);
                // No value stands for "no such accessory". That differs from an accessory whose
                // field is missing, for which value(field) gives an empty string.
                if (it == accessories.constEnd()) return std::nullopt;
                return it->value(field);
            });
    }
    // Lengths are written in whole millimetres in the tests, and PriceKey takes metres.
    QString key(const QString& ref, const QString& type, int mm, const QString& mark = "M1") const {
        return prices->PriceKey(ref, mark, type, mm / 1000.0);
    }

    std::unique_ptr<clsPrices> prices;
    QMap<QString, QStringList> accessories; // "mark|type" -> string fields
};

TEST_F(PriceKeys, KeysFromReferenceTypeAndLength) {
    // The finish of eaves beam cleats is in slot 1, that of the two cleat types below in slot 3.
    // The letters before it are fillers: a lookup in the wrong slot would meet one of them and
    // give no finish letter.
    accessories["E1|Eaves Beam Cleats"] = {"x", "Galvanised"};
    accessories["E2|Eaves Beam Cleats"] = {"x", "Zinc"};
    accessories["C1|Purlin/Rail Cleats"] = {"x", "y", "z", "Primer Paint"};
    accessories["C2|Selvac Cleats"] = {"x", "y", "z", "Galvanised"};
    // The rows sit on both sides of a limit where they can. For Grapnel Ties 1550 is still band 2
    // and 1551 is band 3, so the upper limit belongs to the band; past the last band, at 2001, the
    // whole reference is the key.
    const struct {
        const char* ref;
        const char* type;
        int mm;
        // Used to find the finish in the map. "M1" is not in it, so rows with that mark get no
        // finish letter.
        const char* mark;
        // For the eaves beam cleats it is built in three steps: "EBC12345" is cut to "EBC123", "G"
        // is added for Galvanised, then "_1" for 114 to 128 mm. Outside 114 to 250 mm only the
        // band is left off, which gives "EBC123G".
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
    // The object made in SetUp goes, and its lookup with it, so the lookup is set anew below. The
    // third argument of record sets how an entry is charged: "M" by the metre, "E" by the piece.
    prices = std::make_unique<clsPrices>(
        writePriceFile(record("HEADER", "") + record("Z1520", "10.00", "M") + record("Z2020", "10.00", "E") +
                       record("Z1520", "3.00") + record("G140A", "20.00") + record("X_ASSEMBLY", "4.50") +
                       record("  GT_2", "1.25", "M")));
    // The two accessories differ in slot 1 alone, so that slot decides on the surcharge: "E12"
    // brings it, "None" does not.
    accessories["G1|G140/150"] = {"None", "E12"};
    accessories["G2|G140/150"] = {"None", "None"};
    prices->setFieldLookup(
        [this](const QString& mark, const QString& type, int field) -> std::optional<QString> {
            const auto it = accessories.constFind(mark + "|" + type);
            if (it == accessories.constEnd()) return std::nullopt;
            return it->value(field);
        });
    const auto price = [&](const char* ref, const char* mark, const char* type, int mm) {
        return prices->PriceByRef(ref, mark, type, mm / 1000.0);
    };
    EXPECT_EQ(price("Z1520", "B1", "0", 2500), money("25")); // per metre; the first of two entries
    // Charged by the piece, so the 2.5 m do not count.
    EXPECT_EQ(price("Z2020", "B1", "0", 2500), money("10"));
    EXPECT_EQ(price("Z1520", "B1", "0", 2333), money("23.33"));
    // References are compared with regard to case, and a blank at the end of the one asked for is
    // not trimmed, as the next line shows.
    EXPECT_EQ(price("z1520", "B1", "0", 2500), kNotPriced);
    EXPECT_EQ(price("Z1520 ", "B1", "0", 2500), kNotPriced);
    EXPECT_EQ(price("Z9999", "B1", "0", 2500), kNotPriced);
    // 1500 mm falls in band 2, so the key is "GT_2", at 1.25 a metre: 1.25 x 1.5 = 1.875.
    EXPECT_EQ(price("GT77", "T1", "Grapnel Ties", 1500), money("1.875")); // entry references are trimmed
    // 20.00 for the piece and 4.50 from the X_ASSEMBLY entry.
    EXPECT_EQ(price("G140A", "G1", "G140/150", 1000), money("24.5"));
    EXPECT_EQ(price("G140A", "G2", "G140/150", 1000), money("20"));
    EXPECT_EQ(price("G140A", "G9", "G140/150", 1000), money("20")); // not found: no surcharge
    // The mark would bring the surcharge, but a reference without an entry stays unpriced and does
    // not cost 4.50.
    EXPECT_EQ(price("G140B", "G1", "G140/150", 1000), kNotPriced);
}

// The keys of a type are the rules of the family the type is of: without the
// accessories registered, every type keeps the key its reference gives.
TEST_F(PriceKeys, TheAccessoryTypesAreKeyedByTheAccessories) {
    accessories["C2|Selvac Cleats"] = {"x", "y", "z", "Galvanised"};
    accessories["G1|G140/150"] = {"None", "E12"};
    prices = std::make_unique<clsPrices>(
        writePriceFile(record("HEADER", "") + record("G140A", "20.00") + record("X_ASSEMBLY", "4.50")));
    prices->setFieldLookup(
        [this](const QString& mark, const QString& type, int field) -> std::optional<QString> {
            const auto it = accessories.constFind(mark + "|" + type);
            if (it == accessories.constEnd()) return std::nullopt;
            return it->value(field);
        });
    // The same questions are asked before and after the family goes, so that the change can be put
    // down to the family.
    EXPECT_EQ(key("GT123", "Grapnel Ties", 1550), "GT_2");
    EXPECT_EQ(prices->PriceByRef("G140A", "G1", "G140/150", 1.0), money("24.5"));
    // The registry is shared by the whole program, not held by the fixture. The checks that follow
    // are EXPECTs, which do not leave the test when they fail, so the line that registers the
    // family again is still reached.
    ProjectFamilies::Unregister(AccessoryProject::FamilyIndex);
    EXPECT_EQ(key("GT123", "Grapnel Ties", 1550), "GT123");
    // With the family this would be "SVC10XG_5": both the finish letter and the band are its
    // rules.
    EXPECT_EQ(key("SVC10X", "Selvac Cleats", 450, "C2"), "SVC10X");
    EXPECT_EQ(key("AT123", "Grapnel Ties", 100), "AT"); // the reference's own keys stay
    // The surcharge goes with the family too: 20.00 is left of the 24.50 above.
    EXPECT_EQ(prices->PriceByRef("G140A", "G1", "G140/150", 1.0), money("20"));
    AccessoryProject::RegisterFamily();
}

} // namespace
