// The accessory window in the in-house order loop, over the sample order
// database with a G140/150 line added: the window opens on the line's
// accessories in the order layout with the type fixed, the edits are kept,
// closing hands them back into the columns they were read from and the loop
// goes on; a hand-back the database refuses keeps the window open.
#include "../entry/InHouseWindowFixture.h"
#include "../entry/OrderDatabaseCheck.h"
#include "../entry/TrialSteps.h"
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryFamily.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/app/basDetailing.h"
#include "platform/controls/RQ2Label.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbVariant.h"
#include "tools/orderdb/SampleOrders.h"

#include <QLabel>

namespace {

using entrywindow::settle;
using entrywindow::waitUntil;

// The G140/150 bars as the order system enters them; the second record of
// mark G1 repeats it and is not read.
const char* const kFields[] = {"Mark",
                               "Qty",
                               "Notes_2",
                               "Notes_3",
                               "Field_Integer_0",
                               "Field_Integer_1",
                               "Field_Integer_2",
                               "Field_String_0",
                               "Field_String_1"};
const int kTypes[] = {200, 3, 200, 200, 3, 3, 3, 200, 200};
const int kSizes[] = {6, 4, 60, 60, 4, 4, 4, 60, 60};

class frmAccEntryInHouseTest : public entrywindow::InHouseWindowFixture<frmAccEntry> {
protected:
    void SetUp() override {
        startProgram();
        useSettings("Accessories_ChosenTab=1\r\n");
        AccessoryOptions::setPathToImages(Detailing(),
                                          QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics"));
        loadShippedCatalogues(Validator::without);
        AccessoryFamily::Register();
        createMain();
        basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
        ASSERT_EQ(SampleOrders::write(m_database), "");
        addAccessoryLine();
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_database));
        showMain();
    }
    void TearDown() override {
        InHouseWindowFixture::TearDown();
        AccessoryProject::RegisterFamily();
    }

    // The Selvac lines count as worked through; line 3 is a line of G140/150 bars.
    void addAccessoryLine() {
        runSql("UPDATE order_lines SET done = 1");
        runSql("INSERT INTO order_lines (id, order_number, order_line, purchase_order, line_type, sec_ref, "
               "section_name) VALUES (3, 'ORD-1042', '3', 'PO-7731', 3, 'G140/150', 'Gable bars')");
        for (int p = 0; p < 9; ++p)
            runSql(QStringLiteral("INSERT INTO mark_fields VALUES (3, 'Accessory', %1, '%2', %3, %4, %5)")
                       .arg(p)
                       .arg(QLatin1String(kFields[p]))
                       .arg(kTypes[p])
                       .arg(kSizes[p])
                       .arg(p == 0 ? -1 : 64));
        const char* const rows[] = {
            "'G1', 2, 'Gable', 'North', 3000, 100, 200, 'None', 'None'",
            "'G1', 9, 'later', 'later', 1, 1, 1, 'x', 'x'",
            "'G2', 4, '', '', 2500, 0, 0, 'None', 'None'",
        };
        for (int r = 0; r < 3; ++r) {
            const QStringList values = QString::fromLatin1(rows[r]).split(QStringLiteral(", "));
            for (int p = 0; p < 9; ++p)
                runSql(QStringLiteral("INSERT INTO mark_values VALUES (3, 'Accessory', %1, %2, %3)")
                           .arg(r)
                           .arg(p)
                           .arg(values[p]));
        }
    }

    static clsAccessories& list() { return AccessoryProject::accessories(Project()); }

    frmAccEntry* openLine() {
        basDetailing::OrderLine_Entry();
        settle();
        return frmAccEntry::instance();
    }

    // The line opened and its notes edited and accepted ("North" to "South"),
    // then another program holds the line (its claim put in front of this
    // one's) until releaseLineElsewhere gives it back. Null when no window opened.
    frmAccEntry* openEditedLineHeldElsewhere() {
        frmAccEntry* w = openLine();
        if (!w) return nullptr;
        entrywindow::retype(w->txtNotes_3, "South");
        QTest::keyClick(w->txtNotes_3, Qt::Key_F8);
        settle();
        runSql("UPDATE order_lines SET claimed_by = 'another program/' || claimed_by WHERE id = 3");
        return w;
    }
    void releaseLineElsewhere() {
        runSql("UPDATE order_lines SET claimed_by = substr(claimed_by, 17) WHERE id = 3");
    }

