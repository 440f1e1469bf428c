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
class KeyName;
class KeyRun;
class KeyWriter;
struct StoredLine;
struct Text;
} // namespace savefile

class clsSaveFile : public QObject {
    Q_OBJECT
    using Text = savefile::Text;
    friend class savefile::ItemKeys;
    friend class savefile::KeyRun;
    friend class savefile::KeyWriter;
    friend struct savefile::Text;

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
    // A key's name worked out once, a line as the store keeps it, and a run
    // of a section's key lines (SaveFileRun.h).
    using KeyName = savefile::KeyName;
    using StoredLine = savefile::StoredLine;
    using KeyRun = savefile::KeyRun;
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
    // True when the bytes last read end part way through a line (neither CR
    // nor LF last), as a file cut short does. Looks at the last byte only.
    bool ReadEndsMidLine() const;

    // Replaces the file text by the file's content. Throws vb::Error when the file
    // cannot be read, and for a file larger than kLargestFile, which is not read.
    void ReadData(const QString& path);
    // Far beyond any project or design (16,000 bars take 40 MB); what is larger
    // (a disk image, a 2 GB file of zeros) would be held whole in memory and
    // at nearly three times its size once read.
    static constexpr qint64 kLargestFile = qint64(512) << 20;
    // The words ReadData refuses such a file with.
    static QString TooLargeText(const QString& path, qint64 size);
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
    // For a SaveFileEvent handler whose file could not be written: shows the
    // failure (title "Cannot Continue") and asks whether to save under another
    // name; on Yes, SaveFile asks for that name once the handler has cancelled.
    void SaveFailed(const QString& failure);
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
    // The file as last read or written here, to see whether another program
    // wrote it since, and the one the user agreed to replace (clsSaveFile.cpp).
    struct DiskStamps;
    // The dialog proposes the name given, else the file's own.
    std::optional<QString> askForFile(bool save, const QString& proposed = QString());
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
    QSet<QString> m_unlistedTold; // names told to be unfit for the recent-file list
    bool m_Blank = false;
    bool m_Dirty = false;
    QString m_FileName;
    std::unique_ptr<Text> m_text;
    bool m_keyRuns = true;
    std::unique_ptr<DiskStamps> m_stamps;
    bool m_saveElsewhere = false; // the user chose another name after a failed save
};
