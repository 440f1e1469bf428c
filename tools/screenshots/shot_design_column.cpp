// The channel design program's column windows as a user sees them: a 3 m
// column under 40 kN selected, its base and top checked beside it, and the
// list of other sections.
#include "design/engine/clsSVDesign.h"
#include "design/forms/ColmInpForm.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninpc.h"
#include "design/forms/frmSelAnotherSect.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The column window counts as shown, so the connection windows open in column mode.
struct BesideTheColumn : DesignShell {
    // Produces pictures of the column window, filled and fresh, of its base and top connection
    // windows, and of the list of other sections. A column is designed by typing into a real
    // window and clicking its select button, which leaves the results in the global design that
    // SVDesign() returns. The connection windows are then built from that design while this shell
    // answers that the column window is visible, although it has already been deleted.
    bool FormVisible(const QString& name) const override { return name == QLatin1String("frmColmInp"); }
};

void type(QWidget* field, const QString& text) {
    auto* box = static_cast<RQTextBox*>(field);
    box->setText(text);
    box->applyFormat();
}

// A column designed in the window: 3 m high, 40 kN, eccentric, UDL 1 of 1.5 kN/m.
frmColmInp* designedColumn() {
    // Each run starts on a new global design, so nothing typed for an earlier picture carries over
    // into this one.
    SetSVDesign(NewSVDesign());
    auto* window = new frmColmInp;
    type(window->control("txtArray(0)"), "3");
    static_cast<RQComboBox*>(window->control("cboLType"))->setListIndex(1);
    type(window->control("txtArray(1)"), "40");
    type(window->control("txtArray(4)"), "12");
    type(window->control("txtArray(6)"), "-25");
    type(window->control("txtArray(10)"), "1.5");
    type(window->control("txtArray(8)"), "150");
    type(window->control("txtArray(12)"), "200");
    type(window->control("txtArray(19)"), "200");
    window->cmdSelect->click();
    // The click has run its slots by now; this delivers the events they queued before the window
    // is handed on or deleted.
    QCoreApplication::processEvents();
    return window;
}

const ScreenshotRegistry::Entry column(QStringLiteral("frmColmInp"), QSize(),
                                       [] { return designedColumn(); });

const ScreenshotRegistry::Entry fresh(QStringLiteral("frmColmInp_new"), QSize(), [] {
    SetSVDesign(NewSVDesign());
    return new frmColmInp;
});

QWidget* besideColumn(const std::function<QWidget*()>& make) {
    // Static, so the installed shell is still alive whenever make() asks it about a form.
    static BesideTheColumn shell;
    delete designedColumn();
    DesignShell* previous = DesignShell::install(&shell);
    QWidget* window = make();
    DesignShell::install(previous);
    return window;
}

const ScreenshotRegistry::Entry base(QStringLiteral("frmConninpc"), QSize(), [] {
    return besideColumn([] {
        // The design is switched to the base connection before its window is constructed and its
        // select button clicked.
        SVDesign().ColmInp_BaseConnection();
        auto* window = new frmConninpc;
        static_cast<RQComboBox*>(window->control("cboConnType"))->setListIndex(2); // hot rolled cleats
        window->cmdSelect->click();
        return window;
    });
});

const ScreenshotRegistry::Entry top(QStringLiteral("frmColmTop"), QSize(), [] {
    return besideColumn([] {
        SVDesign().ColmInp_TopConnection();
        auto* window = new frmColmTop;
        type(window->control("txtArray(0)"), "2");
        type(window->control("txtArray(2)"), "30");
        type(window->control("txtArray(3)"), "60");
        type(window->control("txtArray(5)"), "30");
        type(window->control("txtArray(6)"), "20");
        window->cmdSelect->click();
        return window;
    });
});

const ScreenshotRegistry::Entry another(QStringLiteral("frmSelAnotherSect_C"), QSize(), [] {
    frmColmInp* column = designedColumn();
    // The type is set before the selection call that follows it. Unlike in besideColumn, the
    // column window stays alive through that call and is deleted only before the list window is
    // made.
    SVDesign().setSelectAnother_Type(QStringLiteral("C"));
    SVDesign().ColmInp_SelectAnother();
    delete column;
    return new frmSelAnotherSect;
});

} // namespace
