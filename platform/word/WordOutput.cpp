/*
 * Turns a report into a Word document and either opens it from a temporary file or saves it where
 * the user chooses. Both ways begin with makeDocument(), which finds the template, loads it and
 * runs the report. Only while it runs does m_document point to a document, so values passed to
 * ReportHeader() or PopulateBookMark() at other times are logged and dropped. The date and file
 * fields are filled after the report, since they depend on the design file name its header brings.
 * Failures in making or saving the document are told to the user here, and the methods then simply
 * return.
 */
#include "platform/word/WordOutput.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/DocumentLock.h"
#include "platform/files/WholeRead.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/shell/Shell.h"
#include "platform/vb/VbConstants.h"
#include "platform/word/WordReportObject.h"

#include <exception>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Only turns backslashes into slashes and cuts nothing off, so it also serves for whole file paths
// such as the ini file's.
QString folderOf(const QString& path) {
    QString folder = path;
    folder.replace(u'\\', u'/');
    return folder;
}

// Month names follow the default locale; an invalid time gives an empty text.
QString stamp(const QDateTime& when) {
    return when.isValid() ? QLocale().toString(when, QStringLiteral("dd MMMM yyyy  hh:mm")) : QString();
}

} // namespace

WordOutput::WordOutput() : m_clock([] { return QDateTime::currentDateTime(); }), m_open(openWithDesktop) {}

bool WordOutput::openWithDesktop(const QString& path) {
    // The opener starts whether or not any program takes the document, and fails
    // after this call has returned: without a program for it the user saw nothing.
    return !shell::findExecutable(path).isEmpty() && shell::openDocument(path);
}

// The position is what counts: ReportHeader() pairs entry i with text i. The four empty names at
// positions 12 to 15 keep their places in the list, and the texts given for them are passed over.
const QStringList& WordOutput::headerBookmarks() {
    static const QStringList names{QStringLiteral("Version"),
                                   QStringLiteral("JobNumber"),
                                   QStringLiteral("JobTitle"),
                                   QStringLiteral("ClientName"),
                                   QStringLiteral("ClientAdd1"),
                                   QStringLiteral("ClientAdd2"),
                                   QStringLiteral("ClientAdd3"),
                                   QStringLiteral("ClientAdd4"),
                                   QStringLiteral("ClientTel"),
                                   QStringLiteral("ClientFax"),
                                   QStringLiteral("ClientEmail"),
                                   QStringLiteral("DesignFileName"),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString()};
    return names;
}

bool WordOutput::Available() const {
    if (!m_reportObject) return false;
    // Without an ini file, output is on; with one, it is off only when Enabled reads as 0, as a
    // missing entry counts as 1.
    if (m_pathToIni.isEmpty()) return true;
    return ini::readInt(folderOf(m_pathToIni), QStringLiteral("WordOutput"), QStringLiteral("Enabled"), 1) !=
           0;
}

void WordOutput::log(const QString& line) const {
    if (m_log) m_log(line);
}

void WordOutput::tell(const QString& text) const {
    Prompts::current().msgBox(text, vb::vbOKOnly | vb::vbExclamation, promptTitle());
}

void WordOutput::ReportHeader(const QStringList& texts) {
    const QStringList& names = headerBookmarks();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A list shorter than the names reads as empty texts; texts beyond the names are not
        // looked at.
        const QString text = i < texts.size() ? texts[i] : QString();
        // Comes before the test for empty texts, so a header without a design file also clears a
        // name set earlier. The name is trimmed for use as a path, while the bookmark gets the
        // text as given.
        if (names[i] == QLatin1String("DesignFileName")) m_designFile = text.trimmed();
        if (names[i].isEmpty() || text.isEmpty()) continue;
        bool cancel = false;
        PopulateBookMark(names[i], text, 0, cancel);
    }
}

// A missing bookmark is only logged, so a template may leave out fields it does not show. The last
// two parameters are not used.
void WordOutput::PopulateBookMark(const QString& bookmark, const QString& value, int, bool&) {
    if (!m_document) {
        log(QStringLiteral("Word output: no report is being output; value for bookmark %1 ignored")
                .arg(bookmark));
        return;
    }
    if (!m_document->fill(bookmark, value))
        log(QStringLiteral("Word output: template %1 has no bookmark %2; its value is ignored")
                .arg(m_templateName, bookmark));
}

