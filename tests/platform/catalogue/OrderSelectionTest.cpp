/*
 * Checks how OrderSelection hands out order lines and reads and saves their marks, using temporary
 * SQLite files. OrderDatabase fills such a file through its own connection, "fixture", so a test
 * can prepare, lock or inspect the data from outside the selection. A test usually adds lines,
 * opens a selection on the path and calls next; the texts, Marks and SaveMarks then concern the
 * line it moved to. Before the first next there is no current line, and the tests pin down what
 * each call gives then.
 */
#include "platform/catalogue/OrderSelection.h"

#include "OrderTables.h"
#include "platform/catalogue/CatalogueError.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <tuple>

namespace {

// A small order database made by the test through its own connection.
class OrderDatabase {
public:
    // The local handle ends with the constructor, and later helpers look the connection up again
    // by its name. That name is fixed, so two OrderDatabase objects must not be alive at once: the
    // second would take over the first one's connection.
    OrderDatabase() : path(dir.filePath("Orders.db")) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        EXPECT_EQ(testsupport::makeOrderTables(db), "");
    }
    // The handle used for closing is a temporary that is gone before removeDatabase runs. Qt warns
    // when a connection is removed while handles or queries still use it, so a test's own queries
    // must end before this object does.
    ~OrderDatabase() {
        QSqlDatabase::database("fixture").close();
        QSqlDatabase::removeDatabase("fixture");
    }
    // The line's id is left to the database. Tests that store marks directly pass 1 for the first
    // line added. The section name is made from secRef, so "C20015" gives "Section C20015".
    void addLine(const QString& order, const QString& line, const QString& po, int type,
                 const QString& secRef = "C15015") {
        QSqlQuery q(QSqlDatabase::database("fixture"));
        q.prepare("INSERT INTO order_lines (order_number, order_line, purchase_order, line_type, sec_ref, "
                  "section_name) VALUES (?, ?, ?, ?, ?, ?)");
        for (const QVariant& v : {QVariant(order), QVariant(line), QVariant(po), QVariant(type),
                                  QVariant(secRef), QVariant("Section " + secRef)})
            q.addBindValue(v);
        EXPECT_TRUE(q.exec());
    }
    // Stores a family's fields as the order system does: (position, name, type).
    void addFields(int line, const QString& family, const QList<std::tuple<int, QString, int>>& fields) {
        // The last two columns get the same 60 and 64 for each field, so layouts made here differ
        // in position, name and type alone.
        for (const auto& [position, name, type] : fields)
            exec("INSERT INTO mark_fields VALUES (?, ?, ?, ?, ?, 60, 64)",
                 {line, family, position, name, type});
    }
    // A null QVariant stores a row holding NULL, which is not the same as adding no value; the
    // tests of rows without a mark use both.
    void addValue(int line, const QString& family, int row, int position, const QVariant& value) {
        exec("INSERT INTO mark_values VALUES (?, ?, ?, ?, ?)", {line, family, row, position, value});
    }
    // Values are bound to the question marks in order. A failure is reported with its SQL, but the
    // test carries on.
    void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(QSqlDatabase::database("fixture"));
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
    }
    // Gives the first column of the first row. With no row the expectation fails and the result is
    // an invalid QVariant.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(QSqlDatabase::database("fixture"));
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec() && q.next()) << sql.toStdString();
        return q.value(0);
    }
    // The table name is joined into the text because SQL parameters can stand for values, not for
    // names.
    int count(const QString& table) {
        QSqlQuery q(QSqlDatabase::database("fixture"));
        EXPECT_TRUE(q.exec("SELECT count(*) FROM " + table));
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Must stay declared before path: members are initialised in the order of declaration, and
    // path is built from this folder. The folder is removed after the destructor's body has closed
    // the connection.
    QTemporaryDir dir;
    QString path;
};

// Drops the values NextLine hands out, for tests that care whether there is a line or read its
// texts from the selection.
bool next(OrderSelection& s) {
    QString a, b;
    qint32 c = -1, d = 0;
    return s.NextLine(a, b, c, d);
}

