/*
 * Finds the database module, loads it and keeps the one service it hands out.
 */
#include "platform/catalogue/SqlService.h"

#include "platform/files/ProgramModule.h"

QString SqlService::moduleFile() {
    return ProgramModule::file(QStringLiteral("orlesk_sql"));
}

SqlService* SqlService::instance(QString* error) {
    static SqlService* service = nullptr;
    // Only a success is kept: after a failed load the pointer is still null and the next call
    // tries again.
    if (!service) service = load(moduleFile(), error);
    return service;
}

SqlService* SqlService::load(const QString& file, QString* error) {
    return static_cast<SqlService*>(ProgramModule::load(file, "orlesk_sql_service", kInterfaceVersion,
                                                        QStringLiteral("database"), error));
}
