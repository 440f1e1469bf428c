#include "wind/app/QWLUtils.h"

#include "platform/files/NameCase.h"

#include <QStandardPaths>

namespace QWLUtils {

int WindowsVersionCode(const OsVersion& v) {
    if (v.platform == OsVersion::Windows95Family && v.major == 4) {
        if (v.minor == 0) return 1;
        if (v.minor == 10) return v.servicePack.size() > 1 && v.servicePack[1] == QLatin1Char('A') ? 3 : 2;
        if (v.minor == 90) return 5;
    }
    if (v.platform == OsVersion::WindowsNT) {
        if (v.major <= 4) return 4;
        if (v.major == 5 && v.minor == 0) return 6;
        if (v.major == 5 && v.minor == 1) return 7;
        if (v.major == 6) return 8;
    }
    return 0;
}

bool IsAdministrator(const QList<Sid>* tokenGroups) {
    if (!tokenGroups) return false;
    const Sid administrators{5, {32, 544}};
    for (const Sid& sid : *tokenGroups)
        if (sid == administrators) return true;
    return false;
}

QString FirmDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orlesk/");
}

QString ProgramSettingsPath() {
    return files::inNameCase(FirmDataFolder() + QStringLiteral("Galern2_2/Galern2_2.ini"));
}

} // namespace QWLUtils
