/*
 * Holds the program-wide objects and settings behind accessor functions, and keeps one value
 * inside a control's Tag. The log, the printer-setup slot and the start-up hooks are
 * function-local statics, made on first call and shared by every caller. The Tag setter reads
 * through the getter first and writes only a changed value.
 */
#include "detailing/app/basDetailing.h"

#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsRQCommonDialog.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

namespace basDetailing {

namespace {
constexpr qint16 kTagArgument = 15;
const QString kTagDelimiter = QStringLiteral("~");
int g_titleWaitLimit = 4000;

std::unique_ptr<clsRQCommonDialog>& commonDialogSlot() {
    static std::unique_ptr<clsRQCommonDialog> dialog;
    return dialog;
}
} // namespace

QString ApplicationTitle() {
    return QStringLiteral("Detailing Software");
}

QString ProgramName() {
    return QStringLiteral("Detailing");
}

// The version is given twice, as text and as three numbers; change both together.
void SetApplicationNames() {
    QCoreApplication::setApplicationName(ProgramName());
    QCoreApplication::setOrganizationName(QStringLiteral("Orlesk"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.181"));
    clsCommon::setProgramVersion(1, 0, 181);
}

clsErrorLog& ErrorLog() {
    static clsErrorLog log;
    return log;
}

clsRQCommonDialog* CommonDialog() {
    return commonDialogSlot().get();
}

// Replacing the dialog destroys the previous one, so a pointer got earlier from CommonDialog()
// must not be kept across this call.
void SetCommonDialog(std::unique_ptr<clsRQCommonDialog> dialog) {
    commonDialogSlot() = std::move(dialog);
}

StartupObjects& Startup() {
    static StartupObjects objects;
    return objects;
}

int TitleWaitLimit() {
    return g_titleWaitLimit;
}

void SetTitleWaitLimit(int milliseconds) {
    // A negative wait counts as none: -5 is stored as 0.
    g_titleWaitLimit = qMax(0, milliseconds);
}

QString GetControlTagArgument(const QObject* control) {
    if (!control) return {};
    // Argument pads the list it is given; the control's own Tag stays as it is.
    QString tag = control->property("Tag").toString();
    return Common().Argument(tag, kTagArgument, kTagDelimiter);
}

void SetControlTagArgument(QObject* control, const QString& value) {
    // A missing field reads as empty, so writing an empty value to a short Tag leaves it unpadded.
    if (!control || GetControlTagArgument(control) == value) return;
    QString tag = control->property("Tag").toString();
    Common().Argument(tag, kTagArgument, kTagDelimiter, value);
    control->setProperty("Tag", tag);
}

} // namespace basDetailing
