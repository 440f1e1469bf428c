#pragma once
// The program's order tables made in a test's own order database.
#include "platform/catalogue/OrderSelection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace testsupport {

// Runs the order database's schema in db: the error of the first statement
// refused, empty when every one ran.
inline QString makeOrderTables(QSqlDatabase& db) {
    for (const QString& statement : OrderSelection::Schema().split(';', Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty()) continue;
        QSqlQuery q(db);
        if (!q.exec(statement)) return q.lastError().text();
    }
    return QString();
}

} // namespace testsupport
