/*
 * Hands out the open lines of an SQLite order database one at a time, and reads and writes the
 * marks of the line in hand. The constructor opens the database and finds out which columns it
 * has; NextLine then closes the former line, claims the next free one in the same transaction and
 * keeps it in m_line, which the marks methods work on. Several programs can share a database
 * because a claim names the process that made it, so a claim left by an ended process can be told
 * from a live one. A database error goes through fail and becomes a CatalogueError.
 */
#include "platform/catalogue/OrderSelection.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/SqlService.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QSysInfo>
#include <QUuid>
#include <utility>

namespace {

std::unique_ptr<OrderSelection>& held() {
    static std::unique_ptr<OrderSelection> selection;
    return selection;
}

// Does not return: it throws with the path, what could not be done and the cause. The lock text
// arrives once the busy timeout set in the constructor has run out.
[[noreturn]] void fail(const QString& path, const QString& what, const QString& error) {
    // A lock outlasting the wait is another program at work on the database:
    // said so, as it passes once that program is done.
    const QString why = error.contains(QStringLiteral("database is locked"), Qt::CaseInsensitive)
                            ? QStringLiteral("Another program is using it (database is locked).")
                            : error;
    throw CatalogueError(QStringLiteral("The order database %1 %2:\r%3").arg(path, what, why));
}

using Query = std::unique_ptr<SqlService::Query>;

// Callers then bind one value for each "?" of the SQL, in the order they stand there, before they
// call run.
Query prepared(SqlService::Connection& db, const QString& path, const QString& sql) {
    Query query = db.query();
    if (!query->prepare(sql)) fail(path, QStringLiteral("cannot be read"), query->lastError());
    return query;
}

void run(Query& query, const QString& path, const QString& what) {
    if (!query->exec()) fail(path, what, query->lastError());
}

// The next row, or false at the end. A step that fails (a page the disk does
// not give, or gives damaged) ends the rows just as the end does: told, the
// rows read so far are never taken for all there are.
bool fetched(Query& query, const QString& path) {
    if (query->next()) return true;
    if (const QString error = query->lastError(); !error.isEmpty())
        fail(path, QStringLiteral("cannot be read"), error);
    return false;
}

// A stored value as the field's type gives it to the entry windows.
QVariant typed(const QVariant& stored, int type) {
    // A blank must stay blank: without this test the boolean case would turn it into false and the
    // default case into a text.
    if (stored.isNull()) return {};
    switch (type) {
    case adodb::adBoolean:
        return stored.toLongLong() != 0;
    case adodb::adInteger:
        // As stored: the reader checks the range of the stored text itself.
        return stored;
    default:
        return stored.toString();
    }
}

} // namespace

