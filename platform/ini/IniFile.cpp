#include "platform/ini/IniFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/WholeRead.h"
#include "platform/vb/Win1252.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A file beyond this size is not an INI file of ours; it reads as unreadable.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b).unicode()))
        ++b;
    while (e > b && isBlank(s.at(e - 1).unicode()))
        --e;
    return s.mid(b, e - b);
}

QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(bytes.mid(start));
    return lines;
}

// What stat tells of a file; equal for two looks at an unchanged file.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 modified = 0; // ns
    qint64 changed = 0;  // ns
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size,
                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// Files last read through ini::load, so that reading key after key costs one
// reading of the file. A file is taken from here only while stat shows it
// unchanged, and only when it was last changed well before it was read: file
// times move in steps of a few milliseconds (a second or two on some file
// systems), so a file changed again within the step it was read in would
// otherwise look unchanged.
struct KeptFiles {
    struct Entry {
        FileStamp stamp;
        IniFile file;
    };
    QMutex mutex;
    QHash<QString, Entry> entries;
};

KeptFiles& keptFiles() {
    static KeptFiles kept;
    return kept;
}

constexpr qint64 kSettledNs = 2'000'000'000;
constexpr qsizetype kMaxKept = 32;

void forgetKept(const QString& path) {
    KeptFiles& kept = keptFiles();
    QMutexLocker lock(&kept.mutex);
    kept.entries.remove(path);
}

QString noLineBreaks(QString s) {
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

bool quotedAround(const QString& value) {
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
           value.back() == value.front();
}

// A value as its line holds it. Reading takes the blanks off a value's ends
// and the quotes from around it: a value that has either is written inside
// quotes, which reading (ours and the Windows functions') takes off again.
QString storedValue(const QString& value) {
    QString v = noLineBreaks(value);
    if (!v.isEmpty() && (isBlank(v.front().unicode()) || isBlank(v.back().unicode()) || quotedAround(v)))
        v = u'"' + v + u'"';
    return v;
}

} // namespace

IniFile IniFile::load(const QString& path, Encoding encoding) {
    IniFile file(encoding);
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return file;
    QFile f(path);
    if (!info.isFile() || info.size() > kMaxFileSize || !f.open(QIODevice::ReadOnly)) {
        file.m_status = Status::Unreadable;
        return file;
    }
    const std::optional<QByteArray> bytes = files::readToEnd(f);
    if (!bytes) {
        file.m_status = Status::Unreadable;
        return file;
    }
    file = fromBytes(*bytes, encoding);
    return file;
}

IniFile IniFile::fromBytes(const QByteArray& bytes, Encoding encoding) {
    IniFile file(encoding);
    file.m_status = Status::Read;
    // An end-of-file mark or NUL padding an old editor left is no line: a key
    // written into the last section would otherwise go after it.
    QByteArrayView text = vb::withoutEndPadding(bytes);
    // A desktop editor's UTF-8 byte order mark is no part of the first
    // section's name (read as one, it hid the section and a write added it
    // again); the file is UTF-8 then, and is written back so.
    if (vb::startsWithUtf8Bom(text)) {
        file.m_utf8Bom = true;
        text = text.sliced(3);
    }
    const QList<QByteArray> raws = splitLines(text.toByteArray());
    file.m_lines.reserve(raws.size());
    for (const QByteArray& raw : raws)
        file.m_lines.append(file.parseLine(raw));
    return file;
}

QString IniFile::decode(const QByteArray& bytes) const {
    return m_encoding == Encoding::Utf8 || m_utf8Bom ? QString::fromUtf8(bytes) : vb::fromWin1252(bytes);
}

QByteArray IniFile::encode(const QString& text) const {
    return m_encoding == Encoding::Utf8 || m_utf8Bom ? text.toUtf8() : vb::toWin1252(text);
}

IniFile::Line IniFile::parseLine(const QByteArray& raw) const {
    Line line;
    line.raw = raw;
    const QString text = trimBlanks(decode(raw));
    if (text.isEmpty()) return line;
    if (text.front() == u'[') {
        line.kind = Line::Section;
        qsizetype close = text.indexOf(u']');
        if (close < 0) close = text.size();
        line.name = trimBlanks(text.mid(1, close - 1));
        return line;
    }
    if (text.front() == u';') return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) return line;
    line.kind = Line::Key;
    line.name = trimBlanks(text.left(eq));
    QString value = trimBlanks(text.mid(eq + 1));
    if (quotedAround(value)) value = value.mid(1, value.size() - 2);
    line.value = value;
    return line;
}

