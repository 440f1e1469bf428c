#pragma once
// The detailing program's Word reports: the object a Word output would call
// back for a report's template and its filling. The detailing program makes
// one at start-up but offers no Word output and carries no template, so each
// report only says it is still to be written.
#include "platform/word/WordReportObject.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>

class WordOutput;

class clsWordReports : public WordReportObject {
public:
    // The report name unchanged.
    QString GetTemplateName(const QString& reportName, QVariant& cancel) override;
    // The template of that name from the program's resources; none ships, so
    // this sets the cancel flag and returns nothing.
    QByteArray GetTemplateData(const QString& templateName, bool& cancel) override;
    // Runs the report whose name matches exactly; any other name does nothing.
    void ExecuteReport(const QString& reportName, QVariant& cancel) override;

    void repSummary();
    void repCosting();
    void repDetailing_TV();
    void repDetailing_EB();
    void repDetailing_SV();

    // The program's one instance, made at start-up (null before).
    static clsWordReports* Current();
    static void setCurrent(std::unique_ptr<clsWordReports> reports);

private:
    // Hands the Word output the 16 header texts; nothing while no Word output is set.
    void SetWordHeaderFields();
    void todo(const QString& procedure);

    WordOutput* m_output = nullptr;
    std::function<QString()> m_designFileName;
};
