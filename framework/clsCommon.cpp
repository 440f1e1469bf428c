/*
 * Provides the general helpers that callers reach through the shared object Common(): key state,
 * coercion of variants, versions, paths and files, delimited lists, message boxes and arithmetic
 * on angles and settings. The state used here sits in file-level variables, not in the object, so
 * a version or program folder set once holds for every later call. File searches end in
 * matchingFiles, and the list functions build on fintTally and padList. Failures show in different
 * ways: a fallback value, an empty text, a list holding one empty text, or a thrown vb::Error, so
 * callers must know which one a method uses.
 */
#include "framework/clsCommon.h"

#include "platform/prompts/Prompts.h"
#include "platform/shell/Shell.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbCurrency.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

#include <cmath>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>

using vb::Variant;

namespace {

struct ProgramVersion {
    qint16 major = 0, minor = 0, revision = 0;
};
// Empty until setProgramVersion is called; until then AppVersion reads the version from the
// application object.
std::optional<ProgramVersion> g_version;
// An empty text means no override, so passing one to overrideAppPath brings the real program
// folder back.
QString g_appPathOverride;

// Keys held down, as seen by the application; the platform has no asynchronous key state.
class KeyTracker : public QObject {
public:
    // Holds Qt key codes, not the codes IsKeyDown takes; qtKeysOf translates. As a set it is
    // unharmed when the filter sees one key press several times on its way through several
    // receivers.
    QSet<int> down;
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (!k->isAutoRepeat()) down.insert(k->key());
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            // A held key can produce repeated releases as well as presses. Without this test the
            // key would count as up while it is still held.
            if (!k->isAutoRepeat()) down.remove(k->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Once another application is active, the releases go there. Keys left in the set
            // would seem held down until they were pressed again.
            down.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Creates the tracker on the first call made while an application exists and returns null before
// that. The application owns it, and the QPointer turns null when it is deleted, so a later
// application gets a new tracker.
KeyTracker* keyTracker() {
    static QPointer<KeyTracker> tracker;
    if (!tracker && QCoreApplication::instance()) {
        tracker = new KeyTracker;
        tracker->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(tracker);
    }
    return tracker;
}

// Letters and digits have the same codes in both systems, and 112 to 135 map to F1 to F24, so 123
// gives F12. Some codes give two Qt keys: Shift+Tab arrives as Backtab, and the keypad's Enter
// differs from Return. An unknown code gives an empty list, which IsKeyDown reports as not
// pressed.
QList<int> qtKeysOf(qint32 vKey) {
    if (vKey >= 'A' && vKey <= 'Z') return {vKey};
    if (vKey >= '0' && vKey <= '9') return {vKey};
    if (vKey >= 112 && vKey <= 135) return {Qt::Key_F1 + (vKey - 112)};
    switch (vKey) {
    case 8:
        return {Qt::Key_Backspace};
    case 9:
        return {Qt::Key_Tab, Qt::Key_Backtab};
    case 13:
        return {Qt::Key_Return, Qt::Key_Enter};
    case 27:
        return {Qt::Key_Escape};
    case 32:
        return {Qt::Key_Space};
    case 33:
        return {Qt::Key_PageUp};
    case 34:
        return {Qt::Key_PageDown};
    case 35:
        return {Qt::Key_End};
    case 36:
        return {Qt::Key_Home};
    case 37:
        return {Qt::Key_Left};
    case 38:
        return {Qt::Key_Up};
    case 39:
        return {Qt::Key_Right};
    case 40:
        return {Qt::Key_Down};
    case 45:
        return {Qt::Key_Insert};
    case 46:
        return {Qt::Key_Delete};
    default:
        return {};
    }
}

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

qsizetype lastSeparator(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i])) return i;
    return -1;
}

// Glob match with backtracking: "*" any run, "?" any one character (or none at
// the end of the text, as the old file searches allowed).
bool globMatch(const QString& text, const QString& pattern) {
    // starP remembers the latest "*" and starT where its run ends. On a mismatch the run grows by
    // one character and matching resumes after the star. For "ABXAB" and "*AB", the first AB
    // matches, X fails, the run grows to "ABX" and the second AB completes the match.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && (pattern[p] == u'*' || pattern[p] == u'?'))
        ++p;
    return p == pattern.size();
}

bool isLiteralPattern(const QString& name) {
    return !name.contains(u'*') && !name.contains(u'?');
}

