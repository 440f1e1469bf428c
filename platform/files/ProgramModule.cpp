/*
 * Turns a module's name into a path beside the program, opens that library and asks its C entry
 * function for a service.
 */
#include "platform/files/ProgramModule.h"

#include <dlfcn.h>
#include <QCoreApplication>
#include <QFile>

QString ProgramModule::file(const QString& name) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + name + QStringLiteral(".so");
}

void* ProgramModule::load(const QString& file, const char* entry, int version, const QString& what,
                          QString* error) {
    const auto fail = [&](const QString& why) -> void* {
        if (error)
            *error = QStringLiteral("The %1 module \"%2\" could not be loaded: %3").arg(what, file, why);
        return nullptr;
    };
    // RTLD_NOW resolves functions at once, so a missing one fails here with a reason, not later in
    // the middle of a call.
    void* module = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return fail(QString::fromLocal8Bit(::dlerror()));
    using Entry = void* (*)(int);
    const auto function = reinterpret_cast<Entry>(::dlsym(module, entry));
    void* service = function ? function(version) : nullptr;
    if (!service) {
        ::dlclose(module);
        return fail(function ? QStringLiteral("it belongs to another version of the program.")
                             : QStringLiteral("it is not one of the program's modules."));
    }
    // The handle is not closed on success, since the service's code lies in the library.
    return service;
}
