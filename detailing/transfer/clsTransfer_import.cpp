// The import command: reads HQF and PDZ files (also under the extensions HQB
// and HQC) into a new project built aside, which replaces the open one only
// when the files were read.
#include "detailing/project/ProjectFamilies.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/TransferValues.h"
#include "framework/BusyWork.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/files/LargePages.h"
#include "platform/files/WholeRead.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

using namespace transfer;

namespace {
const QString kOpenTitle = QStringLiteral("Open Transfer File");
const QString kCannotContinue = QStringLiteral("Cannot Continue");

// The families a transfer file has always held, by family index: the word
// the import log has always named each by, and the records written for it. A
// record of one that is not registered is listed as not read under its
// heading; a registered family speaks for itself.
struct FileFamily {
    const char* logName;
    QStringList recordTypes;
    bool (*claims)(const clsTransfer&);
};
const FileFamily kFileFamilies[] = {
    {"accessory",
     {QStringLiteral("AN"), QStringLiteral("CR"), QStringLiteral("CT"), QStringLiteral("VB")},
     [](const clsTransfer& t) {
         const char first = t.fieldBytes(fields::SW_PART_REFERENCE).front();
         return (first == 'G' || first == 'X') &&
                TransferValues::isAccessoryAsSelvac(t.SW_RECORD_TYPE(), t.SW_PART_REFERENCE());
     }},
    {"eavesbeam", {QStringLiteral("EB")}, nullptr},
    {"torvane", {QStringLiteral("TV")}, nullptr},
    {"selvac", {QStringLiteral("SV"), QStringLiteral("SQ")}, nullptr},
};
constexpr int kFileFamilyCount = int(std::size(kFileFamilies));

// The file's header and the assembly headers, which no family's items are written as.
const QStringList kFrameTypes = {QStringLiteral("AA"), QStringLiteral("AH")};

bool isKnownType(const QString& type) {
    if (kFrameTypes.contains(type)) return true;
    for (const FileFamily& f : kFileFamilies)
        if (f.recordTypes.contains(type)) return true;
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.RecordTypes.contains(type)) return true;
    return false;
}

bool holdsTransferRecords(const QByteArray& records) {
    for (qsizetype at = 0; at + RecordLength <= records.size(); at += RecordLength)
        if (isKnownType(QString::fromLatin1(records.constData() + at, 2))) return true;
    return false;
}

// Memory from files::largepages.
struct BlockRelease {
    void operator()(char* p) const noexcept { files::largepages::release(p); }
};
using Block = std::unique_ptr<char, BlockRelease>;

// Far beyond any job (100,000 records of 1538 bytes are 150 MB); what is larger (a disk image, a
// 2 GB file of zeros) would be held whole in memory to be refused.
constexpr qint64 kLargestFile = qint64(512) << 20;

QString tooLarge(const QString& path, qint64 size) {
    return QStringLiteral("Unable to Access Transfer File: ") + path +
           QStringLiteral("\r\rIt is too large to read: %1 MB, where no transfer file holds more than %2 MB.")
               .arg((size + (1 << 20) - 1) >> 20)
               .arg(kLargestFile >> 20);
}

// Reads the whole file into block, in memory that a large file fills without a
// page fault every 4 KB; bytes views it. False when the file could not be
// read, the system's reason then in *reason; a file found larger than
// kLargestFile is read no further than that.
bool readWhole(QFile& file, Block& block, QByteArray& bytes, QString* reason) {
    const qint64 size = qMax<qint64>(file.size(), 0);
    block.reset(static_cast<char*>(files::largepages::allocate(size_t(size))));
    if (!block) throw std::bad_alloc();
    const qint64 got = files::readFully(file, block.get(), size, reason);
    if (got < 0) return false;
    if (got == size) {
        // A file still growing, or one that tells no size.
        const std::optional<QByteArray> more = files::readToEnd(file, reason, kLargestFile - size + 1);
        if (!more) return false;
        if (!more->isEmpty()) {
            bytes = QByteArray(block.get(), got) + *more;
            block.reset();
            return true;
        }
    }
    bytes = QByteArray::fromRawData(block.get(), got);
    return true;
}

