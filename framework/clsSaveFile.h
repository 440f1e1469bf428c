#pragma once
// The design-file object of both main programs: the whole text of the current
// project or design file held in memory and read and written by section and
// key, the New, Open and Save commands with their file dialogs, the Blank,
// Dirty and FileName state, and the recent-file list of the application INI.
//
// The text is kept as lines grouped by section with an index of sections and
// keys, so a value is found or written near the last key found, else by a
// binary search over the keys read from the file or a table of those written
// since, and a whole project is read or written in time linear in its size. The bytes written are those the
// format defines: Windows-1252, CR LF, "[Section]" header lines, "Key=Value"
// lines, an empty line between sections built here.
#include "platform/files/FileIdentity.h"

#include <array>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVarLengthArray>
#include <utility>

class QDateTime;
class QMenu;

namespace savefile {
class ItemKeys;
class KeyWriter;
}

class clsSaveFile : public QObject {
    Q_OBJECT
    struct Text;
    friend class savefile::ItemKeys;
    friend class savefile::KeyWriter;

public:
    explicit clsSaveFile(QObject* parent = nullptr);
    ~clsSaveFile() override;

    // Settings given by the main window.
    QString ApplicationName() const { return m_ApplicationName; }
    void setApplicationName(const QString& value) { m_ApplicationName = value; }
    QString FileDescription() const { return m_FileDescription; }
    void setFileDescription(const QString& value) { m_FileDescription = value; }
    QString FileExtension() const { return m_FileExtension; }
    void setFileExtension(const QString& value) { m_FileExtension = value; }
    QString PathToApplicationINI() const { return m_PathToApplicationINI; }
    void setPathToApplicationINI(const QString& value) { m_PathToApplicationINI = value; }
    qint32 MenuIndexToFileExit() const { return m_MenuIndexToFileExit; }
    void setMenuIndexToFileExit(qint32 value) { m_MenuIndexToFileExit = value; }

    // Folder in which the file dialogs open, kept in the application INI.
    QString PathToSaveFiles() const;
    void setPathToSaveFiles(const QString& value);

    // State; every assignment raises its event, also when the value is unchanged.
    bool Blank() const { return m_Blank; }
    void setBlank(bool value);
    bool Dirty() const { return m_Dirty; }
    void setDirty(bool value);
    QString FileName() const { return m_FileName; }
    void setFileName(const QString& value);

    // One value of the file text; the default when the section or the key is missing.
    QString Data(const QString& section, const QString& keyName,
                 const QString& defaultValue = QString()) const;
    // Stores a value; a CR or LF in it is written as a blank. A section is
    // made when missing; a name holding "]" cannot be one (its header would
    // end there) and is refused with std::invalid_argument, the text unchanged.
    void setData(const QString& section, const QString& keyName, const QString& value);
    QString GetData(const QString& section, const QString& keyName, const QString& defaultValue) const {
        return Data(section, keyName, defaultValue);
    }
    void SetData(const QString& section, const QString& keyName, const QString& value) {
        setData(section, keyName, value);
    }
    bool KeyExists(const QString& section, const QString& keyName) const;

    // A key given by its parts, a prefix and a name ("Holes_3_" and
    // "Dimension"): found or written without the key's text being built.
    struct KeyParts {
        QStringView prefix;
        const char* name; // ASCII
    };
    QString Data(const QString& section, KeyParts key, const QString& defaultValue = QString()) const;
    // The value as the file holds it (Windows-1252 bytes), for readers that
    // take numbers from it without making its text; valid until the file text
    // next changes. Empty when the section or the key is missing.
    std::optional<QByteArrayView> DataBytes(const QString& section, KeyParts key) const;
    void setData(const QString& section, KeyParts key, const QString& value);
    // A whole number, written in decimal.
    void setData(const QString& section, KeyParts key, qint64 value);
    bool KeyExists(const QString& section, KeyParts key) const;
    // Whether some item of the section may have a key of that name (ASCII):
    // false when no key holds it after the item's part, what stands up to
    // the key's first "_" ("AssemblyQty" of "12_AssemblyQty"). Told by the
    // names the section was read with, so only while no key was added to it
    // since; true whenever it cannot be told that way. A reader thus passes
    // over a key no file of the section holds without looking it up.
    bool KeyNameUsed(const QString& section, QByteArrayView name) const;
    // A key's name as a reader writes it (ASCII, in storage that lives as
    // long as the reader, e.g. a literal), worked out once: its size, its
    // first eight bytes as a number and its last eight, so that a line is
    // matched by a few word compares instead of a compare of bytes.
    class KeyName {
    public:
        explicit constexpr KeyName(const char* name) : m_data(name) {
            while (name[m_size] != '\0')
                ++m_size;
            m_head = word(name, m_size < 8 ? m_size : 8);
            m_mask = m_size >= 8 ? ~quint64(0) : (quint64(1) << (8 * m_size)) - 1;
            m_tail = m_size > 8 ? word(name + m_size - 8, 8) : 0;
        }
        QByteArrayView view() const { return QByteArrayView(m_data, m_size); }
        // Names for a run's take, in their order.
        template <class... Names>
        static constexpr std::array<KeyName, sizeof...(Names)> list(Names... names) {
            return {KeyName(names)...};
        }

