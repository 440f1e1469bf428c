#include "detailing/project/basProjectFile.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/files/WholeRead.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <exception>
#include <QFile>
#include <QFileInfo>

namespace {

void freshObjects() {
    const QString ini = Detailing().PathToApplicationINI();
    const QString section = Detailing().ApplicationName();
    SetDetailing(std::make_unique<clsDetailing>(ini, section));
    SetProject(nullptr);
    SetNewProject();
}

QString reasonOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const vb::Error*>(&e)) return error->description();
    return FailureReason(e);
}

} // namespace

bool ProjectFile_IsProjectFile(const QString& fileName) {
    QFile file(fileName);
    // The open itself reports what is wrong with a file it cannot open or
    // will not read whole.
    if (!file.open(QIODevice::ReadOnly) || file.size() > clsSaveFile::kLargestFile) return true;
    // Read a block at a time: a large project is not held twice on its way in.
    static const QByteArray header("[Project]");
    QByteArray block;
    char before = '\n'; // the file's start counts as a line's
    for (bool first = true;; first = false) {
        QByteArray more(qsizetype(1) << 16, Qt::Uninitialized);
        const qint64 got = files::readFully(file, more.data(), more.size());
        // A file that fails to be read is left to the open, which says why.
        if (got < 0) return true;
        if (got == 0) return false;
        more.truncate(qsizetype(got));
        // A text editor's UTF-8 byte-order mark stands before the file's first line.
        if (first && more.startsWith("\xEF\xBB\xBF")) more.remove(0, 3);
        block += more;
        for (qsizetype at = block.indexOf(header); at >= 0; at = block.indexOf(header, at + 1)) {
            const char previous = at == 0 ? before : block[at - 1];
            if (previous == '\r' || previous == '\n') return true;
        }
        // The block's last bytes may start the header the next block ends.
        const qsizetype keep = qMin(block.size(), header.size() - 1);
        if (block.size() > keep) before = block[block.size() - keep - 1];
        block = block.right(keep);
    }
}

QString ProjectFile_NotAProjectFile(const QString& fileName) {
    return "Unable to Open Project File: " + fileName.trimmed() +
           "\r\rIt is not a project file: it holds no project details.";
}

void ProjectFile_New() {
    freshObjects();
}

bool ProjectFile_Open(clsSaveFile& store, const QString& fileName) {
    freshObjects();
    try {
        store.ReadData(fileName);
        if (store.SectionData(QStringLiteral("Project")).isEmpty())
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("It is not a project file: it holds no project details."));
        Project().OpenFile(store);
    } catch (const std::exception& e) {
        // Never leave a half-read project under the file's name, where a later
        // Save would overwrite the file with it.
        SetProject(nullptr);
        SetNewProject();
        store.ResetToNew();
        Common().MsgBox("Unable to Read Project File: " + fileName.trimmed() + "\r\r" + reasonOf(e) +
                            "\r\rA new project has been started in its place.",
                        vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
        return false;
    }
    // Every line this program writes ends with a line end: a file ending in the
    // middle of one was cut short (a copy or a disk that failed part way), and
    // what stood after it is missing though the rest reads cleanly.
    if (store.ReadEndsMidLine())
        Common().MsgBox("The project file " + fileName.trimmed() +
                            " ends part way through a line: it may have been cut short, and marks that "
                            "stood after that point are missing.\r\rCheck the project before saving or "
                            "exporting it.",
                        vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Open Project"));
    store.RecentFileAdd(fileName);
    return true;
}

bool ProjectFile_Save(clsSaveFile& store, const QString& fileName) {
    bool composed = false;
    // A file that was not there is not "unchanged": none was made.
    const bool existed = QFileInfo::exists(fileName);
    try {
        Project().SaveFile(store);
        composed = true;
        store.WriteData(fileName);
    } catch (const std::exception& e) {
        const QString failure = "Unable to Save Project File: " + fileName.trimmed() + "\r\r" + reasonOf(e) +
                                (existed ? QStringLiteral("\r\rThe file has not been changed.")
                                         : QStringLiteral("\r\rNo file has been written."));
        // Where only the file could not be written, the project may go elsewhere.
        if (composed)
            store.SaveFailed(failure);
        else
            Common().MsgBox(failure, vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
        return false;
    }
    store.RecentFileAdd(fileName);
    return true;
}