// The family a record is read by: the family index its complaints are listed
// under and its hooks, null for a family the file knows that is not registered.
struct RecordReader {
    int index = -1;
    const FamilyDescriptor::TransferHooks* hooks = nullptr;
};

// The two bytes of a record's type as one number.
quint16 typeKey(const char* record) {
    return quint16(uchar(record[0]) | (uchar(record[1]) << 8));
}
} // namespace

// Which family reads a record. A family that claims the record comes before
// the family of its type; the families are looked up once an import, and the
// family of a type once a type.
struct clsTransfer::Readers {
    const QList<const FamilyDescriptor*> families = ProjectFamilies::All();
    std::vector<const FamilyDescriptor*> claiming; // registered families that claim records, in order
    std::vector<int> fileClaiming;                 // the same among the file's unregistered families
    std::vector<std::pair<quint16, std::optional<RecordReader>>> byType;

    Readers() {
        for (const FamilyDescriptor* f : families)
            if (f->Transfer.ClaimsRecord) claiming.push_back(f);
        for (int i = 0; i < kFileFamilyCount; ++i)
            if (kFileFamilies[i].claims && unregistered(i)) fileClaiming.push_back(i);
    }
    bool unregistered(int index) const {
        return std::none_of(families.begin(), families.end(),
                            [index](const FamilyDescriptor* f) { return f->Index == index; });
    }
    std::optional<RecordReader> of(const clsTransfer& t) {
        for (const FamilyDescriptor* f : claiming)
            if (f->Transfer.ClaimsRecord(t)) return RecordReader{f->Index, &f->Transfer};
        for (int i : fileClaiming)
            if (kFileFamilies[i].claims(t)) return RecordReader{i};
        const quint16 key = typeKey(t.record().constData());
        for (const auto& [known, reader] : byType)
            if (known == key) return reader;
        byType.emplace_back(key, ofType(t.SW_RECORD_TYPE()));
        return byType.back().second;
    }
    std::optional<RecordReader> ofType(const QString& type) const {
        for (const FamilyDescriptor* f : families)
            if (f->Transfer.RecordTypes.contains(type)) return RecordReader{f->Index, &f->Transfer};
        for (int i = 0; i < kFileFamilyCount; ++i)
            if (unregistered(i) && kFileFamilies[i].recordTypes.contains(type)) return RecordReader{i};
        return std::nullopt;
    }
};

namespace {
// The heading of a family's ignored details in the import log.
QString logHeading(int index) {
    const FamilyDescriptor* family = ProjectFamilies::Find(index);
    QString name = family ? family->Transfer.LogName : QString();
    if (name.isEmpty() && index >= 0 && index < kFileFamilyCount)
        name = QString::fromLatin1(kFileFamilies[index].logName);
    if (name.isEmpty() && family) name = family->Name;
    return QStringLiteral("The following ") + name + QStringLiteral(" details have been ignored: -");
}
} // namespace

