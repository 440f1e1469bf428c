// The in-house order-line dispatcher: each order line opens the entry window
// of its family; that window's closing starts the main window's order timer,
// whose tick dispatches the next line.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace basDetailing {

OrderLineWindows& OrderWindows() {
    static OrderLineWindows windows;
    return windows;
}

void OrderLine_Entry() {
    OrderSelection* order = OrderSelection::current();
    QString first, second;
    qint32 third = -1, fourth = 0;
    if (!order || !order->NextLine(first, second, third, fourth)) {
        if (mdiMain* main = mdiMain::instance()) main->close();
        // Start-up may get here before the event loop runs: the program ends once it does.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        return;
    }
    if (mdiMain* main = mdiMain::instance())
        main->setWindowTitle(ApplicationTitle() + " - Order Number [" + order->OrderNumber() +
                             "], Order Line [" + order->OrderLine() + "], Customer Purchase Order Number [" +
                             order->CustomerPONumber() + "]");
    qint32 lineType = -1;
    order->LineType(lineType);
    const OrderLineWindows& windows = OrderWindows();
    const auto open = [](const std::function<void()>& entry) {
        if (entry) entry();
    };
    switch (lineType) {
    case -1:
        Common().MsgBox(QStringLiteral("TODO: None"), vb::vbOKOnly, ApplicationTitle());
        break;
    case 0:
        open(windows.Torvane);
        break;
    case 1:
        open(windows.Selvac);
        break;
    case 2:
        ErrorLog().Output(QStringLiteral("Before: frmEBEntry.Entry"));
        open(windows.EavesBeam);
        ErrorLog().Output(QStringLiteral("After: frmEBEntry.Entry"));
        break;
    case 3:
    case 4:
    case 5:
        open(windows.Accessory);
        break;
    case 6:
        Common().MsgBox(QStringLiteral("TODO: lptOther"), vb::vbOKOnly, ApplicationTitle());
        break;
    default:
        break;
    }
}

} // namespace basDetailing