    orderdb::Stored stored(int line) {
        return orderdb::stored(m_database, line, QStringLiteral("Accessory"));
    }
};

} // namespace

TEST_F(frmAccEntryInHouseTest, TheLinesBarsAreEditedAndHandedBackIntoTheirColumnsWhenTheWindowCloses) {
    QPointer<frmAccEntry> w = openLine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Accessory Entry - Section [Gable bars]");
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().Item(1).AccType(), AccessoryType::G140_150);
    EXPECT_EQ(list().Item(1).IntegerField(2), 3000);
    EXPECT_EQ(list().Item(1).Notes_2(), "Gable");

    // The type is the line's; the notes stand in place of the revision.
    EXPECT_EQ(w->core().Buffer_AccType(), AccessoryType::G140_150);
    for (QWidget* hidden : {static_cast<QWidget*>(w->cboArray[0]), static_cast<QWidget*>(w->lblType),
                            static_cast<QWidget*>(w->txtArray[7]), static_cast<QWidget*>(w->txtArray[1]),
                            static_cast<QWidget*>(w->lblArray[15])})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(w->txtNotes_2->isVisible());
    EXPECT_EQ(w->txtNotes_2->Text(), "Gable");
    EXPECT_EQ(w->cboArray[1]->Text(), "G1");
    trial::shot(m_main, "08-in-house-line");

    // The bar made longer and its note changed, accepted with F8.
    auto* length = qobject_cast<RQTextBox*>(w->fieldControl(2));
    ASSERT_NE(length, nullptr);
    entrywindow::retype(length, "3600");
    entrywindow::retype(w->txtNotes_3, "South");
    QTest::keyClick(w->txtNotes_3, Qt::Key_F8);
    settle();
    failOnMessages();
    EXPECT_EQ(list().Item(1).IntegerField(2), 3600);
    EXPECT_EQ(list().Item(1).Notes_3(), "South");
    EXPECT_EQ(list().Item(1).RevCode(), "");

    // Closing hands the bars back, and the loop goes on: no line is left, so the program ends.
    ASSERT_TRUE(closeWindow(*w));
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    EXPECT_EQ(frmAccEntry::instance(), nullptr);
    const orderdb::Stored s = stored(3);
    EXPECT_TRUE(s.done);
    ASSERT_EQ(s.rows.size(), 2);
    const QVariantMap& g1 = s.rows[0];
    EXPECT_EQ(g1["Mark"].toString(), "G1");
    EXPECT_EQ(g1["Qty"].toInt(), 2);
    EXPECT_EQ(g1["Notes_2"].toString(), "Gable");
    EXPECT_EQ(g1["Notes_3"].toString(), "South");
    EXPECT_EQ(g1["Field_Integer_0"].toInt(), 3600);
    EXPECT_EQ(g1["Field_Integer_1"].toInt(), 100);
    EXPECT_EQ(g1["Field_String_0"].toString(), "None");
    EXPECT_TRUE(g1["Field_Integer_3"].isNull());
    EXPECT_EQ(s.rows[1]["Mark"].toString(), "G2");
    EXPECT_EQ(s.rows[1]["Field_Integer_0"].toInt(), 2500);
}