QStringList matchingFiles(const QString& folder, const QString& pattern, bool firstOnly) {
    QStringList found;
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists()) return found;
    QString wanted = pattern.trimmed().toUpper();
    // On this platform "*.*" would miss names without a dot, while callers mean every file.
    if (wanted == QLatin1String("*.*")) wanted = QStringLiteral("*");
    // Hidden files are not listed. The order by name decides which file a search for only the
    // first one returns.
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        // Both sides are in upper case because WildCardMatch itself distinguishes case. The path
        // returned keeps the name as it is on disk.
        if (!Common().WildCardMatch(name.trimmed().toUpper(), wanted)) continue;
        found << dir.filePath(name);
        if (firstOnly) break;
    }
    return found;
}

} // namespace

// Null when there is no application or it is a console one; callers use this to avoid GUI calls
// that need a QGuiApplication.
QGuiApplication* guiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

clsCommon& Common() {
    static clsCommon common;
    // Called every time, not just on the first, so that tracking begins even if Common() was first
    // used before the application existed.
    keyTracker();
    return common;
}

// Mouse buttons and modifiers come from Qt directly; other keys come from the tracker, which knows
// only the presses delivered to this application since it was installed.
bool clsCommon::IsKeyDown(qint32 vKey) const {
    if (!guiApplication()) return false;
    switch (vKey) {
    case vbKeyLButton:
        return QGuiApplication::mouseButtons() & Qt::LeftButton;
    case vbKeyRButton:
        return QGuiApplication::mouseButtons() & Qt::RightButton;
    case vbKeyMButton:
        return QGuiApplication::mouseButtons() & Qt::MiddleButton;
    case vbKeyShift:
        return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    case vbKeyControl:
        return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    case vbKeyMenu:
        return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    default:
        break;
    }
    const KeyTracker* tracker = keyTracker();
    if (!tracker) return false;
    for (int key : qtKeysOf(vKey))
        if (tracker->down.contains(key)) return true;
    return false;
}

// ---- coercions

namespace {
// Follows the Basic rule that Empty equals both 0 and an empty text. Null and dates never count as
// equal, and neither does the text "0", because a text is only tested for being empty.
bool equalsEmpty(const Variant& v) {
    if (v.isEmpty()) return true;
    if (v.isString()) return v.toString().isEmpty();
    if (v.isNull() || v.kind() == Variant::Kind::Date) return false;
    return v.toDouble() == 0.0;
}
} // namespace

Variant clsCommon::MakeNumeric(const Variant& value, const Variant& ValueIfNotValid) const {
    Variant copy = value;
    if (!copy.isNumeric() && !copy.isNull()) {
        QString s = copy.toString();
        auto numeric = [](const QString& t) { return vb::isNumeric(t); };
        // Drops characters until the text starts with an ASCII digit or with two characters that
        // form a number, which keeps a minus sign: "x-5" becomes "-5". The next loop does the same
        // from the end, so "abc12.5kg" becomes "12.5".
        while (!s.isEmpty() && !(s[0].isDigit() && s[0].unicode() < 128) && !numeric(s.left(2)))
            s.remove(0, 1);
        while (!s.isEmpty() && !(s.back().isDigit() && s.back().unicode() < 128) && !numeric(s.right(2)))
            s.chop(1);
        copy = Variant(s);
    }
    // The result is a text variant even when a number was passed. A numeric 0 counts as Empty and
    // gives ValueIfNotValid, while the text "0" comes back as "0".
    if (copy.isNumeric() && !equalsEmpty(copy)) return Variant(copy.toString().trimmed());
    return ValueIfNotValid;
}

bool clsCommon::MakeBoolean(const Variant& value, const Variant& ValueIfNotValid) const {
    const bool fallback = ValueIfNotValid.toBool();
    switch (value.kind()) {
    case Variant::Kind::Boolean:
        return value.toBool();
    case Variant::Kind::Integer:
    case Variant::Kind::Long:
    case Variant::Kind::Single:
    case Variant::Kind::Double:
    case Variant::Kind::Currency: {
        // No value means the number does not fit in 16 bits. Only 0, 1 and -1 are taken as
        // answers, so 2 gives the fallback.
        const auto n = vb::toInt16(value.toDouble());
        if (!n) return fallback;
        if (*n == 0) return false;
        if (*n == 1 || *n == -1) return true;
        return fallback;
    }
    case Variant::Kind::String: {
        const QString t = value.toString().trimmed().toUpper();
        if (t == QLatin1String("TRUE") || t == QLatin1String("1") || t == QLatin1String("-1") ||
            t == QLatin1String("YES") || t == QLatin1String("Y"))
            return true;
        if (t == QLatin1String("FALSE") || t == QLatin1String("0") || t == QLatin1String("NO") ||
            t == QLatin1String("N"))
            return false;
        return fallback;
    }
    // Kinds without a case, Byte, Date and Null among them, give the fallback too.
    default:
        return fallback;
    }
}

