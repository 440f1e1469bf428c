// A new user's in-house order through the real main window and entry windows:
// a Selvac, a Torvane and an eaves-beam line; the program is quit while the
// Torvane line is open and started again, which opens that line again with
// what the user left in it, and the order is then worked to its end.
// ORLESK_TRIAL_SHOTS=<folder> keeps a picture of each step.
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../selvac/SelvacTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/torvane/frmSecEntry.h"
#include "InHouseWindowFixture.h"
#include "OrderDatabaseCheck.h"
#include "platform/controls/RQTextBox.h"
#include "tools/orderdb/SampleOrders.h"
#include "TrialSteps.h"

#include <QPointer>
#include <QTest>

namespace {

using entrywindow::settle;
using entrywindow::waitUntil;
using trial::shot;

class InHouseOrderTrial : public entrywindow::InHouseWindowFixture<frmSecEntry> {
protected:
    void SetUp() override {
        startProgram();
        useSettings("Selvac_ChosenTab=1\r\nTorvane_ChosenTab=1\r\nEavesBeam_ChosenTab=1\r\n");
        loadShippedCatalogues(Validator::with);
        // The order: the sample's first Selvac line, then a Torvane and an eaves-beam line.
        ASSERT_EQ(SampleOrders::write(m_database), "");
        runSql("DELETE FROM mark_values WHERE line_id = 2");
        runSql("DELETE FROM mark_fields WHERE line_id = 2");
        runSql("DELETE FROM order_lines WHERE id = 2");
        addLine(2, 0, "Z175/16", "Torvane Z175 1.6 mm", "",
                {"Mark", "Qty", "Span", "Notes_2", "Notes_3", "Has_Holes", "Datum", "Direction", "Dimension",
                 "Hole_Group"},
                {"'T1', 3, 6100, 'Bay 2', '', 1, 2, 1, 500, 1", "'T2', 1, 4000, '', '', 0, 0, 0, 0, 0"});
        addLine(3, 2, "E265/150", "Eaves beam E265/150", "-06",
                {"Mark", "Qty", "Span", "Notes_2", "Notes_3", "Has_Holes", "Datum", "Direction", "Dimension",
                 "Hole_Type"},
                {"'E1', 2, 6000, 'Gable', '', 0, 0, 0, 0, 0"});
        start();
    }

    // A line with its marks as the order system enters them.
    void addLine(int id, int type, const char* secRef, const char* name, const char* angle,
                 const QStringList& fields, const QStringList& rows) {
        runSql(QStringLiteral(
                   "INSERT INTO order_lines (id, order_number, order_line, purchase_order, line_type, "
                   "sec_ref, section_name, flange_angle) VALUES (%1, 'ORD-1042', '%1', 'PO-7731', %2, "
                   "'%3', '%4', '%5')")
                   .arg(id)
                   .arg(type)
                   .arg(QLatin1String(secRef), QLatin1String(name), QLatin1String(angle)));
        const QString family = type == 0 ? QStringLiteral("Torvane") : QStringLiteral("EavesBeam");
        for (int p = 0; p < fields.size(); ++p) {
            const bool text = fields[p] == "Mark" || fields[p].startsWith("Notes");
            const int kind = text ? 200 : fields[p] == "Has_Holes" ? 11 : 3;
            runSql(QStringLiteral("INSERT INTO mark_fields VALUES (%1, '%2', %3, '%4', %5, %6, %7)")
                       .arg(id)
                       .arg(family)
                       .arg(p)
                       .arg(fields[p])
                       .arg(kind)
                       .arg(text ? 60 : 4)
                       .arg(p == 0 ? -1 : 64));
        }
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList values = rows[r].split(QStringLiteral(", "));
            for (int p = 0; p < values.size(); ++p)
                runSql(QStringLiteral("INSERT INTO mark_values VALUES (%1, '%2', %3, %4, %5)")
                           .arg(id)
                           .arg(family)
                           .arg(r)
                           .arg(p)
                           .arg(values[p]));
        }
    }

    // The program started: its main window, the order selection, the first line.
    void start() {
        createMain();
        basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
        basDetailing::RegisterFamilies();
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_database));
        showMain();
        basDetailing::OrderLine_Entry();
        settle();
    }

    template <class Window> static void typeNote(Window& w, const char* note) {
        w.txtNotes_3->setFocus();
        QTest::keyClicks(w.txtNotes_3, note);
        QTest::keyClick(w.txtNotes_3, Qt::Key_F8);
        settle();
    }

    // Closes any entry window as the user would, through its frame.
    static bool closeEntry(QWidget& w) {
        QWidget* child = w.parentWidget();
        return child ? child->close() : w.close();
    }

    // File > Print, Print Preview and their toolbar buttons, as the user finds them.
    bool printable() const {
        const bool print = m_main->mnuFile[7]->isEnabled();
        EXPECT_EQ(m_main->mnuFile[8]->isEnabled(), print);
        EXPECT_EQ(m_main->tbrButton(5)->isEnabled(), print);
        EXPECT_EQ(m_main->tbrButton(6)->isEnabled(), print);
        return print;
    }

    orderdb::Stored stored(int line, const char* family) {
        return orderdb::stored(m_database, line, QString::fromLatin1(family));
    }
};

} // namespace

