#include "platform/catalogue/OrderSelection.h"

#include "OrderTables.h"
#include "platform/catalogue/CatalogueError.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// A small order database made by the test through its own connection.
class OrderDatabase {
public:
    OrderDatabase() : path(dir.filePath("Orders.db")) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        EXPECT_EQ(testsupport::makeOrderTables(db), "");
    }
    ~OrderDatabase() {
        QSqlDatabase::database("fixture").close();
        QSqlDatabase::removeDatabase("fixture");
    }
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
    int count(const QString& table) {
        QSqlQuery q(QSqlDatabase::database("fixture"));
        EXPECT_TRUE(q.exec("SELECT count(*) FROM " + table));
        return q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir dir;
    QString path;
};

bool next(OrderSelection& s) {
    QString a, b;
    qint32 c = -1, d = 0;
    return s.NextLine(a, b, c, d);
}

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

TEST(OrderSelection, MissingEmptyOrTablelessDatabaseHasNoLines) {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString& path : {QString(), dir.filePath("none.db"), empty}) {
        OrderSelection selection(path);
        EXPECT_FALSE(next(selection)) << path.toStdString();
        EXPECT_FALSE(selection.SelvacMarks()) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db"))) << "a missing database is not made";
}

TEST(OrderSelection, DamagedDatabaseIsAClearError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.db");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    try {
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
        ASSERT_TRUE(q.exec("CREATE TABLE order_lines (id INTEGER PRIMARY KEY, order_number TEXT NOT NULL, "
                           "order_line TEXT NOT NULL, purchase_order TEXT NOT NULL DEFAULT '', line_type "
                           "INTEGER NOT NULL, sec_ref TEXT NOT NULL DEFAULT '', section_name TEXT NOT NULL "
                           "DEFAULT '', done INTEGER NOT NULL DEFAULT 0)"));
        ASSERT_TRUE(q.exec("INSERT INTO order_lines (order_number, order_line, line_type, sec_ref) VALUES "
                           "('A2', '7', 2, 'E215170')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("older");
    OrderSelection selection(path);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.OrderLine(), "7");
    EXPECT_EQ(selection.SecRef(), "E215170");
    EXPECT_EQ(selection.FlangeAngle(), "");
}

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
    selection.SaveSelvacMarks(set);
    auto back = selection.SelvacMarks();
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
    auto fresh = selection.SelvacMarks();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->RecordCount(), 0) << "a line never saved has no marks";

    RecordSet out = holeMarks();
    EXPECT_EQ(selection.SaveSelvacMarks(out), 0);
    auto back = selection.SelvacMarks();
    ASSERT_TRUE(back);
    for (int i = 0; i < out.FieldCount(); ++i)
        EXPECT_EQ(back->Field(i), out.Field(i));
    const auto rows = back->Rows();
    const auto expected = out.Rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t f = 0; f < expected[r].size(); ++f)
            EXPECT_EQ(rows[r][f], expected[r][f]) << r << "," << f;
    // The handed-back names also answer for the ones the order enters.
    back->MoveFirst();
    EXPECT_EQ(back->Value("Span").toInt(), 6000);
    EXPECT_EQ(back->Value("Dim_A").toInt(), 50);
    EXPECT_EQ(back->Value("Has_Holes").typeId(), QMetaType::Bool);

    // Saving again replaces; other families and lines are untouched.
    RecordSet one = holeMarks();
    EXPECT_EQ(selection.SaveTorvaneMarks(one), 0);
    EXPECT_EQ(selection.TorvaneMarks()->RecordCount(), 3);
    EXPECT_EQ(selection.EavesBeamMarks()->RecordCount(), 0);
    ASSERT_TRUE(next(selection));
    EXPECT_EQ(selection.SelvacMarks()->RecordCount(), 0);
}

TEST(OrderSelection, LockedDatabaseRefusesTheSaveAndKeepsTheStoredMarks) {
    OrderDatabase db;
    db.addLine("A1", "1", "", 1);
    OrderSelection selection(db.path);
    ASSERT_TRUE(next(selection));
    RecordSet first = holeMarks();
    selection.SaveSelvacMarks(first);

    QSqlQuery lock(QSqlDatabase::database("fixture"));
    ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
    RecordSet other;
    other.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    EXPECT_THROW(selection.SaveSelvacMarks(other), CatalogueError);
    ASSERT_TRUE(lock.exec("ROLLBACK"));
    EXPECT_EQ(selection.SelvacMarks()->RecordCount(), 3);
}

TEST(OrderSelection, SavingWithoutACurrentLineIsRefused) {
    OrderDatabase db;
    OrderSelection selection(db.path);
    RecordSet set = holeMarks();
    EXPECT_THROW(selection.SaveSelvacMarks(set), CatalogueError);
}
