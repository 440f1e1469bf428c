#include "design/app/basSVDesign.h"

#include "design/app/IniDesignSettings.h"
#include "design/app/LogDesignTrace.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"

#include <QCoreApplication>

namespace basSVDesign {

namespace {
int g_titleWaitLimit = 4000;
bool g_wordOutputAvailable = false;

std::unique_ptr<clsRQCommonDialog>& commonDialogSlot() {
    static std::unique_ptr<clsRQCommonDialog> dialog;
    return dialog;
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

StartupObjects& Startup() {
    static StartupObjects objects;
    return objects;
}

void SetUpDesignObjects(DesignMenus* menus) {
    static std::unique_ptr<IniDesignSettings> settings;
    static LogDesignTrace trace(TraceLog());
    settings = std::make_unique<IniDesignSettings>(Haldor().PathToApplicationINI(), ApplicationTitle());
    SetSVDesignMaker([menus] {
        return std::make_unique<clsSVDesign>(Common().AppPathWithSlash(), settings.get(), &trace, menus);
    });
    SetSVDesign(NewSVDesign());
}

int TitleWaitLimit() {
    return g_titleWaitLimit;
}

void SetTitleWaitLimit(int milliseconds) {
    g_titleWaitLimit = qMax(0, milliseconds);
}

} // namespace basSVDesign
