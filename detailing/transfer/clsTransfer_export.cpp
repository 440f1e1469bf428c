// The export command: asks for the file names (and the phase), builds every
// record, writing the files aside as the records are made, and puts them in
// place only when every value fitted.
#include "detailing/project/ProjectSerial.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/TransferValues.h"
#include "framework/BusyWork.h"
#include "framework/Clock.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/NameCase.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <cerrno>
#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace transfer;

namespace {
const QString kSaveTitle = QStringLiteral("Save Transfer File As");
const QString kExportTitle = QStringLiteral("Export Transfer File");
const QString kCannotContinue = QStringLiteral("Cannot Continue");

// The transfer files each open project last wrote, as they were on disk then:
// one written over since by something else is not replaced unasked.
struct WrittenFile {
    qint64 modified = 0;
    qint64 size = -1;
    bool operator==(const WrittenFile&) const = default;
};

WrittenFile onDisk(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

// Kept for the open project only: a project once closed is never open again
// (opening its file again makes a new one), and another project made at the
// same address must not take over its files.
QHash<QString, WrittenFile>& writtenByOpenProject() {
    static quint64 owner = 0;
    static QHash<QString, WrittenFile> files;
    if (const quint64 serial = OpenProjectSerial(); serial != owner) {
        owner = serial;
        files.clear();
    }
    return files;
}

// A file of the pair that this project exported before and that has changed since.
QString changedSinceExport(const QString& hqf, const QString& pdz) {
    const QHash<QString, WrittenFile>& written = writtenByOpenProject();
    for (const QString& path : {hqf, pdz}) {
        const auto last = written.constFind(path);
        if (last != written.constEnd() && QFileInfo::exists(path) && !(onDisk(path) == *last)) return path;
    }
    return {};
}

QString misfitLine(const clsTransfer::Misfit& m) {
    QString line = QStringLiteral("- ");
    if (!m.assembly.isEmpty()) line += QStringLiteral("Assembly: ") + m.assembly + QStringLiteral(", ");
    if (!m.mark.isEmpty()) line += QStringLiteral("Mark: ") + m.mark + QStringLiteral(", ");
    return line + m.caption + QStringLiteral(": ") + m.value;
}
} // namespace

FileDialogRequest& clsTransfer::dialog() {
    if (m_commonDialog) return *m_commonDialog;
    if (!m_ownDialog) m_ownDialog = new FileDialogRequest;
    return *m_ownDialog;
}

void clsTransfer::companionPaths(const QString& chosen, QString& hqf, QString& pdz) const {
    const QFileInfo info(chosen);
    // Only the last extension counts: "JOB.V2.PDZ" pairs with "JOB.V2.HQF".
    const QString stem =
        info.suffix().isEmpty() ? chosen : chosen.left(chosen.size() - info.suffix().size() - 1);
    if (info.suffix().compare(QLatin1String("PDZ"), Qt::CaseInsensitive) == 0) {
        pdz = chosen;
        hqf = existingOrSame(stem + QStringLiteral(".HQF"));
    } else {
        hqf = chosen;
        pdz = existingOrSame(stem + QStringLiteral(".PDZ"));
    }
}

QString clsTransfer::existingOrSame(const QString& path) {
    return files::inNameCase(path);
}

bool clsTransfer::SaveFile() {
    try {
        return saveFileCommand();
    } catch (const std::exception& e) {
        Prompts::current().msgBox(QStringLiteral("The transfer file could not be exported.\r\r") +
                                      FailureReason(e),
                                  vb::vbOKOnly | vb::vbCritical, kCannotContinue);
        return false;
    }
}

bool clsTransfer::saveFileCommand() {
    m_useHQF = projectHasLooseItems();
    m_usePDZ = projectHasAssemblies();
    if (!m_useHQF && !m_usePDZ) {
        Prompts::current().msgBox(QStringLiteral("There is nothing in this project to export."),
                                  vb::vbOKOnly | vb::vbInformation, kExportTitle);
        return false;
    }

    FileDialogRequest& request = dialog();
    QString patterns;
    if (m_useHQF) patterns += QStringLiteral("*.HQF");
    if (m_useHQF && m_usePDZ) patterns += QLatin1Char(';');
    if (m_usePDZ) patterns += QStringLiteral("*.PDZ");
    request.title = kSaveTitle;
    request.defaultExt = m_useHQF ? QStringLiteral("HQF") : QStringLiteral("PDZ");
    request.filter = QStringLiteral("Wizard Transfer Files (") + patterns + QStringLiteral(")|") + patterns +
                     QStringLiteral("|All Files (*.*)|*.*");
    request.filterIndex = 1;
    request.flags = 2050;
    request.initDir = pathToSaveFiles();
    request.fileName = QFileInfo(request.fileName).completeBaseName();

    QString chosen;
    for (;;) {
        const std::optional<QString> answer = Prompts::current().saveFile(request);
        BusyWork::letEventsThrough();
        if (!answer) return false;
        chosen = *answer;
        request.fileName = chosen;
        companionPaths(chosen, m_hqfPath, m_pdzPath);
        const bool pdzChosen = chosen == m_pdzPath;
        const QString other = pdzChosen ? m_hqfPath : m_pdzPath;
        if (const QString changed = changedSinceExport(m_hqfPath, m_pdzPath); !changed.isEmpty()) {
            const int answer = Prompts::current().msgBox(
                changed + QStringLiteral("\r\rThis transfer file has been written since this project last "
                                         "exported it, perhaps by another program or user.\r\rDo you want "
                                         "to replace it?\r\rYes: replace it\rNo: export under another "
                                         "name\rCancel: do not export"),
                // Enter exports under another name: nothing another program wrote goes unasked.
                vb::vbYesNoCancel | vb::vbExclamation | vb::vbDefaultButton2, kSaveTitle);
            if (answer == vb::vbNo) continue;
            if (answer != vb::vbYes) return false;
        }
        if (!QFileInfo(other).isFile()) break;
        const QString question =
            other + QLatin1Char('\r') +
            (pdzChosen ? QStringLiteral("already exists") : QStringLiteral("already exists.")) +
            QLatin1Char('\r') + QStringLiteral("Do you want to replace it?");
        if (Prompts::current().msgBox(question, vb::vbYesNo | vb::vbExclamation, kSaveTitle) == vb::vbYes)
            break;
    }

    setPathToSaveFiles(QFileInfo(chosen).absolutePath());

    if (projectIsPhased()) {
        const std::optional<QString> phase = Prompts::current().inputBox(
            QStringLiteral("Enter the phase reference to export"), kExportTitle, QString());
        if (!phase || phase->isEmpty()) return false;
        const std::optional<QString> stored = projectPhase(*phase);
        if (!stored) {
            Prompts::current().msgBox(QStringLiteral("The project has no phase with the reference ") +
                                          *phase + QLatin1Char('.'),
                                      vb::vbOKOnly | vb::vbExclamation, kExportTitle);
            return false;
        }
        m_phaseRef = *stored;
        m_usePDZ = !assemblyHeaders().isEmpty();
        if (!m_useHQF && !m_usePDZ) {
            Prompts::current().msgBox(QStringLiteral("There is nothing in this project to export."),
                                      vb::vbOKOnly | vb::vbInformation, kExportTitle);
            return false;
        }
    }

    BusyPointer busy;
    // Both files are written aside as their records are made (see kStreamPart).
    files::AtomicFile hqf(m_hqfPath), pdz(m_pdzPath);
    {
        struct Streaming {
            clsTransfer& t;
            ~Streaming() { t.m_hqfFile = t.m_pdzFile = nullptr; }
        } streaming{*this};
        if (m_useHQF) m_hqfFile = &hqf;
        if (m_usePDZ) m_pdzFile = &pdz;
        Export();
    }

    if (!m_misfits.isEmpty()) {
        hqf.discard();
        pdz.discard();
        QStringList lines;
        for (const Misfit& m : std::as_const(m_misfits))
            lines << misfitLine(m);
        Prompts::current().msgBox(
            QStringLiteral("The transfer files have not been written, because these values do not fit "
                           "their fields:") +
                QStringLiteral("\r\r") + lines.join(QLatin1Char('\r')),
            vb::vbOKOnly | vb::vbCritical, kExportTitle);
        return false;
    }
    if (!m_usePDZ && !m_pdzOut.isEmpty())
        throw std::logic_error("Records were written for a PDZ file that is not open");

    // Both files are written aside in full first, and are on the disk before
    // either old file is touched.
    const auto refuse = [](const QString& path, const QString& why) {
        Prompts::current().msgBox(
            QStringLiteral("Unable to Write Transfer File: ") + path + QLatin1Char('\r') +
                QStringLiteral("The file could not be written, because ") + why + QLatin1Char('.'),
            vb::vbOKOnly | vb::vbCritical, kCannotContinue);
        return false; // the files written aside are dropped: the old files stay
    };
    if (m_useHQF && !hqf.write(m_hqfOut)) return refuse(hqf.path(), hqf.reason());
    if (m_usePDZ && !pdz.write(m_pdzOut)) return refuse(pdz.path(), pdz.reason());
    // Synced side by side, so that one wait for the disk serves the pair.
    if (!files::syncTogether({m_useHQF ? &hqf : nullptr, m_usePDZ ? &pdz : nullptr})) {
        const files::AtomicFile& failed = m_useHQF && !hqf.reason().isEmpty() ? hqf : pdz;
        return refuse(failed.path(), failed.reason());
    }

    // The pair is replaced together or not at all: an old HQF without its PDZ
    // imports without its assemblies, and a new HQF beside an old PDZ brings the
    // old assemblies back with the new job. The old file a failed step puts back
    // is kept under a second name until both new ones are in place.
    // The file of the pair this export does not write goes too (the user agreed
    // to replace it), before the other is put in place.
    const QString& oldFile = m_useHQF ? m_pdzPath : m_hqfPath;
    const QString oldKind = m_useHQF ? QStringLiteral("PDZ") : QStringLiteral("HQF");
    const bool removeOld = (!m_useHQF || !m_usePDZ) &&
                           QFileInfo(oldFile).suffix().compare(oldKind, Qt::CaseInsensitive) == 0 &&
                           QFileInfo::exists(oldFile);
    struct Kept {
        QString path, copy;
        bool keep = false; // could not be put back: the copy stays for the user
    };
    QList<Kept> kept;
    // Only an old file that may have to be put back is kept: where the disk
    // gives a file one name only it is kept as a copy, which takes room and
    // time. One that cannot be kept stops the export before any is touched.
    const QString& mayGoBack = removeOld ? oldFile : m_useHQF && m_usePDZ ? m_hqfPath : QString();
    if (!mayGoBack.isEmpty() && QFileInfo::exists(mayGoBack)) {
        const QString copy = files::keepAside(mayGoBack);
        if (copy.isEmpty()) {
            const QString why = files::plainReason(errno);
            Prompts::current().msgBox(
                QStringLiteral("Unable to Write Transfer File: ") + mayGoBack + QLatin1Char('\r') +
                    QStringLiteral("The old file could not be replaced, because ") + why + QLatin1Char('.'),
                vb::vbOKOnly | vb::vbCritical, kCannotContinue);
            return false;
        }
        kept.append({mayGoBack, copy});
    }
    const auto dropKept = [&kept] {
        for (const Kept& k : std::as_const(kept))
            if (!k.copy.isEmpty() && !k.keep) files::remove(k.copy);
    };
    // Puts back the old file of path, or takes away the new one where there was none.
    const auto putBack = [&kept](const QString& path) {
        for (Kept& k : kept)
            if (k.path == path) {
                if (k.copy.isEmpty() || !files::putBack(k.copy, path)) k.keep = true;
                return;
            }
        files::remove(path);
    };
    // A link stays: the file it leads to goes, and is the one a failure puts back.
    if (removeOld && !files::removeLinkedFile(oldFile)) {
        const QString why = files::plainReason(errno);
        dropKept();
        Prompts::current().msgBox(
            QStringLiteral("Unable to Write Transfer File: ") + oldFile + QLatin1Char('\r') +
                QStringLiteral("The old file could not be replaced, because ") + why + QLatin1Char('.'),
            vb::vbOKOnly | vb::vbCritical, kCannotContinue);
        return false;
    }
    files::AtomicFile& first = m_useHQF ? hqf : pdz;
    if (!first.commit()) {
        if (removeOld) putBack(oldFile);
        dropKept();
        return refuse(first.path(), first.reason());
    }
    if (m_useHQF && m_usePDZ && !pdz.commit()) {
        putBack(m_hqfPath);
        dropKept();
        return refuse(pdz.path(), pdz.reason());
    }
    dropKept();
    QHash<QString, WrittenFile>& written = writtenByOpenProject();
    for (const QString& path : {m_hqfPath, m_pdzPath})
        written.insert(path, onDisk(path));

    // The clock read once: for every bar it also checked the time zone on disk.
    const QDateTime exported = Clock::now();
    for (auto& action : m_afterExport)
        action(exported);
    m_afterExport.clear();
    stampPhaseExtracted(m_phaseRef, exported);
    markProjectDirty();
    return true;
}

void clsTransfer::writeFileHeader() {
    setSW_RECORD_TYPE(QStringLiteral("AA"));
    setSW_PART_REFERENCE(QStringLiteral("HALDOR2"));
    setSW_CUSTOMER_NAME(formatStamp(Clock::now()));
    for (auto set : {&clsTransfer::setSW_CUSTOMER_PROJECT, &clsTransfer::setSW_CUSTOMER_ORDER_NO,
                     &clsTransfer::setSW_HALDOR_CONTRACT_NO, &clsTransfer::setSW_DRAWING_NO,
                     &clsTransfer::setSW_ITEM_MARK, &clsTransfer::setSW_QUANTITY_NO,
                     &clsTransfer::setSW_FINISHED_LENGTH, &clsTransfer::setSW_ANGLE, &clsTransfer::setFILLER})
        (this->*set)(QString());
}

void clsTransfer::Export() {
    if (m_useHQF) {
        writeFileHeader();
        RecordExport();
    }
    if (m_usePDZ) {
        writeFileHeader();
        RecordExport_PDZ();
        for (const AssemblyHeader& ah : assemblyHeaders()) {
            setSW_RECORD_TYPE(QStringLiteral("AH"));
            setSW_PART_REFERENCE(QString());
            setSW_CUSTOMER_NAME(QString());
            setSW_AH_ASSEMBLY_REF(ah.reference);
            setSW_AH_ASSEMBLY_QTY(formatZeros(ah.quantity, 5));
            setSW_AH_CONNECTIONS(formatZeros(ah.connections, 5));
            // The import takes no more than a 16-bit count: a larger one, though
            // it fits the field, would lose the assembly on the way back.
            for (const auto& [caption, value] : {std::pair{"Assembly Quantity", ah.quantity},
                                                 std::pair{"Assembly Connections", ah.connections}})
                if (value < 0 || value > TransferValues::MaxQuantity)
                    addMisfit(QLatin1String(caption), QString::number(value));
            RecordExport_PDZ();
        }
    }

    m_givenMark.clear();
    m_givenAssembly.clear();
    // These only name the job, so they are cut to their fields rather than stopping the export.
    setSW_CUSTOMER_NAME(clientName().left(fields::SW_CUSTOMER_NAME.width));
    setSW_CUSTOMER_PROJECT(projectName().left(fields::SW_CUSTOMER_PROJECT.width));
    setSW_CUSTOMER_ORDER_NO(contractNo().left(fields::SW_CUSTOMER_ORDER_NO.width));
    setSW_HALDOR_CONTRACT_NO(projectIsPhased() ? m_phaseRef : QString());
    resolvePending(true); // these belong to the project, not to the first mark

    exportFamilies();
}
