#pragma once
// The accessory pictures: "<name>.bmp" looked for in the accessory picture
// folder of the settings, then in "AccPics" beside the program, then in
// "AccPics" at the root of each removable medium, in the media's order.
#include <QImage>
#include <QString>
#include <QStringList>

class AccessoryPictures {
public:
    // The folders searched, each ending with "/".
    struct Folders {
        QString setting;
        QString program;
        QStringList media;
    };

    // The program's folders: the "PathToAccessoryImages" setting, "AccPics"
    // beside the program and on each mounted medium.
    static Folders programFolders();

    // A picture name is letters, digits and "_" only: names are partly built
    // from values a project or transfer file carries, and must never reach
    // another folder or file.
    static bool validName(const QString& name);

    // The picture's file, or empty when no folder has it or the name is not a
    // picture name (then nothing is looked at). A folder's file is matched
    // without regard to case, as the pictures were named on a system that
    // ignores it. Every path looked at is added to tried, when given.
    static QString find(const QString& name, const Folders& folders, QStringList* tried = nullptr);

    // The picture, or a null image when it is not found or is no readable
    // picture.
    static QImage load(const QString& name, const Folders& folders);
    static QImage load(const QString& name) { return load(name, programFolders()); }
    // The picture in the file, whatever its format beneath the ".bmp" name, or
    // a null image when it is none or is too large to be a picture of a part.
    static QImage read(const QString& path);
};
