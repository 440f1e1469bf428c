/*
 * Backs the calls that need no window: INI values, file truncation, folders, temporary names,
 * launching, file times and picture copying. The INI, temporary-file and launching methods check
 * or adjust their arguments and pass the work to the ini and shell helpers, while the picture
 * methods draw straight onto the caller's painter. Nothing is remembered between calls, so they
 * can be made in any order. Failure shows only in the result, as 0, false, an empty text or an
 * SE_ERR code; a drawing call that can't proceed just returns.
 */
#include "framework/clsWinAPI.h"

#include "platform/ini/IniFile.h"
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

namespace {
// Counted in UTF-16 units, as QString counts, and applied on reading only: a longer value is
// handed whole to the writer, but reads back cut.
constexpr qsizetype kIniValueMax = 1023;
}

// The cut is made on whatever readString gives back, so an overlong Default is shortened too.
QString clsWinAPI::API_PrivateProfileString(const QString& FileName, const QString& ApplicationName,
                                            const QString& KeyName, const QString& Default) const {
    return ini::readString(FileName, ApplicationName, KeyName, Default).left(kIniValueMax);
}

bool clsWinAPI::setAPI_PrivateProfileString(const QString& FileName, const QString& ApplicationName,
                                            const QString& KeyName, const QString&,
                                            const QString& value) const {
    return ini::writeString(FileName, ApplicationName, KeyName, value);
}

qint32 clsWinAPI::API_PrivateProfileInt(const QString& FileName, const QString& ApplicationName,
                                        const QString& KeyName, qint32 Default) const {
    return ini::readInt(FileName, ApplicationName, KeyName, Default);
}

// The number is stored as decimal text, -5 as "-5". Default is converted only to fill the
// parameter, which the text setter ignores.
bool clsWinAPI::setAPI_PrivateProfileInt(const QString& FileName, const QString& ApplicationName,
                                         const QString& KeyName, qint32 Default, qint32 value) const {
    return setAPI_PrivateProfileString(FileName, ApplicationName, KeyName, QString::number(Default),
                                       QString::number(value));
}

void clsWinAPI::API_FlushPrivateProfile(const QString& FileName) const {
    ini::flush(FileName);
}

qint32 clsWinAPI::API_TruncateFile(const QString& FileName, qint32 NewFileLen) const {
    const QFileInfo info(FileName);
    // ReadWrite would create a missing file, so the test for an existing plain file has to come
    // before the open. It also turns folders away.
    if (FileName.isEmpty() || NewFileLen < 0 || !info.isFile()) return 0;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadWrite)) return 0; // never creates the file
    // This can lengthen a file as well: a length of 100 on a 40-byte file adds 60 zero bytes.
    const bool ok = f.resize(NewFileLen);
    f.close();
    return ok ? 1 : 0;
}

QString clsWinAPI::API_GetWindowsDirectory() const {
    return QStringLiteral("/");
}

QString clsWinAPI::API_GetSystemDirectory() const {
    return QStringLiteral("/usr/bin");
}

QString clsWinAPI::API_GetProgramFilesDirectory() const {
    return QStringLiteral("/opt");
}

QString clsWinAPI::API_TempPath() const {
    return shell::tempFolder();
}

QString clsWinAPI::API_TempFileName(QString& PathName, QString& PrefixString, qint32& Unique,
                                    qint32& FileHandle) const {
    // This changes the caller's variable, and the change stays even when no name can be made
    // below.
    if (PathName.isEmpty()) PathName = API_TempPath();
    quint32 used = 0;
    const QString name = shell::tempFileName(PathName, PrefixString, quint32(Unique), &used);
    if (name.isEmpty()) return {};
    // Only the low 16 bits are handed back: a number of 0x12345 gives 0x2345. On failure
    // FileHandle keeps its old value, because the return above comes first.
    if (FileHandle != -1) FileHandle = qint32(used & 0xFFFFu);
    return name;
}

QString clsWinAPI::API_FindExecutable(const QString& FileName, const QString& DefaultDirectory) const {
    if (FileName.isEmpty()) return {};
    QString path = FileName;
    // "a.txt" with the folder "/data" becomes "/data/a.txt"; an absolute name ignores
    // DefaultDirectory.
    if (QDir::isRelativePath(path) && !DefaultDirectory.isEmpty())
        path = QDir(DefaultDirectory).filePath(path);
    return shell::findExecutable(path);
}

qint32 clsWinAPI::API_ShellExecute(const QString& FileName, QWidget*, const QString& Operation,
                                   const QString& Parameters, const QString& Directory, qint32,
                                   qint64* processId) const {
    // Cleared before any return, so a refused call never leaves an old process id with the caller.
    if (processId) *processId = 0;
    if (FileName.isEmpty()) return SE_ERR_FNF;
    const QString verb = Operation.trimmed().toLower();
    // "explore" passes too and is handled just like "open". Case and outer spaces don't matter,
    // but another verb, such as "print", is refused before the file is looked at.
    if (!verb.isEmpty() && verb != u"open" && verb != u"explore") return SE_ERR_NOASSOC;
    QString path = FileName;
    if (QDir::isRelativePath(path) && !Directory.isEmpty()) path = QDir(Directory).filePath(path);
    const QFileInfo info(path);
    if (!info.exists()) return SE_ERR_FNF;
    // Folders usually carry the execute permission as well, so isFile keeps them out of this
    // branch and they are opened as documents. A script marked executable is started, not shown in
    // an editor.
    if (info.isFile() && info.isExecutable()) {
        // Without a Directory the program starts in its own folder. splitCommand keeps
        // double-quoted text together, so a "b c" makes two arguments.
        const QString folder = Directory.isEmpty() ? info.absolutePath() : Directory;
        return shell::startProgram(info.absoluteFilePath(), QProcess::splitCommand(Parameters), folder,
                                   processId)
                   ? SHELL_OK
                   : SE_ERR_ACCESSDENIED;
    }
    // Parameters play no part when a document is opened.
    return shell::openDocument(info.absoluteFilePath()) ? SHELL_OK : SE_ERR_NOASSOC;
}

