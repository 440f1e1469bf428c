/*
 * Drives the main window's order loop over small SQLite order databases and checks which entry
 * window opens, what the user is told and whether the loop goes on. The fixture registers the
 * product families with entry functions that merely note their name, so a test reads the dispatch
 * order from that list. A test fills the database, loads the window, queues answers for the
 * message boxes and then calls the dispatcher directly for the first line. Later lines come
 * through the window's order timer, which either the program starts or the test starts in place of
 * a closing window. The current order selection, the family registry and the startup hooks are
 * global, so they are reset after each test.
 */
#include "../entry/OrderDatabaseCheck.h"
#include "../project/FamilyHooks.h"
#include "MainWindowFixture.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/vb/VbConstants.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace mainwindow;

namespace {

using testsupport::waitUntil;

// The main window in in-house mode over an order database of the given line types.
class OrderLinesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The setting is written before clsDetailing is built from the same path, so it is in
        // place whenever the file is read.
        testsupport::writeAll(Haldor().PathToApplicationINI(),
                              "[Detailing Software]\r\nInHouseDataServices=True\r\n");
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
        basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
        registerFamilies();
        // A stand-in for the accessories takes their line types.
        FamilyDescriptor accessories;
        // Index 0 is also the key by which the entry function is hung on this family further down,
        // so the registration has to come first.
        accessories.Index = 0;
        // Three line types share one family: 3, 4 and 5 all lead to the same entry function.
        accessories.OrderLineTypes = {3, 4, 5};
        accessories.OrderLineText = "a line of accessories";
        ProjectFamilies::Register(accessories);
        // The inner function keeps its own copy of the name, because it is called long after SetUp
        // has returned and the reference parameter is gone.
        const auto opens = [this](const QString& family) { return [this, family] { return open(family); }; };
        familyhooks::change(TorvaneProject::FamilyIndex,
                            [&](FamilyDescriptor& f) { f.OrderLine_Entry = opens("Torvane"); });
        familyhooks::change(SelvacProject::FamilyIndex,
                            [&](FamilyDescriptor& f) { f.OrderLine_Entry = opens("Selvac"); });
        familyhooks::change(EavesBeamProject::FamilyIndex, [this](FamilyDescriptor& f) {
            f.OrderLine_Entry = [this] {
                // The mark written from inside the entry function lets a test prove that the
                // dispatcher logs one line before the call and one after it.
                basDetailing::ErrorLog().Output("inside");
                return open("EavesBeam");
            };
        });
        familyhooks::change(0, [&](FamilyDescriptor& f) { f.OrderLine_Entry = opens("Accessory"); });
    }
    void TearDown() override {
        // The registered entry functions hold a pointer to this fixture, so they must go before it
        // does.
        ProjectFamilies::Clear();
        basDetailing::Startup() = {};
        OrderSelection::setCurrent(nullptr);
        MainWindowTest::TearDown();
    }

    void order(std::initializer_list<int> types) {
        const QString path = m_files + "/Orders.db";
        QStringList lines;
        int n = 0;
        for (int type : types)
            lines << QStringLiteral(
                         "INSERT INTO order_lines (order_number, order_line, purchase_order, line_type) "
                         "VALUES ('A1', '%1', 'PO9', %2)")
                         .arg(++n)
                         .arg(type);
        ASSERT_NO_FATAL_FAILURE(orderdb::create(path, lines));
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(path));
    }

    QStringList logLines() const {
        // Empty parts are dropped, so neighbouring list elements are neighbouring log entries.
        return QString::fromLatin1(testsupport::readAll(m_files + "/test.LOG"))
            .split("\r\n", Qt::SkipEmptyParts);
    }

    // A window opens unless its family is among those whose marks cannot be read.
    bool open(const QString& family) {
        // False tells the dispatcher that no window opened; the name is then not recorded, and the
        // loop moves on to the next line.
        if (unreadable.contains(family)) return false;
        opened << family;
        return true;
    }

    QStringList opened;
    QStringList unreadable;
};

} // namespace