// A hand-back the order refuses asks what to do: Cancel keeps the window open
// with the user's edits, Yes tries again (and closes once the marks are taken),
// No closes without them, the line left for another time as the order holds it.
TEST_F(frmAccEntryInHouseTest, AHandBackTheOrderRefusesAsksToTryAgainCloseOrKeepTheWindow) {
    const auto refusedBox = [&](int i) {
        // The prompts hand out a copy of their list: keep it while the message is read.
        const auto messages = m_prompts.messages();
        ASSERT_GT(messages.size(), size_t(i));
        const auto& m = messages[size_t(i)];
        EXPECT_TRUE(m.text.contains("has been taken over by another program")) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains("The marks of this order line have not been handed back. Try again?"));
        EXPECT_EQ(m.buttons & 0xF, vb::vbYesNoCancel);
    };
    QPointer<frmAccEntry> w = openEditedLineHeldElsewhere();
    ASSERT_TRUE(w);

    m_prompts.answer(vb::vbCancel);
    EXPECT_FALSE(closeWindow(*w));
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    refusedBox(0);
    EXPECT_EQ(frmAccEntry::instance(), w.data());
    EXPECT_EQ(list().Item(1).Notes_3(), "South");
    EXPECT_FALSE(stored(3).done);

    // Yes tries again: refused again, the question comes back; Cancel then keeps the window.
    m_prompts.answer(vb::vbYes).answer(vb::vbCancel);
    EXPECT_FALSE(closeWindow(*w));
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 3);
    refusedBox(1);
    refusedBox(2);
    EXPECT_EQ(frmAccEntry::instance(), w.data());

    // The line this program's again: closing hands the edits back, and nothing is asked.
    releaseLineElsewhere();
    EXPECT_TRUE(closeWindow(*w));
    settle();
    EXPECT_EQ(m_prompts.messages().size(), 3);
    EXPECT_EQ(stored(3).rows.value(0).value("Notes_3").toString(), "South");
}

TEST_F(frmAccEntryInHouseTest, AHandBackRefusedForGoodLetsTheUserCloseWithoutIt) {
    QPointer<frmAccEntry> w = openEditedLineHeldElsewhere();
    ASSERT_TRUE(w);
    m_prompts.answer(vb::vbNo);
    EXPECT_TRUE(closeWindow(*w));
    // Given back before the next line is taken, the line is still not done.
    releaseLineElsewhere();
    settle();
    ASSERT_GE(m_prompts.messages().size(), 1u);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("No closes the window without handing them back"));
    EXPECT_EQ(frmAccEntry::instance(), nullptr);
    // The order keeps what it held, and the line is not done.
    const orderdb::Stored s = stored(3);
    EXPECT_FALSE(s.done);
    EXPECT_EQ(s.rows.value(0).value("Notes_3").toString(), "North");
}

TEST_F(frmAccEntryInHouseTest, TheOrderLayoutReadsWholeAtSmallAndLargeSizes) {
    frmAccEntry* w = openLine();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entrywindow::layoutProblems(*m_main, *w, *w->tabArray0).join("\n").toStdString(), "");
}

TEST_F(frmAccEntryInHouseTest, AValleyBeamLineOpensOnTheTypeTheListDoesNotOffer) {
    runSql("UPDATE order_lines SET line_type = 4 WHERE id = 3");
    frmAccEntry* w = openLine();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->core().Buffer_AccType(), AccessoryType::ValleyBeam);
    EXPECT_EQ(list().Item(1).AccType(), AccessoryType::ValleyBeam);
    ASSERT_NE(w->fieldControl(3), nullptr);
    EXPECT_TRUE(w->fieldControl(3)->isVisible());
    EXPECT_FALSE(w->fieldCaption(3).isEmpty());
}

TEST_F(frmAccEntryInHouseTest, ABlankRowAddedOnTheSelectedTabIsNotHandedBackToTheOrder) {
    QPointer<frmAccEntry> w = openLine();
    ASSERT_TRUE(w);
    w->tabArray0->setCurrentIndex(1);
    settle();
    clsRQGrid& rq = *w->grids().RQGrid_SelAccessories();
    entrywindow::go(rq, 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    settle();
    ASSERT_EQ(list().Count(), 3);
    // Closing is leaving the new row: its check refuses it and the line stays open.
    m_prompts.answer(vb::vbOK);
    EXPECT_FALSE(closeWindow(*w));
    settle();
    ASSERT_FALSE(m_prompts.messages().isEmpty());
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("The mark you've entered is blank"));
    EXPECT_EQ(frmAccEntry::instance(), w.data());
    EXPECT_FALSE(stored(3).done);
    const orderdb::Stored s = stored(3);
    EXPECT_EQ(s.rows.size(), 3) << "the order's rows as they were";
    for (const QVariantMap& row : s.rows)
        EXPECT_FALSE(row["Mark"].toString().isEmpty()) << "no row without a mark in the order";
}