const IniFile::Index& IniFile::index() const {
    if (m_index) return *m_index;
    Index& index = m_index.emplace();
    index.sections.reserve(64);
    index.keys.reserve(m_lines.size());
    int header = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Line::Section) {
            header = i;
            const QString name = line.name.toCaseFolded();
            if (!index.sections.contains(name)) index.sections.insert(name, i);
        } else if (line.kind == Line::Key && header >= 0) {
            std::pair<int, QString> key(header, line.name.toCaseFolded());
            if (!index.keys.contains(key)) index.keys.insert(std::move(key), i);
        }
    }
    return index;
}

int IniFile::sectionIndex(const QString& section) const {
    return index().sections.value(section.toCaseFolded(), -1);
}

int IniFile::sectionEnd(int headerIndex) const {
    int i = headerIndex + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::Section)
        ++i;
    return i;
}

int IniFile::keyIndex(int headerIndex, const QString& key) const {
    return index().keys.value(std::pair(headerIndex, key.toCaseFolded()), -1);
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    const int s = sectionIndex(trimBlanks(section));
    if (s < 0) return std::nullopt;
    const int k = keyIndex(s, trimBlanks(key));
    if (k < 0) return std::nullopt;
    return m_lines[k].value;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
    return find(section, key).value_or(defaultValue);
}

bool IniFile::hasSection(const QString& section) const {
    return sectionIndex(trimBlanks(section)) >= 0;
}

QStringList IniFile::sectionNames() const {
    QStringList names;
    for (const Line& line : m_lines)
        if (line.kind == Line::Section && sectionIndex(line.name) == &line - m_lines.constData())
            names.append(line.name);
    return names;
}

QStringList IniFile::keyNames(const QString& section) const {
    QStringList names;
    for (const auto& [name, value] : entries(section))
        names.append(name);
    return names;
}

QList<std::pair<QString, QString>> IniFile::entries(const QString& section) const {
    QList<std::pair<QString, QString>> found;
    const int s = sectionIndex(trimBlanks(section));
    if (s < 0) return found;
    const int end = sectionEnd(s);
    for (int i = s + 1; i < end; ++i)
        if (m_lines[i].kind == Line::Key && keyIndex(s, m_lines[i].name) == i)
            found.append({m_lines[i].name, m_lines[i].value});
    return found;
}

bool IniFile::validSectionName(const QString& section) {
    const QString s = trimBlanks(section);
    return !s.contains(u']') && !s.contains(u'\r') && !s.contains(u'\n');
}

bool IniFile::validKeyName(const QString& key) {
    const QString k = trimBlanks(key);
    return !k.isEmpty() && !k.contains(u'=') && !k.contains(u'\r') && !k.contains(u'\n') &&
           k.front() != u'[' && k.front() != u';';
}

bool IniFile::addSection(const QString& section) {
    if (!validSectionName(section)) return false;
    const QString s = trimBlanks(section);
    if (sectionIndex(s) >= 0) return true;
    m_lines.append(parseLine(encode(u'[' + s + u']')));
    changed();
    return true;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    if (!validSectionName(section) || !validKeyName(key)) return false;
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    const QString v = storedValue(value);
    int header = sectionIndex(s);
    if (header < 0) {
        m_lines.append(parseLine(encode(u'[' + s + u']')));
        m_lines.append(parseLine(encode(k + u'=' + v)));
        changed();
        return true;
    }
    const int at = keyIndex(header, k);
    if (at >= 0) {
        // Keep the key as the file spells it.
        m_lines[at] = parseLine(encode(m_lines[at].name + u'=' + v));
        return true;
    }
    int last = header;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (!trimBlanks(decode(m_lines[i].raw)).isEmpty()) last = i;
    m_lines.insert(last + 1, parseLine(encode(k + u'=' + v)));
    changed();
    return true;
}

bool IniFile::removeKey(const QString& section, const QString& key) {
    const int header = sectionIndex(trimBlanks(section));
    if (header < 0) return false;
    const int at = keyIndex(header, trimBlanks(key));
    if (at < 0) return false;
    m_lines.removeAt(at);
    changed();
    return true;
}

bool IniFile::removeSection(const QString& section) {
    const int header = sectionIndex(trimBlanks(section));
    if (header < 0) return false;
    m_lines.remove(header, sectionEnd(header) - header);
    changed();
    return true;
}

