#include "bench/BenchSupport.h"

#include "detailing/project/basGlobals.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "platform/catalogue/Catalogues.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

namespace bench {

void clearProject() {
    CloseProject();
    Catalogues::clear();
}

void loadCatalogues(Validator selvac) {
    Catalogues::loadSections(resources());
    Catalogues::loadHoleTypes(resources());
    if (selvac == Validator::with) SelvacCatalogues::loadValidator(resources());
}

qint64 statusKb(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

} // namespace bench
