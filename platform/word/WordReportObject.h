#pragma once
// What the Word output asks of the program's report object while an output is under
// way: which template a report uses, the template's bytes, and to run the report, which
// then sends its values back through WordOutput::ReportHeader and PopulateBookMark.
#include <QByteArray>
#include <QString>
#include <QVariant>

class WordReportObject {
public:
    virtual ~WordReportObject() = default;
    // The template name for a report name; `extra` is not used.
    virtual QString GetTemplateName(const QString& reportName, QVariant& extra) = 0;
    // The template's bytes; sets cancel and returns nothing when there is none.
    virtual QByteArray GetTemplateData(const QString& templateName, bool& cancel) = 0;
    // Runs the report of that name; `extra` is not used.
    virtual void ExecuteReport(const QString& reportName, QVariant& extra) = 0;
};