QByteArray IniFile::toBytes() const {
    QByteArray out;
    if (m_utf8Bom) out += "\xEF\xBB\xBF";
    for (const Line& line : m_lines) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

bool IniFile::save(const QString& path, QString* reason) const {
    const auto refused = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (path.isEmpty()) return refused(QStringLiteral("no file name was given"));
    // Stat would show the change too; dropping the copy also covers a file
    // written twice within one step of the file times.
    forgetKept(path);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return refused(QStringLiteral("its folder cannot be made"));
    const QString why = files::writeAtomically(path, toBytes());
    return why.isEmpty() || refused(why);
}

namespace ini {

IniFile load(const QString& path, IniFile::Encoding encoding) {
    KeptFiles& kept = keptFiles();
    const std::optional<FileStamp> before = path.isEmpty() ? std::nullopt : stampOf(path);
    if (before) {
        QMutexLocker lock(&kept.mutex);
        const auto it = kept.entries.constFind(path);
        if (it != kept.entries.constEnd() && it->stamp == *before && it->file.encoding() == encoding)
            return it->file;
    }
    IniFile file = IniFile::load(path, encoding);
    const std::optional<FileStamp> after = before ? stampOf(path) : std::nullopt;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
    QMutexLocker lock(&kept.mutex);
    if (before && after && *before == *after && file.status() == IniFile::Status::Read &&
        now - std::max(after->modified, after->changed) > kSettledNs) {
        if (kept.entries.size() >= kMaxKept) kept.entries.clear();
        // The lookup index is built once here and shared by every copy handed out.
        file.hasSection(QString());
        kept.entries.insert(path, KeptFiles::Entry{*after, file});
    } else if (!path.isEmpty()) {
        kept.entries.remove(path);
    }
    return file;
}

FolderLock::FolderLock(const QString& filePath) {
    if (filePath.isEmpty()) return;
    const QString folder = QFileInfo(filePath).absolutePath();
    // The folder, not the file: a save puts a new file in place of the old,
    // so a lock on the file would be on one no longer there. A folder not
    // made yet is made by the save, with nothing in it to lose.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Another program's save takes milliseconds; one that hangs is not
    // waited for without end.
    for (int tries = 0; tries < 500; ++tries) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

namespace {
// what() returns false to refuse the change; it clears changed when there is nothing to write.
template <typename Change> bool change(const QString& path, Change&& what, QString* reason = nullptr) {
    const auto refused = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (path.isEmpty()) return refused(QStringLiteral("no file name was given"));
    const FolderLock lock(path);
    IniFile file = load(path);
    if (file.status() == IniFile::Status::Unreadable)
        return refused(QStringLiteral("the file cannot be read"));
    bool changed = true;
    // A value written as it stands leaves the file alone: no save, no wait
    // for the disk.
    const QByteArray before = file.toBytes();
    if (!what(file, changed)) return refused(QStringLiteral("a name in it is not one the file can hold"));
    return !changed || (file.status() != IniFile::Status::Missing && file.toBytes() == before) ||
           file.save(path, reason);
}
} // namespace

QString readString(const QString& path, const QString& section, const QString& key,
                   const QString& defaultValue) {
    return load(path).value(section, key, defaultValue);
}

int readInt(const QString& path, const QString& section, const QString& key, int defaultValue) {
    const auto found = load(path).find(section, key);
    if (!found || found->isEmpty()) return defaultValue;
    const QString& v = *found;
    qsizetype i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == u'-' || v[i] == u'+')) negative = v[i++] == u'-';
    quint32 n = 0; // wraps like the system's 32-bit conversion
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i)
        n = n * 10u + quint32(v[i].unicode() - u'0');
    if (negative) n = 0u - n;
    return static_cast<int>(n);
}

QStringList sectionNames(const QString& path) {
    return load(path).sectionNames();
}

QStringList keyNames(const QString& path, const QString& section) {
    return load(path).keyNames(section);
}

bool hasKey(const QString& path, const QString& section, const QString& key) {
    return load(path).find(section, key).has_value();
}

bool writeString(const QString& path, const QString& section, const QString& key, const QString& value) {
    return change(path, [&](IniFile& f, bool&) { return f.setValue(section, key, value); });
}

bool writeStrings(const QString& path, const QString& section, const QList<QPair<QString, QString>>& values,
                  QString* reason) {
    return change(
        path,
        [&](IniFile& f, bool&) {
            for (const auto& [key, value] : values)
                if (!f.setValue(section, key, value)) return false;
            return true;
        },
        reason);
}

bool writeInt(const QString& path, const QString& section, const QString& key, int value) {
    return writeString(path, section, key, QString::number(value));
}

bool deleteKey(const QString& path, const QString& section, const QString& key) {
    return change(path, [&](IniFile& f, bool& changed) {
        changed = f.removeKey(section, key);
        return true;
    });
}

bool deleteSection(const QString& path, const QString& section) {
    return change(path, [&](IniFile& f, bool& changed) {
        changed = f.removeSection(section);
        return true;
    });
}

} // namespace ini