// Three rows in which mark A1 comes twice, with DimA 50 and 75, so a save that kept one row per
// mark would show. B2 brings an empty code and a false flag, which must not be lost as if they
// were missing.
RecordSet holeMarks() {
    RecordSet set;
    set.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    set.Append("Datum_1t2", adodb::adInteger, 4, adodb::adFldIsNullable);
    set.Append("DimA", adodb::adInteger, 4, adodb::adFldIsNullable);
    set.Append("HQFCode", adodb::adChar, 2, adodb::adFldIsNullable);
    set.Append("Has_Holes", adodb::adBoolean, 1, adodb::adFldIsNullable);
    const struct {
        const char* mark;
        int span, dimA;
        const char* code;
        bool holes;
    } rows[] = {{"A1", 6000, 50, "A", true}, {"A1", 6000, 75, "B", true}, {"B2", 4000, 0, "", false}};
    for (const auto& r : rows) {
        set.AddNew();
        set.setValue("Mark", r.mark);
        set.setValue("Datum_1t2", r.span);
        set.setValue("DimA", r.dimA);
        set.setValue("HQFCode", r.code);
        set.setValue("Has_Holes", r.holes);
        set.Update();
    }
    return set;
}

} // namespace

// The three paths are no name at all, a file that does not exist and a file of no bytes. SQLite
// takes the last as a valid database without tables. Marks gives nothing here, unlike for a line
// without marks, which gets an empty record set.
TEST(OrderSelection, MissingEmptyOrTablelessDatabaseHasNoLines) {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString& path : {QString(), dir.filePath("none.db"), empty}) {
        OrderSelection selection(path);
        EXPECT_FALSE(next(selection)) << path.toStdString();
        EXPECT_FALSE(selection.Marks(QStringLiteral("Selvac"))) << path.toStdString();
    }
    // SQLite normally creates a missing file when it opens it, so this would catch a selection
    // that opened the path without looking first.
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db"))) << "a missing database is not made";
}

TEST(OrderSelection, DamagedDatabaseIsAClearError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.db");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A SQLite file begins with a fixed header text, so a page of "x" is recognised as no
    // database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    try {
        // Nothing else is called on the selection, so the error has to come from the constructor.
        OrderSelection selection(path);
        FAIL() << "a damaged database was taken";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(e.message().startsWith("The order database " + path)) << e.message().toStdString();
    }
}

TEST(OrderSelection, WorksThroughTheLinesInOrderAndGivesEachOnesTexts) {
    OrderDatabase db;
    db.addLine("A1", "3", "PO9", 1, "C20015");
    db.addLine("A1", "4", "PO9", 2);
    OrderSelection selection(db.path);
    // Starts at a value the selection would not give, so the -1 below shows that LineType wrote
    // it.
    qint32 type = 99;
    selection.LineType(type);
    EXPECT_EQ(type, -1);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.OrderNumber(), "A1");
    EXPECT_EQ(selection.OrderLine(), "3");
    EXPECT_EQ(selection.CustomerPONumber(), "PO9");
    EXPECT_EQ(selection.SecRef(), "C20015");
    EXPECT_EQ(selection.SectionName(), "Section C20015");
    selection.LineType(type);
    EXPECT_EQ(type, 1);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.OrderLine(), "4");
    EXPECT_FALSE(next(selection));
    // Asking again after the end must stay harmless and still give no line.
    EXPECT_FALSE(next(selection));

    // Worked-through lines are not offered again.
    OrderSelection again(db.path);
    EXPECT_FALSE(next(again));
}