    private:
        friend class clsSaveFile;
        friend struct clsSaveFile::Text;
        // n bytes (up to eight) as a number, the first byte lowest, as a
        // little-endian load of them gives it.
        static constexpr quint64 word(const char* p, qsizetype n) {
            quint64 w = 0;
            for (qsizetype i = 0; i < n; ++i)
                w |= quint64(quint8(p[i])) << (8 * i);
            return w;
        }
        const char* m_data;
        qsizetype m_size = 0;
        quint64 m_head = 0;
        quint64 m_mask = 0;
        quint64 m_tail = 0;
    };
    // A line of the text as the store keeps it: a line read from the file
    // (kind 0) is its bytes from offset at of those read.
    struct StoredLine {
        quint32 at = 0;
        quint32 size : 29 = 0;
        quint32 kind : 2 = 0;
        // A key line after the section's first line of the key, never read.
        quint32 repeated : 1 = 0;
    };
    // A section's key lines in file order from one key on, for a reader that
    // takes a run of keys in the order it wrote them: each step takes the
    // next line when it holds the key asked for and is the line Data reads it
    // from (not a later line of the same key), and otherwise stays put, so
    // that the reader can go the key-by-key way where the lines differ from
    // what it expects. Values are the file's bytes, valid until the text
    // next changes.
    class KeyRun {
    public:
        // The value of the key prefix + name (file bytes) if the next line holds it.
        std::optional<QByteArrayView> next(QByteArrayView prefix, QByteArrayView name);
        // Takes the keys prefix + names[i] for as long as the next lines hold
        // them in that order, their values into values; how many it took.
        qsizetype take(QByteArrayView prefix, const QByteArrayView* names, qsizetype count,
                       QByteArrayView* values);
        // The same for names worked out beforehand, with less work a line.
        std::optional<QByteArrayView> next(QByteArrayView prefix, const KeyName& name);
        qsizetype take(QByteArrayView prefix, const KeyName* names, qsizetype count, QByteArrayView* values);
        // Whether the run has a next line.
        bool atEnd() const;
        // For a reader that compares keys itself: the next lines of the run,
        // at most count of them, as the store keeps them, without taking them
        // or copying them. While current(), lines is where they are: a key
        // added to the text, or the text read again, may move them.
        struct Window {
            const StoredLine* lines = nullptr;
            qsizetype count = 0;
            // Where the bytes of lines read from the file are.
            const char* read = nullptr;
            // The store's count of moves of its lines, and what it was.
            const quint64* moved = nullptr;
            quint64 stamp = 0;
            Q_ALWAYS_INLINE bool current() const { return !moved || *moved == stamp; }
            // A line as the file holds it ("Key=Value"). A line that is not the
            // one Data reads its key from (a later line of a key written
            // twice) is empty, so it holds no key.
            Q_ALWAYS_INLINE QByteArrayView text(qsizetype i, const KeyRun& run) const {
                const StoredLine& l = lines[i];
                if (Q_LIKELY(l.kind == 0 && !l.repeated)) return QByteArrayView(read + l.at, l.size);
                return run.written(l);
            }
        };
        Window window(qsizetype max) const;
        // Takes the next n lines, as many as window gave at most.
        void skip(qsizetype n);

    private:
        friend class clsSaveFile;
        friend class savefile::ItemKeys;
        template <class Name>
        qsizetype takeEach(QByteArrayView prefix, const Name* names, qsizetype count, QByteArrayView* values);
        void moveCursor() const;
        // A line not read from the file, or a later line of a key.
        QByteArrayView written(const StoredLine& line) const;
        const Text* m_text = nullptr;
        quint32 m_section = 0;
        size_t m_line = 0;
    };
    // The run whose first step is the line of the key; a run at its end when
    // the section or the key is missing.
    KeyRun RunFrom(const QString& section, KeyParts key) const;
    // The keys of one item read in their order, and a writer of items' keys
    // in the order they stand (SaveFileKeys.h).
    using ItemKeys = savefile::ItemKeys;
    using KeyWriter = savefile::KeyWriter;
    // The text of a value of the file's bytes, as Data makes it.
    QString ValueText(QByteArrayView bytes) const;
    // A key's text as the file holds it: Windows-1252, line breaks as blanks.
    static QByteArray KeyBytes(QStringView text);
    // With runs off every run is at its end, so readers take every key by
    // itself: for checking the two ways of reading against each other.
    void setKeyRuns(bool on) { m_keyRuns = on; }
    bool keyRuns() const { return m_keyRuns; }

