#include "platform/prompts/SystemPrintService.h"

#include "platform/files/ProgramModule.h"

QString SystemPrintService::moduleFile() {
    return ProgramModule::file(QStringLiteral("orlesk_printsupport"));
}

SystemPrintService* SystemPrintService::instance(QString* error) {
    static SystemPrintService* service = nullptr;
    if (!service) service = load(moduleFile(), error);
    return service;
}

SystemPrintService* SystemPrintService::load(const QString& file, QString* error) {
    return static_cast<SystemPrintService*>(ProgramModule::load(
        file, "orlesk_system_print_service", kInterfaceVersion, QStringLiteral("print support"), error));
}
