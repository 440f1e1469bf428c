#pragma once
// The SQLite databases the programs read and write (the order database),
// through Qt's database library behind a module of its own beside the program
// (liborlesk_sql.so), loaded the first time a database is opened, so starting
// a program does not load it. Connections and queries mirror the parts of
// QSqlDatabase and QSqlQuery the programs use.
#include <memory>
#include <QString>
#include <QVariant>

class SqlService {
public:
    // Changes whenever the interface below does: a module of another build is refused.
    static constexpr int kInterfaceVersion = 1;

    class Query {
    public:
        virtual ~Query() = default;
        virtual bool prepare(const QString& sql) = 0;
        virtual void addBindValue(const QVariant& value) = 0;
        virtual bool exec() = 0;
        virtual bool exec(const QString& sql) = 0;
        virtual bool next() = 0;
        virtual QVariant value(int index) const = 0;
        // The text of the last error.
        virtual QString lastError() const = 0;
    };

    // A connection of its own to one database file; closed when deleted.
    class Connection {
    public:
        virtual ~Connection() = default;
        virtual bool open() = 0;
        virtual bool isOpen() const = 0;
        virtual QString lastError() const = 0;
        virtual std::unique_ptr<Query> query() = 0;
    };

    virtual ~SqlService() = default;
    // A connection to the SQLite file, not yet open, with the driver's connect options.
    virtual std::unique_ptr<Connection> sqlite(const QString& path, const QString& options) = 0;

    // The module's service, the module loaded now if need be; null when it
    // cannot be loaded, and then `error` says why.
    static SqlService* instance(QString* error = nullptr);
    static QString moduleFile();
    static SqlService* load(const QString& file, QString* error = nullptr);
};

// What the module exports (see ProgramModule).
extern "C" void* orlesk_sql_service(int interfaceVersion);
