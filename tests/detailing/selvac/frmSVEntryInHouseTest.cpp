// The in-house order loop end to end over the sample order database: the
// Selvac window opens on each line's marks in the order layout, closing it
// hands the marks back and the next line follows, until the program ends.
#include "../entry/InHouseWindowFixture.h"
#include "../entry/OrderDatabaseCheck.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacFamily.h"
#include "detailing/selvac/SelvacProject.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SessionEndStandIn.h"
#include "TestSupport.h"
#include "tools/orderdb/SampleOrders.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

using entrywindow::settle;
using entrywindow::waitUntil;

class frmSVEntryInHouseTest : public entrywindow::InHouseWindowFixture<frmSVEntry> {
protected:
    void SetUp() override {
        startProgram();
        // Opened on the Details tab, so the notes can be typed.
        useSettings("Selvac_ChosenTab=1\r\n");
        ASSERT_TRUE(Detailing().InHouseDataServices());
        loadShippedCatalogues(Validator::with);
        createMain();
        basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
        SelvacFamily::Register();
        ASSERT_EQ(SampleOrders::write(m_database), "");
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_database));
        showMain();
    }

    clsSelvacs& bars() { return SelvacProject::selvacs(); }

    orderdb::Stored stored(int line) { return orderdb::stored(m_database, line, QStringLiteral("Selvac")); }
};

} // namespace

TEST_F(frmSVEntryInHouseTest, TheLoopWorksThroughBothSelvacLinesAndHandsTheirMarksBack) {
    basDetailing::OrderLine_Entry();
    settle();
    QPointer<frmSVEntry> first = frmSVEntry::instance();
    ASSERT_TRUE(first);
    // The maximised child adds its own caption in brackets, as any MDI window does.
    EXPECT_EQ(mainCaption(),
              "Detailing Software - Order Number [ORD-1042], Order Line [1], Customer Purchase "
              "Order Number [PO-7731] - [Selvac Entry - Section [Selvac L175/65 1.6 mm]]");
    EXPECT_EQ(first->windowTitle(), "Selvac Entry - Section [Selvac L175/65 1.6 mm]");

    // The line's marks, in the order layout.
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).mark(), "R1");
    EXPECT_EQ(bars().Item(1).Holes().Count(), 2);
    EXPECT_EQ(bars().Item(1).AssemblyQty(), 2);
    EXPECT_EQ(bars().Item(2).SecRef(), "L175/65/16");
    for (QWidget* hidden :
         {static_cast<QWidget*>(first->txtArray[7]), static_cast<QWidget*>(first->txtArray[1]),
          static_cast<QWidget*>(first->chkArray[3]), static_cast<QWidget*>(first->cboArray[0]),
          static_cast<QWidget*>(first->cboArray[4]), static_cast<QWidget*>(first->lblRevision)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(first->lblNotes->isVisible());
    EXPECT_TRUE(first->txtNotes_2->isVisible());
    EXPECT_EQ(first->txtNotes_2->Text(), "Gridline A");
    EXPECT_EQ(first->txtNotes_2->HelpText(), "Enter any notes 2");
    EXPECT_EQ(first->cboAssembly->hasFocus() || first->cboArray[1]->hasFocus(), true);

    // A note typed for R1 and accepted.
    first->txtNotes_3->setFocus();
    QTest::keyClicks(first->txtNotes_3, "Lift with care");
    QTest::keyClick(first->txtNotes_3, Qt::Key_F8);
    settle();
    EXPECT_EQ(bars().Item(1).Notes_3(), "Lift with care");

    // Closing hands line 1 back and the next line opens on its own marks.
    ASSERT_TRUE(closeWindow(*first));
    ASSERT_TRUE(waitUntil([&] {
        frmSVEntry* w = frmSVEntry::instance();
        return !first && w && w->core().OrderSectionName() == "Selvac H200/75 2.0 mm";
    }));
    EXPECT_TRUE(mainCaption().contains("Order Line [2], Customer Purchase Order Number [PO-7731]"));
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "P1");
    EXPECT_EQ(m_main->ChildCount(), 1);

    const orderdb::Stored one = stored(1);
    EXPECT_TRUE(one.done);
    ASSERT_EQ(one.fields.size(), 39);
    EXPECT_EQ(one.fields.first(), "Mark");
    EXPECT_EQ(one.fields.last(), "Has_Holes");
    ASSERT_EQ(one.rows.size(), 3);
    const struct {
        const char* mark;
        int dimension;
        int hasHoles;
        const char* notes3;
    } want[] = {{"R1", 500, 1, "Lift with care"}, {"R1", 5500, 1, "Lift with care"}, {"R2", 0, 0, ""}};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap& row = one.rows[i];
        EXPECT_EQ(row["Mark"].toString(), want[i].mark) << i;
        EXPECT_EQ(row["Dimension"].toInt(), want[i].dimension) << i;
        EXPECT_EQ(row["Has_Holes"].toInt(), want[i].hasHoles) << i;
        EXPECT_EQ(row["Notes_3"].toString(), want[i].notes3) << i;
    }
    EXPECT_EQ(one.rows[0]["Assembly"].toString(), "RF1");
    EXPECT_EQ(one.rows[0]["AssemblyQty"].toInt(), 2);
    EXPECT_EQ(one.rows[0]["Datum_1t2"].toInt(), 6000);
    EXPECT_EQ(one.rows[0]["Notes_2"].toString(), "Gridline A");
    EXPECT_EQ(one.rows[0]["HQFCode"].toString(), "14");
    EXPECT_EQ(one.rows[2]["Datum_1t2"].toInt(), 4500);

    // The last line closed: no line is left and the program ends.
    frmSVEntry* second = frmSVEntry::instance();
    ASSERT_TRUE(closeWindow(*second));
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    EXPECT_EQ(frmSVEntry::instance(), nullptr);
    const orderdb::Stored two = stored(2);
    EXPECT_TRUE(two.done);
    ASSERT_EQ(two.rows.size(), 1);
    EXPECT_EQ(two.rows[0]["Mark"].toString(), "P1");
    EXPECT_EQ(two.rows[0]["Dimension"].toInt(), 3600);
    EXPECT_EQ(two.rows[0]["Qty"].toInt(), 6);
    failOnMessages();
}