    // A large text is read in chunks side by side. For checking that reading
    // against the reading in one piece on small texts: every text read after
    // this is cut at these bytes (each moved on to the start of a line), or
    // as its size asks when there are none.
    void setReadCuts(const QList<qsizetype>& cuts);

    // Every key of a section with its value, in file order (the first of a key
    // written twice); empty when the section is missing.
    QList<std::pair<QString, QString>> SectionData(const QString& section) const;

    // How many items of a list to read: the count given, but no more than the
    // highest item number that has a key in the section. Items are numbered from 1
    // under the key prefix listPrefix + number + "_"; a damaged count therefore
    // never makes a reader loop beyond what the file holds.
    qint32 CountPresent(const QString& section, const QString& listPrefix, qint64 count) const;

    // Removes every key of the section (its first of that name) that begins with
    // one of the prefixes, each ending in "_" ("3_", "3_Holes2_"): what the item
    // written there before left behind must not join the item written there next.
    void RemoveKeysUnder(const QString& section, const QSet<QString>& prefixes);

    // The file text as it would be written, and replacing it whole.
    QByteArray FileText() const;
    void setFileText(const QByteArray& bytes);
    void ClearFileText();

    // Replaces the file text by the file's content. Throws vb::Error when the file
    // cannot be read.
    void ReadData(const QString& path);
    // Stamps the UpdateLog section and writes the text. The file is replaced only
    // when the whole text was written; throws vb::Error otherwise, leaving the old
    // file as it was.
    void WriteData(const QString& path);
    // WriteData hands the text to the file in parts of this many bytes.
    static constexpr size_t kWritePart = size_t(2) << 20;

    // Commands: true when completed, false when cancelled or refused.
    bool NewFile();
    bool OpenFile(const QString& FileNameToOpen);
    bool SaveFile(const QString& FileNameToSave);
    // The state after New, without raising the New event: blank, clean, unnamed,
    // no text. Used when an open fails part way.
    void ResetToNew();

    // Recent files in the application INI; number 1 is the most recent.
    QString RecentFile(qint16 RecentFileNo) const;
    void setRecentFile(qint16 RecentFileNo, const QString& value);
    qint16 RecentFileCount() const;
    qint16 RecentFileLimit() const;
    void setRecentFileLimit(qint16 value);
    void RecentFileAdd(const QString& fileName);
    // Shows the recent files as items of the File menu from MenuIndexToFileExit
    // on, between two separators, ahead of the menu's last item (Exit). Each
    // recent-file action carries its number as data.
    void RecentFileRefresh(QMenu* fileMenu);

    // The UpdateLog value for a time: long date, ", ", long time.
    static QString UpdateLogStamp(const QDateTime& when);

Q_SIGNALS:
    void BlankUpdated(bool Blank);
    void DirtyUpdated(bool Dirty);
    void FileNameUpdated(const QString& FileName);
    // Raised by the commands; a handler sets Cancel to stop the command. The
    // handlers run directly, in the command's thread: an error a handler throws
    // stops the command and reaches its caller, and what the command does after
    // its event (the state and its events) is not done.
    void NewFileEvent(bool& Cancel);
    void OpenFileEvent(bool& Cancel, const QString& FileName);
    void SaveFileEvent(bool& Cancel, const QString& FileName);

private:
    // The file as last read or written here, to see whether another program wrote it since.
    struct DiskStamp {
        QString path;
        files::FileIdentity identity; // a file replaced since has another inode
        bool operator==(const DiskStamp&) const = default;
    };
    static DiskStamp diskStamp(const QString& path);
    std::optional<QString> askForFile(bool save);
    QString iniValue(const QString& key, const QString& defaultValue) const;
    bool writeIni(const QString& key, const QString& value) const;
    // Tells the user, the first time, that the settings file could not be written.
    bool iniWritten(bool written) const;

    QString m_ApplicationName;
    QString m_FileDescription;
    QString m_FileExtension;
    QString m_PathToApplicationINI;
    qint32 m_MenuIndexToFileExit = 0;
    mutable bool m_iniFailureTold = false;
    bool m_Blank = false;
    bool m_Dirty = false;
    QString m_FileName;
    std::unique_ptr<Text> m_text;
    bool m_keyRuns = true;
    DiskStamp m_stamp;
    // The file as it stood when the user agreed to replace what another
    // program wrote: the save replaces only that file.
    std::optional<DiskStamp> m_agreed;
};