TEST(OrderSelection, AnEavesBeamLineGivesItsAngleAndAnOlderDatabaseABlankOne) {
    {
        OrderDatabase db;
        db.addLine("A1", "1", "PO9", 2, "E185140");
        {
            QSqlQuery q(QSqlDatabase::database("fixture"));
            // The angle is text: "-06" has to keep its leading zero, which a number would lose.
            ASSERT_TRUE(q.exec("UPDATE order_lines SET flange_angle = '-06'"));
        }
        OrderSelection selection(db.path);
        EXPECT_EQ(selection.FlangeAngle(), "");
        ASSERT_TRUE(next(selection));
        EXPECT_EQ(selection.FlangeAngle(), "-06");
    }
    // Made before the lines carried an angle.
    QTemporaryDir dir;
    const QString path = dir.filePath("Older.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // This table has neither flange_angle nor claimed_by, so the selection must cope with both
        // columns being absent and still offer the line.
        ASSERT_TRUE(q.exec("CREATE TABLE order_lines (id INTEGER PRIMARY KEY, order_number TEXT NOT NULL, "
                           "order_line TEXT NOT NULL, purchase_order TEXT NOT NULL DEFAULT '', line_type "
                           "INTEGER NOT NULL, sec_ref TEXT NOT NULL DEFAULT '', section_name TEXT NOT NULL "
                           "DEFAULT '', done INTEGER NOT NULL DEFAULT 0)"));
        ASSERT_TRUE(q.exec("INSERT INTO order_lines (order_number, order_line, line_type, sec_ref) VALUES "
                           "('A2', '7', 2, 'E215170')"));
        db.close();
    }
    // The block above has ended the query and the handle, so nothing uses the connection any more
    // when it is removed.
    QSqlDatabase::removeDatabase("older");
    OrderSelection selection(path);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.OrderLine(), "7");
    EXPECT_EQ(selection.SecRef(), "E215170");
    EXPECT_EQ(selection.FlangeAngle(), "");
}

// The quote in the text would end a string literal if it were pasted into SQL. It travels as an
// order number and as a mark, and both must come back unchanged with the table and its one row
// still there.
TEST(OrderSelection, TextFromTheDatabaseIsOnlyEverData) {
    OrderDatabase db;
    const QString hostile = "X'); DROP TABLE order_lines; --";
    db.addLine(hostile, "1", "PO'1", 1);
    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.OrderNumber(), hostile);
    RecordSet set;
    set.Append("Mark", adodb::adVarChar, 40, adodb::adFldUnspecified);
    set.AddNew();
    set.setValue("Mark", hostile);
    selection.SaveMarks(QStringLiteral("Selvac"), set);
    auto back = selection.Marks(QStringLiteral("Selvac"));
    ASSERT_TRUE(back);
    back->MoveFirst();
    EXPECT_EQ(back->Value("Mark").toString(), hostile);
    EXPECT_EQ(db.count("order_lines"), 1);
}

TEST(OrderSelection, MarksWithHolesComeBackAsHandedOverPerFamilyAndLine) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    db.addLine("A1", "2", "", 1);
    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    auto fresh = selection.Marks(QStringLiteral("Selvac"));
    ASSERT_TRUE(fresh);
    // A line with no saved marks gives a record set of no rows, not a null result.
    EXPECT_EQ(fresh->RecordCount(), 0) << "a line never saved has no marks";

    RecordSet out = holeMarks();
    EXPECT_EQ(selection.SaveMarks(QStringLiteral("Selvac"), out), 0);
    auto back = selection.Marks(QStringLiteral("Selvac"));
    ASSERT_TRUE(back);
    // Compares whole field definitions, so a field's type, size or flags lost in storage would
    // show as well as a changed name.
    for (int i = 0; i < out.FieldCount(); ++i)
        EXPECT_EQ(back->Field(i), out.Field(i));
    const auto rows = back->Rows();
    const auto expected = out.Rows();
    // Stops the test on a difference in size, since the loops below index both lists with the same
    // r and f.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t f = 0; f < expected[r].size(); ++f)
            EXPECT_EQ(rows[r][f], expected[r][f]) << r << "," << f;
    // As handed over, under the handed-back names (the Selvac reader adds the entered ones).
    back->MoveFirst();
    EXPECT_EQ(back->Value("Datum_1t2").toInt(), 6000);
    EXPECT_EQ(back->Value("DimA").toInt(), 50);
    EXPECT_FALSE(back->HasField("Span"));
    // SQLite has no boolean storage type, so a Bool here shows that the field's type was restored
    // and not just its value.
    EXPECT_EQ(back->Value("Has_Holes").typeId(), QMetaType::Bool);

    // Saving again replaces; other families and lines are untouched.
    RecordSet one = holeMarks();
    EXPECT_EQ(selection.SaveMarks(QStringLiteral("Torvane"), one), 0);
    EXPECT_EQ(selection.Marks(QStringLiteral("Torvane"))->RecordCount(), 3);
    EXPECT_EQ(selection.Marks(QStringLiteral("EavesBeam"))->RecordCount(), 0);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.Marks(QStringLiteral("Selvac"))->RecordCount(), 0);
}

