// Accessories in the summary and costing reports: a row each with the part
// reference, lengths in metres (none where no length applies), weight times
// quantity, priced from the sample price list by the accessory's key.
#include "../reports/ReportFixture.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/AccessoryReports.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "platform/prompts/ScriptedPrompts.h"

using namespace reporttest;

namespace {
class AccessoryReportTest : public ReportTest {
protected:
    void SetUp() override {
        AccessoryProject::RegisterFamily();
        ReportTest::SetUp();
    }

    // An eaves strut 3 m long, a Quellon pair (no length) and a diagonal tie
    // with two lengths, beside one Selvac bar.
    void accessoryProject() {
        clsAccessories& list = AccessoryProject::accessories(Project());
        clsAccessory& strut = list.Add({.AccType = AccessoryType::EavesStrut, .Mark = QStringLiteral("E1")});
        strut.setQty(2);
        strut.setField_Integer(0, 3000);
        list.Add({.AccType = AccessoryType::Quellons, .Mark = QStringLiteral("Q1")}).setQty(4);
        clsAccessory& tie = list.Add({.AccType = AccessoryType::DiagonalTies, .Mark = QStringLiteral("D1")});
        tie.setQty(1);
        tie.setField_Integer(0, 3000);
        tie.setField_Integer(1, 4000);
        addBar("B7", "L175/65/16", 10);
    }
};
} // namespace

TEST_F(AccessoryReportTest, TheSummaryListsEveryAccessoryBeforeTheBars) {
    accessoryProject();
    PrintControl control;
    clsReports().repSummary(control);
    EXPECT_EQ(lineOf(control, "E1"), (QStringList{"NS", "E1", "2", "3.000", "12.18"}));
    EXPECT_EQ(lineOf(control, "Q1"), (QStringList{"QL1 (Pair)", "Q1", "4", "1.84"}));
    EXPECT_EQ(lineOf(control, "D1"), (QStringList{"DA", "D1", "1", "3.000", "2.39"}));
    EXPECT_EQ(lineOf(control, "4.000"), QStringList{"4.000"}); // the second length, on the line below
    // Accessories add no linear metres to their totals.
    EXPECT_EQ(lineOf(control, "Accessories Totals"),
              (QStringList{"Accessories Totals", "7", "0.000", "16.41"}));
    const QStringList texts = textsOf(control);
    EXPECT_LT(texts.indexOf("Accessories Totals"), texts.indexOf("B7"));
}

TEST_F(AccessoryReportTest, TheCostingPricesAccessoriesFromTheSampleList) {
    QFile::copy(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/PRICE.DAT"), m_program + "/PRICE.DAT");
    accessoryProject();
    m_prompts.answer(QString());
    PrintControl control;
    clsReports().repCosting(control);
    // The eaves strut is priced per metre: 6.40 x 3 m a piece.
    const QStringList strut = lineOf(control, "E1");
    ASSERT_GE(strut.size(), 2);
    EXPECT_EQ(strut.mid(strut.size() - 2), (QStringList{"19.20", "38.40"}));
    const QStringList pair = lineOf(control, "Q1");
    ASSERT_GE(pair.size(), 2);
    EXPECT_EQ(pair.mid(pair.size() - 2), (QStringList{"3.20", "12.80"}));
}
