/*
 * Answers desktop questions for the program: which removable media are mounted, which installed
 * program opens a file, and how to start a program or get a temporary file name. A file's program
 * is found in steps: its MIME type and that type's ancestors are looked up in the desktop's
 * association lists, the desktop entry id found there is resolved to an entry file, and the Exec
 * line of that file gives the executable. Failures come back as empty strings, empty lists or
 * false. The only state kept between calls is the media folder override, which replaces the mounts
 * table while it is set.
 */
#include "platform/shell/Shell.h"

#include "platform/ini/IniFile.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace shell {

namespace {

// An override holding an empty list still counts as set and reports no media; only nullopt lets
// the mounts table be read.
std::optional<QStringList>& mediaOverride() {
    static std::optional<QStringList> folders;
    return folders;
}

// Mount points in the mounts table escape blanks, tabs, newlines and backslashes as \ooo.
QString unescapeMountField(const QByteArray& field) {
    // Bytes are gathered first and decoded as UTF-8 at the end, because a character of several
    // bytes may arrive as several escapes. "My\040Disc" becomes "My Disc"; a backslash without
    // three octal digits after it stays as it is.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = oct.size() == 3;
            for (char c : oct)
                ok = ok && c >= '0' && c <= '7';
            if (ok) {
                out.append(char(oct.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

QStringList splitDesktopList(const QString& value) {
    QStringList ids;
    for (const QString& part : value.split(u';', Qt::SkipEmptyParts)) {
        const QString id = part.trimmed();
        if (!id.isEmpty()) ids.append(id);
    }
    return ids;
}

// Resolves an id to the first matching file, in the order of the applications folders. An id with
// dashes may also stand for a file in subfolders: "foo-bar.desktop" is tried as itself, then as
// "foo/bar.desktop", in one folder before the next.
QString desktopFilePath(const QString& id) {
    // The id becomes part of a path, so one that could step out of the applications folders is
    // refused.
    if (id.contains(QStringLiteral(".."))) return {};
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList names{id};
    if (id.contains(u'-')) {
        QString nested = id;
        names.append(nested.replace(u'-', u'/'));
    }
    for (const QString& dir : dirs)
        for (const QString& name : names) {
            const QString path = dir + u'/' + name;
            if (QFileInfo(path).isFile()) return path;
        }
    return {};
}

// The order is the precedence: defaultDesktopEntry takes the first usable hit, so configuration
// folders win over applications folders.
QStringList mimeappsLists() {
    QStringList files;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files.append(dir + QStringLiteral("/mimeapps.list"));
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        files.append(dir + QStringLiteral("/mimeapps.list"));
    return files;
}

// Associations can outlive the programs they name, so ids without an entry file are passed over.
QString firstInstalled(const QStringList& ids) {
    for (const QString& id : ids)
        if (!desktopFilePath(id).isEmpty()) return id;
    return {};
}

// The program named by a desktop entry's Exec line, as a full path.
QString programOfDesktopEntry(const QString& desktopPath) {
    const IniFile entry = IniFile::load(desktopPath, IniFile::Encoding::Utf8);
    QString exec = entry.value(QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
    QStringList words = QProcess::splitCommand(exec);
    // "env NAME=value program ..." names its program after the settings.
    if (!words.isEmpty() && words.first() == QStringLiteral("env")) {
        words.removeFirst();
        while (!words.isEmpty() && words.first().contains(u'='))
            words.removeFirst();
    }
    if (words.isEmpty()) return {};
    const QString program = words.first();
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

QStringList removableMediaFoldersFromMounts(const QByteArray& mountsText) {
    // Discs (and disc images mounted from files) first, then the volumes the desktop
    // mounts for removable drives, each group in the order of the table.
    QStringList discs, removable;
    for (const QByteArray& line : mountsText.split('\n')) {
        // Splitting at blanks is sound because blanks inside a mount point are escaped; field 1 is
        // the mount point, field 2 the file system type.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        const QString folder = unescapeMountField(fields.at(1));
        if (folder.isEmpty()) continue;
        const QByteArray type = fields.at(2).toLower();
        // The type is tested before the path, so a disc mounted below /media/ is listed among the
        // discs.
        if (type == "iso9660" || type == "udf") {
            if (!discs.contains(folder)) discs.append(folder);
        } else if (folder.startsWith(QStringLiteral("/media/")) ||
                   folder.startsWith(QStringLiteral("/run/media/"))) {
            if (!removable.contains(folder)) removable.append(folder);
        }
    }
    for (const QString& folder : std::as_const(removable))
        if (!discs.contains(folder)) discs.append(folder);
    return discs;
}

QStringList removableMediaFolders() {
    if (mediaOverride()) return *mediaOverride();
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) return {};
    return removableMediaFoldersFromMounts(mounts.readAll());
}

void setRemovableMediaFoldersOverride(const QStringList& folders) {
    mediaOverride() = folders;
}
void clearRemovableMediaFoldersOverride() {
    mediaOverride().reset();
}

QString defaultDesktopEntry(const QString& mimeType) {
    if (mimeType.isEmpty()) return {};
    const QStringList lists = mimeappsLists();
    // Groups are the outer loop: a default in the last list still beats an added association in
    // the first. The MIME caches are asked only when both groups give nothing.
    for (const QString& group :
         {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")})
        for (const QString& file : lists) {
            const IniFile ini = IniFile::load(file, IniFile::Encoding::Utf8);
            const QString id = firstInstalled(splitDesktopList(ini.value(group, mimeType)));
            if (!id.isEmpty()) return id;
        }
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const IniFile cache = IniFile::load(dir + QStringLiteral("/mimeinfo.cache"), IniFile::Encoding::Utf8);
        const QString id =
            firstInstalled(splitDesktopList(cache.value(QStringLiteral("MIME Cache"), mimeType)));
        if (!id.isEmpty()) return id;
    }
    return {};
}

QString findExecutable(const QString& file) {
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) return {};
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    QStringList candidates{mime.name()};
    // Ancestors follow the exact type, so a source file without a program of its own can open in
    // one for text/plain. A type whose entry yields no executable is skipped too.
    candidates += mime.allAncestors();
    for (const QString& type : candidates) {
        const QString id = defaultDesktopEntry(type);
        if (id.isEmpty()) continue;
        const QString program = programOfDesktopEntry(desktopFilePath(id));
        if (!program.isEmpty()) return program;
    }
    return {};
}

// True means that the opener was started, not that the document was shown. Folders are accepted as
// well as files.
bool openDocument(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    // An absolute path cannot be taken for an option of the opener.
    return QProcess::startDetached(opener, {info.absoluteFilePath()});
}

bool startProgram(const QString& program, const QStringList& args, const QString& workingFolder,
                  qint64* processId) {
    if (program.isEmpty()) return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    return process.startDetached(processId);
}

QString tempFolder() {
    QString folder = QDir::tempPath();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QString tempFileName(const QString& folder, const QString& prefix, quint32 unique, quint32* usedNumber) {
    QString base = folder.isEmpty() ? tempFolder() : folder;
    if (!base.endsWith(u'/')) base += u'/';
    base += prefix.left(3);
    auto nameFor = [&](quint32 n) {
        return base + QString::number(n, 16).toUpper() + QStringLiteral(".tmp");
    };
    // A number given by the caller only forms the name, from its low 16 bits (0x12345 gives
    // "2345.tmp"); no file is made or looked for.
    if (unique != 0) {
        if (usedNumber) *usedNumber = unique;
        return nameFor(unique & 0xFFFFu);
    }
    quint32 n = QRandomGenerator::global()->bounded(1u, 0x10000u);
    // Starts at a random number from 1 to 0xFFFF and steps through that range, 0xFFFF wrapping to
    // 1, so no number is tried twice and 0 is never used.
    for (int tries = 0; tries < 0xFFFF; ++tries, n = n % 0xFFFFu + 1u) {
        const QString name = nameFor(n);
        QFile f(name);
        // NewOnly fails on an existing file, so finding a free name and claiming it are one step.
        // The empty file stays behind to hold the name, and removing it is left to the caller.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.close();
            if (usedNumber) *usedNumber = n;
            return name;
        }
        if (!f.exists()) return {}; // the folder is missing or cannot be written
    }
    return {};
}

} // namespace shell