TEST(OrderSelection, LockedDatabaseRefusesTheSaveAndKeepsTheStoredMarks) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    RecordSet first = holeMarks();
    selection.SaveMarks(QStringLiteral("Selvac"), first);

    QSqlQuery lock(QSqlDatabase::database("fixture"));
    // The fixture connection now holds the write lock, so the save from the selection's connection
    // cannot go through.
    ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
    // Has a field but no rows: had this save gone through, the count at the end would be 0 instead
    // of 3.
    RecordSet other;
    other.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    try {
        selection.SaveMarks(QStringLiteral("Selvac"), other);
        // Records the failure without leaving the test, so the rollback below still runs.
        ADD_FAILURE() << "a locked database took the marks";
    } catch (const CatalogueError& e) {
        // The user is told who holds it, without the driver's inner step.
        EXPECT_EQ(e.message(), "The order database " + db.path +
                                   " cannot be written:\rAnother program is using it (database is locked).");
    }
    // The lock has to go before the marks are read back through the selection.
    ASSERT_TRUE(lock.exec("ROLLBACK"));
    EXPECT_EQ(selection.Marks(QStringLiteral("Selvac"))->RecordCount(), 3);
}

// The database has no lines and next is not called. The marks would belong to nothing, so the save
// throws instead of returning a code.
TEST(OrderSelection, SavingWithoutACurrentLineIsRefused) {
    OrderDatabase db;
    OrderSelection selection(db.path);
    RecordSet set = holeMarks();
    EXPECT_THROW(selection.SaveMarks(QStringLiteral("Selvac"), set), CatalogueError);
}

// The order system may leave a field out of a layout: every value still goes
// to the field its position names, and numbers come as stored, never made 0
// or cut to 32 bits on the way.
TEST(OrderSelection, MarksAreReadByTheirFieldsNamesAndNumbersAsStored) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    // Positions 1, 3 and 4 are missing on purpose. Span is the third field but has position 5, so
    // a reader that counted fields instead of matching positions would put 6000 in the wrong
    // place.
    db.addFields(1, "Selvac", {{0, "Mark", 200}, {2, "Qty", 3}, {5, "Span", 3}, {6, "Notes_2", 200}});
    // The second row puts text in the numeric field Qty, a number above the 32-bit limit of
    // 2147483647 in Span, and a null in Notes_2.
    const QVariant values[][4] = {{"R1", 4, 6000, "north"}, {"R2", "four", qint64(99999999999), QVariant()}};
    for (int row = 0; row < 2; ++row)
        for (int f = 0; f < 4; ++f)
            db.addValue(1, "Selvac", row, QList<int>{0, 2, 5, 6}[f], values[row][f]);
    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    auto marks = selection.Marks(QStringLiteral("Selvac"));
    ASSERT_TRUE(marks);
    ASSERT_EQ(marks->RecordCount(), 2);
    marks->MoveFirst();
    EXPECT_EQ(marks->Value("Qty").toInt(), 4);
    EXPECT_EQ(marks->Value("Span").toInt(), 6000);
    EXPECT_EQ(marks->Value("Notes_2").toString(), "north");
    marks->MoveNext();
    EXPECT_EQ(marks->Value("Qty").toString(), "four");
    EXPECT_EQ(marks->Value("Span").toLongLong(), 99999999999);
    EXPECT_TRUE(marks->Value("Notes_2").isNull());
    // The null note does not count: a row is without a mark when its Mark is missing, whatever its
    // other fields hold.
    EXPECT_EQ(selection.RowsWithoutMark(), 0);
}

