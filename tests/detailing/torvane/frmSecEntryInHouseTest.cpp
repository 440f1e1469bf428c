// The Torvane window on an in-house order line: it opens on the line's marks
// in the order layout, and closing it hands them back and lets the main
// window take the next line.
#include "../entry/InHouseWindowFixture.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/clsHaldor.h"
#include "OrderTables.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/catalogue/Sections.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

namespace {

using entrywindow::settle;

// One order line of Torvane marks as the order system enters them: P1 with
// two holes on two rows, then P2 without holes.
QString writeOrder(const QString& path) {
    // Qt keeps its connections under global names, so a fresh one cannot replace a connection the
    // program has open.
    const QString connection = QUuid::createUuid().toString();
    QString why;
    {
        // The block ends the life of db before removeDatabase is called below; Qt wants no copy of
        // a connection left when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) return db.lastError().text();
        // Keeps the first error and goes on, so the text returned names the cause and not a
        // failure that followed from it. The result is the id of the row inserted, needed for the
        // order line.
        auto exec = [&](const QString& sql, const QVariantList& values = {}) {
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant& v : values)
                q.addBindValue(v);
            if (!q.exec() && why.isEmpty()) why = q.lastError().text();
            return q.lastInsertId();
        };
        why = testsupport::makeOrderTables(db);
        const QVariant id =
            exec(QStringLiteral("INSERT INTO order_lines (order_number, order_line, purchase_order, "
                                "line_type, sec_ref, section_name) VALUES (?, ?, ?, 2, ?, ?)"),
                 {"ORD-7", "1", "PO-9", "Z145/16", "Zed 145 x 1.6"});
        struct Field {
            const char* name;
            int type, size;
        };
        // The index in this list becomes the field's position, and the values in rows below follow
        // the same order. Mark, at position 0, is the one field not entered as nullable.
        const Field fields[] = {{"Mark", adodb::adVarChar, 6},      {"Qty", adodb::adInteger, 4},
                                {"Span", adodb::adInteger, 4},      {"Notes_2", adodb::adVarChar, 60},
                                {"Notes_3", adodb::adVarChar, 60},  {"Has_Holes", adodb::adBoolean, 1},
                                {"Datum", adodb::adInteger, 4},     {"Direction", adodb::adInteger, 4},
                                {"Dimension", adodb::adInteger, 4}, {"Hole_Group", adodb::adInteger, 4}};
        for (int p = 0; p < int(std::size(fields)); ++p)
            exec(QStringLiteral(
                     "INSERT INTO mark_fields (line_id, family, position, name, type, size, attributes) "
                     "VALUES (?, 'Torvane', ?, ?, ?, ?, ?)"),
                 {id, p, fields[p].name, fields[p].type, fields[p].size,
                  p == 0 ? adodb::adFldUnspecified : adodb::adFldIsNullable});
        // One row a hole: P1's own values are repeated for its holes at datums 2 and 3. P2 has no
        // hole but still needs a row to be in the order, with Has_Holes false and zeros in the
        // hole's fields.
        const QVariantList rows[] = {{"P1", 4, 5000, "north bay", "", true, 2, 1, 300, 2},
                                     {"P1", 4, 5000, "north bay", "", true, 3, 0, 250, 2},
                                     {"P2", 2, 6000, "", "", false, 0, 0, 0, 0}};
        // Rows count from 0, so P2 is row_no 2. A value is a record of its own, which makes 3 * 10
        // = 30 inserts.
        for (int r = 0; r < int(std::size(rows)); ++r)
            for (int p = 0; p < rows[r].size(); ++p)
                exec(QStringLiteral("INSERT INTO mark_values (line_id, family, row_no, position, value) "
                                    "VALUES (?, 'Torvane', ?, ?, ?)"),
                     {id, r, p, rows[r][p]});
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return why;
}

class frmSecEntryInHouseTest : public entrywindow::InHouseWindowFixture<frmSecEntry> {
protected:
    // The order of the steps matters: the order has to be in the database before OrderSelection
    // reads it, and the selection has to stand on its line before the main window is shown.
    void SetUp() override {
        startProgram();
        useSettings();
        Catalogues::setSections(
            std::make_shared<Sections>(testsupport::dataPath("torvane/TestSections.XML")));
        Catalogues::setHoleTypes(
            std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
        createMain();
        // Puts a counter in place of the step to the next order line, so a test can see that
        // closing the window asked for it.
        basDetailing::Startup().OrderLine_Entry = [this] { ++m_nextLines; };
        ASSERT_EQ(writeOrder(m_database), "");
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_database));
        QString a, b;
        qint32 c = 0, d = 0;
        // Moves to the one line written above. The values it gives back are not needed here.
        ASSERT_TRUE(OrderSelection::current()->NextLine(a, b, c, d));
        showMain();
    }
    static clsTorvanes& bars() { return TorvaneProject::torvanes(Project()); }
    int m_nextLines = 0;
};