QString clsCommon::MakeString(const Variant& value, const Variant& ValueIfNotValid) const {
    // Only Null is replaced; an empty value is converted like any other.
    if (value.isNull()) return ValueIfNotValid.toString();
    return value.toString();
}

QDateTime clsCommon::MakeDate(const Variant& value, const Variant& ValueIfNotValid) const {
    if (value.isNull() || !value.isDate()) return ValueIfNotValid.toDate();
    if (value.kind() == Variant::Kind::Date) return value.toDate();
    return Variant(value.toString().trimmed()).toDate();
}

// ---- versions

void clsCommon::setProgramVersion(qint16 major, qint16 minor, qint16 revision) {
    g_version = ProgramVersion{major, minor, revision};
}

QString clsCommon::AppVersion() const {
    ProgramVersion v;
    if (g_version) {
        v = *g_version;
    } else {
        const QStringList parts = QCoreApplication::applicationVersion().split(u'.');
        // Missing or unreadable parts count as 0, so an application version of "2.5" gives
        // "v2.5.0".
        auto part = [&](int i) { return qint16(i < parts.size() ? parts[i].toInt() : 0); };
        v = {part(0), part(1), part(2)};
    }
    return QStringLiteral("v%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

qint16 clsCommon::MajorVersion(const QString& FullVersion) const {
    // The first character is dropped whatever it is, so the text must carry its "v": "v12.3.4"
    // gives 12, but "12.3.4" would give 2.
    const QString rest = FullVersion.mid(1);
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0) throw vb::Error::invalidCall();
    return Variant(rest.left(dot)).toInt16();
}

namespace {
// The minor and revision numbers of "v1.2.3" as texts; a version without two
// dots is an invalid call.
std::pair<QString, QString> minorAndRevision(const QString& FullVersion) {
    const qsizetype first = FullVersion.indexOf(u'.');
    if (first < 0) throw vb::Error::invalidCall();
    const QString rest = FullVersion.mid(first + 1);
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0) throw vb::Error::invalidCall();
    return {rest.left(dot), rest.mid(dot + 1)};
}
} // namespace

qint16 clsCommon::MinorVersion(const QString& FullVersion) const {
    return Variant(minorAndRevision(FullVersion).first).toInt16();
}

qint16 clsCommon::RevisionVersion(const QString& FullVersion) const {
    return Variant(minorAndRevision(FullVersion).second).toInt16();
}

// ---- files and paths

bool clsCommon::FileExists(const QString& FileSpec) const {
    return !existingFile(FileSpec).isEmpty();
}

// Returns the path as found on disk, whose letter case may differ from FileSpec, or an empty text.
// The name may hold wildcards, but the folder is taken literally.
QString clsCommon::existingFile(const QString& FileSpec) const {
    const QString name = ExtractFileName(FileSpec);
    // A path that ends in a separator names a folder, not a file.
    if (name.trimmed().isEmpty()) return {};
    const qsizetype sep = lastSeparator(FileSpec);
    QString folder = sep < 0 ? QString() : FileSpec.left(sep + 1);
    if (sep == 0) folder = QStringLiteral("/");
    folder.replace(u'\\', u'/');
    if (isLiteralPattern(name)) {
        // The common case: the exact name, then any letter case of it.
        const QFileInfo exact(folder + name);
        // Hidden files are refused here because the search below does not list them either, so
        // both ways agree.
        if (exact.isFile() && !exact.isHidden()) return exact.filePath();
    }
    // Reached for wildcards and for names whose letter case differs. If several files fit, the
    // first by name wins.
    const QStringList found = matchingFiles(folder, name, true);
    return found.isEmpty() ? QString() : found.first();
}

bool clsCommon::WildCardMatch(const QString& StringToCheck, const QString& WildCard) const {
    if (StringToCheck == WildCard) return true;
    return globMatch(StringToCheck, WildCard);
}