// A row whose mark is null is not detailed; it is counted for the user, and
// handing the line's marks back keeps it with its values, by their names.
TEST(OrderSelection, RowsWithoutAMarkAreCountedAndKeptByTheHandBack) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    // Qty and Order_Note are not among the fields holeMarks hands over, so the save must carry
    // them into the new layout to keep the values of the two rows without a mark.
    db.addFields(1, "Selvac", {{0, "Mark", 200}, {1, "Qty", 3}, {2, "Order_Note", 200}});
    db.addValue(1, "Selvac", 0, 0, "R1");
    db.addValue(1, "Selvac", 0, 1, 2);
    db.addValue(1, "Selvac", 1, 0, QVariant());
    db.addValue(1, "Selvac", 1, 1, 5);
    db.addValue(1, "Selvac", 1, 2, "ask the office");
    db.addValue(1, "Selvac", 2, 1, 7); // no mark value at all
    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    auto marks = selection.Marks(QStringLiteral("Selvac"));
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->RecordCount(), 1);
    EXPECT_EQ(selection.RowsWithoutMark(), 2);

    RecordSet out = holeMarks();
    ASSERT_EQ(selection.SaveMarks(QStringLiteral("Selvac"), out), 0);
    // The three rows handed over take numbers 0 to 2, so row_no from 3 on picks out the kept rows.
    // The join finds a value's position through the field's name, because the save may give Qty
    // another position than the 1 it had.
    const auto markless = [&](const QString& field) {
        return db
            .scalar("SELECT group_concat(v.value, ',') FROM mark_values v JOIN mark_fields f ON "
                    "f.line_id = v.line_id AND f.family = v.family AND f.position = v.position WHERE "
                    "f.name = ? AND v.row_no >= 3 ORDER BY v.row_no",
                    {field})
            .toString();
    };
    EXPECT_EQ(markless("Qty"), "5,7");
    EXPECT_EQ(markless("Order_Note"), "ask the office");
    auto back = selection.Marks(QStringLiteral("Selvac"));
    // Three are the rows of holeMarks. R1 had a mark and was read, so it is replaced, while the
    // two kept rows are counted apart.
    EXPECT_EQ(back->RecordCount(), 3);
    EXPECT_EQ(selection.RowsWithoutMark(), 2);
    // Handed back again, they are still there once each.
    RecordSet again = holeMarks();
    selection.SaveMarks(QStringLiteral("Selvac"), again);
    // If the kept rows were added without the old ones being cleared, this would hold 5 and 7
    // twice.
    EXPECT_EQ(markless("Qty"), "5,7");
}

// A database whose later pages cannot be read (here damaged, as a disk that
// fails gives them): the marks read before the failure are no line's marks,
// and the hand-back, which puts back every row it did not read, is refused
// before it takes away those it could not read.
TEST(OrderSelection, MarksThatCannotAllBeReadAreRefusedAndNotHandedBack) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    db.addFields(1, "Selvac", {{0, "Mark", 200}, {1, "Qty", 3}, {2, "Order_Note", 200}});
    // Makes each row long enough for the marks to fill many pages, so the damage can fall among
    // them.
    const QString note(50, 'n');
    // One transaction for all 4500 inserts; otherwise each would be committed to disk by itself.
    db.exec("BEGIN");
    for (int row = 0; row < 1500; ++row) {
        // Odd rows get a null mark, so 750 of the 1500 are rows that a save has to carry over.
        db.addValue(1, "Selvac", row, 0, row % 2 ? QVariant() : QVariant(QString("M%1").arg(row)));
        db.addValue(1, "Selvac", row, 1, row);
        db.addValue(1, "Selvac", row, 2, note);
    }
    db.exec("COMMIT");
    ASSERT_EQ(db.count("mark_values"), 4500);
    // The file is about to be changed directly, so the connection must not keep it open or answer
    // from pages it has in memory.
    QSqlDatabase::database("fixture").close();
    QFile file(db.path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 page = 4096;
    ASSERT_GT(file.size(), 40 * page);
    // Starts eight pages from the end and overwrites four, leaving the last four and the front of
    // the file as they were. The length stays the same, and the order line can still be found.
    ASSERT_TRUE(file.seek(file.size() - 8 * page));
    file.write(QByteArray(4 * page, '\xFF'));
    file.close();

    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    // Gives the error's message, or "read" when nothing was thrown, which then fails the
    // comparison of the beginning.
    const auto refused = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const CatalogueError& e) {
            return e.message();
        }
        return QString("read");
    };
    EXPECT_TRUE(refused([&] {
                    selection.Marks(QStringLiteral("Selvac"));
                }).startsWith("The order database " + db.path + " cannot be read:\r"));
    RecordSet out = holeMarks();
    // The message says "read" although this is a save: SaveMarks fails while fetching the rows it
    // must keep, before it replaces anything.
    EXPECT_TRUE(refused([&] {
                    selection.SaveMarks(QStringLiteral("Selvac"), out);
                }).startsWith("The order database " + db.path + " cannot be read:\r"));
}

