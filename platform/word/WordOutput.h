#pragma once
// Word output: fills a report's Word template (a .docx whose bookmarks name the fields)
// with the values the report sends, then hands the document to the desktop's word
// processor through a kept temporary file, or saves it where the user says.
//
// Settings, in the file at PathToINI (optional):  [WordOutput]  Enabled=0 turns the
// output off.  A "<template name>.docx" in PathToTemplates stands in for the template
// the report object supplies.
#include "platform/word/DocxDocument.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>

class WordReportObject;

class WordOutput {
public:
    WordOutput();
    virtual ~WordOutput() = default;
    WordOutput(const WordOutput&) = delete;
    WordOutput& operator=(const WordOutput&) = delete;

    QString PathToINI() const { return m_pathToIni; }
    void setPathToINI(const QString& path) { m_pathToIni = path; }
    QString PathToTemplates() const { return m_pathToTemplates; }
    void setPathToTemplates(const QString& path) { m_pathToTemplates = path; }
    WordReportObject* ReportObject() const { return m_reportObject; }
    void setReportObject(WordReportObject* object) { m_reportObject = object; }
    QString ReportName() const { return m_reportName; }
    void setReportName(const QString& name) { m_reportName = name; }

    // True when a report object is set and the settings do not turn the output off.
    bool Available() const;

    // Fills the report's template and opens the document in the desktop's word processor.
    void OutputToWord(bool& flag);
    // Fills the report's template and saves it under the name the user chooses.
    void OutputToDocumentFile(bool& flag);

    // From the report, while it runs: the 16 header texts (version, job number, job
    // title, client name, four address lines, telephone, fax, e-mail, design file name,
    // four unused), then one value per body bookmark. Virtual so that a check can
    // see what a report sends.
    virtual void ReportHeader(const QStringList& texts);
    virtual void PopulateBookMark(const QString& bookmark, const QString& value, int unused, bool& cancel);

    // The header bookmarks the 16 texts fill, in their order (empty: no bookmark).
    static const QStringList& headerBookmarks();
    static QString promptTitle() { return QStringLiteral("Word Output"); }

    // Hooks: where log lines go, what "now" is, and how a document is opened.
    void setLogger(std::function<void(const QString&)> logger) { m_log = std::move(logger); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setOpener(std::function<bool(const QString&)> opener) { m_open = std::move(opener); }
    // The opener used unless one is set: the desktop's program for the document's type;
    // false, with nothing started, when the desktop has none.
    static bool openWithDesktop(const QString& path);
    // Where "Output to Word" keeps its documents; the system's temporary folder when empty.
    void setOutputFolder(const QString& folder) { m_outputFolder = folder; }

    // The last document made, for callers that want its bytes (empty before the first).
    const QByteArray& lastDocument() const { return m_lastDocument; }
    QString lastPath() const { return m_lastPath; }

private:
    // The filled document of the report named ReportName, or nothing after telling the user.
    std::optional<QByteArray> makeDocument(QString& templateName);
    std::optional<QByteArray> templateBytes(const QString& templateName);
    void fillComponentFields();
    void log(const QString& line) const;
    void tell(const QString& text) const;

    QString m_pathToIni;
    QString m_pathToTemplates;
    WordReportObject* m_reportObject = nullptr;
    QString m_reportName;
    QString m_outputFolder;
    std::function<void(const QString&)> m_log;
    std::function<QDateTime()> m_clock;
    std::function<bool(const QString&)> m_open;

    DocxDocument* m_document = nullptr; // only while a report runs
    QString m_templateName;
    QString m_designFile;
    QByteArray m_lastDocument;
    QString m_lastPath;
};
