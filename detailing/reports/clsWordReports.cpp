#include "detailing/reports/clsWordReports.h"

#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/WordHeaderTexts.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/word/WordOutput.h"

#include <QFile>

namespace {
// A static inside the function is made on first use, so start-up code may call this at any point.
std::unique_ptr<clsWordReports>& instance() {
    static std::unique_ptr<clsWordReports> reports;
    return reports;
}
} // namespace

clsWordReports* clsWordReports::Current() {
    return instance().get();
}

// The previous object is destroyed here, so a pointer kept from Current() must not be used
// afterwards.
void clsWordReports::setCurrent(std::unique_ptr<clsWordReports> reports) {
    instance() = std::move(reports);
}

QString clsWordReports::GetTemplateName(const QString& reportName, QVariant&) {
    return reportName;
}

// The name is put in capitals, so "repSummary" looks for REPSUMMARY.docx. The cancel flag is only
// ever set, not cleared, so the caller must start it at false.
QByteArray clsWordReports::GetTemplateData(const QString& templateName, bool& cancel) {
    QFile resource(QStringLiteral(":/detailing/wordtemplates/") + templateName.toUpper() +
                   QStringLiteral(".docx"));
    if (templateName.isEmpty() || !resource.open(QIODevice::ReadOnly)) {
        cancel = true;
        return {};
    }
    return resource.readAll();
}

void clsWordReports::ExecuteReport(const QString& reportName, QVariant&) {
    if (reportName == QLatin1String("repSummary"))
        repSummary();
    else if (reportName == QLatin1String("repCosting"))
        repCosting();
    else if (reportName == QLatin1String("repDetailing_TV"))
        repDetailing_TV();
    else if (reportName == QLatin1String("repDetailing_EB"))
        repDetailing_EB();
    else if (reportName == QLatin1String("repDetailing_SV"))
        repDetailing_SV();
}

void clsWordReports::todo(const QString& procedure) {
    Common().MsgBox(QStringLiteral("TODO: ") + procedure, vb::vbOKOnly, Haldor().ApplicationTitle());
}

void clsWordReports::repSummary() {
    todo(QStringLiteral("repSummary"));
}

void clsWordReports::repCosting() {
    todo(QStringLiteral("repCosting"));
}

void clsWordReports::repDetailing_TV() {
    todo(QStringLiteral("repDetailing_TV"));
}

void clsWordReports::repDetailing_EB() {
    todo(QStringLiteral("repDetailing_EB"));
}

void clsWordReports::repDetailing_SV() {
    todo(QStringLiteral("repDetailing_SV"));
}

// The file name function may be unset, and calling an empty std::function throws, hence the test.
void clsWordReports::SetWordHeaderFields() {
    if (!m_output) return;
    m_output->ReportHeader(WordHeaderTexts(m_designFileName ? m_designFileName() : QString()));
}
