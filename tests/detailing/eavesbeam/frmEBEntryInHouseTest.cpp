// The eaves-beam window in the in-house order loop, over the sample order
// database with an eaves-beam line added: the window opens on the line's
// beams in the order layout, the notes typed are kept, and closing it hands
// the beams back in the eaves-beam layout and the loop goes on.
#include "../entry/InHouseWindowFixture.h"
#include "../entry/OrderDatabaseCheck.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamFamily.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/EBEntryGrids.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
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

// The eaves beams as the order system enters them: one record a hole, the
// beam's values repeated; B's Has_Holes is null.
const char* const kFields[] = {"Mark",      "Qty",   "Span",      "Notes_2",   "Notes_3",
                               "Has_Holes", "Datum", "Direction", "Dimension", "Hole_Type"};
// One entry for each name in kFields, in the same order, as in kSizes below. addEavesBeamLine()
// reads the three arrays by one index, so a new field needs an entry in each, a value in each
// sample row, and a higher count in both loops.
const int kTypes[] = {200, 3, 3, 200, 200, 11, 3, 3, 3, 3};
const int kSizes[] = {6, 4, 4, 60, 60, 1, 4, 4, 4, 4};

// Runs the eaves-beam window against a sample order database. SetUp() writes the database, adds
// one eaves-beam line as the sole line still to do, and shows the main window. A test then calls
// openLine(), which enters the order loop and gives back the window, or null if the line was
// refused. What the window hands back is read from the database with stored(). As no other line is
// left, the loop ends after this one and the main window closes, which the tests wait for.
class frmEBEntryInHouseTest : public entrywindow::InHouseWindowFixture<frmEBEntry> {
protected:
    void SetUp() override {
        startProgram();
        useTab(1);
        loadShippedCatalogues(Validator::without);
        createMain();
        basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
        EavesBeamFamily::Register();
        // An empty string means the sample was written. This has to come before the line is added,
        // which needs its tables, and before the order selection is made over the same database.
        ASSERT_EQ(SampleOrders::write(m_database), "");
        addEavesBeamLine();
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_database));
        showMain();
    }

    // The window opens on this tab (1 Details, 2 Selected).
    static void useTab(int tab) { useSettings("EavesBeam_ChosenTab=" + QByteArray::number(tab) + "\r\n"); }

    // The Selvac lines count as worked through; line 3 is the eaves beams'.
    void addEavesBeamLine() {
        runSql("UPDATE order_lines SET done = 1");
        // The section and the angle belong to the order line, not to the beam records, and the
        // angle is stored as text: '-06' must be read as -6.
        runSql("INSERT INTO order_lines (id, order_number, order_line, purchase_order, line_type, sec_ref, "
               "section_name, flange_angle) VALUES (3, 'ORD-1042', '3', 'PO-7731', 2, 'E265/150', "
               "'Eaves beam E265/150', '-06')");
        for (int p = 0; p < 10; ++p)
            runSql(QStringLiteral("INSERT INTO mark_fields VALUES (3, 'EavesBeam', %1, '%2', %3, %4, %5)")
                       .arg(p)
                       .arg(QLatin1String(kFields[p]))
                       .arg(kTypes[p])
                       .arg(kSizes[p])
                       .arg(p == 0 ? -1 : 64));
        // A's second record disagrees with the first on quantity, span and notes, to show that the
        // first one wins and the second adds just its hole.
        const char* const rows[] = {
            "'A', 2, 6000, 'Gable', 'North', 1, 2, 1, 500, 0",
            "'A', 9, 7000, 'later', 'later', 1, 3, 0, 800, 1",
            "'B', 4, 4500, '', '', NULL, 0, 0, 0, 0",
        };
        for (int r = 0; r < 3; ++r) {
            // The pieces go into the SQL as they stand, with their quotes or as NULL, so no sample
            // value may itself contain a comma followed by a blank. Three records of ten fields
            // make thirty value rows.
            const QStringList values = QString::fromLatin1(rows[r]).split(QStringLiteral(", "));
            for (int p = 0; p < 10; ++p)
                runSql(QStringLiteral("INSERT INTO mark_values VALUES (3, 'EavesBeam', %1, %2, %3)")
                           .arg(r)
                           .arg(p)
                           .arg(values[p]));
        }
    }

    static clsEavesBeams& beams() { return EavesBeamProject::eavesBeams(Project()); }

    // Enters the loop as the program does and lets pending events run before looking for the
    // window.
    frmEBEntry* openLine() {
        basDetailing::OrderLine_Entry();
        settle();
        return frmEBEntry::instance();
    }

    orderdb::Stored stored(int line) {
        return orderdb::stored(m_database, line, QStringLiteral("EavesBeam"));
    }

    void refusedLine(const QString& statement, const QString& why);
};

} // namespace