TEST_F(frmSVEntryInHouseTest, MarksTheOrderRefusesKeepTheWindowOpenUntilTheyAreTaken) {
    basDetailing::OrderLine_Entry();
    settle();
    QPointer<frmSVEntry> w = frmSVEntry::instance();
    ASSERT_TRUE(w);
    runSql("CREATE TRIGGER refuse BEFORE INSERT ON mark_values BEGIN SELECT RAISE(ABORT, 'refused'); END");

    m_prompts.answer(vb::vbOK);
    EXPECT_FALSE(closeWindow(*w));
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Exit Selvac Entry");
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("refused"));
    EXPECT_EQ(frmSVEntry::instance(), w.data());
    EXPECT_EQ(m_main->ChildCount(), 1);
    EXPECT_FALSE(m_main->tmrOrderSelection()->isActive());
    EXPECT_TRUE(mainCaption().contains("Order Line [1]"));
    // The order's marks as entered are still there.
    EXPECT_EQ(stored(1).fields.size(), 33);

    // Once the order takes them, the window closes and the next line follows.
    runSql("DROP TRIGGER refuse");
    m_prompts.clear();
    EXPECT_TRUE(closeWindow(*w));
    EXPECT_TRUE(waitUntil([&] { return mainCaption().contains("Order Line [2]"); }));
    EXPECT_EQ(stored(1).fields.size(), 39);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

