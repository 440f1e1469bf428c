// The in-house order-line dispatcher: each order line opens the entry window
// of its family; that window's closing starts the main window's order timer,
// whose tick dispatches the next line.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/ProjectFamilies.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace basDetailing {

namespace {

// A line this program cannot work on is left for another time, and the
// loop goes on with the next one.
void goOn(OrderSelection& order) {
    order.LeaveLine();
    if (mdiMain* main = mdiMain::instance()) main->StartOrderTimer();
}

// The user is told which line is left, and why.
void leaveLine(OrderSelection& order, const QString& why) {
    Common().MsgBox("Order Number [" + order.OrderNumber() + "], Order Line [" + order.OrderLine() +
                        "]: " + why + "\r\rThe line is left as it is, and the next order line follows.",
                    vb::vbExclamation | vb::vbOKOnly, ApplicationTitle());
    goOn(order);
}

// The marks a line was read with are its project's content: they can be
// printed before the user changes anything. A line without marks stays blank.
void lineRead(const FamilyDescriptor& family) {
    bool marks = false;
    if (family.ReportMarks) family.ReportMarks([&](ReportMark&) { marks = true; });
    if (clsSaveFile* store = SaveFileObject(); store && marks && store->Blank()) store->setBlank(false);
}

const FamilyDescriptor* familyOfLine(qint32 lineType) {
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->OrderLineTypes.contains(lineType)) return family;
    return nullptr;
}

} // namespace

void OrderLine_Entry() {
    OrderSelection* order = OrderSelection::current();
    QString first, second;
    qint32 third = -1, fourth = 0;
    const bool another = order && order->NextLine(first, second, third, fourth);
    // Lines another running program is detailing are passed over, and said so.
    if (order && !order->SkippedLines().isEmpty())
        Common().MsgBox(order->SkippedLines().join(QLatin1Char('\r')), vb::vbInformation | vb::vbOKOnly,
                        ApplicationTitle());
    if (!another) {
        if (mdiMain* main = mdiMain::instance()) main->close();
        // Start-up may get here before the event loop runs: the program ends once it does.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        return;
    }
    // Each line is detailed in a project of its own: the marks of a line
    // handed back before are no part of this one (its reports list this
    // line's marks alone).
    SetNewProject();
    // Nor do the changes made to them: the new line's project starts blank.
    if (clsSaveFile* store = SaveFileObject()) store->setBlank(true);
    if (mdiMain* main = mdiMain::instance())
        main->setWindowTitle(ApplicationTitle() + " - Order Number [" + order->OrderNumber() +
                             "], Order Line [" + order->OrderLine() + "], Customer Purchase Order Number [" +
                             order->CustomerPONumber() + "]");
    if (!order->LineProblem().isEmpty()) {
        leaveLine(*order, order->LineProblem());
        return;
    }
    qint32 lineType = -1;
    order->LineType(lineType);
    // The family's window reads the line's marks; one that could not says why
    // itself and opens nothing.
    if (const FamilyDescriptor* family = familyOfLine(lineType)) {
        if (!family->OrderLine_Entry) {
            leaveLine(*order, "it is " + family->OrderLineText + ", which this program cannot detail yet.");
            return;
        }
        const QString trace = family->WindowName + QStringLiteral(".Entry");
        if (family->TraceOrderLine) ErrorLog().Output("Before: " + trace);
        const bool opened = family->OrderLine_Entry();
        if (family->TraceOrderLine) ErrorLog().Output("After: " + trace);
        if (opened)
            lineRead(*family);
        else
            goOn(*order);
        return;
    }
    switch (lineType) {
    case -1:
        Common().MsgBox(QStringLiteral("TODO: None"), vb::vbOKOnly, ApplicationTitle());
        break;
    case 6:
        Common().MsgBox(QStringLiteral("TODO: lptOther"), vb::vbOKOnly, ApplicationTitle());
        break;
    default:
        leaveLine(*order, QStringLiteral("its type (%1) is not one this program knows.").arg(lineType));
        break;
    }
}

} // namespace basDetailing