TEST_F(frmEBEntryInHouseTest, TheLinesBeamsAreEditedWithTheirNotesAndHandedBackWhenTheWindowCloses) {
    // Closing the window may delete it; a QPointer then turns null instead of dangling.
    QPointer<frmEBEntry> w = openLine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Eaves Beam Entry - Section [Eaves beam E265/150]");
    EXPECT_TRUE(mainCaption().contains("Order Line [3]"));

    // A beam starts where the mark changes; the first record gives its values.
    ASSERT_EQ(beams().Count(), 2);
    const clsEBSection& a = beams().Item(1);
    EXPECT_EQ(a.mark(), "A");
    EXPECT_EQ(a.Qty(), 2);
    EXPECT_EQ(a.Span(), 6000);
    EXPECT_EQ(a.Notes_2(), "Gable");
    EXPECT_EQ(a.Notes_3(), "North");
    // Taken from the order line, as the records hold neither a section nor an angle.
    EXPECT_EQ(a.SecRef(), "E265/150");
    EXPECT_EQ(a.FlangeAngle(), -6);
    // One hole from each of A's two records, in record order.
    ASSERT_EQ(a.Holes().Count(), 2);
    EXPECT_EQ(a.Holes().Item(2).Datum(), 3);
    EXPECT_EQ(a.Holes().Item(2).Dimension(), 800);
    EXPECT_EQ(a.Holes().Item(2).HoleDiam(), 1);
    EXPECT_EQ(beams().Item(2).Holes().Count(), 0) << "a null Has_Holes adds no hole";

    // The notes in place of the revision, section and angle.
    for (QWidget* hidden : {static_cast<QWidget*>(w->txtArray[7]), static_cast<QWidget*>(w->txtArray[1]),
                            static_cast<QWidget*>(w->cboArray[4]), static_cast<QWidget*>(w->cboArray[0]),
                            static_cast<QWidget*>(w->lblArray[15]), static_cast<QWidget*>(w->lblArray[13]),
                            static_cast<QWidget*>(w->lblArray[7])})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(w->lblNotes->isVisible());
    EXPECT_EQ(w->lblNotes->Caption(), "Notes:");
    EXPECT_EQ(w->txtNotes_2->Text(), "Gable");
    EXPECT_EQ(w->txtNotes_3->HelpText(), "Enter any notes 3");
    // Placed where the hidden fields were.
    for (const auto& [box, left] : {std::pair{w->txtNotes_2, 3450}, std::pair{w->txtNotes_3, 6435}}) {
        // The expected place goes through the same twips conversion as the window's units, so both
        // round to the same pixels. The height is not compared.
        const QRect want = rqunits::twipsRect(left, 45, 2970, 300);
        EXPECT_EQ(box->x(), want.x());
        EXPECT_EQ(box->y(), want.y());
        EXPECT_EQ(box->width(), want.width());
    }
    EXPECT_EQ(w->lblNotes->pos(), rqunits::twipsRect(2925, 90, 500, 300).topLeft());

    // A note typed and accepted; a new beam accepted with its notes.
    w->txtNotes_3->setFocus();
    // Selecting the text first makes the typing replace "North" instead of adding to it.
    w->txtNotes_3->selectAll();
    QTest::keyClicks(w->txtNotes_3, "South");
    // What is typed waits in the window's buffer; the beam itself gets "South" when F8 accepts it.
    EXPECT_TRUE(w->core().Buffer_Dirty());
    QTest::keyClick(w->txtNotes_3, Qt::Key_F8);
    settle();
    EXPECT_EQ(beams().Item(1).Notes_3(), "South");

    // F7 begins a new beam. The key goes to whichever control has the focus, since accepting with
    // F8 may have moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    settle();
    w->cboArray[1]->setFocus();
    // Typed in lower case on purpose: the beam must end up with the mark "C3".
    QTest::keyClicks(w->cboArray[1], "c3");
    w->txtArray[6]->setFocus();
    QTest::keyClicks(w->txtArray[6], "5");
    w->txtArray[0]->setFocus();
    QTest::keyClicks(w->txtArray[0], "5000");
    w->txtNotes_2->setFocus();
    QTest::keyClicks(w->txtNotes_2, "Ridge");
    w->txtNotes_3->setFocus();
    QTest::keyClicks(w->txtNotes_3, "Bay 4");
    QTest::keyClick(w->txtNotes_3, Qt::Key_F8);
    settle();
    failOnMessages();
    ASSERT_EQ(beams().Count(), 3);
    EXPECT_EQ(beams().Item(3).mark(), "C3");
    EXPECT_EQ(beams().Item(3).Notes_2(), "Ridge");
    EXPECT_EQ(beams().Item(3).Notes_3(), "Bay 4");
    // Neither was typed, and their fields are hidden, so a new beam has to get both from the order
    // line.
    EXPECT_EQ(beams().Item(3).SecRef(), "E265/150");
    EXPECT_EQ(beams().Item(3).FlangeAngle(), -6);

    // Closing hands the beams back, one row a hole, and the loop goes on: no
    // line is left, so the program ends.
    ASSERT_TRUE(closeWindow(*w));
    // The main window may be hidden or already gone by the time this looks, and either counts as
    // the end of the program.
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    EXPECT_EQ(frmEBEntry::instance(), nullptr);
    const orderdb::Stored s = stored(3);
    EXPECT_TRUE(s.done);
    // Has_Holes has moved from sixth place to last: the line now holds the layout the eaves beams
    // write, not the one the order system entered.
    EXPECT_EQ(s.fields, QStringList({"Mark", "Qty", "Span", "Notes_2", "Notes_3", "Datum", "Direction",
                                     "Dimension", "Hole_Type", "Has_Holes"}));
    // A gives two rows, one for each hole. B and C3 have no holes but still give one row each, so
    // that the beam itself is not lost.
    ASSERT_EQ(s.rows.size(), 4);
    const struct {
        const char* mark;
        int qty, span;
        const char* notes2;
        const char* notes3;
        int datum, direction, dimension, type, hasHoles;
    } want[] = {{"A", 2, 6000, "Gable", "South", 2, 1, 500, 0, 1},
                {"A", 2, 6000, "Gable", "South", 3, 0, 800, 1, 1},
                {"B", 4, 4500, "", "", 0, 0, 0, 0, 0},
                {"C3", 5, 5000, "Ridge", "Bay 4", 0, 0, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        // Both rows of A repeat the first record's quantity and span; the 9 and 7000 of the second
        // are gone. B's Has_Holes went in as null and reads back as 0.
        const QVariantMap& row = s.rows[i];
        EXPECT_EQ(row["Mark"].toString(), want[i].mark) << i;
        EXPECT_EQ(row["Qty"].toInt(), want[i].qty) << i;
        EXPECT_EQ(row["Span"].toInt(), want[i].span) << i;
        EXPECT_EQ(row["Notes_2"].toString(), want[i].notes2) << i;
        EXPECT_EQ(row["Notes_3"].toString(), want[i].notes3) << i;
        EXPECT_EQ(row["Datum"].toInt(), want[i].datum) << i;
        EXPECT_EQ(row["Direction"].toInt(), want[i].direction) << i;
        EXPECT_EQ(row["Dimension"].toInt(), want[i].dimension) << i;
        EXPECT_EQ(row["Hole_Type"].toInt(), want[i].type) << i;
        EXPECT_EQ(row["Has_Holes"].toInt(), want[i].hasHoles) << i;
    }
    failOnMessages();
}

TEST_F(frmEBEntryInHouseTest, OnTheSelectedTabTheGridShowsTheNotesAndARowWritesThemWithoutARevision) {
    // SetUp() has chosen tab 1, but no window is open yet, so this setting is the one it opens
    // with.
    useTab(2);
    QPointer<frmEBEntry> w = openLine();
    ASSERT_TRUE(w);
    MSGrid& grid = *w->grdArray[0];
    // Notes 2 and Notes 3 take the columns after the quantity, and no revision, section or angle
    // column is shown.
    ASSERT_EQ(grid.Cols(), 8);
    QStringList headers;
    for (int c = 0; c < 8; ++c)
        headers << grid.TextMatrix(0, c);
    EXPECT_EQ(headers, QStringList({"Mark", "Qty", "Notes 2", "Notes 3", "Span (mm)", "Cleat Holes?",
                                    "Strut Holes?", "Position"}));
    // Row 0 holds the headers, so row 1 is A and row 2 is B.
    EXPECT_EQ(grid.TextMatrix(1, 2), "Gable");
    EXPECT_EQ(grid.TextMatrix(2, 4), "4500");
    EXPECT_EQ(w->windowTitle(), "Eaves Beam Entry - Section [Eaves beam E265/150], Mark [A]");

    clsRQGrid& rq = w->grids().RQGrid_SelSections();
    // The cell's editor is looked up through the focus below, so the grid must have the focus
    // before the cell is chosen.
    if (!rq.HasFocus()) {
        rq.Grid()->setFocus(Qt::OtherFocusReason);
        settle();
    }
    rq.SetRowCol(1, 3);
    settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // The cast below is unchecked and relies on this name to prove that the focused widget is the
    // grid's text box.
    ASSERT_EQ(editor->objectName(), "txtGrid_SelSections");
    auto* text = static_cast<RQTextBox*>(editor);
    EXPECT_EQ(text->statusTip(), "Enter any notes 3");
    text->selectAll();
    QTest::keyClicks(text, "East");
    // Moving to another row is what writes the edited one; no accept key is pressed here.
    rq.SetRowCol(2, 3);
    settle();
    failOnMessages();
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(beams().Item(1).Notes_3(), "East");
    // The note is saved without marking the beam as revised: the code stays empty and the revision
    // date stays at the zero day.
    EXPECT_EQ(beams().Item(1).RevCode(), "");
    EXPECT_TRUE(vb::isZeroDay(beams().Item(1).revised()));
    EXPECT_EQ(grid.TextMatrix(1, 3), "East");
    EXPECT_EQ(w->windowTitle(), "Eaves Beam Entry - Section [Eaves beam E265/150], Mark [B]");
}

// The line changed by the statement cannot be read: no window opens, the
// user is told why, nothing is handed back, and the loop goes on (here to
// its end: no line is left).
void frmEBEntryInHouseTest::refusedLine(const QString& statement, const QString& why) {
    // The line has to be spoiled before it is opened, and the answer queued before the message
    // appears, because the message comes up while openLine() is still running.
    runSql(statement);
    m_prompts.answer(vb::vbOK);
    EXPECT_EQ(openLine(), nullptr);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Eaves Beam Entry");
    EXPECT_TRUE(m_prompts.messages()[0].text.contains(why)) << m_prompts.messages()[0].text.toStdString();
    EXPECT_TRUE(m_prompts.messages()[0].text.endsWith(
        "The marks of this order line cannot be read, so they cannot be detailed. The line is left as it "
        "is, and the next order line follows."));
    EXPECT_TRUE(waitUntil([&] { return !m_main || !m_main->isVisible(); }));
    const orderdb::Stored s = stored(3);
    // The line is still to do, and Has_Holes is still in sixth place among ten fields. A hand-back
    // would have moved it to the end, so this shows that the stored marks were left alone.
    EXPECT_FALSE(s.done);
    EXPECT_EQ(s.fields.size(), 10);
    EXPECT_EQ(s.fields.at(5), "Has_Holes");
}

TEST_F(frmEBEntryInHouseTest, ALineWithAQuantityNoBeamCanHoldOpensNoWindow) {
    // Position 1 is Qty. The value fits the database column but not the 16-bit quantity of a beam,
    // which ends at 32767, and the message must name the field.
    refusedLine(
        "UPDATE mark_values SET value = 99999 WHERE line_id = 3 AND family = 'EavesBeam' AND position = 1",
        "Qty");
}

TEST_F(frmEBEntryInHouseTest, ALineWithAnAngleNoBeamCanTakeOpensNoWindow) {
    // A whole number, but beyond the 16 bits a beam has for its angle. It must be refused with the
    // same message as a text that is no number, not wrapped round to some other angle.
    refusedLine("UPDATE order_lines SET flange_angle = '40000' WHERE id = 3",
                "The flange angle of this order line, \"40000\", is not a whole number of degrees.");
}

// An angle with no number in it is not read as 0 degrees: the beams would be
// made flat.
TEST_F(frmEBEntryInHouseTest, ALineWithAnAngleThatIsNoNumberOpensNoWindow) {
    refusedLine("UPDATE order_lines SET flange_angle = 'abc' WHERE id = 3",
                "The flange angle of this order line, \"abc\", is not a whole number of degrees.");
}

TEST_F(frmEBEntryInHouseTest, TheOrderLayoutReadsWholeAtSmallAndLargeSizes) {
    frmEBEntry* w = openLine();
    ASSERT_NE(w, nullptr);
    // An empty list means no layout problem was found; comparing lists makes a failure print the
    // problems themselves.
    EXPECT_EQ(entrywindow::layoutProblems(*m_main, *w, *w->tabArray0), QStringList());
}