// Gathers one family's complaints, each line once whichever record raised it
// first: a record's error text keeps only its lines not listed yet, and is
// followed by a CR.
struct clsTransfer::ErrorList {
    QString text;
    QSet<QString> seen;
    bool searchText = false; // a list handed in from outside: its lines count as listed
    void add(const QString& error) {
        if (error.isEmpty()) return;
        if (searchText) {
            for (const QString& line : text.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
                seen.insert(line);
            searchText = false;
        }
        QStringList fresh;
        for (const QString& line : error.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
            if (seen.contains(line)) continue;
            seen.insert(line);
            fresh << line;
        }
        if (fresh.isEmpty()) return;
        text += fresh.join(QLatin1Char('\r')) +
                (error.endsWith(QLatin1Char('\r')) ? QStringLiteral("\r\r") : QStringLiteral("\r"));
    }
};

bool clsTransfer::OpenFile() {
    try {
        return openFileCommand();
    } catch (const std::exception& e) {
        Prompts::current().msgBox(QStringLiteral("The transfer file could not be imported.\r\r") +
                                      FailureReason(e),
                                  vb::vbOKOnly | vb::vbCritical, kCannotContinue);
        return false;
    }
}

bool clsTransfer::openFileCommand() {
    FileDialogRequest& request = dialog();
    request.title = kOpenTitle;
    request.defaultExt = QStringLiteral("HQF");
    request.filter = QStringLiteral("Wizard Transfer Files (*.HQF;*.PDZ)|*.HQF;*.PDZ|StruCad Transfer Files "
                                    "(*.HQB)|*.HQB|Xsteel Transfer Files (*.HQC)|*.HQC|All Files (*.*)|*.*");
    request.filterIndex = 1;
    request.flags = 6144;
    request.initDir = pathToSaveFiles();
    request.fileName = QFileInfo(request.fileName).completeBaseName();

    const std::optional<QString> answer = Prompts::current().openFile(request);
    BusyWork::letEventsThrough();
    if (!answer) return false;
    const QString chosen = answer->trimmed();
    request.fileName = chosen;
    setPathToSaveFiles(QFileInfo(chosen).absolutePath());

    if (storeDirty()) {
        const QString word = storeDescription();
        if (Prompts::current().msgBox(
                QStringLiteral("Current ") + word + QStringLiteral(" Information Will Be Lost - Proceed?"),
                vb::vbYesNo | vb::vbQuestion, QStringLiteral("New ") + word) != vb::vbYes)
            return false;
    }
    if (!QFileInfo(chosen).isFile()) {
        Prompts::current().msgBox(QStringLiteral("Unable to Access Transfer File: ") + chosen,
                                  vb::vbOKOnly | vb::vbCritical, kCannotContinue);
        return false;
    }

    companionPaths(chosen, m_hqfPath, m_pdzPath);
    const bool pdzChosen = QFileInfo(chosen).suffix().compare(QLatin1String("PDZ"), Qt::CaseInsensitive) == 0;
    m_usePDZ = pdzChosen;
    m_useHQF = !pdzChosen;
    const QString other = pdzChosen ? m_hqfPath : m_pdzPath;
    if (QFileInfo(other).isFile()) {
        const QString question =
            other + QStringLiteral("\r\r") +
            (pdzChosen
                 ? QStringLiteral("Do you want to open this HQF file alongside the selected PDZ file?")
                 : QStringLiteral("Do you want to open this PDZ file alongside the selected HQF file?"));
        const bool both =
            Prompts::current().msgBox(question, vb::vbYesNo | vb::vbExclamation, kOpenTitle) == vb::vbYes;
        (pdzChosen ? m_useHQF : m_usePDZ) = both;
    }

    // Every reader looks its bars up in the catalogues: without them nothing could be read.
    try {
        Catalogues::sections();
        Catalogues::holeTypes();
    } catch (const CatalogueError& e) {
        Prompts::current().msgBox(e.message(), vb::vbOKOnly | vb::vbCritical, kCannotContinue);
        return false;
    }

    BusyPointer busy;
    // The files' bytes stay where they were read until the import is done.
    Block blocks[2];
    const auto forget = qScopeGuard([this] {
        m_hqfIn.clear();
        m_pdzIn.clear();
    });
    for (auto [use, path, bytes, block] : {std::tuple{m_useHQF, &m_hqfPath, &m_hqfIn, &blocks[0]},
                                           std::tuple{m_usePDZ, &m_pdzPath, &m_pdzIn, &blocks[1]}}) {
        if (!use) continue;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            Prompts::current().msgBox(QStringLiteral("Unable to Access Transfer File: ") + *path,
                                      vb::vbOKOnly | vb::vbCritical, kCannotContinue);
            return false;
        }
        if (file.size() > kLargestFile) {
            Prompts::current().msgBox(tooLarge(*path, file.size()), vb::vbOKOnly | vb::vbCritical,
                                      kCannotContinue);
            return false;
        }
        if (QString reason; !readWhole(file, *block, *bytes, &reason)) {
            Prompts::current().msgBox(QStringLiteral("Unable to Access Transfer File: ") + *path +
                                          QStringLiteral("\r\r") + reason,
                                      vb::vbOKOnly | vb::vbCritical, kCannotContinue);
            return false;
        }
        if (bytes->size() > kLargestFile) {
            Prompts::current().msgBox(tooLarge(*path, bytes->size()), vb::vbOKOnly | vb::vbCritical,
                                      kCannotContinue);
            return false;
        }
    }