// Needs the application object to exist already.
QString clsWinAPI::API_ExePath() const {
    return QCoreApplication::applicationFilePath();
}

QDateTime clsWinAPI::FileCreationDateTime(const QString& PathName) const {
    const QFileInfo info(PathName);
    // The fallback is midnight UTC turned into local time, so west of Greenwich it shows as the
    // evening of 31 December 1600.
    if (PathName.isEmpty() || !info.exists())
        return QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime();
    QDateTime when = info.birthTime();
    if (!when.isValid()) when = info.lastModified();
    when = when.toLocalTime();
    // Rebuilt from whole hours, minutes and seconds to drop the milliseconds: 10:15:30.750 becomes
    // 10:15:30.
    return QDateTime(when.date(), QTime(when.time().hour(), when.time().minute(), when.time().second()));
}

// Swaps red and blue and sets alpha to 255; the top byte of the input is ignored. For example,
// 0x00FF8000 has red 0, green 0x80 and blue 0xFF, and gives 0xFF0080FF.
quint32 clsWinAPI::rgbOfColour(qint32 colour) {
    const auto c = quint32(colour);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void clsWinAPI::API_BitBlt(QPainter* DestDC, const QImage& SourceBitmap, qint32 DestLeft, qint32 DestTop,
                           qint32 DestWidth, qint32 DestHeight, qint32 SourceLeft, qint32 SourceTop) const {
    // QPainter takes a source size of zero or less to mean the rest of the image, so such sizes
    // must stop here to draw nothing.
    if (!DestDC || !DestDC->isActive() || SourceBitmap.isNull() || DestWidth <= 0 || DestHeight <= 0) return;
    DestDC->drawImage(QPoint(DestLeft, DestTop), SourceBitmap,
                      QRect(SourceLeft, SourceTop, DestWidth, DestHeight));
}

void clsWinAPI::API_StretchBlt(QPainter* DestDC, const QImage& SourceBitmap, qint32 DestLeft, qint32 DestTop,
                               qint32 DestWidth, qint32 DestHeight, qint32 SourceLeft, qint32 SourceTop,
                               qint32 SourceWidth, qint32 SourceHeight) const {
    if (!DestDC || !DestDC->isActive() || SourceBitmap.isNull() || DestWidth <= 0 || DestHeight <= 0 ||
        SourceWidth <= 0 || SourceHeight <= 0)
        return;
    // The copy has the full size asked for even where it reaches past the bitmap, with zero pixels
    // there, so the scale stays the same at the edges.
    const QImage part = SourceBitmap.copy(SourceLeft, SourceTop, SourceWidth, SourceHeight);
    DestDC->drawImage(QPoint(DestLeft, DestTop),
                      part.scaled(DestWidth, DestHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void clsWinAPI::API_TransBlt(QPainter* DestDC, const QImage& SourceBitmap, qint32 DestLeft, qint32 DestTop,
                             qint32 DestWidth, qint32 DestHeight, qint32 SourceLeft, qint32 SourceTop,
                             qint32 TransparentColor) const {
    if (!DestDC || !DestDC->isActive() || SourceBitmap.isNull() || DestWidth <= 0 || DestHeight <= 0) return;
    // Pixels are dropped or repeated, never blended, so the transparent colour stays exact.
    QImage picture = SourceBitmap.copy(SourceLeft, SourceTop, SourceBitmap.width(), SourceBitmap.height())
                         .scaled(DestWidth, DestHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides of the comparison. A TransparentColor of 255 becomes
    // 0x00FF0000, so pure red pixels match whatever their alpha.
    const QRgb transparent = rgbOfColour(TransparentColor) & 0x00FFFFFFu;
    for (int y = 0; y < picture.height(); ++y) {
        // ARGB32 holds one QRgb per pixel, which is what makes this cast valid; the conversion
        // above must stay.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = (row[x] & 0x00FFFFFFu) == transparent ? 0u : (row[x] | 0xFF000000u);
    }
    // Matching pixels now have alpha 0 and the others 255, and only blending by alpha leaves the
    // destination showing through. The save and restore give the caller's composition mode back.
    DestDC->save();
    DestDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
    DestDC->drawImage(QPoint(DestLeft, DestTop), picture);
    DestDC->restore();
}

// A null image gives 0, here and for the width.
qint32 clsWinAPI::API_BmpHeight(const QImage& SourceBitmap) const {
    return SourceBitmap.height();
}

qint32 clsWinAPI::API_BmpWidth(const QImage& SourceBitmap) const {
    return SourceBitmap.width();
}