// Two programs on one database: the second passes over the line the first
// claimed, a claim of a program that has ended is taken over, and a program
// hands back only a line it holds.
TEST(OrderSelection, LinesAreClaimedOneProgramEach) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    db.addLine("A1", "2", "", 1);
    db.addLine("A1", "3", "", 1);
    // Both selections live in this one test process, yet each must respect the other's claim.
    OrderSelection first(db.path), second(db.path);
    ASSERT_TRUE(next(first));
    EXPECT_EQ(first.OrderLine(), "1");
    EXPECT_TRUE(first.SkippedLines().isEmpty());
    ASSERT_TRUE(next(second));
    EXPECT_EQ(second.OrderLine(), "2");
    EXPECT_EQ(second.SkippedLines(), QStringList{"Order Number [A1], Order Line [1] is being detailed by "
                                                 "another program, so it has been skipped."});

    // Line 2's program ends without finishing it; the next one to start takes it over.
    const QString ended = OrderSelection::processClaim().section('/', 0, 0) + "/999999999/1/gone";
    db.exec("UPDATE order_lines SET claimed_by = ? WHERE order_line = '2'", {ended});
    EXPECT_FALSE(OrderSelection::claimerRunning(ended));
    // A claim from another machine counts as running, so its line is not taken over.
    EXPECT_TRUE(OrderSelection::claimerRunning("another-host/1/1/x"));
    OrderSelection third(db.path);
    ASSERT_TRUE(next(third));
    EXPECT_EQ(third.OrderLine(), "2");
    EXPECT_EQ(third.SkippedLines().size(), 1);

    // Line 2 has moved on to the third program: the second may not write it.
    RecordSet marks = holeMarks();
    EXPECT_THROW(second.SaveMarks(QStringLiteral("Selvac"), marks), CatalogueError);
    EXPECT_EQ(db.count("mark_values"), 0);
    EXPECT_EQ(third.SaveMarks(QStringLiteral("Selvac"), marks), 0);
    // Nor does moving on mark it done.
    ASSERT_TRUE(next(second));
    EXPECT_EQ(second.OrderLine(), "3");
    EXPECT_EQ(db.scalar("SELECT done FROM order_lines WHERE order_line = '2'").toInt(), 0);

    // A program that closes lets go of the line it was on.
    {
        OrderSelection fourth(db.path);
        EXPECT_FALSE(next(fourth)); // all three held
        EXPECT_EQ(fourth.SkippedLines().size(), 3);
    }
    const QString held = db.scalar("SELECT claimed_by FROM order_lines WHERE order_line = '1'").toString();
    EXPECT_FALSE(held.isEmpty());
}

TEST(OrderSelection, AClosingProgramLetsGoOfItsUnfinishedLine) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    {
        OrderSelection first(db.path);
        ASSERT_TRUE(next(first));
    }
    // The block's end destroyed the selection, which cleared its claim. The line was not marked
    // done, so the next selection gets it without a note of skipping.
    EXPECT_EQ(db.scalar("SELECT claimed_by FROM order_lines").toString(), "");
    OrderSelection again(db.path);
    ASSERT_TRUE(next(again));
    EXPECT_TRUE(again.SkippedLines().isEmpty());
    EXPECT_EQ(again.OrderLine(), "1");
}

TEST(OrderSelection, ALineTypeThatIsNoNumberOpensNothing) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    // SQLite keeps text it cannot convert even in an INTEGER column. The update has no WHERE, so
    // it must run before the second line is added, or both would be changed.
    db.exec("UPDATE order_lines SET line_type = 'abc'");
    db.addLine("A1", "2", "", 1);
    OrderSelection selection(db.path);
    // A line with an unknown type is still offered, not passed over; the caller learns of it from
    // LineProblem, and LineType gives the same -1 as when there is no line.
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.LineProblem(), "its line type \"abc\" is not one this program knows.");
    qint32 type = 99;
    selection.LineType(type);
    EXPECT_EQ(type, -1);
    ASSERT_TRUE(next(selection));
    // The problem belongs to the current line and must not linger after moving to a good one.
    EXPECT_EQ(selection.LineProblem(), "");
}
