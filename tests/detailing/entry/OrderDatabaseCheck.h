#pragma once
// The in-house tests' order database, through a connection of their own: one
// made afresh with its lines, what a line holds of a family's marks, and a
// statement run to change the fixture.
#include "OrderTables.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace orderdb {

// A fresh order database at path: the program's tables, then each statement.
inline void create(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        ASSERT_EQ(testsupport::makeOrderTables(db), "");
        for (const QString& statement : statements)
            ASSERT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

// A line's marks of one family as stored: field names in order, rows by
// field name, and whether the program has moved on from the line.
struct Stored {
    QStringList fields;
    QList<QVariantMap> rows;
    bool done = false;
};

inline Stored stored(const QString& database, int line, const QString& family) {
    Stored s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(database);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare("SELECT name FROM mark_fields WHERE line_id = ? AND family = ? ORDER BY position");
        q.addBindValue(line);
        q.addBindValue(family);
        EXPECT_TRUE(q.exec());
        while (q.next())
            s.fields << q.value(0).toString();
        q.prepare("SELECT row_no, position, value FROM mark_values WHERE line_id = ? AND family = ? ORDER BY "
                  "row_no, position");
        q.addBindValue(line);
        q.addBindValue(family);
        EXPECT_TRUE(q.exec());
        while (q.next()) {
            const int row = q.value(0).toInt();
            while (s.rows.size() <= row)
                s.rows << QVariantMap{};
            s.rows[row][s.fields.value(q.value(1).toInt())] = q.value(2);
        }
        q.prepare("SELECT done FROM order_lines WHERE id = ?");
        q.addBindValue(line);
        EXPECT_TRUE(q.exec() && q.next());
        s.done = q.value(0).toInt() == 1;
        db.close();
    }
    QSqlDatabase::removeDatabase("check");
    return s;
}

inline void runSql(const QString& database, const QString& statement) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "change");
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("change");
}

} // namespace orderdb