    beginImportProject();
    try {
        Import();
    } catch (...) {
        abandonImportProject();
        throw;
    }
    // The log is shown once the project it speaks of is the open one (or the
    // open one is kept), so the main window's caption names the right project.
    const auto showLog = [this] {
        if (!m_importLog.isEmpty() && OutputTextViewer)
            OutputTextViewer(QStringLiteral("Import Error Log"), m_importLog);
    };
    if (m_validRecords == 0) {
        abandonImportProject();
        showLog();
        return false;
    }
    commitImportProject();
    showLog();
    return true;
}

void clsTransfer::Import() {
    QString log;
    std::map<int, ErrorList> lists;
    Readers readers;
    m_filesRead = 0;
    // The job's name comes from the first record read that is not the file's or an
    // assembly's header, so a companion file another job left under the name
    // cannot rename the job: its bytes are kept, and read as text once at the end.
    constexpr int kNamesColumn = fields::SW_CUSTOMER_PROJECT.column;
    constexpr int kNamesWidth = fields::SW_CUSTOMER_PROJECT.width + fields::SW_CUSTOMER_ORDER_NO.width;
    static_assert(fields::SW_CUSTOMER_ORDER_NO.column == kNamesColumn + fields::SW_CUSTOMER_PROJECT.width);
    char jobNames[kNamesWidth];
    std::fill(std::begin(jobNames), std::end(jobNames), ' ');
    qint32 namesRecord = 0; // the record the names are taken from, for the log
    QString namesKind;      // the file they were taken from; empty while none was

    m_validRecords = 0;
    const auto readFile = [&](const QByteArray& bytes, const QString& kind) {
        QByteArray records;
        QList<qint32> cutShort;
        if (wholeRecords(bytes, records, &cutShort) == Records::BadLengths) {
            // The machines' operators know this message by its old wording, "PDY" and all.
            const QString named = kind == QLatin1String("PDZ") ? QStringLiteral("PDY") : kind;
            log += QStringLiteral("Cannot import this ") + named +
                   QStringLiteral(" file as it contains incorrect record lengths\r\r\r");
            return;
        }
        if (!holdsTransferRecords(records)) {
            // An empty file is most often an export or a copy that did not finish.
            log += QStringLiteral("Cannot import this ") + kind +
                   (records.isEmpty() ? QStringLiteral(" file as it is empty\r\r\r")
                                      : QStringLiteral(" file as it is not a transfer file\r\r\r"));
            return;
        }
        ++m_filesRead;
        const qint32 count = qint32(records.size() / RecordLength);
        qsizetype nextCut = 0; // the numbers are in order
        for (qint32 i = 1; i <= count; ++i) {
            m_recordNumber = i;
            if (nextCut < cutShort.size() && cutShort[nextCut] == i) {
                ++nextCut;
                // Padded out it would pass for a record whose details are missing.
                log += QStringLiteral("Cannot import record ") + QString::number(i) +
                       QStringLiteral(" of this ") + kind + QStringLiteral(" file as it is cut short\r\r\r");
                continue;
            }
            loadRecord(records.constData() + qsizetype(i - 1) * RecordLength);
            if (!recordImport(lists, readers)) continue;
            const char* type = m_record.constData();
            // The file's header and the assemblies' headers alone are not a job, as no
            // mark of them could be seen or sent on: with nothing else read, the open project stays.
            if (type[0] != 'A' || (type[1] != 'A' && type[1] != 'H')) ++m_validRecords;
            // Blank lines or junk, never read, leave the job's name alone.
            if (namesKind.isEmpty() && (type[0] != 'A' || (type[1] != 'A' && type[1] != 'H'))) {
                std::copy_n(type + kNamesColumn - 1, kNamesWidth, jobNames);
                namesRecord = i;
                namesKind = kind;
            }
        }
    };
    if (m_useHQF) readFile(m_hqfIn, QStringLiteral("HQF"));
    if (m_usePDZ) readFile(m_pdzIn, QStringLiteral("PDZ"));

    QString jobProject, jobContract;
    if (!namesKind.isEmpty()) {
        jobProject = fromCp1252(jobNames, fields::SW_CUSTOMER_PROJECT.width);
        jobContract =
            fromCp1252(jobNames + fields::SW_CUSTOMER_PROJECT.width, fields::SW_CUSTOMER_ORDER_NO.width);
    }
    // A control character in a name would stop every export of the project: the name is left blank.
    for (auto [name, caption] :
         {std::pair{&jobProject, "project name"}, std::pair{&jobContract, "contract number"}})
        if (TransferValues::hasControlCharacters(*name)) {
            name->clear();
            log += QStringLiteral("The ") + QLatin1String(caption) +
                   QStringLiteral(" has been left blank, as the one in record ") +
                   QString::number(namesRecord) + QStringLiteral(" of the ") + namesKind +
                   QStringLiteral(" file") + QStringLiteral(" holds control characters\r\r\r");
        }
    if (m_filesRead > 0) setImportedProjectNames(jobProject.trimmed(), jobContract.trimmed());

    // Family by family, in index order.
    for (const auto& [index, list] : lists)
        if (!list.text.isEmpty())
            log += logHeading(index) + QStringLiteral("\r\r") + list.text + QLatin1Char('\r');

    if (m_validRecords == 0)
        log += QStringLiteral("Nothing could be imported, so the open project has not been changed.\r");

    m_importLog = log;
}