TEST_F(frmSecEntryInHouseTest, OpensOnTheLinesMarksAndHandsThemBackOnClosing) {
    frmSecEntry* w = frmSecEntry::Entry();
    ASSERT_NE(w, nullptr);
    settle();
    // Three rows make two bars, since the two rows of P1 become one bar with two holes.
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).Holes().Count(), 2);
    EXPECT_EQ(bars().Item(1).SecRef(), "Z145/16");
    EXPECT_EQ(bars().Item(1).Notes_2(), "north bay");
    // The order layout, on the Selected tab.
    EXPECT_EQ(w->windowTitle(), "Torvane Entry - Section [Zed 145 x 1.6], Mark [P1]");
    // The revision box and the section range are hidden for an order, and the Selected grid has 17
    // columns where that of an ordinary project has 19.
    EXPECT_FALSE(w->txtArray[7]->isVisible());
    EXPECT_FALSE(w->cboSecRange->isVisible());
    EXPECT_EQ(w->grdArray[0]->Cols(), 17);
    EXPECT_EQ(w->grdArray[0]->TextMatrix(0, 2), "Notes 2");
    EXPECT_EQ(w->grdArray[0]->TextMatrix(1, 2), "north bay");

    // Changed after opening, so the 5 read back below shows that the bars are handed back as they
    // stand at closing, and not as the order gave them.
    bars().Item(2).setQty(5);
    // The entry window sits in a frame inside the main window, and it is the frame that is closed.
    ASSERT_TRUE(w->parentWidget()->close());
    settle();
    // The next line may be asked for after close() has returned, so events are processed and the
    // count is waited for.
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    testsupport::waitUntil([&] { return m_nextLines != 0; });
    EXPECT_EQ(m_nextLines, 1) << "the main window takes the next line";
    failOnMessages();
    std::optional<RecordSet> back = OrderSelection::current()->Marks(QStringLiteral("Torvane"));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->RecordCount(), 3) << "a row a hole, one for the bar without";
    // The marks go back with 16 fields, though the order gave 10.
    EXPECT_EQ(back->FieldCount(), 16);
    // P1's two holes come first, so two steps from the first row reach P2.
    back->MoveFirst();
    back->MoveNext();
    back->MoveNext();
    EXPECT_EQ(back->Value("Mark").toString(), "P2");
    EXPECT_EQ(back->Value("Qty").toInt(), 5);
    EXPECT_FALSE(back->Value("Has_Holes").toBool());
}

} // namespace

// A hole whose type the catalogue lacks: the window opens on the line's marks
// and says so, and the hole goes back with its type.
TEST_F(frmSecEntryInHouseTest, AHoleTypeTheCatalogueLacksIsToldOfAndKept) {
    // row_no 1 is the second hole of P1, the one at datum 3. The change is made before the window
    // opens because the marks are read then; the position is looked up by name so that it does not
    // depend on the order of the fields.
    runSql("UPDATE mark_values SET value = 99 WHERE row_no = 1 AND position = "
           "(SELECT position FROM mark_fields WHERE name = 'Hole_Group')");
    // The answer is laid ready first, since the message appears while the window is opening.
    m_prompts.answer(vb::vbOK);
    frmSecEntry* w = frmSecEntry::Entry();
    ASSERT_NE(w, nullptr);
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    // The dimension is padded to four digits, so 250 reads 0250.
    EXPECT_EQ(m_prompts.messages()[0].text,
              "Order Number [ORD-7], Order Line [1]: the catalogue does not hold the following. The marks are "
              "kept as the order gives them and handed back so: -\r\r"
              "- Mark: P1, Datum: 3, Dimension: 0250, Hole Type: 99 Hole Not Recognised\r");
    ASSERT_EQ(bars().Count(), 2);
    ASSERT_EQ(bars().Item(1).Holes().Count(), 2);

    // Drops the message checked above, so that failOnMessages below sees those of the closing
    // alone.
    m_prompts.clear();
    ASSERT_TRUE(w->parentWidget()->close());
    settle();
    failOnMessages();
    std::optional<RecordSet> back = OrderSelection::current()->Marks(QStringLiteral("Torvane"));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->RecordCount(), 3);
    back->MoveFirst();
    back->MoveNext();
    EXPECT_EQ(back->Value("Hole_Group").toInt(), 99);
}

TEST_F(frmSecEntryInHouseTest, TheOrderLayoutReadsWholeAtSmallAndLargeSizes) {
    frmSecEntry* w = frmSecEntry::Entry();
    ASSERT_NE(w, nullptr);
    settle();
    EXPECT_EQ(entrywindow::layoutProblems(*m_main, *w, *w->tabArray0), QStringList());
}

TEST_F(frmSecEntryInHouseTest, ANoteTypedInTheSelectedGridIsHandedBackAsTyped) {
    frmSecEntry* w = frmSecEntry::Entry();
    ASSERT_NE(w, nullptr);
    settle();
    // Makes sure that column 3, used by number below, is the third note in this layout.
    ASSERT_EQ(w->grdArray[0]->TextMatrix(0, 3), "Notes 3");
    clsRQGrid& rq = w->grids().RQGrid_SelSections();
    // The typed text is in the cell's editor at first. Going to row 1 leaves row 2 and writes its
    // bar, so the checks on the bar come after that move.
    entrywindow::go(rq, 2, 3);
    entrywindow::typeInEditor("txtGrid_SelSections", QStringLiteral("south bay"));
    entrywindow::go(rq, 1, 3);
    failOnMessages();
    EXPECT_EQ(bars().Item(2).Notes_3(), "south bay");
    EXPECT_EQ(bars().Item(2).mark(), "P2");
    EXPECT_EQ(w->grdArray[0]->TextMatrix(2, 3), "south bay");
    EXPECT_EQ(w->grdArray[0]->TextMatrix(2, 0), "P2");

    ASSERT_TRUE(w->parentWidget()->close());
    settle();
    std::optional<RecordSet> back = OrderSelection::current()->Marks(QStringLiteral("Torvane"));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->RecordCount(), 3);
    back->MoveFirst();
    back->MoveNext();
    back->MoveNext();
    EXPECT_EQ(back->Value("Mark").toString(), "P2");
    EXPECT_EQ(back->Value("Notes_3").toString(), "south bay");
}
