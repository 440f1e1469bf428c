// The sample price list prices an accessory of every type by the part
// reference the reports give it, and is what its readable source gives.
#include "AccessoryTestSupport.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/clsPrices.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>

using namespace accessorytest;
using T = AccessoryType;

namespace {

// The sample price list is checked from two sides. One test builds an accessory of each type from
// a table, puts it in the project and asks the list for its key and its price. The other runs the
// Python tool with its check option and takes its exit code as the answer, or is skipped where
// python3 is not installed.
const QString kShipped = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/PRICE.DAT");

struct Priced {
    AccessoryType type;
    // Pairs of a slot and its value; slots not named keep what make gives them. An
    // initializer_list does not own its elements: they last here because the table is static and
    // its lists are written in place.
    std::initializer_list<std::pair<int, FieldValue>> fields;
    // The key expected from the list. The reference "M SL 175 60" must come out as "MSL17560",
    // without its blanks.
    const char* key;
};

// An accessory of each type as a user enters it, and the price key it reaches.
const Priced kAccessories[] = {
    {T::SleevesTorvane, {{0, 175}, {1, "M SL 175 60"}}, "MSL17560"},
    {T::SleevesSelvac, {{0, 175}, {1, "CSL 175/65"}}, "CSL175/65"},
    {T::BottomStrutBracket, {}, "CSC145"},
    {T::AngleCleats, {{0, 205}, {1, "MTC 205"}}, "MTC205"},
    {T::StandardCleaderAngles, {}, "AC"},
    {T::SelvacEndCleats, {{0, "SV 5"}}, "SV5"},
    {T::RodazavareCleaderAngles, {{0, 2000}}, "C135V270"},
    {T::G140_150, {{2, 3000}}, "G140/150"},
    {T::EavesBeamCleats, {{1, "Primer Paint"}, {3, 150}, {4, "NC185x150"}}, "NC185xP_2"},
    {T::TubularTies, {{1, 1500}, {2, "TSA 1500"}}, "TSA_2"},
    {T::GrapnelTies, {{0, 1500}}, "TM_2"},
    {T::ClampPlates, {}, "CA"},
    {T::Quellons, {}, "QL1 (Pair)"},
    {T::RafterStanchionRestraints, {{1, 1200}, {2, "RNA 1200"}}, "RNA"},
    {T::ScrewedRodTies, {{0, 2100}}, "TR_6"},
    {T::TorvaneSelvacStubs, {{0, 500}}, "SM"},
    {T::HeavyDutyZedSpacer, {}, "ZH8041"},
    {T::RidgeSplicePlate, {}, "RSP"},
    {T::EavesBeamCleatEBC1, {}, "EBC1"},
    {T::EavesStrutCleatWebFix, {}, "NB1"},
    {T::EavesStrutCleatFlangeFix, {{0, "E215"}}, "NB2215"},
    {T::EavesStrutBracket, {}, "NB3"},
    {T::ApexTies, {{1, 35}, {3, 1200}}, "AT"},
    {T::AngleStrutSystemTiled, {{6, 1500}}, "TRSP_2"},
    {T::ValleyBeam, {{3, 6010}}, "H175/150"},
    {T::DiagonalTies, {{3, 3000}, {4, 4000}}, "DA"},
    {T::SelvacBaseCleats, {}, "SV70"},
    {T::SelvacBasePlates, {{0, "MPC"}, {1, 250}, {2, "MPC 250"}}, "MPC250"},
    {T::SelvacCleats, {{6, "Galvanised"}}, "MD145BG"},
    {T::PurlinRailCleats, {{2, true}, {4, "MD 145BX"}, {6, "Primer Paint"}}, "MD145BXP_1"},
    {T::MS120x, {}, "MS120B"},
    {T::EavesStrut, {{0, 3000}}, "NS"},
};

} // namespace

class AccessoryPrices : public AccessoryProjectTest {};

TEST_F(AccessoryPrices, TheSamplePricesAnAccessoryOfEveryType) {
    // Ties the table to the number of types, so that a new type stops the test until it has a row
    // of its own.
    ASSERT_EQ(std::size(kAccessories), size_t(AccessoryTypes::Count));
    clsPrices prices(kShipped);
    EXPECT_EQ(prices.HeaderText(), "ORLESK SAMPLE PRICE LIST - NOT FOR QUOTATION");
    qint32 n = 0;
    for (const Priced& p : kAccessories) {
        // This accessory stands outside the project, so its slots are copied into one that is
        // added to the project's list.
        const auto made = make(p.type, p.fields);
        // The price list looks the finish up in the project's accessory of that mark and type.
        clsAccessory& a = list().Add({.AccType = p.type, .Mark = QStringLiteral("A%1").arg(++n)});
        // Slots are numbered from 0 within each of the three kinds, and the count comes from the
        // type, so a type without slots of a kind skips its loop.
        for (int slot = 0; slot < a.FieldCount_Boolean(); ++slot)
            a.setField_Boolean(slot, made->Field_Boolean(slot));
        for (int slot = 0; slot < a.FieldCount_Integer(); ++slot)
            a.setField_Integer(slot, made->Field_Integer(slot));
        for (int slot = 0; slot < a.FieldCount_String(); ++slot)
            a.setField_String(slot, made->Field_String(slot));
        SCOPED_TRACE(a.AccTypeName().toStdString());
        // Length is in millimetres, the price list works in metres.
        const double metres = a.Length() / 1000.0;
        // For the eaves beam cleat, "NC185x150" is cut to "NC185x", Primer Paint adds "P" and 150
        // mm gives band 2: "NC185xP_2".
        EXPECT_EQ(prices.PriceKey(a.SecRef(), a.mark(), a.AccTypeName(), metres), p.key);
        // Only that there is a price is checked, so the sample amounts can change without a change
        // here.
        EXPECT_GT(prices.PriceByRef(a.SecRef(), a.mark(), a.AccTypeName(), metres).toDouble(), 0);
    }
}

TEST(AccessoryPriceList, TheShippedListIsWhatItsSourceGives) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    QProcess tool;
    tool.start(python, {QStringLiteral(ORLESK_SOURCE_DIR "/tools/prices/make_price_dat.py"),
                        QStringLiteral("--check")});
    // Waits at most 60 seconds. It is fatal because the exit code below says nothing about a tool
    // that did not start or finish.
    ASSERT_TRUE(tool.waitForFinished(60000));
    // What the tool wrote to its error stream is shown with the failure.
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}