TEST_F(OrderLinesTest, EachLineTypeOpensItsWindowOrSaysWhatIsMissing) {
    const struct {
        int type;
        const char* window;
        const char* box;
        bool goesOn; // the order timer runs for the next line
    } cases[] = {{0, "Torvane", "", false},
                 {1, "Selvac", "", false},
                 {2, "EavesBeam", "", false},
                 {3, "Accessory", "", false},
                 {4, "Accessory", "", false},
                 {5, "Accessory", "", false},
                 {-1, "", "TODO: None", false},
                 {6, "", "TODO: lptOther", false},
                 {7, "",
                  "Order Number [A1], Order Line [1]: its type (7) is not one this program knows.\r\rThe "
                  "line is left as it is, and the next order line follows.",
                  true}};
    // Each case gets a database with one line and a window of its own, both removed at the end of
    // the pass because the next case uses the same file path.
    for (const auto& c : cases) {
        opened.clear();
        m_prompts.clear();
        order({c.type});
        load();
        m_prompts.answer(vb::vbOK);
        basDetailing::OrderLine_Entry();
        EXPECT_EQ(opened, c.window[0] ? QStringList{c.window} : QStringList{}) << c.type;
        const auto boxes = m_prompts.messages();
        if (c.box[0]) {
            ASSERT_EQ(boxes.size(), 1) << c.type;
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].title, basDetailing::ApplicationTitle());
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << c.type;
        }
        // The caption names the line in every case, even where no window opens for it.
        EXPECT_EQ(caption(),
                  "Detailing Software - Order Number [A1], Order Line [1], Customer Purchase Order "
                  "Number [PO9]");
        EXPECT_TRUE(m_window);
        // Read before events are processed, so a timer just started for type 7 has not yet fired.
        EXPECT_EQ(m_window->tmrOrderSelection()->isActive(), c.goesOn) << c.type;
        // A timer left running could dispatch again while events are processed below.
        m_window->tmrOrderSelection()->stop();
        m_window->close();
        delete m_window.data();
        QApplication::processEvents();
        // The selection is dropped first, since a database file still open cannot be removed on
        // Windows.
        OrderSelection::setCurrent(nullptr);
        QFile::remove(m_files + "/Orders.db");
    }
}

TEST_F(OrderLinesTest, TheTimerDispatchesTheNextLineUntilNoneIsLeft) {
    order({0, 1, 2});
    load();
    basDetailing::OrderLine_Entry();
    EXPECT_EQ(opened, QStringList{"Torvane"});
    for (int i = 0; i < 2; ++i) {
        // The window's closing switches the order timer on.
        m_window->tmrOrderSelection()->start();
        // The direct call opened one window, so the first pass waits for two names and the second
        // for three.
        ASSERT_TRUE(waitUntil([&] { return opened.size() == i + 2; }));
        // An opened window holds the loop: the timer stays off until that window is done with.
        EXPECT_FALSE(m_window->tmrOrderSelection()->isActive());
    }
    EXPECT_EQ(opened, (QStringList{"Torvane", "Selvac", "EavesBeam"}));
    EXPECT_TRUE(caption().contains("Order Line [3]"));
    const QStringList lines = logLines();
    // A list search by regular expression needs the whole element to match, hence the leading
    // wildcard for whatever the log puts before the text.
    const int inside = int(lines.indexOf(QRegularExpression(".*inside$")));
    // Index 0 would not do either, because the entry before it is read next.
    ASSERT_GT(inside, 0);
    EXPECT_TRUE(lines[inside - 1].endsWith("Before: frmEBEntry.Entry"));
    EXPECT_TRUE(lines[inside + 1].endsWith("After: frmEBEntry.Entry"));

    // No line left: the main window goes, asking nothing.
    m_window->tmrOrderSelection()->start();
    EXPECT_TRUE(waitUntil([&] { return !m_window || !m_window->isVisible(); }));
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(opened.size(), 3);
}

