// The import command: reads HQF and PDZ files (also under the extensions HQB
// and HQC) into a new project built aside, which replaces the open one only
// when the files were read.
#include "detailing/project/ProjectFamilies.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/TransferValues.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace transfer;

namespace {
const QString kOpenTitle = QStringLiteral("Open Transfer File");
const QString kCannotContinue = QStringLiteral("Cannot Continue");

const QStringList kKnownTypes = {QStringLiteral("AA"), QStringLiteral("AH"), QStringLiteral("AN"),
                                 QStringLiteral("CT"), QStringLiteral("CR"), QStringLiteral("EB"),
                                 QStringLiteral("TV"), QStringLiteral("VB"), QStringLiteral("SV"),
                                 QStringLiteral("SQ")};

bool holdsTransferRecords(const QByteArray& records) {
    for (qsizetype at = 0; at + RecordLength <= records.size(); at += RecordLength)
        if (kKnownTypes.contains(QString::fromLatin1(records.constData() + at, 2))) return true;
    return false;
}

// The record types of the accessories.
const QStringList kAccessoryTypes = {QStringLiteral("AN"), QStringLiteral("CR"), QStringLiteral("CT"),
                                     QStringLiteral("VB")};

// The transfer hooks of the registered family whose records are of that type, or null.
const FamilyDescriptor::TransferHooks* hooksFor(const QString& type) {
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.RecordTypes.contains(type)) return &family->Transfer;
    return nullptr;
}

// The accessories' hooks: those of the family that reads the accessory types.
const FamilyDescriptor::TransferHooks* accessoryHooks() {
    for (const QString& type : kAccessoryTypes)
        if (const FamilyDescriptor::TransferHooks* hooks = hooksFor(type)) return hooks;
    return nullptr;
}

// An accessory written as a Selvac record: G or X, then 140150.
bool isAccessoryPart(const QString& partReference) {
    return (partReference.startsWith(QLatin1Char('G')) || partReference.startsWith(QLatin1Char('X'))) &&
           partReference.mid(1, 6) == QLatin1String("140150");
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
        Prompts::current().msgBox(QString::fromLocal8Bit(e.what()), vb::vbOKOnly | vb::vbCritical,
                                  kCannotContinue);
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
    QCoreApplication::processEvents();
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
    for (auto [use, path, bytes] :
         {std::tuple{m_useHQF, &m_hqfPath, &m_hqfIn}, std::tuple{m_usePDZ, &m_pdzPath, &m_pdzIn}}) {
        if (!use) continue;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            Prompts::current().msgBox(QStringLiteral("Unable to Access Transfer File: ") + *path,
                                      vb::vbOKOnly | vb::vbCritical, kCannotContinue);
            return false;
        }
        *bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            Prompts::current().msgBox(QStringLiteral("Unable to Access Transfer File: ") + *path,
                                      vb::vbOKOnly | vb::vbCritical, kCannotContinue);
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
    if (m_validRecords == 0) {
        abandonImportProject();
        return false;
    }
    commitImportProject();
    return true;
}

void clsTransfer::Import() {
    QString log;
    ErrorList accessories, eavesBeams, torvanes, selvacs;
    m_filesRead = 0;
    QString lastProject, lastContract;
    QString namesFrom; // the record the names are taken from, for the log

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
            log += QStringLiteral("Cannot import this ") + kind +
                   QStringLiteral(" file as it is not a transfer file\r\r\r");
            return;
        }
        ++m_filesRead;
        const qint32 count = qint32(records.size() / RecordLength);
        for (qint32 i = 1; i <= count; ++i) {
            m_recordNumber = i;
            if (cutShort.contains(i)) {
                // Padded out it would pass for a record whose details are missing.
                log += QStringLiteral("Cannot import record ") + QString::number(i) +
                       QStringLiteral(" of this ") + kind + QStringLiteral(" file as it is cut short\r\r\r");
                continue;
            }
            setRecord(records.mid(qsizetype(i - 1) * RecordLength, RecordLength));
            if (!recordImport(accessories, eavesBeams, torvanes, selvacs)) continue;
            ++m_validRecords;
            // The job's name comes from the records read; blank lines or junk leave it alone.
            const QString type = SW_RECORD_TYPE();
            if (type != QLatin1String("AA") && type != QLatin1String("AH")) {
                lastProject = SW_CUSTOMER_PROJECT();
                lastContract = SW_CUSTOMER_ORDER_NO();
                namesFrom = QStringLiteral("record ") + QString::number(i) + QStringLiteral(" of the ") +
                            kind + QStringLiteral(" file");
            }
        }
    };
    if (m_useHQF) readFile(m_hqfIn, QStringLiteral("HQF"));
    if (m_usePDZ) readFile(m_pdzIn, QStringLiteral("PDZ"));

    // A control character in a name would stop every export of the project: the name is left blank.
    for (auto [name, caption] :
         {std::pair{&lastProject, "project name"}, std::pair{&lastContract, "contract number"}})
        if (TransferValues::hasControlCharacters(*name)) {
            name->clear();
            log += QStringLiteral("The ") + QLatin1String(caption) +
                   QStringLiteral(" has been left blank, as the one in ") + namesFrom +
                   QStringLiteral(" holds control characters\r\r\r");
        }
    if (m_filesRead > 0) setImportedProjectNames(lastProject.trimmed(), lastContract.trimmed());

    const std::pair<const ErrorList*, const char*> lists[] = {
        {&accessories, "The following accessory details have been ignored: -"},
        {&eavesBeams, "The following eavesbeam details have been ignored: -"},
        {&torvanes, "The following torvane details have been ignored: -"},
        {&selvacs, "The following selvac details have been ignored: -"},
    };
    for (const auto& [list, heading] : lists)
        if (!list->text.isEmpty())
            log += QString::fromLatin1(heading) + QStringLiteral("\r\r") + list->text + QLatin1Char('\r');

    if (m_validRecords == 0)
        log += QStringLiteral("Nothing could be imported, so the open project has not been changed.\r");

    if (!log.isEmpty() && OutputTextViewer) OutputTextViewer(QStringLiteral("Import Error Log"), log);
    m_importLog = log;
}

