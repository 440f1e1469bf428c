#include "platform/fonts/StandInFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace StandInFonts {

namespace {
const char* const kLiberationFolder = "/usr/share/fonts/truetype/liberation2";
bool g_loaded = false;
// A function's own, so a test may set it from a static initialiser.
QString& systemFolderOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString familyFor(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n.isEmpty() || n == "arial" || n == "helvetica" || n == "ms sans serif" || n == "tahoma" ||
        n == "verdana")
        return QStringLiteral("Liberation Sans");
    if (n == "times new roman" || n == "times" || n == "ms serif") return QStringLiteral("Liberation Serif");
    if (n == "courier new" || n == "courier") return QStringLiteral("Liberation Mono");
    return name.trimmed();
}

QString programFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

QString systemFolder() {
    const QString& folder = systemFolderOverride();
    return folder.isEmpty() ? QString::fromLatin1(kLiberationFolder) : folder;
}

void setSystemFolder(const QString& folder) {
    systemFolderOverride() = folder;
}

void ensureLoaded() {
    if (g_loaded) return;
    g_loaded = true;
    const QStringList known = QFontDatabase::families();
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
        if (known.contains(QString::fromLatin1(family))) continue;
        const QString stem = QString::fromLatin1(family).remove(' ');
        // The copies shipped beside the program first: a machine without the
        // Liberation package would otherwise print the reports in whatever
        // its font list falls back to, whose wider letters run columns into
        // each other.
        for (const QString& folder : {programFolder(), systemFolder()}) {
            const QDir dir(folder);
            const QStringList files = dir.entryList({stem + "-*.ttf"}, QDir::Files);
            for (const QString& file : files)
                QFontDatabase::addApplicationFont(dir.filePath(file));
            if (QFontDatabase::families().contains(QString::fromLatin1(family))) break;
        }
    }
    // A window asking for a Windows name the system lacks got whatever the
    // system's font list gave for it (on some desktops a monospaced font,
    // which cut its captions), not the stand-in the reports print in.
    // Substitutes count only where no font of the name is installed.
    for (const char* name : {"Arial", "Helvetica", "MS Sans Serif", "Tahoma", "Verdana", "Times New Roman",
                             "Times", "MS Serif", "Courier New", "Courier"}) {
        const QString windowsName = QString::fromLatin1(name);
        QFont::insertSubstitution(windowsName, familyFor(windowsName));
    }
}

} // namespace StandInFonts