QString clsCommon::ExtractFileName(const QString& FullPath) const {
    const qsizetype sep = lastSeparator(FullPath);
    return sep < 0 ? FullPath : FullPath.mid(sep + 1);
}

QString clsCommon::ExtractPathName(const QString& FullPath) const {
    const qsizetype sep = lastSeparator(FullPath);
    // Without a separator the whole text comes back, not an empty one; otherwise the separator
    // stays at the end.
    return sep < 0 ? FullPath : FullPath.left(sep + 1);
}

QString clsCommon::ExtractFileExtension(const QString& FullPath) const {
    const qsizetype dot = FullPath.lastIndexOf(u'.');
    return dot < 0 ? QString() : FullPath.mid(dot + 1);
}

QString clsCommon::ExtractFileNameWithoutExtension(const QString& FileName) const {
    // The folder is cut off first, so its dots do not count. Only the last extension goes:
    // "a.tar.gz" gives "a.tar".
    const QString name = ExtractFileName(FileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString clsCommon::EndWithSlash(const QString& value) const {
    // Either kind of slash at the end is left as it is. An empty value gets one too and so becomes
    // the root folder "/".
    if (!value.isEmpty() && isSeparator(value.back())) return value;
    return value + u'/';
}

QString clsCommon::CurDirWithSlash() const {
    return EndWithSlash(QDir::currentPath());
}

QString clsCommon::AppPathWithSlash() const {
    if (!g_appPathOverride.isEmpty()) return EndWithSlash(g_appPathOverride);
    return EndWithSlash(QCoreApplication::applicationDirPath());
}

void clsCommon::overrideAppPath(const QString& folder) {
    g_appPathOverride = folder;
}

QString clsCommon::userFolderWithSlash() const {
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty()) program = QStringLiteral("Orlesk");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Orlesk/") + program;
    // The folder is made on each call and the result is not checked here;
    // TellIfUserFolderUnwritable is where a failure shows.
    QDir().mkpath(folder);
    return EndWithSlash(folder);
}

namespace {
// Shared by the whole process: after one message, later calls of TellIfUserFolderUnwritable return
// false without checking anything.
bool g_userFolderUnwritableTold = false;
} // namespace

bool clsCommon::UserFolderUnwritableTold() {
    return g_userFolderUnwritableTold;
}

void clsCommon::resetUserFolderToldForTests() {
    g_userFolderUnwritableTold = false;
}

// Returns true only when this call showed a message. False therefore means either that nothing was
// wrong or that the user had been told before.
bool clsCommon::TellIfUserFolderUnwritable(const QString& title, const QStringList& settingsFiles) const {
    bool& told = g_userFolderUnwritableTold;
    if (told) return false;
    const QString folder = userFolderWithSlash();
    QString why;
    if (!QFileInfo(folder).isDir()) {
        why = QStringLiteral("the folder cannot be made");
    } else {
        // Creating a real file also catches what permission bits do not show, such as a read-only
        // file system. The probe deletes itself at the end of the block.
        QTemporaryFile probe(folder + QStringLiteral("~XXXXXX.tmp"));
        if (!probe.open()) why = probe.errorString();
    }
    if (!why.isEmpty()) {
        // Set before the message opens, so that a call made while it is showing does not open a
        // second one.
        told = true;
        MsgBox(QStringLiteral("Your settings cannot be saved: ") + QDir::toNativeSeparators(folder) +
                   QStringLiteral(" cannot be written (") + why +
                   QStringLiteral(").\r\rThe program works as usual, but the options, window positions and "
                                  "log of this session will not be kept."),
               vb::vbExclamation | vb::vbOKOnly, title);
        return true;
    }
    // A file is replaced whole on each save: a folder in its place, or a file
    // its owner marked read-only, keeps it from being written at all.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    for (const QString& file : settingsFiles) {
        const QFileInfo info(file);
        // The permission bits are tested as well as isWritable, which says yes to the superuser
        // even for a file marked read-only. A file that does not exist yet passes, since the
        // folder has just proved writable.
        if (info.isDir())
            why = QStringLiteral("it is a folder, not a file");
        else if (info.isFile() && (!info.isWritable() || (info.permissions() & writeBits) == 0))
            why = QStringLiteral("the file is read-only");
        // The first file with a problem ends the check; those after it are not mentioned.
        if (why.isEmpty()) continue;
        told = true;
        MsgBox(
            QStringLiteral("Your settings cannot all be saved: ") + QDir::toNativeSeparators(file) +
                QStringLiteral(" cannot be written (") + why +
                QStringLiteral(").\r\rThe program works as usual, but what it keeps in that file will not be "
                               "kept. Remove it, or make it a file you may write, to keep it."),
            vb::vbExclamation | vb::vbOKOnly, title);
        return true;
    }
    return false;
}