// Needs m_document to be set. Results of fill() are ignored here: a template without these
// bookmarks is no cause for a message or a log line.
void WordOutput::fillComponentFields() {
    m_document->fill(QStringLiteral("OutputDateAndTime"), stamp(m_clock()));
    if (m_designFile.isEmpty()) return;
    const QFileInfo info(m_designFile);
    if (!info.exists()) return;
    // Not every file system records when a file was created; the time of the last metadata change
    // then stands in.
    m_document->fill(QStringLiteral("DesignFileCreated"),
                     stamp(info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime()));
    m_document->fill(QStringLiteral("DesignFileModified"), stamp(info.lastModified()));
}

std::optional<QByteArray> WordOutput::templateBytes(const QString& templateName) {
    // A template file in the templates folder overrides the built-in one.
    if (!m_pathToTemplates.isEmpty()) {
        const QDir folder(folderOf(m_pathToTemplates));
        const QString wanted = templateName + QStringLiteral(".docx");
        // The folder is listed and compared without regard to case because a direct open would
        // miss "Invoice.docx" for "invoice" on a file system that tells case apart.
        const QStringList entries = folder.entryList(QDir::Files);
        for (const QString& entry : entries) {
            if (entry.compare(wanted, Qt::CaseInsensitive) != 0) continue;
            QFile file(folder.filePath(entry));
            QString reason;
            std::optional<QByteArray> bytes;
            if (!file.open(QIODevice::ReadOnly))
                reason = file.errorString();
            else
                bytes = files::readToEnd(file, &reason);
            if (!bytes)
                tell(QStringLiteral("The Word template \"%1\" could not be read:\n%2\n\n%3")
                         .arg(templateName, file.fileName(), reason));
            // The first match settles it. When it cannot be read, the user has been told and the
            // result is empty; the built-in template does not quietly take its place.
            return bytes;
        }
    }
    bool cancel = false;
    QByteArray bytes = m_reportObject->GetTemplateData(templateName, cancel);
    if (cancel || bytes.isEmpty()) {
        tell(QStringLiteral(
                 "The Word template \"%1\" could not be found, so report \"%2\" cannot be output to Word.")
                 .arg(templateName, m_reportName));
        return std::nullopt;
    }
    return bytes;
}

// Gives the template's name back as well, for the callers' file names. An empty result means the
// user has already been told why, so callers return without a message of their own.
std::optional<QByteArray> WordOutput::makeDocument(QString& templateName) {
    if (!m_reportObject) {
        tell(QStringLiteral("Word output is not available."));
        return std::nullopt;
    }
    QVariant extra;
    templateName = m_reportObject->GetTemplateName(m_reportName, extra);
    const auto bytes = templateBytes(templateName);
    if (!bytes) return std::nullopt;

    DocxDocument document;
    if (!document.load(*bytes)) {
        tell(QStringLiteral("The Word template \"%1\" could not be read: %2.")
                 .arg(templateName, document.error()));
        return std::nullopt;
    }
    m_document = &document;
    m_templateName = templateName;
    // Forgets the design of the report before; otherwise its dates and folder would be used for a
    // report that names none.
    m_designFile.clear();
    // The document is a local variable, so the pointer to it must be gone on every way out, an
    // exception included. Declared after the document, this guard is destroyed before it.
    struct Reset {
        DocxDocument*& doc;
        ~Reset() { doc = nullptr; }
    } reset{m_document};
    try {
        m_reportObject->ExecuteReport(m_reportName, extra);
    } catch (const std::exception& e) {
        // The report stopped part way: a document with some fields empty would pass for
        // a complete one, so none is made.
        log(QStringLiteral("Word output: report %1 failed: %2").arg(m_reportName, FailureReason(e)));
        tell(QStringLiteral("Report \"%1\" could not be output to Word:\n%2")
                 .arg(m_reportName, FailureReason(e)));
        return std::nullopt;
    }
    // Has to stay between the report, which may set the design file, and save(), which puts the
    // values in.
    fillComponentFields();
    QByteArray filled = document.save();
    if (filled.isEmpty()) {
        tell(QStringLiteral("Report \"%1\" could not be output to Word: %2.")
                 .arg(m_reportName, document.error()));
        return std::nullopt;
    }
    // Kept from here on even if the user then cancels the dialog or the file cannot be written.
    m_lastDocument = filled;
    return filled;
}