void clsTransfer::RecordImport(QString& accessoryErrors, QString& eavesBeamErrors, QString& torvaneErrors,
                               QString& selvacErrors) {
    ErrorList lists[4];
    QString* texts[4] = {&accessoryErrors, &eavesBeamErrors, &torvaneErrors, &selvacErrors};
    for (int i = 0; i < 4; ++i) {
        lists[i].text = *texts[i];
        lists[i].searchText = true;
    }
    recordImport(lists[0], lists[1], lists[2], lists[3]);
    for (int i = 0; i < 4; ++i)
        *texts[i] = lists[i].text;
}

bool clsTransfer::recordImport(ErrorList& accessories, ErrorList& eavesBeams, ErrorList& torvanes,
                               ErrorList& selvacs) {
    const QString type = SW_RECORD_TYPE();
    const bool accessoryAsSelvac = type == QLatin1String("SV") && isAccessoryPart(SW_PART_REFERENCE());
    ErrorList& list = type == QLatin1String("EB")                           ? eavesBeams
                      : type == QLatin1String("TV")                         ? torvanes
                      : kAccessoryTypes.contains(type) || accessoryAsSelvac ? accessories
                                                                            : selvacs;
    const auto recordLine = [&](const QString& what) {
        return QStringLiteral("- Record: ") + QString::number(m_recordNumber) + QStringLiteral(", Type: ") +
               type + QStringLiteral(", Mark: ") + SW_ITEM_MARK().trimmed() + QStringLiteral(" - ") + what +
               QLatin1Char('\r');
    };
    const auto family = [&](const FamilyDescriptor::TransferHooks* f, bool onlyWhenRejected) {
        if (!f || !f->TransferFile_Import) {
            list.add(recordLine(QStringLiteral("Record Not Read")));
            return false;
        }
        QString error;
        const bool kept = f->TransferFile_Import(*this, error);
        if (!onlyWhenRejected || !kept) list.add(error);
        return kept || (!onlyWhenRejected && error.isEmpty());
    };

    try {
        if (type == QLatin1String("AA")) {
            // The file's header: read by no one, but a sign of a transfer file when whole.
            return !TransferValues::hasControlCharacters(QString::fromLatin1(
                record().constData(), fields::SW_ANGLE.column + fields::SW_ANGLE.width - 1));
        }
        if (type == QLatin1String("AH")) {
            QString error;
            for (const FamilyDescriptor* f : ProjectFamilies::All())
                if (f->Transfer.ImportAssembly) f->Transfer.ImportAssembly(*this, error);
            list.add(error);
            return error.isEmpty();
        }
        if (&list == &eavesBeams || &list == &torvanes) return family(hooksFor(type), false);
        if (&list == &accessories) {
            const FamilyDescriptor::TransferHooks* hooks = accessoryHooks();
            if (accessoryAsSelvac && hooks && hooks->IndexByMark &&
                hooks->IndexByMark(*this, SW_ITEM_MARK().trimmed(), QStringLiteral("G140/150")) != 0)
                return true;
            return family(hooks, true);
        }
        if (const FamilyDescriptor::TransferHooks* hooks = hooksFor(type)) {
            QString error;
            if (hooks->TransferFile_Import) hooks->TransferFile_Import(*this, error);
            list.add(error);
            return error.isEmpty();
        }
    } catch (const std::exception& e) {
        // A reader that fails on unexpected data loses that record only.
        list.add(recordLine(QStringLiteral("Record Not Read: ") + QString::fromLocal8Bit(e.what())));
    }
    return false;
}