QString clsCommon::GetAssociatedExecutable(const QString& FileExtension) const {
    // The lookup gets a file that really exists, with the extension given without its dot. The
    // probe is removed when the method returns, so the lookup has to happen before that.
    QTemporaryFile probe(QDir::tempPath() + QStringLiteral("/~XXXXXX.") + FileExtension);
    if (!probe.open()) return {};
    probe.close();
    return shell::findExecutable(probe.fileName());
}

qint32 clsCommon::GetCDDrives(QStringList& CDDrives) const {
    CDDrives.clear();
    for (const QString& folder : shell::removableMediaFolders())
        CDDrives << EndWithSlash(folder);
    const qint32 count = qint32(CDDrives.size());
    // The list is never left empty: with no drive it holds one empty text while the count returned
    // is 0. Go by the count, not the list's size.
    if (CDDrives.isEmpty()) CDDrives << QString();
    return count;
}

bool clsCommon::CreateFolderFromFullPath(const QString& FullPath) const {
    QString path = FullPath;
    path.replace(u'\\', u'/');
    if (path.trimmed().isEmpty()) return false;
    QDir().mkpath(path);
    // Success means that the folder is there afterwards, so one that already existed counts as
    // well.
    return QFileInfo(path).isDir();
}

QString clsCommon::GetFolderName(QObject*, const QString& Prompt) const {
    try {
        // A cancelled choice and a failed prompt both end as an empty text.
        return Prompts::current().browseForFolder(Prompt, QString()).value_or(QString());
    } catch (...) {
        return {};
    }
}

QStringList clsCommon::GetFiles(const QString& path, const QString& searchPattern) const {
    QStringList found = matchingFiles(EndWithSlash(path).replace(u'\\', u'/'), searchPattern, false);
    // A search without results gives a list with one empty text, so callers must test the first
    // entry rather than the size.
    if (found.isEmpty()) found << QString();
    return found;
}