TEST_F(InHouseOrderTrial, QuitHalfWayAndStartedAgainTheOrderIsWorkedToItsEnd) {
    // Line 1: the Selvac window on the line's marks; a note, and the window closed.
    QPointer<frmSVEntry> selvac = frmSVEntry::instance();
    ASSERT_TRUE(selvac);
    shot(m_main, "1-selvac-line");
    typeNote(*selvac, "Lift with care");
    ASSERT_TRUE(closeEntry(*selvac));

    // Line 2: the Torvane window on its two bars; a note for T1.
    ASSERT_TRUE(waitUntil([&] { return frmSecEntry::instance() != nullptr; }));
    frmSecEntry* torvane = frmSecEntry::instance();
    EXPECT_TRUE(mainCaption().contains("Order Line [2]"));
    const torvanebars::Bars bars = torvanebars::bars(Project());
    ASSERT_EQ(bars.Count(), 2);
    EXPECT_EQ(bars.Item(1).Datum_1t2(), 6100);
    typeNote(*torvane, "Check cleats");
    EXPECT_EQ(bars.Item(1).Notes_3(), "Check cleats");
    shot(m_main, "2-torvane-line");

    // The user quits half way: the main window closes with the Torvane window
    // open, which hands its marks back; the line is not done.
    m_main->close();
    settle();
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    QTest::qWait(20); // an order timer left running would take the next line here
    EXPECT_TRUE(stored(1, "Selvac").done);
    const orderdb::Stored left = stored(2, "Torvane");
    EXPECT_FALSE(left.done);
    ASSERT_EQ(left.fields.size(), 16);
    EXPECT_EQ(left.rows[0]["Notes_3"].toString(), "Check cleats");
    EXPECT_FALSE(stored(3, "EavesBeam").done);
    delete m_main.data();
    settle();
    OrderSelection::setCurrent(nullptr);

    // Started again: the Torvane line opens with what the user left in it.
    start();
    ASSERT_TRUE(frmSecEntry::instance());
    EXPECT_TRUE(mainCaption().contains("Order Line [2]"));
    const torvanebars::Bars again = torvanebars::bars(Project());
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.Item(1).mark(), "T1");
    EXPECT_EQ(again.Item(1).Datum_1t2(), 6100);
    EXPECT_EQ(again.Item(1).Notes_3(), "Check cleats");
    EXPECT_EQ(again.Item(1).HoleCount(), 1);
    shot(m_main, "3-torvane-again");
    ASSERT_TRUE(closeEntry(*frmSecEntry::instance()));

    // Line 3: the eaves-beam window; closing it ends the order and the program.
    ASSERT_TRUE(waitUntil([&] { return frmEBEntry::instance() != nullptr; }));
    ASSERT_EQ(eavesbeambars::beams(Project()).Count(), 1);
    // The finished lines' bars are no part of this line (nor of its reports).
    EXPECT_EQ(torvanebars::bars(Project()).Count(), 0);
    EXPECT_EQ(selvacbars::bars().Count(), 0);
    shot(m_main, "4-eaves-beam-line");
    ASSERT_TRUE(closeEntry(*frmEBEntry::instance()));
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    EXPECT_TRUE(stored(2, "Torvane").done);
    EXPECT_TRUE(stored(3, "EavesBeam").done);
    failOnMessages();
}

// The order office prints a line's marks as the order gave them, before
// changing any; what was changed on an earlier line does not make a line
// without marks printable.
namespace {
// The print commands are offered: the program has its report details dialog.
class InHouseOrderPrinting : public InHouseOrderTrial {
protected:
    void SetUp() override {
        mdiMain::services().ShowReportDetails = [] { return false; };
        InHouseOrderTrial::SetUp();
    }
    void TearDown() override {
        InHouseOrderTrial::TearDown();
        mdiMain::services().ShowReportDetails = nullptr;
    }
};
} // namespace

TEST_F(InHouseOrderPrinting, EachLinePrintsTheMarksItWasReadWith) {
    runSql("DELETE FROM mark_values WHERE line_id = 3");
    QPointer<frmSVEntry> selvac = frmSVEntry::instance();
    ASSERT_TRUE(selvac);
    EXPECT_TRUE(printable());
    typeNote(*selvac, "Lift with care");
    EXPECT_TRUE(printable());
    ASSERT_TRUE(closeEntry(*selvac));

    ASSERT_TRUE(waitUntil([&] { return frmSecEntry::instance() != nullptr; }));
    EXPECT_EQ(torvanebars::bars(Project()).Count(), 2);
    EXPECT_TRUE(printable());
    ASSERT_TRUE(closeEntry(*frmSecEntry::instance()));

    ASSERT_TRUE(waitUntil([&] { return frmEBEntry::instance() != nullptr; }));
    EXPECT_EQ(eavesbeambars::beams(Project()).Count(), 0);
    EXPECT_FALSE(printable());
    ASSERT_TRUE(closeEntry(*frmEBEntry::instance()));
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    failOnMessages();
}
