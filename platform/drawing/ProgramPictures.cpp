/*
 * Finds PNG files in one folder by upper-cased base name and hands them out as images with pure
 * red turned clear. One static shelf holds the folder, its index and the pictures already read.
 * The folder is scanned at the first lookup and a picture is read at its first request.
 */
#include "platform/drawing/ProgramPictures.h"

#include "platform/drawing/PictureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

struct Shelf {
    QString folder;
    bool indexed = false;
    QHash<QString, QString> files; // upper-case key -> file
    QHash<QString, QImage> loaded;
};

Shelf& shelf() {
    static Shelf s;
    return s;
}

const QHash<QString, QString>& files() {
    Shelf& s = shelf();
    if (!s.indexed) {
        // Set before the scan, so a folder without pictures is not scanned again at each lookup.
        s.indexed = true;
        const QDir dir(ProgramPictures::Folder());
        for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.png")}, QDir::Files))
            s.files.insert(f.completeBaseName().toUpper(), f.filePath());
    }
    return s.files;
}

QImage withRedClear(const QImage& read) {
    QImage image = read.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The alpha byte is masked off: 0xFFFF0000 becomes 0, while 0xFFFE0000 stays.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00ffffff) == 0x00ff0000) line[x] = 0;
    }
    return image;
}

} // namespace

namespace ProgramPictures {

QString Folder() {
    const Shelf& s = shelf();
    return s.folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Pictures")
                              : s.folder;
}

// Replaces the whole shelf, so the index and loaded pictures of the former folder go with it.
void setFolder(const QString& folder) {
    Shelf fresh;
    fresh.folder = folder;
    shelf() = fresh;
}

bool Exists(const QString& key) {
    return files().contains(key.toUpper());
}

QImage Picture(const QString& key) {
    const QString k = key.toUpper();
    Shelf& s = shelf();
    if (const auto it = s.loaded.constFind(k); it != s.loaded.cend()) return *it;
    const QString file = files().value(k);
    if (file.isEmpty()) return {};
    QImage image = PictureFile::Read(file);
    // A failed read is not kept: the next request tries the file again.
    if (image.isNull()) return {};
    image = withRedClear(image);
    s.loaded.insert(k, image);
    return image;
}

} // namespace ProgramPictures
