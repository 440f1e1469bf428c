// The crimpend & notch dialog's pictures: the keys it may ask for, and their
// shipped pictures.
#include "detailing/selvac/CEPictures.h"

#include "platform/drawing/ProgramPictures.h"

namespace CEPictures {

const QStringList& Keys() {
    // The lambda runs once, on the first call, and later calls return the same list. It yields 18
    // forming keys, 36 single profiles, 12 compound profiles and 2 web keys, 68 in all.
    static const QStringList keys = [] {
        QStringList k;
        const QString lips = QStringLiteral("LU"), flanges = QStringLiteral("BET"),
                      forms = QStringLiteral("NIO");
        for (QChar lip : lips)
            for (QChar f : flanges)
                for (QChar form : forms)
                    k << QString(lip) + f + form + QStringLiteral("_3D");
        for (QChar lip : lips)
            for (QChar f : flanges)
                for (QChar end : QStringLiteral("LR"))
                    for (QChar form : forms)
                        k << QStringLiteral("S") + lip + f + end + form + QStringLiteral("_PROFILE");
        // Compound profiles have the fixed end B and no O form, so 2 lips, 3 flanges and 2 forms
        // give 12 keys.
        for (QChar lip : lips)
            for (QChar f : flanges)
                for (QChar form : QStringLiteral("NI"))
                    k << QStringLiteral("C") + lip + f + QStringLiteral("B") + form +
                             QStringLiteral("_PROFILE");
        k << QStringLiteral("L_WEB") << QStringLiteral("U_WEB");
        return k;
    }();
    return keys;
}

// The stored keys are upper case, so "L_Web" is found as L_WEB.
bool Exists(const QString& key) {
    return Keys().contains(key.toUpper());
}

QImage Picture(const QString& key) {
    if (!Exists(key)) return {};
    return ProgramPictures::Picture(key);
}

} // namespace CEPictures
