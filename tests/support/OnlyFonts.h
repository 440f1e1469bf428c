#pragma once
// A font configuration listing the fonts of one folder and no aliases, for a
// test program of its own that stands for a desktop with few fonts. Call it
// before main, so before the application's font database reads the setting.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The temporary folder holding the configuration (removed at exit); empty when
// the font folder is missing or the configuration cannot be written.
inline QString listOnlyTheFontsIn(const QString& fontFolder, const QString& tag) {
    if (!QDir(fontFolder).exists()) return {};
    static QTemporaryDir folder(QDir::tempPath() + u'/' + tag + QStringLiteral("-XXXXXX"));
    if (!folder.isValid()) return {};
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly)) return {};
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n<dir>" +
                 fontFolder.toUtf8() + "</dir>\n<cachedir>" +
                 folder.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n</fontconfig>\n");
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    return folder.path();
}

} // namespace testsupport