// The claim reads host/process number/process start/random id. The random part tells two
// selections of one process apart: ownership is tested on the whole claim, while claimerRunning
// looks at the first three parts, so neither takes the other's line while the process runs.
OrderSelection::OrderSelection(const QString& databasePath)
    : m_path(databasePath),
      m_claim(processClaim() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // A missing database is not made here: it has no lines.
    if (databasePath.isEmpty() || !QFileInfo(databasePath).isFile()) return;
    QString error;
    SqlService* sql = SqlService::instance(&error);
    if (!sql)
        throw CatalogueError(
            QStringLiteral("The order database %1 cannot be opened:\r%2").arg(m_path, error));
    // The timeout is in milliseconds: a statement that meets another program's lock waits up to
    // about two seconds before it fails.
    m_db = sql->sqlite(databasePath, QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    SqlService::Connection& db = *m_db;
    try {
        if (!db.open()) fail(m_path, QStringLiteral("cannot be opened"), db.lastError());
        Query query =
            prepared(db, m_path,
                     QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
        query->addBindValue(QStringLiteral("order_lines"));
        run(query, m_path, QStringLiteral("cannot be read"));
        // Without an order_lines table the database is open but has no lines: NextLine returns
        // false, storedMarks gives nothing and saveMarks throws.
        m_hasLines = fetched(query, m_path) && query->value(0).toInt() > 0;
        if (m_hasLines) {
            // A database made before the lines carried an angle still reads: its angle is blank.
            Query angle = prepared(
                db, m_path,
                QStringLiteral("SELECT count(*) FROM pragma_table_info('order_lines') WHERE name = ?"));
            angle->addBindValue(QStringLiteral("flange_angle"));
            run(angle, m_path, QStringLiteral("cannot be read"));
            // NextLine selects the column or a blank in its place by this flag; naming a column
            // the table lacks would make its SQL fail to prepare.
            m_hasFlangeAngle = fetched(angle, m_path) && angle->value(0).toInt() > 0;
            // A database made before lines were claimed gets the column.
            Query claimed = prepared(
                db, m_path,
                QStringLiteral("SELECT count(*) FROM pragma_table_info('order_lines') WHERE name = ?"));
            claimed->addBindValue(QStringLiteral("claimed_by"));
            run(claimed, m_path, QStringLiteral("cannot be read"));
            if (!fetched(claimed, m_path) || claimed->value(0).toInt() == 0) {
                // SQLite accepts NOT NULL on an added column only with a default that is not null.
                // The rows already there read as '', which means unclaimed.
                Query add = prepared(
                    db, m_path,
                    QStringLiteral("ALTER TABLE order_lines ADD COLUMN claimed_by TEXT NOT NULL DEFAULT ''"));
                run(add, m_path, QStringLiteral("cannot be written"));
            }
        }
    } catch (...) {
        // The queries of the try block are already destroyed here, so none of them outlives the
        // connection it came from.
        m_db.reset();
        throw;
    }
}

OrderSelection::~OrderSelection() {
    // A program that ends lets go of the line it had not finished.
    if (m_db && m_hasLines && m_db->isOpen()) {
        // Goes round prepared and run, since they throw and an exception leaving a destructor ends
        // the program. If the update fails the claim stays, and a program on the same host can
        // take the line over once this process has ended.
        Query free = m_db->query();
        if (free->prepare(
                QStringLiteral("UPDATE order_lines SET claimed_by = '' WHERE claimed_by = ? AND done = 0"))) {
            free->addBindValue(m_claim);
            free->exec();
        }
    }
}

// Asking for the next line is what closes the one in hand: it is marked done, or freed if
// m_leaveLine was set, and the search starts after its id. A line left or skipped is therefore not
// offered again by this selection, though it stays open in the database.
bool OrderSelection::NextLine(QString&, QString&, qint32&, qint32&) {
    m_skipped.clear();
    if (!m_hasLines) return false;
    SqlService::Connection& db = *m_db;
    // Read and reset in one step, so a request to leave a line holds for one call and does not
    // carry over to the line found next.
    const bool leave = std::exchange(m_leaveLine, false);
    // The line is claimed in the transaction that finds it: two programs on
    // one database never take the same line.
    beginImmediate(db);
    try {
        // A line left for another time is not done, and is free for another program.
        if (m_line.id >= 0 && leave) {
            // The test on claimed_by leaves the row alone if another program has taken the line
            // over meanwhile; the update then changes nothing. Marking a line done has the same
            // test.
            Query free = prepared(
                db, m_path,
                QStringLiteral("UPDATE order_lines SET claimed_by = '' WHERE id = ? AND claimed_by = ?"));
            free->addBindValue(m_line.id);
            free->addBindValue(m_claim);
            run(free, m_path, QStringLiteral("cannot be written"));
        } else if (m_line.id >= 0) {
            Query done =
                prepared(db, m_path,
                         QStringLiteral("UPDATE order_lines SET done = 1 WHERE id = ? AND claimed_by = ?"));
            done->addBindValue(m_line.id);
            done->addBindValue(m_claim);
            run(done, m_path, QStringLiteral("cannot be written"));
        }
        qint64 after = m_line.id;
        for (;;) {
            // The seventh column is flange_angle or a constant blank, so the positions read below
            // are the same for both kinds of database. Taking one row by id order keeps the lines
            // in the order of their ids.
            Query next = prepared(
                db, m_path,
                QStringLiteral("SELECT id, order_number, order_line, purchase_order, line_type, sec_ref, "
                               "section_name, %1, claimed_by FROM order_lines WHERE done = 0 AND id > ? "
                               "ORDER BY id LIMIT 1")
                    .arg(m_hasFlangeAngle ? QStringLiteral("flange_angle") : QStringLiteral("''")));
            next->addBindValue(after);
            run(next, m_path, QStringLiteral("cannot be read"));
            if (!fetched(next, m_path)) {
                // Committed although no line was found, so that the former line stays marked done.
                // The largest qint64 then stands for the end: no id is greater, so a later call
                // finds nothing either, and the marks methods refuse to work on it.
                commit(db);
                m_line = Line{};
                m_line.id = std::numeric_limits<qint64>::max();
                return false;
            }
            Line line;
            line.id = next->value(0).toLongLong();
            line.orderNumber = next->value(1).toString();
            line.orderLine = next->value(2).toString();
            line.purchaseOrder = next->value(3).toString();
            line.secRef = next->value(5).toString();
            line.sectionName = next->value(6).toString();
            line.flangeAngle = next->value(7).toString();
            const QString claimedBy = next->value(8).toString();
            after = line.id;
            // A claim of a program still running is left to it; one of a
            // program that has ended is taken over.
            if (!claimedBy.isEmpty() && claimedBy != m_claim && claimerRunning(claimedBy)) {
                m_skipped.append(QStringLiteral("Order Number [%1], Order Line [%2] is being detailed by "
                                                "another program, so it has been skipped.")
                                     .arg(line.orderNumber, line.orderLine));
                continue;
            }
            // The type as stored, checked before it picks a window.
            const QString type = next->value(4).toString().trimmed();
            // Accepts whole numbers from -1 to 2147483647. "abc", a blank or "2147483648" sets
            // problem instead; such a line is still claimed and returned, so the caller has to
            // look at problem before using the type.
            bool ok = false;
            const qint64 n = type.toLongLong(&ok);
            if (ok && n >= -1 && n <= std::numeric_limits<qint32>::max())
                line.type = qint32(n);
            else
                line.problem = QStringLiteral("its line type \"%1\" is not one this program knows.")
                                   .arg(next->value(4).toString());
            // The old claim needs no second test here: the write lock has been held since the
            // transaction began, so the row is still as it was read.
            Query claim =
                prepared(db, m_path, QStringLiteral("UPDATE order_lines SET claimed_by = ? WHERE id = ?"));
            claim->addBindValue(m_claim);
            claim->addBindValue(line.id);
            run(claim, m_path, QStringLiteral("cannot be written"));
            commit(db);
            // Set after the commit, so that a failure on the way leaves m_line at the former line,
            // matching the database after the rollback.
            m_line = line;
            return true;
        }
    } catch (...) {
        rollback(db);
        throw;
    }
}

// IMMEDIATE takes the write lock at once. A plain BEGIN would take it at the first write, by which
// time two programs could both have read the same free line. Callers begin before their try block,
// so a failed begin is not followed by a rollback.
void OrderSelection::beginImmediate(SqlService::Connection& db) const {
    Query begin = db.query();
    if (!begin->exec(QStringLiteral("BEGIN IMMEDIATE")))
        fail(m_path, QStringLiteral("cannot be written"), begin->lastError());
}

void OrderSelection::commit(SqlService::Connection& db) const {
    Query end = db.query();
    if (!end->exec(QStringLiteral("COMMIT")))
        fail(m_path, QStringLiteral("cannot be written"), end->lastError());
}

// The result is not looked at: this runs in catch blocks that pass on the error which came first.
void OrderSelection::rollback(SqlService::Connection& db) {
    db.query()->exec(QStringLiteral("ROLLBACK"));
}

QString OrderSelection::processClaim() {
    // This process: its host, its number and when it started (a number the
    // system gives again to a later process has another start).
    return QSysInfo::machineHostName() + QLatin1Char('/') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/') +
           processStart(QCoreApplication::applicationPid());
}

// An empty text means that the process has no stat file to read, which claimerRunning takes as a
// process that has ended.
QString OrderSelection::processStart(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return QString();
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold blanks, from its ")" on.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list starts at the third field, the process state, so index 19 is field 22 of the stat
    // line, the start time in clock ticks since boot. For "812 (my prog) S 1 ..." index 0 is "S"
    // and index 1 is "1".
    return fields.size() > 19 ? QString::fromLatin1(fields[19]) : QString();
}

bool OrderSelection::claimerRunning(const QString& claim) {
    const QStringList parts = claim.split(QLatin1Char('/'));
    // A claim of another machine, or one this program cannot read, is taken as running.
    if (parts.size() < 3 || parts[0] != QSysInfo::machineHostName()) return true;
    bool ok = false;
    const qint64 pid = parts[1].toLongLong(&ok);
    if (!ok) return true;
    const QString start = processStart(pid);
    // Number and start must both agree. For a claim "pc1/812/55021/..." on host pc1, a process 812
    // that started at 60000 is a later one given the same number, so the claim counts as ended.
    return !start.isEmpty() && start == parts[2];
}

std::optional<RecordSet> OrderSelection::Marks(const QString& family) {
    return storedMarks(family);
}
qint16 OrderSelection::SaveMarks(const QString& family, RecordSet& set) {
    return saveMarks(family, set);
}

// Builds the set in two passes: first the stored layout, then the values, which come sorted by row
// number so that a change of number closes a row. Gives nothing when there is no line in hand.
std::optional<RecordSet> OrderSelection::storedMarks(const QString& family) {
    if (!m_hasLines || m_line.id < 0 || m_line.id == std::numeric_limits<qint64>::max()) return std::nullopt;
    SqlService::Connection& db = *m_db;
    RecordSet set;
    Query fields = prepared(db, m_path,
                            QStringLiteral("SELECT name, type, size, attributes, position FROM mark_fields "
                                           "WHERE line_id = ? AND family = ? ORDER BY position"));
    fields->addBindValue(m_line.id);
    fields->addBindValue(family);
    run(fields, m_path, QStringLiteral("cannot be read"));
    // Values name their field by its stored position: a layout with a field
    // left out must not move the later values up to the wrong names.
    QHash<qint64, QString> names;
    while (fetched(fields, m_path)) {
        const QString name = fields->value(0).toString();
        // Of two fields with one name the first by position counts; the later one gets no entry in
        // names, so its values are passed over below.
        if (set.HasField(name)) continue;
        set.Append(name, fields->value(1).toInt(), fields->value(2).toInt(), fields->value(3).toInt());
        names.insert(fields->value(4).toLongLong(), name);
    }
    Query values = prepared(db, m_path,
                            QStringLiteral("SELECT row_no, position, value FROM mark_values "
                                           "WHERE line_id = ? AND family = ? ORDER BY row_no, position"));
    values->addBindValue(m_line.id);
    values->addBindValue(family);
    run(values, m_path, QStringLiteral("cannot be read"));
    const QString mark = QStringLiteral("Mark");
    // A line with no stored layout for this family thus gives an empty set that still has its Mark
    // field.
    if (!set.HasField(mark)) set.Append(mark, adodb::adVarChar, 6, adodb::adFldUnspecified);
    m_rowsWithoutMark = 0;
    QList<std::pair<QString, QVariant>> row;
    bool inRow = false;
    qint64 rowNo = 0;
    const auto endRow = [&] {
        if (!inRow) return;
        inRow = false;
        // A row without a mark cannot be detailed: it is left out here, and the
        // hand-back keeps it in the database as it is.
        const auto named = std::find_if(row.begin(), row.end(), [&](const auto& v) {
            return v.first.compare(mark, Qt::CaseInsensitive) == 0;
        });
        // A row counts as without a mark both when it has no value for the field and when that
        // value is null. heldRows draws the same line, so what is left out here is what it keeps.
        if (named == row.end() || named->second.isNull()) {
            ++m_rowsWithoutMark;
            return;
        }
        set.AddNew();
        for (const auto& [name, value] : row) {
            try {
                // The type comes from the set's own field, so a value is converted to what its
                // column holds before it is set. A RecordSetError is passed on as a CatalogueError
                // naming the database.
                set.setValue(name, typed(value, set.Field(set.FieldIndex(name)).type));
            } catch (const RecordSetError& e) {
                throw CatalogueError(
                    QStringLiteral("The order database %1 holds a bad mark:\r%2").arg(m_path, e.message()));
            }
        }
    };
    while (fetched(values, m_path)) {
        const auto name = names.constFind(values->value(1).toLongLong());
        // Tested before a row is started, so a row whose values all belong to unknown positions is
        // neither added nor counted.
        if (name == names.constEnd()) continue;
        if (!inRow || values->value(0).toLongLong() != rowNo) {
            endRow();
            row.clear();
            inRow = true;
            rowNo = values->value(0).toLongLong();
        }
        row.append({*name, values->value(2)});
    }
    // The last row has no following row number to close it.
    endRow();
    return set;
}

// Replaces one family's marks for the line in hand within one transaction, so a failure leaves the
// earlier marks as they were. The write lock held from the start also keeps the owner from
// changing between the test and the commit.
qint16 OrderSelection::saveMarks(const QString& family, const RecordSet& set) {
    if (!m_hasLines || m_line.id < 0 || m_line.id == std::numeric_limits<qint64>::max())
        throw CatalogueError(QStringLiteral("There is no order line to hand the marks back to."));
    SqlService::Connection& db = *m_db;
    beginImmediate(db);
    try {
        for (const QString& statement : Schema().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The text after the last semicolon is a line break, which SkipEmptyParts does not
            // drop.
            if (statement.trimmed().isEmpty()) continue;
            Query make = prepared(db, m_path, statement);
            run(make, m_path, QStringLiteral("cannot be written"));
        }
        // Only the program that claimed the line writes its marks.
        Query owner = prepared(db, m_path, QStringLiteral("SELECT claimed_by FROM order_lines WHERE id = ?"));
        owner->addBindValue(m_line.id);
        run(owner, m_path, QStringLiteral("cannot be read"));
        if (!fetched(owner, m_path) || owner->value(0).toString() != m_claim)
            throw CatalogueError(
                QStringLiteral("Order line %1 of order %2 has been taken over by another program, so these "
                               "marks are not handed back to it.")
                    .arg(m_line.orderLine, m_line.orderNumber));

        // Rows without a mark were never read: they are kept as they are, by
        // their fields' names, after the rows handed back.
        std::vector<FieldDef> fields;
        for (int i = 0; i < set.FieldCount(); ++i)
            fields.push_back(set.Field(i));
        // Must come before the deletes, which remove the rows it reads, and before the fields are
        // written, as it may add fields to the end of the list.
        const std::vector<HeldRow> held = heldRows(db, family, fields);

        for (const char* table : {"mark_fields", "mark_values"}) {
            Query clear = prepared(
                db, m_path,
                QStringLiteral("DELETE FROM %1 WHERE line_id = ? AND family = ?").arg(QLatin1String(table)));
            clear->addBindValue(m_line.id);
            clear->addBindValue(family);
            run(clear, m_path, QStringLiteral("cannot be written"));
        }
        Query field =
            prepared(db, m_path,
                     QStringLiteral("INSERT INTO mark_fields (line_id, family, position, name, type, "
                                    "size, attributes) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldDef& def = fields[i];
            for (const QVariant& v :
                 {QVariant(m_line.id), QVariant(family), QVariant(qint64(i)), QVariant(def.name),
                  QVariant(def.type), QVariant(def.definedSize), QVariant(def.attributes)})
                field->addBindValue(v);
            run(field, m_path, QStringLiteral("cannot be written"));
        }
        Query value = prepared(db, m_path,
                               QStringLiteral("INSERT INTO mark_values (line_id, family, row_no, position, "
                                              "value) VALUES (?, ?, ?, ?, ?)"));
        const auto insert = [&](qint64 row, qint64 position, QVariant stored) {
            // Booleans go in as 1 or 0 because typed reads them back as a number; the text "true"
            // would come back as 0, that is false.
            if (stored.typeId() == QMetaType::Bool) stored = stored.toBool() ? 1 : 0;
            for (const QVariant& v :
                 {QVariant(m_line.id), QVariant(family), QVariant(row), QVariant(position), stored})
                value->addBindValue(v);
            run(value, m_path, QStringLiteral("cannot be written"));
        };
        const auto rows = set.Rows();
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t i = 0; i < rows[r].size(); ++i)
                insert(qint64(r), qint64(i), rows[r][i]);
        // Held rows are numbered on from the rows handed back: with three of those, numbered 0 to
        // 2, two held rows become 3 and 4 and no key is used twice.
        for (size_t h = 0; h < held.size(); ++h)
            for (const auto& [position, stored] : held[h])
                insert(qint64(rows.size() + h), position, stored);
        commit(db);
    } catch (...) {
        rollback(db);
        throw;
    }
    return 0;
}

// Collects the stored rows without a mark, with each value's position changed to where its field
// lies in the new layout. Fields is both input and output: a stored field that the new layout
// lacks is added for the rows that need it.
std::vector<OrderSelection::HeldRow> OrderSelection::heldRows(SqlService::Connection& db,
                                                              const QString& family,
                                                              std::vector<FieldDef>& fields) const {
    Query stored = prepared(db, m_path,
                            QStringLiteral("SELECT position, name, type, size, attributes FROM mark_fields "
                                           "WHERE line_id = ? AND family = ?"));
    stored->addBindValue(m_line.id);
    stored->addBindValue(family);
    run(stored, m_path, QStringLiteral("cannot be read"));
    QHash<qint64, FieldDef> byPosition;
    // Stays empty when the stored layout has no Mark field; no row can then be found to have a
    // mark, and all of them are held.
    std::optional<qint64> markAt;
    while (fetched(stored, m_path)) {
        const FieldDef def{stored->value(1).toString(), stored->value(2).toInt(), stored->value(3).toInt(),
                           stored->value(4).toInt()};
        byPosition.insert(stored->value(0).toLongLong(), def);
        if (def.name.compare(QStringLiteral("Mark"), Qt::CaseInsensitive) == 0 && !markAt)
            markAt = stored->value(0).toLongLong();
    }
    Query values = prepared(db, m_path,
                            QStringLiteral("SELECT row_no, position, value FROM mark_values "
                                           "WHERE line_id = ? AND family = ? ORDER BY row_no, position"));
    values->addBindValue(m_line.id);
    values->addBindValue(family);
    run(values, m_path, QStringLiteral("cannot be read"));
    std::vector<HeldRow> held;
    HeldRow row;
    bool markless = true;
    std::optional<qint64> rowNo;
    const auto endRow = [&] {
        if (rowNo && markless) held.push_back(row);
        row.clear();
        markless = true;
    };
    // Where a stored field lies in the new layout; a field it lacks joins it at its end.
    const auto placeOf = [&fields](const FieldDef& def) {
        // Names are compared without regard to case. If the new layout has four fields, 0 to 3,
        // and none is called as the stored one, the field is added and its place is 4.
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(def.name, Qt::CaseInsensitive) == 0) return qint64(i);
        fields.push_back(def);
        return qint64(fields.size() - 1);
    };
    // Values wait here until their row is complete, since only then is it known whether it has a
    // mark. Placing them at once would add old fields to the layout for rows that are not kept.
    QList<std::pair<FieldDef, QVariant>> pending;
    while (fetched(values, m_path)) {
        if (!rowNo || values->value(0).toLongLong() != *rowNo) {
            // Has to run before endRow, which stores the row and clears it, and while rowNo and
            // markless still speak of the finished row.
            if (rowNo && markless)
                for (const auto& [def, v] : pending)
                    row.append({placeOf(def), v});
            endRow();
            pending.clear();
            rowNo = values->value(0).toLongLong();
        }
        const qint64 position = values->value(1).toLongLong();
        const auto def = byPosition.constFind(position);
        if (def == byPosition.constEnd()) continue;
        if (markAt && position == *markAt && !values->value(2).isNull()) markless = false;
        pending.append({*def, values->value(2)});
    }
    // The last row is closed here, as no further row number follows it.
    if (rowNo && markless)
        for (const auto& [def, v] : pending)
            row.append({placeOf(def), v});
    endRow();
    return held;
}

// saveMarks splits this text at the semicolons, so no statement may contain one of its own. IF NOT
// EXISTS lets it run at each hand-back and leaves existing tables as they are. The column value
// has no declared type, so SQLite stores numbers and texts in it unconverted.
QString OrderSelection::Schema() {
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS order_lines (id INTEGER PRIMARY KEY, order_number TEXT NOT NULL, "
        "order_line TEXT NOT NULL, purchase_order TEXT NOT NULL DEFAULT '', line_type INTEGER NOT NULL, "
        "sec_ref TEXT NOT NULL DEFAULT '', section_name TEXT NOT NULL DEFAULT '', "
        "flange_angle TEXT NOT NULL DEFAULT '', done INTEGER NOT NULL DEFAULT 0, "
        "claimed_by TEXT NOT NULL DEFAULT '');\n"
        "CREATE TABLE IF NOT EXISTS mark_fields (line_id INTEGER NOT NULL REFERENCES order_lines(id), "
        "family TEXT NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL, "
        "size INTEGER NOT NULL, attributes INTEGER NOT NULL, PRIMARY KEY (line_id, family, position));\n"
        "CREATE TABLE IF NOT EXISTS mark_values (line_id INTEGER NOT NULL REFERENCES order_lines(id), "
        "family TEXT NOT NULL, row_no INTEGER NOT NULL, position INTEGER NOT NULL, value, "
        "PRIMARY KEY (line_id, family, row_no, position));\n");
}

// Null when no selection is set. Ownership stays here, so the pointer must not be used after the
// next setCurrent.
OrderSelection* OrderSelection::current() {
    return held().get();
}
// The selection replaced is destroyed, which frees the line it had not finished. A null pointer
// leaves the program without a current one.
void OrderSelection::setCurrent(std::unique_ptr<OrderSelection> selection) {
    held() = std::move(selection);
}
