#pragma once
// One run of the transfer export or import: the record buffer that every
// family writer and reader fills or reads through the field properties, the
// hole-detail cursor, continuation records, and the two commands.
#include "detailing/transfer/TransferRecord.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <typeindex>
#include <utility>
#include <vector>

namespace files {
class AtomicFile;
}

struct FileDialogRequest;
class clsProject;

class clsTransfer;

class clsTransfer {
public:
    clsTransfer();
    ~clsTransfer();
    clsTransfer(const clsTransfer&) = delete;
    clsTransfer& operator=(const clsTransfer&) = delete;

    // During an import, the number of the record being read within its file.
    qint32 RecordNumber() const { return m_recordNumber; }
    void setRecordNumber(qint32 n) { m_recordNumber = n; }

    // The file dialog lent by the main window; it keeps the last file name
    // between commands. Without one the object uses its own.
    FileDialogRequest* CommonDialog() const { return m_commonDialog; }
    void setCommonDialog(FileDialogRequest* dialog) { m_commonDialog = dialog; }

    // The export command: true when the transfer files were written.
    bool SaveFile();
    // The import command: true when the open project was replaced.
    bool OpenFile();
    void Import();
    // Reads the record in the buffer as the import does; errors holds each
    // family's ignored details by family index, and gets the record's lines
    // not listed there yet.
    void RecordImport(std::map<int, QString>& errors);
    void Export();

    // Writes the buffer as the next record of the HQF file when one is
    // written, else of the PDZ file.
    void RecordExport();
    void RecordExport_HQF();
    void RecordExport_PDZ();

    clsTransfer* Instance() const { return m_instance; }
    void setInstance(clsTransfer* self) { m_instance = self; }

    qint16 IndexDetail() const { return m_indexDetail; }
    void setIndexDetail(qint16 i) { m_indexDetail = i; }

    QString PhaseRef() const { return m_phaseRef; }
    void setPhaseRef(const QString& ref) { m_phaseRef = ref; }

    bool UseHQF() const { return m_useHQF; }
    bool UsePDZ() const { return m_usePDZ; }
    void setUseHQF(bool on) { m_useHQF = on; }
    void setUsePDZ(bool on) { m_usePDZ = on; }

    // Field properties: get returns the full width, set stores left-aligned,
    // blank-padded and cut to the width. Detail-item fields address item
    // IndexDetail and throw std::out_of_range outside their items.
#define TRANSFER_DECLARE_PROPERTY(name, ...)                                                                 \
    QString name() const;                                                                                    \
    void set##name(const QString& value);
    TRANSFER_PLAIN_FIELDS(TRANSFER_DECLARE_PROPERTY)
    TRANSFER_DETAIL_FIELDS(TRANSFER_DECLARE_PROPERTY)
#undef TRANSFER_DECLARE_PROPERTY

    // Appends a hole detail at IndexDetail unless an identical one stands
    // before it in this record.
    void Add_TVHole(const QString& yCode, qint32 xLength, const QString& shape);
    void Add_EBHole(const QString& yCode, qint32 xLength, const QString& shape);
    void Add_SVHole(const QString& yCode, qint32 yLength, qint32 xLength, const QString& shape);
    // Moves details 111 to IndexDetail from the overflow list into items 1.. of
    // the (continuation) record in the buffer.
    void TransferOverflow_SV_HOLE_DETAILS();

    // The same access by descriptor, for code that walks a list of fields.
    QString field(const transfer::Field& f) const;
    // The same text, shared with earlier reads of the same bytes: a big file's
    // holes repeat a few shape codes, and each hole need not hold a copy.
    QString sharedField(const transfer::Field& f) const;
    // The same for bytes of the record in the buffer.
    QString sharedText(QByteArrayView bytes) const;
    // The field's bytes as the file holds them, for readers that parse them.
    QByteArrayView fieldBytes(const transfer::Field& f) const {
        if (f.stride == 0) return QByteArrayView(m_record.constData() + f.column - 1, f.width);
        return detailBytes(f);
    }
    void setField(const transfer::Field& f, const QString& value);

