#include "detailing/accessory/AccessoryPictures.h"

#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsCommon.h"
#include "platform/drawing/PictureFile.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString asFolder(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// A picture larger than any drawing of a part is no accessory picture; a
// damaged or hostile file on a medium must not make the program allocate for it.
constexpr int kLargestSide = 4096;

} // namespace

QString AccessoryOptions::PathToImages(const clsDetailing& options) {
    return options.TextOption(QStringLiteral("PathToAccessoryImages"),
                              Common().AppPathWithSlash() + QStringLiteral("AccPics/"));
}

AccessoryPictures::Folders AccessoryPictures::programFolders() {
    Folders folders;
    folders.setting = asFolder(AccessoryOptions::PathToImages(Detailing()));
    folders.program = asFolder(Common().AppPathWithSlash() + QStringLiteral("AccPics"));
    for (const QString& medium : shell::removableMediaFolders())
        folders.media << asFolder(asFolder(medium) + QStringLiteral("AccPics"));
    return folders;
}

bool AccessoryPictures::validName(const QString& name) {
    if (name.isEmpty()) return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!ok) return false;
    }
    return true;
}

QString AccessoryPictures::find(const QString& name, const Folders& folders, QStringList* tried) {
    if (!validName(name)) return {};
    QStringList order;
    for (const QString& folder : QStringList{folders.setting, folders.program} + folders.media)
        if (!folder.isEmpty()) order << asFolder(folder);
    const QString file = name + QStringLiteral(".bmp");
    for (const QString& folder : std::as_const(order)) {
        const QString path = folder + file;
        if (tried) *tried << path;
        if (QFileInfo(path).isFile()) return path;
        // The name holds no wildcard (checked above), so it filters exactly.
        const QStringList matches = QDir(folder).entryList({file}, QDir::Files);
        if (!matches.isEmpty()) return folder + matches.first();
    }
    return {};
}

QImage AccessoryPictures::load(const QString& name, const Folders& folders) {
    const QString path = find(name, folders);
    return path.isEmpty() ? QImage() : read(path);
}

QImage AccessoryPictures::read(const QString& path) {
    // Read by what the file holds, as the pictures' first system did: a photo
    // saved under the picture's ".bmp" name is still the part's picture.
    const QSize size = PictureFile::Size(path);
    if (!size.isValid() || size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide)
        return {};
    return PictureFile::Read(path);
}
