/*
 * Keeps the program-wide objects in static storage and supplies the steps that make them.
 * SetUpWordOutput only stores two functions in Startup(); start-up calls them later, the reports
 * first, because the Word component is given the reports object. SetUpDesignObjects instead makes
 * the first design at once and leaves a maker behind for further ones.
 */
#include "design/app/basSVDesign.h"

#include "design/app/IniDesignSettings.h"
#include "design/app/LogDesignTrace.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsWordReports.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "platform/word/WordOutput.h"

#include <QCoreApplication>

namespace basSVDesign {

namespace {
int g_titleWaitLimit = 4000;
bool g_wordOutputAvailable = false;

// Returning the pointer itself by reference lets one function serve for reading, filling and
// emptying; the two slots below work the same way.
std::unique_ptr<clsRQCommonDialog>& commonDialogSlot() {
    static std::unique_ptr<clsRQCommonDialog> dialog;
    return dialog;
}

std::unique_ptr<svdesign::clsWordReports>& wordReportsSlot() {
    static std::unique_ptr<svdesign::clsWordReports> reports;
    return reports;
}

std::unique_ptr<::WordOutput>& wordOutputSlot() {
    static std::unique_ptr<::WordOutput> output;
    return output;
}
} // namespace

QString ApplicationTitle() {
    return QStringLiteral("Selvac Design Software");
}

QString ProgramName() {
    return QStringLiteral("SVDesign");
}

void SetApplicationNames() {
    QCoreApplication::setApplicationName(ProgramName());
    QCoreApplication::setOrganizationName(QStringLiteral("Orlesk"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // The version is given twice, as text to Qt and as numbers here, so both must change together.
    clsCommon::setProgramVersion(1, 0, 0);
}

clsErrorLog& ErrorLog() {
    static clsErrorLog log;
    return log;
}

clsErrorLog& TraceLog() {
    static clsErrorLog log;
    return log;
}

clsRQCommonDialog* CommonDialog() {
    return commonDialogSlot().get();
}

void SetCommonDialog(std::unique_ptr<clsRQCommonDialog> dialog) {
    commonDialogSlot() = std::move(dialog);
}

bool WordOutputAvailable() {
    return g_wordOutputAvailable;
}

void SetWordOutputAvailable(bool available) {
    g_wordOutputAvailable = available;
}

svdesign::clsWordReports* WordReports() {
    return wordReportsSlot().get();
}

::WordOutput* WordOutputComponent() {
    return wordOutputSlot().get();
}

bool WordCommandsAvailable() {
    const ::WordOutput* word = WordOutputComponent();
    // The pointer is tested before Available() is called, as it is null until start-up fills the
    // slot and again after ReleaseWordOutput.
    return WordOutputAvailable() && word && word->Available();
}

void SetUpWordOutput() {
    Startup().WordReports = [] {
        const auto designFileName = [] {
            const clsSaveFile* file = Haldor().SaveFile();
            return file ? file->FileName() : QString();
        };
        // The component does not exist yet, so the reports get a function that looks it up when
        // needed, not a pointer.
        auto reports =
            std::make_unique<svdesign::clsWordReports>([] { return WordOutputComponent(); }, designFileName);
        reports->setTrace([](const QString& line) { ErrorLog().LogError(line); });
        wordReportsSlot() = std::move(reports);
    };
    Startup().WordOutput = [] {
        auto word = std::make_unique<::WordOutput>();
        word->setPathToINI(Common().AppPathWithSlash() + QStringLiteral("RQ25_WordOutput.INI"));
        word->setPathToTemplates(Common().AppPathWithSlash() + QStringLiteral("Word Templates/"));
        // Null when the reports object could not be made: the component is then
        // not available.
        word->setReportObject(WordReports());
        word->setLogger([](const QString& line) { ErrorLog().Output(line); });
        // Filled last: if a step above throws, the half-configured component is destroyed and the
        // slot stays as it was.
        wordOutputSlot() = std::move(word);
    };
}

void ReleaseWordOutput() {
    // The component goes first because it was given a pointer to the reports object.
    wordOutputSlot().reset();
    wordReportsSlot().reset();
    SetWordOutputAvailable(false);
}

StartupObjects& Startup() {
    static StartupObjects objects;
    return objects;
}

void SetUpDesignObjects(DesignMenus* menus) {
    static std::unique_ptr<IniDesignSettings> settings;
    static LogDesignTrace trace(TraceLog());
    // Made here and not at program start because the INI path comes from Haldor, whose program
    // paths start-up sets beforehand.
    settings = std::make_unique<IniDesignSettings>(Haldor().PathToApplicationINI(), ApplicationTitle());
    // The maker keeps the menus pointer, so it must stay valid for as long as designs are made.
    SetSVDesignMaker([menus] {
        return std::make_unique<clsSVDesign>(Common().AppPathWithSlash(), settings.get(), &trace, menus);
    });
    SetSVDesign(NewSVDesign());
}

int TitleWaitLimit() {
    return g_titleWaitLimit;
}

void SetTitleWaitLimit(int milliseconds) {
    // A negative time becomes 0, so -5 means no wait.
    g_titleWaitLimit = qMax(0, milliseconds);
}

} // namespace basSVDesign