    // The raw record: 1538 bytes.
    const QByteArray& record() const {
        return m_record;
    }
    void setRecord(const QByteArray& bytes); // padded with blanks or cut to 1536, then CR LF

    // A file's bytes as whole records. Line ends that are not CR LF, or
    // lines cut short by an editor, are repaired in memory; BadLengths when
    // no repair can give whole records (records is then empty).
    enum class Records { Whole, Repaired, BadLengths };
    // cutShort, when given, receives the numbers (from 1) of repaired records whose
    // line ends where no record of their type can end: cut short, not merely
    // stripped of trailing blanks.
    static Records wholeRecords(const QByteArray& bytes, QByteArray& records,
                                QList<qint32>* cutShort = nullptr);

    // A value that did not fit its field while the record was filled. The
    // export refuses to write anything while any is outstanding.
    struct Misfit {
        QString assembly; // the record's assembly mark, when it has one
        QString mark;     // the record's item mark as the writer gave it
        QString caption;  // the field, in the user's words
        QString value;    // the whole value that was given
    };
    const QList<Misfit>& misfits() const {
        return m_misfits;
    }
    // Records a value that cannot go into the current record, named by its mark.
    void addMisfit(const QString& caption, const QString& value);

    // What the export has produced so far (before it is written to disk).
    const QByteArray& hqfBytes() const {
        return m_hqfOut;
    }
    const QByteArray& pdzBytes() const {
        return m_pdzOut;
    }

    // Work that may only happen once the files are safely on disk (extraction
    // stamps); dropped when the export fails. Every action gets the one time
    // the export was made, so all that it stamps bear the same time.
    void afterExport(std::function<void(const QDateTime& exported)> action) {
        m_afterExport.push_back(std::move(action));
    }

