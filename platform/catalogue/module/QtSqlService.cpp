// The database module: SQLite databases through Qt's database library. It
// holds nothing of the program's own libraries, so it shares no state with
// the program other than through the service it hands out.
#include "platform/catalogue/SqlService.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// SQLite's own words ("database is locked"); the driver's step that failed
// ("Unable to fetch row") tells the user nothing more.
QString errorText(const QSqlError& error) {
    const QString database = error.databaseText().trimmed();
    return database.isEmpty() ? error.text().trimmed() : database;
}

class QtQuery final : public SqlService::Query {
public:
    explicit QtQuery(const QSqlDatabase& db) : m_query(db) {}
    bool prepare(const QString& sql) override { return m_query.prepare(sql); }
    void addBindValue(const QVariant& value) override { m_query.addBindValue(value); }
    bool exec() override { return m_query.exec(); }
    bool exec(const QString& sql) override { return m_query.exec(sql); }
    bool next() override { return m_query.next(); }
    QVariant value(int index) const override { return m_query.value(index); }
    QString lastError() const override { return errorText(m_query.lastError()); }

private:
    QSqlQuery m_query;
};

class QtConnection final : public SqlService::Connection {
public:
    QtConnection(const QString& path, const QString& options) : m_name(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
    }
    ~QtConnection() override {
        database().close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool open() override { return database().open(); }
    bool isOpen() const override { return database().isOpen(); }
    QString lastError() const override { return errorText(database().lastError()); }
    std::unique_ptr<SqlService::Query> query() override { return std::make_unique<QtQuery>(database()); }

private:
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    QString m_name;
};

class QtSqlService final : public SqlService {
public:
    std::unique_ptr<Connection> sqlite(const QString& path, const QString& options) override {
        return std::make_unique<QtConnection>(path, options);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* orlesk_sql_service(int interfaceVersion) {
    static QtSqlService service;
    return interfaceVersion == SqlService::kInterfaceVersion ? static_cast<SqlService*>(&service) : nullptr;
}