QStringList clsCommon::GetDirectories(const QString& path) const {
    const QString folder = EndWithSlash(path).replace(u'\\', u'/');
    QStringList found;
    const QDir dir(folder);
    if (dir.exists())
        for (const QString& name :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            found << folder + name;
    if (found.isEmpty()) found << QString();
    return found;
}

// ---- comparison and formatting

Variant clsCommon::Max(const Variant& Value_1, const Variant& Value_2) const {
    const auto c = vb::compare(Value_1, Value_2);
    // A tie, or a comparison without a result, returns the second value; Min does the same.
    return c && *c > 0 ? Value_1 : Value_2;
}

Variant clsCommon::Min(const Variant& Value_1, const Variant& Value_2) const {
    const auto c = vb::compare(Value_1, Value_2);
    return c && *c < 0 ? Value_1 : Value_2;
}

QString clsCommon::FormatAlignRight(const Variant& value, const QString& Format, qint32 TrimOverflow) const {
    QString text;
    if (value.isNull())
        text = QString();
    else if (value.isNumeric())
        text = vb::Format(value.toDouble(), Format);
    else
        text = value.toString();
    // The format's length is the column width: 12.5 under "####0.00" gives "12.50", and three
    // spaces in front fill it up to eight characters.
    const qsizetype width = Format.size();
    if (text.size() < width) return QString(width - text.size(), u' ') + text;
    if (text.size() > width) {
        // 1 keeps the right end of a text that is too long and 2 the left end; any other value
        // lets it run over the width.
        if (TrimOverflow == 1) return text.right(width);
        if (TrimOverflow == 2) return text.left(width);
    }
    return text;
}

// ---- delimited lists and revision letters

namespace {
void padList(QString& list, qint16 n, const QString& delim) {
    if (n < 1 || delim.isEmpty()) throw vb::Error::invalidCall();
    const qint16 have = Common().fintTally(list, delim);
    // Adds delimiters until field n exists and is closed by one: "a,b" with n = 3 becomes "a,b,,".
    // Closing the field lets fieldSpan find its end without a special case for the last one.
    if (have < n) list += delim.repeated(n - have);
}

// Start and length of field n (from 1) of a padded list.
std::pair<qsizetype, qsizetype> fieldSpan(const QString& list, qint16 n, const QString& delim) {
    // Relies on padList having run with the same n and delimiter, since the searches here are not
    // tested for failure. In "a,b," field 2 starts at 2, the next comma is at 3, and the length is
    // 1.
    qsizetype start = 0;
    for (qint16 i = 1; i < n; ++i)
        start = list.indexOf(delim, start) + delim.size();
    const qsizetype end = list.indexOf(delim, start);
    return {start, end - start};
}
} // namespace

// Reading also changes the caller's list: it stays padded up to the field asked for, and a field
// that was missing reads as empty.
QString clsCommon::Argument(QString& strArgList, qint16 intArgNo, const QString& strArgDelim) const {
    padList(strArgList, intArgNo, strArgDelim);
    const auto [start, length] = fieldSpan(strArgList, intArgNo, strArgDelim);
    return strArgList.mid(start, length);
}

void clsCommon::Argument(QString& strArgList, qint16 intArgNo, const QString& strArgDelim,
                         const QString& strArgument) const {
    padList(strArgList, intArgNo, strArgDelim);
    const auto [start, length] = fieldSpan(strArgList, intArgNo, strArgDelim);
    // Only the field's own characters are replaced, so its delimiters stay. A strArgument that
    // contains the delimiter adds fields and shifts those after it.
    strArgList.replace(start, length, strArgument);
}

qint16 clsCommon::fintTally(const QString& strText, const QString& strTallyStr) const {
    // An empty search text would be found everywhere forever; it counts nothing.
    if (strTallyStr.isEmpty()) return 0;
    qint32 count = 0;
    qsizetype from = 0;
    while ((from = strText.indexOf(strTallyStr, from)) >= 0) {
        ++count;
        // Moves on by one character, not by the length of the search text, so overlapping matches
        // count: "aa" is found twice in "aaa".
        ++from;
    }
    // The count is returned in 16 bits, so a larger one is reported as an overflow instead of
    // wrapping round.
    if (count > 32767) throw vb::Error::overflow();
    return qint16(count);
}

// Reads the letters as a number in base 26 with A = 1 to Z = 26 and writes the following one: "A"
// gives "B", "Z" gives "AA", "AZ" gives "BA", "ZZ" gives "AAA". An empty text gives "A", and
// "ZZZ", which has no successor in three letters, starts again at "A". Only upper-case letters A
// to Z give meaningful results.
QString clsCommon::NextLetters(const QString& strCurrentLetters) const {
    const QString letters = strCurrentLetters.trimmed();
    qint64 v = 0;
    for (QChar c : letters)
        v = v * 26 + (c.unicode() - 64);
    auto letter = [](qint64 code) { return QChar(char16_t(code)); };
    auto div = [](qint64 a, qint64 b) { return a / b; }; // drops the fraction towards zero
    // v counts from 1 but the letters here count from 0, so v % 26 is already the next letter: 1
    // gives B, and 26 gives A with a carry. Adding 26 keeps the remainder positive when characters
    // below "A" make v negative.
    const QChar last = letter(((v % 26) + 26) % 26 + 65);
    // Taking 26 off delays the third letter until "ZZ", which is 702. "YZ" is 676 and must still
    // give the two letters "ZA".
    const qint64 a = div(v - 26, 676);
    if (a >= 1 && a <= 26) return QString(letter(a + 64)) + letter(div(v - 676 * a, 26) + 64) + last;
    const qint64 b = div(v, 26);
    if (b >= 1 && b <= 26) return QString(letter(b + 64)) + last;
    return QString(last);
}

// ---- message box

qint32 clsCommon::MsgBox(const QString& Prompt, qint32 Buttons, const QString& Title, const QString&,
                         qint32) const {
    // Remembers the object that had the focus and gives it back after the box closes. The QPointer
    // covers the case that the object is deleted while the box is open.
    QPointer<QObject> focus = guiApplication() ? QGuiApplication::focusObject() : nullptr;
    qint32 result = 0;
    try {
        result = Prompts::current().msgBox(Prompt, Buttons, Title);
    } catch (...) {
        // A prompt that throws gives 0 instead of passing the exception on to the caller.
        result = 0;
    }
    if (focus) QMetaObject::invokeMethod(focus, "setFocus", Qt::DirectConnection);
    return result;
}

// ---- numeric helpers

double clsCommon::PI() const {
    return 4.0 * std::atan(1.0);
}
double clsCommon::DegreesToRadians(double Angle_Deg) const {
    return PI() / 180.0 * Angle_Deg;
}
double clsCommon::RadiansToDegrees(double Angle_Rad) const {
    return 180.0 / PI() * Angle_Rad;
}

double clsCommon::AverageFontWidth(const QFont& font, QPaintDevice* objDevice) const {
    const QFontMetricsF metrics(font, objDevice);
    // The sample holds 10 digits, 52 letters and a space, which makes the 63 it is divided by;
    // change both together.
    return metrics.horizontalAdvance(
               QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ")) /
           63.0;
}

namespace {
bool isWholeKind(const Variant& v) {
    switch (v.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Boolean:
    case Variant::Kind::Byte:
    case Variant::Kind::Integer:
    case Variant::Kind::Long:
        return true;
    default:
        return false;
    }
}
} // namespace

Variant clsCommon::FractionalMod(const Variant& Top, const Variant& Bottom) const {
    if (Top.isNull() || Bottom.isNull()) return Variant::null();
    // The quotient is taken from the rounded operands, but the remainder from the exact ones: for
    // 7.25 and 2 it is 7 / 2 = 3, and 7.25 - 2 * 3 = 1.25. A Bottom such as 0.4 rounds to 0 and
    // raises the division error.
    const qint32 top = vb::CLng(Top.toDouble());
    const qint32 bottom = vb::CLng(Bottom.toDouble());
    if (bottom == 0) throw vb::Error::divisionByZero();
    const double quotient = double(top / bottom);
    const double result = Top.toDouble() - Bottom.toDouble() * quotient;
    if (isWholeKind(Top) && isWholeKind(Bottom)) return Variant(qint32(result));
    return Variant(result);
}

Variant clsCommon::ReverseSign(const Variant& value) const {
    switch (value.kind()) {
    case Variant::Kind::Empty:
        return Variant(qint16(0));
    case Variant::Kind::Null:
        return Variant::null();
    case Variant::Kind::Boolean:
    case Variant::Kind::Byte:
    case Variant::Kind::Integer: {
        const qint32 n = -qint32(value.toDouble());
        // The result is widened when it no longer fits in 16 bits: -32768 becomes 32768 as a
        // 32-bit number.
        if (n >= -32768 && n <= 32767) return Variant(qint16(n));
        return Variant(n);
    }
    case Variant::Kind::Long: {
        const qint32 n = value.toInt32();
        // The lowest 32-bit number has no positive counterpart in that type, so it is returned as
        // a double.
        if (n == std::numeric_limits<qint32>::min()) return Variant(-double(n));
        return Variant(qint32(-n));
    }
    case Variant::Kind::Single:
        return Variant(-value.toSingle());
    case Variant::Kind::Currency:
        return Variant(-value.toCurrency());
    default:
        return Variant(-value.toDouble());
    }
}

Variant clsCommon::CubeRoot(const Variant& value) const {
    const double x = value.toDouble();
    // std::pow gives NaN for a negative base with a fractional exponent, so this case is raised as
    // an error.
    if (x < 0) throw vb::Error::invalidCall();
    return Variant(std::pow(x, 1.0 / 3.0));
}

float clsCommon::ValueForIntermediateSetting(float SettingLowerThanTargetSetting,
                                             float SettingHigherThanTargetSetting,
                                             float ValueLowerThanTargetSetting,
                                             float ValueHigherThanTargetSetting, float TargetSetting) const {
    // Equal settings would divide by zero below. Otherwise the value lies on the straight line
    // through the two points: settings 10 and 20 with values 1 and 3 give 2 at 15. Targets outside
    // the pair are extrapolated, not clamped.
    if (SettingLowerThanTargetSetting == SettingHigherThanTargetSetting) return ValueLowerThanTargetSetting;
    return float(double(ValueLowerThanTargetSetting) +
                 (double(ValueLowerThanTargetSetting) - ValueHigherThanTargetSetting) /
                     (double(SettingLowerThanTargetSetting) - SettingHigherThanTargetSetting) *
                     (double(TargetSetting) - SettingLowerThanTargetSetting));
}

float clsCommon::ValueForIntermediateAngle(float AngleLowerThanTarget, float AngleHigherThanTarget,
                                           float ValueLowerThanTarget, float ValueHigherThanTarget,
                                           float TargetAngle) const {
    if (AngleLowerThanTarget == AngleHigherThanTarget) return ValueLowerThanTarget;
    double higher = AngleHigherThanTarget;
    double target = TargetAngle;
    // Unrolls a sector that crosses north so that the angles rise. Between 350 and 10, higher
    // becomes 370 and a target of 5 becomes 365; with values 1 and 3 the result is 1 + 2 * 15 / 20
    // = 2.5.
    if (higher < AngleLowerThanTarget) higher += 360.0;
    if (target > higher) target -= 360.0;
    if (target < AngleLowerThanTarget) target += 360.0;
    return float(double(ValueLowerThanTarget) + (double(ValueLowerThanTarget) - ValueHigherThanTarget) /
                                                    (double(AngleLowerThanTarget) - higher) *
                                                    (target - AngleLowerThanTarget));
}

float clsCommon::AngleToPositive(float Angle) const {
    float r = std::fmod(Angle, 360.0f);
    // fmod keeps the sign of its argument, so -30 stays -30 and needs 360 added to become 330.
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 as a float; this keeps the result below
    // 360.
    if (r >= 360.0f) r = 0.0f;
    return r;
}

qint16 clsCommon::AngleToIndex(float Angle) const {
    // Adding 15 centres each 30-degree sector on its angle, so index 0 runs from 345 up to but not
    // including 15. At 350 the sector is 12, which the remainder brings back to 0.
    const double sector = std::floor((double(AngleToPositive(Angle)) + 15.0) / 30.0);
    return qint16(qint64(sector) % 12);
}

float clsCommon::IndexToAngle(qint16 Index) const {
    const qint32 product = qint32(Index) * 30;
    // Keeps the product within 16 bits: index 1092 gives 32760 and passes, 1093 raises the
    // overflow. The remainder keeps its sign, so index -1 gives -30.
    if (product < -32768 || product > 32767) throw vb::Error::overflow();
    return float(product % 360);
}

bool clsCommon::CheckFixedDecimalPlace(qint16 DecimalPlaceToCheck, qint32 CheckType,
                                       const Variant& FirstValue, const Variant& SecondValue) const {
    const double scale = std::pow(10.0, DecimalPlaceToCheck);
    // Both values are scaled and rounded to whole numbers before they are compared: with 2 places,
    // 1.234 and 1.231 both become 123 and are equal. The scaled values must fit in 32 bits, which
    // at 2 places means staying within about 21 million.
    const qint32 a = vb::CLng(FirstValue.toDouble() * scale);
    const qint32 b = vb::CLng(SecondValue.toDouble() * scale);
    switch (CheckType) {
    case 0:
        return a == b;
    case 1:
        return a > b;
    case 2:
        return a < b;
    case 3:
        return a >= b;
    case 4:
        return a <= b;
    default:
        return false;
    }
}

double clsCommon::RoundArithmetically(double value, qint16 DecimalPlaceToCheck) const {
    const double scale = std::pow(10.0, DecimalPlaceToCheck);
    // Halves go up, towards positive infinity: with 0 places 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value * scale + 0.5) / scale;
}

QString clsCommon::ReplaceXMLTokens(const Variant& XMLString) const {
    // The order counts: each "OrEqualTo" form must come before its shorter form, or
    // "GreaterThanOrEqualTo" would turn into ">OrEqualTo".
    static const std::pair<const char*, const char*> tokens[] = {{"GreaterThanOrEqualTo", ">="},
                                                                 {"Greater Than Or Equal To", ">="},
                                                                 {"GreaterThan", ">"},
                                                                 {"Greater Than", ">"},
                                                                 {"LessThanOrEqualTo", "<="},
                                                                 {"Less Than Or Equal To", "<="},
                                                                 {"LessThan", "<"},
                                                                 {"Less Than", "<"},
                                                                 {"NotEqualTo", "<>"},
                                                                 {"Not Equal To", "<>"}};
    QString text = XMLString.toString();
    for (const auto& [word, symbol] : tokens)
        text.replace(QLatin1String(word), QLatin1String(symbol), Qt::CaseInsensitive);
    return text;
}