// The desktop session ending while a line's window is open: its marks are not
// yet handed back, so without leave to ask the end is called off; with it the
// windows close and hand the marks back.
TEST_F(frmSVEntryInHouseTest, TheEndOfTheDesktopSessionHandsTheLinesMarksBackOrCallsTheEndOff) {
    basDetailing::OrderLine_Entry();
    settle();
    QPointer<frmSVEntry> w = frmSVEntry::instance();
    ASSERT_TRUE(w);

    testsupport::SessionEndStandIn refused(false);
    m_main->SessionEnding(refused);
    EXPECT_EQ(refused.calls, QStringList({"allowsInteraction", "cancel"}));
    EXPECT_EQ(frmSVEntry::instance(), w.data());
    EXPECT_FALSE(m_main->closeApproved());
    EXPECT_EQ(stored(1).fields.size(), 33); // the order's marks as entered

    testsupport::SessionEndStandIn allowed(true);
    m_main->SessionEnding(allowed);
    settle();
    EXPECT_EQ(allowed.calls, QStringList({"allowsInteraction", "release"}));
    EXPECT_FALSE(w);
    EXPECT_TRUE(!m_main || m_main->closeApproved());
    EXPECT_EQ(stored(1).fields.size(), 39); // handed back
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(frmSVEntryInHouseTest, ALineWhoseMarksCannotBeReadSaysWhyAndTheNextLineFollows) {
    // A quantity no bar can hold.
    runSql("UPDATE mark_values SET value = 99999 WHERE line_id = 1 AND position = "
           "(SELECT position FROM mark_fields WHERE line_id = 1 AND name = 'Qty')");
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("Qty of mark \"R1\""));
    EXPECT_TRUE(m_prompts.messages()[0].text.endsWith("the next order line follows."))
        << m_prompts.messages()[0].text.toStdString();
    // The second line opens on its own marks.
    ASSERT_TRUE(waitUntil([&] { return frmSVEntry::instance() != nullptr; }));
    EXPECT_TRUE(mainCaption().contains("Order Line [2]"));
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "P1");
    // Nothing was handed back to the first line, and it is not counted done.
    EXPECT_EQ(stored(1).fields.size(), 33);
    EXPECT_FALSE(stored(1).done);
}

// A line whose section, or a hole's code, the catalogue lacks opens on its
// marks and says so, as a project file holding them does; the marks are
// handed back as the order gave them.
TEST_F(frmSVEntryInHouseTest, ASectionOrHoleTypeTheCatalogueLacksIsToldOfAndKept) {
    runSql("UPDATE order_lines SET sec_ref = 'X99/99/99' WHERE order_line = '1'");
    runSql("UPDATE mark_values SET value = 'ZZ' WHERE line_id = 1 AND row_no = 1 AND position = "
           "(SELECT position FROM mark_fields WHERE line_id = 1 AND name = 'HQFCode')");
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    settle();
    QPointer<frmSVEntry> w = frmSVEntry::instance();
    ASSERT_TRUE(w);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text,
              "Order Number [ORD-1042], Order Line [1]: the catalogue does not hold the following. The marks "
              "are kept as the order gives them and handed back so: -\r\r"
              "- Mark: R1, Reference: X99/99/99 - Section Not Recognised\r"
              "- Mark: R1, Position: 0, Datum: 2, Dimension: 15500, Hole Type: ZZ Hole Not Recognised\r"
              "- Mark: R2, Reference: X99/99/99 - Section Not Recognised\r");
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).Holes().Count(), 2);

    m_prompts.clear();
    ASSERT_TRUE(closeWindow(*w));
    ASSERT_TRUE(waitUntil([&] { return mainCaption().contains("Order Line [2]"); }));
    const orderdb::Stored back = stored(1);
    EXPECT_TRUE(back.done);
    ASSERT_EQ(back.rows.size(), 3);
    EXPECT_EQ(back.rows[0]["HQFCode"].toString(), "14");
    EXPECT_EQ(back.rows[1]["HQFCode"].toString(), "ZZ");
    EXPECT_EQ(back.rows[1]["Dimension"].toInt(), 5500);
    // The next line's section and holes are all known: nothing is said.
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

// A number is checked as stored: a word is not 0, and the message names the
// order line, the mark and the field.
TEST_F(frmSVEntryInHouseTest, AQuantityInWordsNamesTheLineTheMarkAndTheField) {
    runSql("UPDATE mark_values SET value = 'four' WHERE line_id = 1 AND position = "
           "(SELECT position FROM mark_fields WHERE line_id = 1 AND name = 'Qty')");
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(
        m_prompts.messages()[0].text,
        "Order Number [ORD-1042], Order Line [1]: Qty of mark \"R1\" is not a whole number from 0 to "
        "32767: \"four\".\r\rThe marks of this order line cannot be read, so they cannot be detailed. The "
        "line is left as it is, and the next order line follows.");
    EXPECT_FALSE(stored(1).done);
}