void WordOutput::OutputToWord(bool&) {
    QString templateName;
    const auto bytes = makeDocument(templateName);
    if (!bytes) return;
    QString folder = m_outputFolder.isEmpty() ? shell::tempFolder() : m_outputFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    // A unique name only this user can read; kept, since the word processor opens it
    // after this call returns.
    QTemporaryFile file(folder + templateName + QStringLiteral("-XXXXXX.docx"));
    file.setAutoRemove(false);
    if (!file.open()) {
        tell(QStringLiteral("The Word document could not be made in %1:\n%2")
                 .arg(QDir::toNativeSeparators(folder), file.errorString()));
        return;
    }
    const qint64 written = file.write(*bytes);
    // write() may only fill a buffer, so a full disk can show up no sooner than here; both results
    // are tested below.
    const bool flushed = file.flush();
    const QString path = file.fileName();
    file.close();
    if (written != bytes->size() || !flushed) {
        // Automatic removal is off, so an incomplete file has to be deleted by hand.
        QFile::remove(path);
        tell(QStringLiteral("The Word document could not be made in %1:\n%2")
                 .arg(QDir::toNativeSeparators(folder), file.errorString()));
        return;
    }
    // Set before opening: the document exists even when no program for it can be started.
    m_lastPath = path;
    if (!m_open(path))
        tell(QStringLiteral("The Word document was made as %1, but no program to open it could be started.")
                 .arg(QDir::toNativeSeparators(path)));
}

void WordOutput::OutputToDocumentFile(bool&) {
    QString templateName;
    // The document is made before the dialog appears, since the suggested folder and name come
    // from the design file the report names.
    const auto bytes = makeDocument(templateName);
    if (!bytes) return;
    FileDialogRequest request;
    request.title = QStringLiteral("Output to Word Document File");
    request.filter = QStringLiteral("Word Documents (*.docx)|*.docx|All Files (*.*)|*.*");
    // Beside the design, under its name; a design never saved in the user's documents.
    if (!m_designFile.isEmpty()) {
        // Only the last suffix is dropped: a design "house.v2.dat" suggests "house.v2.docx".
        const QFileInfo design(m_designFile);
        request.initDir = design.absolutePath();
        request.fileName =
            QDir(request.initDir).filePath(design.completeBaseName() + QStringLiteral(".docx"));
    } else {
        request.initDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        request.fileName = QDir(request.initDir).filePath(templateName + QStringLiteral(".docx"));
    }
    request.defaultExt = QStringLiteral("docx");
    const auto chosen = Prompts::current().saveFile(request);
    // Cancelling ends quietly, with nothing written and m_lastPath unchanged.
    if (!chosen || chosen->isEmpty()) return;
    QString path = folderOf(*chosen);
    // Added only where there is no suffix at all: "report" becomes "report.docx", while
    // "report.doc" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".docx");
    // There are three answers: no value when nothing holds the file, an empty text when the holder
    // is not known, otherwise a name for the message.
    if (const auto holder = files::documentLockHolder(path)) {
        // Written over while open, the report is lost when the word processor saves
        // there. A lock may be left over from a crash, so the user may go on.
        const QString by = holder->isEmpty() ? QString() : QStringLiteral(" by %1").arg(*holder);
        // No is the default button, and any answer but Yes leaves the existing file alone.
        if (Prompts::current().msgBox(
                QStringLiteral("The Word document %1 is open in a word processor%2.\n\nClose it there, then "
                               "output the report again. Replace it now anyway?")
                    .arg(QDir::toNativeSeparators(path), by),
                vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, promptTitle()) != vb::vbYes)
            return;
    }
    // An empty text means success; otherwise it is the reason shown to the user, and m_lastPath
    // keeps its earlier value.
    const QString why = files::writeAtomically(path, *bytes);
    if (!why.isEmpty()) {
        tell(QStringLiteral("The Word document could not be saved as %1:\n%2")
                 .arg(QDir::toNativeSeparators(path), why));
        return;
    }
    m_lastPath = path;
}