    // Shows the import error log (caption, text with CR line breaks); the main
    // window installs its text viewer. Without one the log is not shown.
    std::function<void(const QString& caption, const QString& text)> OutputTextViewer;
    // The project records are read into: while OpenFile runs, the new project
    // being built aside (not yet the open one); otherwise the open project.
    clsProject& ImportProject() const;
    // A family's own state for the import in progress (a reader's index of
    // what it read so far), made empty on first use and dropped when the
    // import ends; one of each State type a family asks for.
    template <class State> State& importState(int family) {
        std::shared_ptr<void>& slot = m_importState[{family, std::type_index(typeid(State))}];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    // The last import's error log (empty when nothing was ignored).
    const QString& importLog() const {
        return m_importLog;
    }

private:
    struct ErrorList;
    struct Readers;
    struct ImportSwap;
    struct AssemblyHeader {
        QString reference;
        qint64 quantity = 0;
        qint64 connections = 0;
    };
    // Shows the busy pointer while it lives.
    class BusyPointer {
    public:
        BusyPointer();
        ~BusyPointer();
        BusyPointer(const BusyPointer&) = delete;
        BusyPointer& operator=(const BusyPointer&) = delete;

    private:
        bool m_shown = false;
    };

    FileDialogRequest& dialog();
    void companionPaths(const QString& chosen, QString& hqf, QString& pdz) const;
    static QString existingOrSame(const QString& path);
    bool saveFileCommand();
    bool openFileCommand();
    void writeFileHeader();
    // True when the record was read without complaint; readers tells which
    // family reads a record.
    bool recordImport(std::map<int, ErrorList>& lists, Readers& readers);
    // The buffer becomes the RecordLength bytes at record.
    void loadRecord(const char* record);

    // The open project, the file store and the families' hooks, as the
    // commands use them.
    bool projectHasLooseItems() const;
    bool projectHasAssemblies() const;
    bool projectIsPhased() const;
    // The stored reference of the phase typed, when the project has one.
    std::optional<QString> projectPhase(const QString& typed) const;
    QString pathToSaveFiles() const;
    void setPathToSaveFiles(const QString& folder);
    QString clientName() const;
    QString projectName() const;
    QString contractNo() const;
    QList<AssemblyHeader> assemblyHeaders() const;
    void exportFamilies();
    void stampPhaseExtracted(const QString& ref, const QDateTime& exported);
    void markProjectDirty();
    bool storeDirty() const;
    QString storeDescription() const;
    void beginImportProject();
    void commitImportProject();
    void abandonImportProject();
    void setImportedProjectNames(const QString& name, const QString& contractNo);

    int itemOffset(const transfer::Field& f) const; // byte offset of the field at IndexDetail, -1: overflow
    QByteArrayView detailBytes(const transfer::Field& f) const; // fieldBytes of a detail-item field
    void blankBodyFrom(int column);
    void storeAt(char* at, const QString& value, const transfer::Field& f);
    void resolvePending(bool projectLevel = false);
    void appendRecord(QByteArray& out);
    // Add_TVHole and Add_EBHole, whose details are laid out alike: a hole line,
    // a position and a shape.
    void addLineHole(const transfer::Field& yField, const transfer::Field& xField,
                     const transfer::Field& shapeField, const QString& yCode, qint32 xLength,
                     const QString& shape);
    // Whether a detail before IndexDetail holds these bytes; throws past the last slot.
    bool detailStored(const char* wanted, int size, int firstColumn, int stride, int slots) const;

    // The details of the record being built, for detailStored: each slot's
    // bytes as it was when looked at, so a detail is looked up once rather than
    // compared with every earlier one. Entries of an older generation are free;
    // a new generation starts whenever the detail cursor moved back.
    struct SeenDetail {
        quint64 head = 0, tail = 0;
        quint32 generation = 0;
    };
    mutable std::vector<SeenDetail> m_seen;
    mutable quint32 m_seenGeneration = 0;
    mutable int m_seenUpTo = 0;
    mutable qsizetype m_seenSize = 0;

    QByteArray m_record;
    std::array<char, transfer::SVDetailsInRecord * transfer::SVDetailWidth> m_overflow{};
    // Texts sharedText has made, by the bytes they were made from (head: the first eight).
    struct SharedText {
        quint64 head;
        QByteArray raw;
        QString text;
    };
    mutable std::vector<SharedText> m_sharedTexts;

    qint32 m_recordNumber = 0;
    qint16 m_indexDetail = 0;
    QString m_phaseRef;
    clsTransfer* m_instance = nullptr;
    FileDialogRequest* m_commonDialog = nullptr;
    FileDialogRequest* m_ownDialog = nullptr;

    bool m_useHQF = false;
    bool m_usePDZ = false;
    QByteArray m_hqfOut;
    QByteArray m_pdzOut;
    // While the export command writes them, the files aside that the records
    // go to: each part of this size goes out as soon as it is made, so that
    // the disk works while the rest are made and commit() has only the last
    // part to wait for. Nothing is put in place before every value fitted.
    // A quarter of a megabyte: the room for a part is new memory for every
    // export, which a small export would otherwise pay for as much as a large.
    static constexpr qsizetype kStreamPart = qsizetype(1) << 18;
    files::AtomicFile* m_hqfFile = nullptr;
    files::AtomicFile* m_pdzFile = nullptr;
    void streamOut(QByteArray& out);
    QByteArray m_hqfIn;
    QByteArray m_pdzIn;
    int m_filesRead = 0;
    int m_validRecords = 0; // records of the import read without complaint, the files' headers aside
    QString m_importLog;
    std::shared_ptr<ImportSwap> m_swap;
    std::map<std::pair<int, std::type_index>, std::shared_ptr<void>> m_importState;
    QString m_hqfPath;
    QString m_pdzPath;

    // Values given to the identifying fields, uncut, for naming misfits.
    QString m_givenMark;
    QString m_givenAssembly;
    QString m_givenAHRef;
    QList<QPair<QString, QString>> m_pending; // caption, value: misfits of the record being filled
    QList<Misfit> m_misfits;

    std::vector<std::function<void(const QDateTime&)>> m_afterExport;
};
