/*
 * Supplies a Word output with what it needs for a report: the template's name, its packed bytes,
 * the header texts and the values for its bookmarks. A report name is turned into a template name,
 * the template is put together from embedded resource parts, and ExecuteReport runs the method
 * that belongs to the name. Values go out through put, which looks up the current output on each
 * call. Numbers are formatted by clsReports, so both kinds of report share one formatter.
 */
#include "design/reports/clsWordReports.h"

#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "framework/clsHaldor.h"
#include "framework/WordHeaderTexts.h"
#include "platform/word/DocxDocument.h"
#include "platform/word/WordOutput.h"

#include <QDirIterator>
#include <QFile>
#include <stdexcept>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must be found at
// global scope.
static void initWordTemplateResources() {
    Q_INIT_RESOURCE(WordTemplates);
}

namespace svdesign {

namespace {

// The parts every template shares, and the folder of each template's own parts.
const QString kTemplates = QStringLiteral(":/wordtemplates/");

// Adds each file under its path within the package: ":/wordtemplates/common/word/document.xml"
// becomes "word/document.xml". The + 1 drops the slash, so the folder must come without one at its
// end.
void addParts(const QString& folder, QList<QPair<QString, QByteArray>>& parts) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order; sorting gives the same package each time.
    files.sort();
    for (const QString& path : files) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) parts.append({path.mid(folder.size() + 1), f.readAll()});
    }
}

} // namespace

// Keeps a reference to the output, which must outlive this object.
clsWordReports::clsWordReports(WordOutput& output, std::function<QString()> designFileName)
    : clsWordReports([&output] { return &output; }, std::move(designFileName)) {}

clsWordReports::clsWordReports(std::function<WordOutput*()> output, std::function<QString()> designFileName)
    : m_output(std::move(output)), m_designFileName(std::move(designFileName)) {
    initWordTemplateResources();
}

WordOutput& clsWordReports::output() const {
    WordOutput* word = m_output ? m_output() : nullptr;
    // Only the Word output runs the reports, so this is a fault of the caller.
    if (!word) throw std::logic_error("A Word report was run without a Word output.");
    return *word;
}

// Only repfrmConninms has two templates. Design type "M" takes the first, and anything else the
// second.
QString clsWordReports::GetTemplateName(const QString& reportName, QVariant&) {
    if (reportName == QLatin1String("repfrmConninms"))
        return SVDesign().Conninms_DesignType() == QLatin1String("M") ? QStringLiteral("repfrmConninms_M")
                                                                      : QStringLiteral("repfrmConninms_S");
    return reportName;
}

// Sets cancel and returns no bytes if the name is empty, the template has no main document or
// packing yields nothing. On success cancel is left as the caller set it.
QByteArray clsWordReports::GetTemplateData(const QString& templateName, bool& cancel) {
    const QString folder = kTemplates + templateName.toUpper();
    if (templateName.isEmpty() || !QFile::exists(folder + QStringLiteral("/word/document.xml"))) {
        cancel = true;
        return {};
    }
    // The template's parts are kept as text; the package is made when asked for.
    QList<QPair<QString, QByteArray>> parts;
    addParts(kTemplates + QStringLiteral("common"), parts);
    addParts(folder, parts);
    // The content types lead the package, as readers expect.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return (a.first == QLatin1String("[Content_Types].xml")) >
               (b.first == QLatin1String("[Content_Types].xml"));
    });
    QByteArray bytes = DocxDocument::pack(parts);
    if (bytes.isEmpty()) cancel = true;
    return bytes;
}

void clsWordReports::ExecuteReport(const QString& reportName, QVariant&) {
    // Only the exact report names run a report.
    static const QList<QPair<QString, void (clsWordReports::*)()>> reports{
        {QStringLiteral("repfrmColmInp"), &clsWordReports::repfrmColmInp},
        {QStringLiteral("repfrmColmTop"), &clsWordReports::repfrmColmTop},
        {QStringLiteral("repfrmConninms"), &clsWordReports::repfrmConninms},
        {QStringLiteral("repfrmConninpc"), &clsWordReports::repfrmConninpc},
        {QStringLiteral("repfrmMezzInp"), &clsWordReports::repfrmMezzInp},
        {QStringLiteral("repfrmRailInp"), &clsWordReports::repfrmRailInp},
    };
    // The comparison is case-sensitive, and an unknown name does nothing.
    for (const auto& [name, report] : reports)
        if (reportName == name) (this->*report)();
}

QStringList clsWordReports::headerTexts() const {
    return WordHeaderTexts(m_designFileName ? m_designFileName() : QString());
}

void clsWordReports::SetWordHeaderFields() {
    output().ReportHeader(headerTexts());
}

QString clsWordReports::num(float value, const char* pattern) {
    return clsReports::number(value, QLatin1String(pattern));
}

void clsWordReports::trace(const QString& line) const {
    if (m_trace) m_trace(line);
}

// The call needs a variable for cancel; its result is not passed on.
void clsWordReports::put(const QString& bookmark, const QString& value) {
    bool cancel = false;
    output().PopulateBookMark(bookmark, value, 0, cancel);
}

} // namespace svdesign