// A row without a mark is told of, the others are detailed, and the hand-back
// keeps the row in the database.
TEST_F(frmSVEntryInHouseTest, ARowWithoutAMarkIsToldOfAndKept) {
    runSql("UPDATE mark_values SET value = NULL WHERE line_id = 1 AND value = 'R2'");
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    settle();
    QPointer<frmSVEntry> w = frmSVEntry::instance();
    ASSERT_TRUE(w);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "Order Number [ORD-1042], Order Line [1]: 1 of its rows have no "
                                            "mark. They are not detailed and are left "
                                            "in the order database as they are.");
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "R1");

    m_prompts.clear();
    EXPECT_TRUE(closeWindow(*w));
    EXPECT_TRUE(waitUntil([&] { return mainCaption().contains("Order Line [2]"); }));
    const orderdb::Stored back = stored(1);
    int markless = 0;
    for (const QVariantMap& row : back.rows)
        if (row.value("Mark").isNull()) {
            ++markless;
            EXPECT_FALSE(row.isEmpty());
        }
    EXPECT_EQ(markless, 1);
}

TEST_F(frmSVEntryInHouseTest, TheOrderLayoutReadsWholeAtSmallAndLargeSizes) {
    basDetailing::OrderLine_Entry();
    settle();
    frmSVEntry* w = frmSVEntry::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entrywindow::layoutProblems(*m_main, *w, *w->tabArray0), QStringList());

    // The notes side by side along the top row, in twips.
    const auto at = [](QWidget* c) {
        return QList<int>{rqunits::leftTwips(c), rqunits::topTwips(c), rqunits::widthTwips(c)};
    };
    const int top = rqunits::topTwips(w->txtNotes_2);
    EXPECT_EQ(at(w->lblNotes), (QList<int>{2715, top + 30, 510}));
    EXPECT_EQ(at(w->txtNotes_2), (QList<int>{3240, top, 3075}));
    EXPECT_EQ(at(w->txtNotes_3), (QList<int>{6330, top, 3075}));
    EXPECT_EQ(rqunits::topTwips(w->cboAssembly), top);
    // No two controls the user sees on the Details tab lie over each other
    // (a list a row high may reach a pixel or two into the row below).
    w->tabArray0->setCurrentIndex(0);
    settle();
    QList<QWidget*> shown;
    for (QWidget* c : w->picArray[0]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && c != w->picArray[4] && c != w->picGadget0) shown << c;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_LE(shown[i]->geometry().intersected(shown[j]->geometry()).height(), 3)
                << shown[i]->objectName().toStdString() << " " << shown[i]->metaObject()->className()
                << " over " << shown[j]->objectName().toStdString() << " "
                << shown[j]->metaObject()->className();
    EXPECT_GE(shown.size(), 25);
}

TEST_F(frmSVEntryInHouseTest, ANoteTypedInTheSelectedGridIsHandedBackAsTyped) {
    useSettings("Selvac_ChosenTab=2\r\n");
    basDetailing::OrderLine_Entry();
    settle();
    QPointer<frmSVEntry> w = frmSVEntry::instance();
    ASSERT_TRUE(w);
    MSGrid& grid = *w->grdArray[0];
    ASSERT_EQ(grid.TextMatrix(0, 3), "Notes 2");
    EXPECT_EQ(grid.TextMatrix(1, 3), "Gridline A");
    EXPECT_EQ(grid.TextMatrix(1, 0), "RF1");

    clsRQGrid& rq = w->grids().RQGrid_SelSections();
    entrywindow::go(rq, 1, 3);
    entrywindow::typeInEditor("txtSel", QStringLiteral("Gridline B"));
    entrywindow::go(rq, 2, 3);
    failOnMessages();
    ASSERT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(bars().Item(1).Notes_2(), "Gridline B");
    EXPECT_EQ(bars().Item(1).assembly(), "RF1");
    EXPECT_EQ(grid.TextMatrix(1, 3), "Gridline B");
    EXPECT_EQ(grid.TextMatrix(1, 0), "RF1");

    ASSERT_TRUE(closeWindow(*w));
    ASSERT_TRUE(waitUntil([&] { return !w; }));
    const orderdb::Stored one = stored(1);
    ASSERT_TRUE(one.done);
    ASSERT_GE(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0]["Notes_2"].toString(), "Gridline B");
    EXPECT_EQ(one.rows[0]["Assembly"].toString(), "RF1");
    EXPECT_EQ(one.rows[0]["Mark"].toString(), "R1");
}