// The next line the database will not give (another program holds it) is
// said with a try again: Yes asks the database again, No leaves the lines
// with the program open; once the database is free the timer takes the line.
TEST_F(OrderLinesTest, ANextLineTheDatabaseWithholdsIsToldWithATryAgain) {
    order({0, 1});
    load();
    basDetailing::OrderLine_Entry();
    ASSERT_EQ(opened, QStringList{"Torvane"});
    {
        // The connection and its query live in this block so that both are destroyed before
        // removeDatabase, which Qt requires.
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(m_files + "/Orders.db");
        ASSERT_TRUE(holder.open());
        QSqlQuery lock(holder);
        // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so other
        // connections can still read but not write.
        ASSERT_TRUE(lock.exec("BEGIN IMMEDIATE"));
        // Yes makes the program try again and fail again, which brings the second message; No then
        // ends the asking.
        m_prompts.answer(vb::vbYes).answer(vb::vbNo);
        m_window->tmrOrderSelection()->start();
        // The longer limit leaves room for two attempts that may each wait for the lock before
        // giving up.
        ASSERT_TRUE(waitUntil([&] { return m_prompts.messages().size() == 2; }, 15000));
        QCoreApplication::processEvents();
        ASSERT_TRUE(lock.exec("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase("holder");
    for (const auto& m : m_prompts.messages()) {
        EXPECT_EQ(m.text,
                  "The order database " + m_files +
                      "/Orders.db cannot be written:\rAnother program is using it (database is "
                      "locked).\r\rThe next order line cannot be taken. Try again?\r\rNo leaves the "
                      "order lines for now; they are taken up again when the program is next started.");
        EXPECT_EQ(m.buttons, vb::vbExclamation | vb::vbYesNo);
    }
    EXPECT_FALSE(m_window->tmrOrderSelection()->isActive());
    ASSERT_TRUE(m_window) << "the program stays open";
    EXPECT_EQ(opened, QStringList{"Torvane"});

    m_window->tmrOrderSelection()->start();
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened, (QStringList{"Torvane", "Selvac"}));
}

TEST_F(OrderLinesTest, NoOrderDatabaseEndsTheProgramAtOnce) {
    // The path names a file that is never created, as order() is not called here.
    OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_files + "/none.db"));
    load();
    m_window->show();
    basDetailing::OrderLine_Entry();
    EXPECT_TRUE(waitUntil([&] { return !m_window; }));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OrderLinesTest, ALineWithoutAWindowOrWithMarksThatCannotBeReadIsLeftAndTheNextFollows) {
    // a family without a window for its lines
    familyhooks::change(0, [](FamilyDescriptor& f) { f.OrderLine_Entry = nullptr; });
    unreadable << "Torvane"; // its window said why and did not open
    order({4, 0, 1});
    load();
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text,
              "Order Number [A1], Order Line [1]: it is a line of accessories, which this program cannot "
              "detail yet.\r\rThe line is left as it is, and the next order line follows.");
    EXPECT_EQ(m_prompts.messages()[0].title, basDetailing::ApplicationTitle());
    // The Torvane line opens nothing and says nothing more here; the Selvac line opens.
    ASSERT_TRUE(waitUntil([&] { return opened == QStringList{"Selvac"}; }));
    EXPECT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(caption().contains("Order Line [3]"));
    // Moving on from the Selvac line counts it done; the two left stay to be done.
    m_window->tmrOrderSelection()->start();
    EXPECT_TRUE(waitUntil([&] { return !m_window || !m_window->tmrOrderSelection()->isActive(); }));
    const QString path = m_files + "/Orders.db";
    EXPECT_FALSE(orderdb::stored(path, 1, "Selvac").done);
    EXPECT_FALSE(orderdb::stored(path, 2, "Selvac").done);
    EXPECT_TRUE(orderdb::stored(path, 3, "Selvac").done);
}

// A line type that is no number opens no window: the user is told which line,
// and the loop goes on to the next line.
TEST_F(OrderLinesTest, ALineTypeThatIsNoNumberIsToldAndTheLoopGoesOn) {
    order({1, 1});
    orderdb::runSql(m_files + "/Orders.db",
                    "UPDATE order_lines SET line_type = 'abc' WHERE order_line = '1'");
    // A new selection replaces the one order() made, so nothing it held from before the update can
    // count.
    OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_files + "/Orders.db"));
    load();
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    // The call only reports the bad line; the Selvac window comes later, by way of the timer.
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(
        m_prompts.messages()[0].text,
        "Order Number [A1], Order Line [1]: its line type \"abc\" is not one this program knows.\r\rThe "
        "line is left as it is, and the next order line follows.");
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{"Selvac"});
    EXPECT_TRUE(caption().contains("Order Line [2]"));
}

// A line another running program has claimed is passed over, and said so.
TEST_F(OrderLinesTest, ALineAnotherProgramHoldsIsSkippedWithAMessage) {
    order({0, 1});
    OrderSelection other(m_files + "/Orders.db");
    QString a, b;
    qint32 c = 0, d = 0;
    // Called for the claim alone; the values it hands back are not looked at.
    ASSERT_TRUE(other.NextLine(a, b, c, d));
    load();
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(
        m_prompts.messages()[0].text,
        "Order Number [A1], Order Line [1] is being detailed by another program, so it has been skipped.");
    EXPECT_EQ(opened, QStringList{"Selvac"});
    EXPECT_TRUE(caption().contains("Order Line [2]"));
}