void clsTransfer::RecordImport(std::map<int, QString>& errors) {
    std::map<int, ErrorList> lists;
    for (const auto& [index, text] : errors) {
        lists[index].text = text;
        lists[index].searchText = true;
    }
    Readers readers;
    recordImport(lists, readers);
    for (const auto& [index, list] : lists)
        errors[index] = list.text;
}

void clsTransfer::loadRecord(const char* record) {
    std::memcpy(m_record.data(), record, RecordLength);
}

bool clsTransfer::recordImport(std::map<int, ErrorList>& lists, Readers& readers) {
    ErrorList* list = nullptr; // the complaints of the family reading the record
    const auto recordLine = [&](const QString& what) {
        return QStringLiteral("- Record: ") + QString::number(m_recordNumber) + QStringLiteral(", Type: ") +
               SW_RECORD_TYPE() + QStringLiteral(", Mark: ") + SW_ITEM_MARK().trimmed() +
               QStringLiteral(" - ") + what + QLatin1Char('\r');
    };

    try {
        const char* type = m_record.constData();
        if (type[0] == 'A' && type[1] == 'A') {
            // The file's header: read by no one, but a sign of a transfer file when whole.
            return !TransferValues::hasControlCharacters(QString::fromLatin1(
                record().constData(), fields::SW_ANGLE.column + fields::SW_ANGLE.width - 1));
        }
        if (type[0] == 'A' && type[1] == 'H') {
            // Every family with assemblies reads the header of one.
            bool read = true;
            for (const FamilyDescriptor* f : readers.families) {
                if (!f->Transfer.ImportAssembly) continue;
                list = &lists[f->Index];
                QString error;
                f->Transfer.ImportAssembly(*this, error);
                list->add(error);
                read = read && error.isEmpty();
            }
            return read;
        }
        const std::optional<RecordReader> reader = readers.of(*this);
        if (!reader) return false;
        list = &lists[reader->index];
        if (!reader->hooks || !reader->hooks->TransferFile_Import) {
            list->add(recordLine(QStringLiteral("Record Not Read")));
            return false;
        }
        QString error;
        const bool kept = reader->hooks->TransferFile_Import(*this, error);
        list->add(error);
        return kept || error.isEmpty();
    } catch (const std::bad_alloc&) {
        // Not the record's fault: the records after it would be lost the same
        // way, and the half of the job read would replace the open project.
        throw;
    } catch (const std::exception& e) {
        // A reader that fails on unexpected data loses that record only.
        if (list) list->add(recordLine(QStringLiteral("Record Not Read: ") + FailureReason(e)));
    }
    return false;
}
