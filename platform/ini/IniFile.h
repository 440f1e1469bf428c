#pragma once
#include <optional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Private-profile INI files as the Windows INI functions handled them, so that files
// written by the old programs and by people keep working:
//  - section and key names match without regard to case; the first match wins;
//  - values are trimmed, and one pair of surrounding quotes is dropped on reading; a value
//    that reading would change so is written inside quotes, so it comes back as written;
//  - a write keeps every other line of the file as it was; a new key goes after the
//    last line of its section, a new section at the end; file and section are made on write;
//  - a missing, unreadable or damaged file reads as empty, so every read gives its default;
//  - bytes are Windows-1252 (or UTF-8 for files of our own), written with CR LF; LF and CR
//    alone are accepted on reading;
//  - saving is atomic: the old file stays whole when a write fails.
class IniFile {
public:
    enum class Encoding { Windows1252, Utf8 };
    enum class Status { Missing, Read, Unreadable };

    explicit IniFile(Encoding encoding = Encoding::Windows1252) : m_encoding(encoding) {}

    static IniFile load(const QString& path, Encoding encoding = Encoding::Windows1252);
    static IniFile fromBytes(const QByteArray& bytes, Encoding encoding = Encoding::Windows1252);

    Status status() const { return m_status; }
    Encoding encoding() const { return m_encoding; }

    // The value of the first matching key of the first matching section; nullopt when
    // the section or the key is missing.
    std::optional<QString> find(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool hasSection(const QString& section) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;
    // Every key of the section with its value, in file order, as keyNames and find give them.
    QList<std::pair<QString, QString>> entries(const QString& section) const;

    // Writes value under key; CR and LF in the value become blanks. False (and nothing
    // changed) for a name that the file format cannot hold.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool addSection(const QString& section);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    QByteArray toBytes() const;
    // Atomic save; makes the folder when missing. False when the file could not be written,
    // and then, when reason is given, why in words for the user ("the disk is full").
    // A copy of the file kept by ini::load is dropped.
    bool save(const QString& path, QString* reason = nullptr) const;

    static bool validSectionName(const QString& section);
    static bool validKeyName(const QString& key);

private:
    struct Line {
        enum Kind { Other, Section, Key } kind = Other;
        QByteArray raw;
        QString name;  // section or key name, trimmed
        QString value; // key value, trimmed and unquoted
    };
    Line parseLine(const QByteArray& raw) const;
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    int sectionIndex(const QString& section) const;          // -1 when missing
    int sectionEnd(int headerIndex) const;                   // index of the next header or size
    int keyIndex(int headerIndex, const QString& key) const; // -1 when missing

    // Where the first section of each name and the first key of each name in a
    // section are, by case-folded name; built on the first lookup after a change,
    // so reading a whole file is linear in its size.
    struct Index {
        QHash<QString, int> sections;
        QHash<std::pair<int, QString>, int> keys;
    };
    const Index& index() const;
    void changed() { m_index.reset(); }

    Encoding m_encoding;
    // Read from a file that starts with a UTF-8 byte order mark.
    bool m_utf8Bom = false;
    Status m_status = Status::Missing;
    QList<Line> m_lines;
    mutable std::optional<Index> m_index;
};

namespace ini {
// The file as IniFile::load reads it. A file read before is kept and given
// again while stat shows it unchanged (device, inode, size, modification and
// change times to the nanosecond) and it had settled, unchanged for two
// seconds, when it was read; else it is read afresh.
IniFile load(const QString& path, IniFile::Encoding encoding = IniFile::Encoding::Windows1252);

// The private-profile calls, reading the file through load().
QString readString(const QString& path, const QString& section, const QString& key,
                   const QString& defaultValue = {});
// The leading whole number of the value as the system read it (sign, then digits; no
// digits gives 0); defaultValue when the key is missing or its value empty.
int readInt(const QString& path, const QString& section, const QString& key, int defaultValue);
QStringList sectionNames(const QString& path);
QStringList keyNames(const QString& path, const QString& section);
bool hasKey(const QString& path, const QString& section, const QString& key);

// Writes the value, making the file and the section as needed. A file that exists but
// cannot be read is left alone (false), never replaced by one holding this key only.
bool writeString(const QString& path, const QString& section, const QString& key, const QString& value);
bool writeInt(const QString& path, const QString& section, const QString& key, int value);
// Writes several keys of one section in one save: all of them or, when the
// file cannot be written, none.
// False when the file could not be written, and then, when reason is given, why.
bool writeStrings(const QString& path, const QString& section, const QList<QPair<QString, QString>>& values,
                  QString* reason = nullptr);
// Deleting what is not there succeeds and leaves the file untouched.
bool deleteKey(const QString& path, const QString& section, const QString& key);
bool deleteSection(const QString& path, const QString& section);
// Every write goes to the file at once, so there is nothing to write out.
inline void flush(const QString&) {}

// Held from the reading of a file to its save, so that programs changing
// files of one folder at once (two copies closing, each keeping its window's
// place) change them one after another and each keeps the other's change.
// The writes above hold it; a caller that reads, changes and saves a file
// itself holds one over the three. Another holder is waited for a few
// seconds at most; where the folder cannot be locked, the file is written
// without.
class FolderLock {
public:
    explicit FolderLock(const QString& filePath);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
} // namespace ini
