// The channel design program's floor beam, side rail and beam-end windows as a
// user sees them: a 4 m floor beam and a 5 m side rail between columns
// designed, their end connections checked beside them, and the list of other
// floor beam sections.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"
#include "design/forms/frmConninms.h"
#include "design/forms/frmMezzInp.h"
#include "design/forms/frmRailInp.h"
#include "design/forms/frmSelAnotherSect.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The member windows count as shown, so the beam-end window opens beside them.
struct BesideTheMember : DesignShell {
    bool FormVisible(const QString& name) const override {
        return name == QLatin1String("frmMezzInp") || name == QLatin1String("frmRailInp");
    }
};

void type(QWidget* field, const QString& text) {
    auto* box = static_cast<RQTextBox*>(field);
    box->setText(text);
    box->applyFormat();
}

// A floor beam: 4 m span at 0.6 m centres, 1.5 kN/m² dead and 3.5 kN/m² super load.
frmMezzInp* designedBeam() {
    SetSVDesign(NewSVDesign());
    auto* window = new frmMezzInp;
    type(window->control("txtArray(0)"), "4");
    type(window->control("txtArray(3)"), "0.6");
    type(window->control("txtArray(8)"), "1.5");
    type(window->control("txtArray(2)"), "3.5");
    window->cmdSelect->click();
    QCoreApplication::processEvents();
    return window;
}

// A side rail between columns: 5 m span at 1.8 m centres, 0.8 kN/m² pressure and 0.6 kN/m² suction.
frmRailInp* designedRail() {
    SetSVDesign(NewSVDesign());
    auto* window = new frmRailInp;
    type(window->control("txtArray(0)"), "5");
    type(window->control("txtArray(2)"), "1.8");
    static_cast<RQComboBox*>(window->control("cboTypeSR"))->setListIndex(2);
    type(window->control("txtArray(1)"), "0.8");
    type(window->control("txtArray(3)"), "0.6");
    window->cmdSelect->click();
    QCoreApplication::processEvents();
    return window;
}

const ScreenshotRegistry::Entry beam(QStringLiteral("frmMezzInp"), QSize(), [] { return designedBeam(); });
const ScreenshotRegistry::Entry freshBeam(QStringLiteral("frmMezzInp_new"), QSize(), [] {
    SetSVDesign(NewSVDesign());
    return new frmMezzInp;
});
const ScreenshotRegistry::Entry rail(QStringLiteral("frmRailInp"), QSize(), [] { return designedRail(); });

QWidget* besideMember(const std::function<QWidget*()>& make) {
    static BesideTheMember shell;
    DesignShell* previous = DesignShell::install(&shell);
    QWidget* window = make();
    DesignShell::install(previous);
    return window;
}

const ScreenshotRegistry::Entry beamEnds(QStringLiteral("frmConninms_M"), QSize(), [] {
    delete designedBeam();
    SVDesign().MezzInp_ConnectionDesign();
    return besideMember([] {
        auto* window = new frmConninms(QStringLiteral("M"));
        window->cmdSelect->click();
        return window;
    });
});

const ScreenshotRegistry::Entry railEnds(QStringLiteral("frmConninms_S"), QSize(), [] {
    delete designedRail();
    SVDesign().RailInp_ConnectionDesign();
    return besideMember([] {
        auto* window = new frmConninms(QStringLiteral("S"));
        static_cast<RQComboBox*>(window->control("cboTypeL"))->setListIndex(1); // single cleat
        static_cast<RQComboBox*>(window->control("cboTypeR"))->setListIndex(1); // Crimpend
        type(window->control("txtArray(3)"), "0.4");
        window->cmdSelect->click();
        return window;
    });
});

const ScreenshotRegistry::Entry railEndsAlone(QStringLiteral("frmConninms_S_new"), QSize(), [] {
    SetSVDesign(NewSVDesign());
    return new frmConninms(QStringLiteral("S"));
});

const ScreenshotRegistry::Entry another(QStringLiteral("frmSelAnotherSect_M"), QSize(), [] {
    frmMezzInp* beam = designedBeam();
    SVDesign().setSelectAnother_Type(QStringLiteral("M"));
    SVDesign().MezzInp_SelectAnother();
    delete beam;
    return new frmSelAnotherSect;
});

} // namespace
