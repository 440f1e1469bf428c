#include "tools/orderdb/SampleOrders.h"

#include "detailing/selvac/SVInHouse.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/recordset/RecordSet.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// One row: a mark's values, and a hole when dimension is not 0 (a web hole
// pair offset from the first support, 14 mm holes).
struct Row {
    const char* mark;
    const char* assembly;
    int assemblyQty;
    int qty;
    int span;
    const char* notes2;
    int dimension;
};

struct Line {
    const char* orderLine;
    const char* secRef;
    const char* sectionName;
    std::initializer_list<Row> rows;
};

const Line kLines[] = {
    {"1",
     "L175/65/16",
     "Selvac L175/65 1.6 mm",
     {{"R1", "RF1", 2, 4, 6000, "Gridline A", 500},
      {"R1", "RF1", 2, 4, 6000, "Gridline A", 5500},
      {"R2", "", 0, 2, 4500, "", 0}}},
    {"2", "H200/75/20", "Selvac H200/75 2.0 mm", {{"P1", "", 0, 6, 7200, "Gable", 3600}}},
};

QVariant valueOf(const Row& row, const QString& field) {
    if (field == "Mark") return QString::fromLatin1(row.mark);
    if (field == "Assembly") return QString::fromLatin1(row.assembly);
    if (field == "AssemblyQty") return row.assemblyQty;
    if (field == "Qty") return row.qty;
    if (field == "Span") return row.span;
    if (field == "Notes_2") return QString::fromLatin1(row.notes2);
    if (field == "Notes_3") return QString();
    if (field == "Has_Holes") return row.dimension != 0 ? 1 : 0;
    if (row.dimension == 0) {
        if (field == "HQFCode") return QString();
        return 0;
    }
    if (field == "Datum") return 2;
    if (field == "Direction") return 1;
    if (field == "Dimension") return row.dimension;
    if (field == "Dim_A") return 40;
    if (field == "Dim_B") return 65;
    if (field == "Hole_Type") return 2;
    if (field == "HQFCode") return QStringLiteral("14");
    return 0;
}

class Writer {
public:
    explicit Writer(const QString& path) : m_connection(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
    }
    ~Writer() { QSqlDatabase::removeDatabase(m_connection); }

    QString write() {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (!db.open()) return db.lastError().text();
        const QString why = fill(db);
        db.close();
        return why;
    }

private:
    QString fill(QSqlDatabase& db) {
        if (!db.transaction()) return db.lastError().text();
        for (const QString& statement : OrderSelection::Schema().split(QLatin1Char(';'))) {
            if (statement.trimmed().isEmpty()) continue;
            QSqlQuery make(db);
            if (!make.exec(statement)) return make.lastError().text();
        }
        QSqlQuery line(db);
        line.prepare(QStringLiteral("INSERT INTO order_lines (order_number, order_line, purchase_order, "
                                    "line_type, sec_ref, section_name) VALUES (?, ?, ?, 1, ?, ?)"));
        QSqlQuery field(db);
        field.prepare(QStringLiteral("INSERT INTO mark_fields (line_id, family, position, name, type, size, "
                                     "attributes) VALUES (?, 'Selvac', ?, ?, ?, ?, ?)"));
        QSqlQuery value(db);
        value.prepare(QStringLiteral("INSERT INTO mark_values (line_id, family, row_no, position, value) "
                                     "VALUES (?, 'Selvac', ?, ?, ?)"));
        for (const Line& l : kLines) {
            for (const char* text : {"ORD-1042", l.orderLine, "PO-7731", l.secRef, l.sectionName})
                line.addBindValue(QString::fromLatin1(text));
            if (!line.exec()) return line.lastError().text();
            const QVariant id = line.lastInsertId();
            int position = 0;
            for (const InHouseFields::OutField& f : SVInHouse::EntryLayout()) {
                const int attributes = position == 0 ? adodb::adFldUnspecified : adodb::adFldIsNullable;
                for (const QVariant& v : {id, QVariant(position++), QVariant(QString::fromLatin1(f.name)),
                                          QVariant(f.type), QVariant(f.size), QVariant(attributes)})
                    field.addBindValue(v);
                if (!field.exec()) return field.lastError().text();
            }
            int rowNo = 0;
            for (const Row& r : l.rows) {
                position = 0;
                for (const InHouseFields::OutField& f : SVInHouse::EntryLayout()) {
                    for (const QVariant& v :
                         {id, QVariant(rowNo), QVariant(position++), valueOf(r, QString::fromLatin1(f.name))})
                        value.addBindValue(v);
                    if (!value.exec()) return value.lastError().text();
                }
                ++rowNo;
            }
        }
        if (!db.commit()) return db.lastError().text();
        return {};
    }

    QString m_connection;
};

} // namespace

namespace SampleOrders {

QString write(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path))
        return QStringLiteral("%1 cannot be replaced.").arg(path);
    const QString why = Writer(path).write();
    return why.isEmpty() ? why : QStringLiteral("%1 cannot be written: %2").arg(path, why);
}

} // namespace SampleOrders
