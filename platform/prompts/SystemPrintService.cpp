/*
 * Hands out one print service to the whole program: the installed one if there is one, else the
 * module's, loaded on first need and then kept.
 */
#include "platform/prompts/SystemPrintService.h"

#include "platform/files/ProgramModule.h"

QString SystemPrintService::moduleFile() {
    return ProgramModule::file(QStringLiteral("orlesk_printsupport"));
}

namespace {
SystemPrintService* g_installed = nullptr;
} // namespace

SystemPrintService* SystemPrintService::install(SystemPrintService* service) {
    SystemPrintService* previous = g_installed;
    g_installed = service;
    return previous;
}

SystemPrintService* SystemPrintService::instance(QString* error) {
    // Looked at on each call, so an installed service takes over even after the module's was
    // loaded.
    if (g_installed) return g_installed;
    static SystemPrintService* service = nullptr;
    if (!service) service = load(moduleFile(), error);
    return service;
}

SystemPrintService* SystemPrintService::load(const QString& file, QString* error) {
    return static_cast<SystemPrintService*>(ProgramModule::load(
        file, "orlesk_system_print_service", kInterfaceVersion, QStringLiteral("print support"), error));
}
