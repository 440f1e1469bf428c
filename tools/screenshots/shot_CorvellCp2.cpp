// The pressure-coefficient window as a new user sees it: a 20 x 20 m building
// 5 m high, first its walls, then a flat roof with a parapet and a 15 degree
// duo-pitch roof with the wind across and along the ridge.
#include "pressure/app/TForm1.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>

namespace {

TForm1* building(int type, int windAngle = 0, int roofPitch = 5,
                 const QString& parapet = QStringLiteral("0")) {
    auto* form = new TForm1;
    form->CBtypes->setCurrentIndex(type);
    form->Winddir->setValue(windAngle);
    form->roofpitch->setValue(roofPitch);
    form->EdparapH->setText(parapet);
    form->EdparapHExit();
    QCoreApplication::processEvents();
    return form;
}

const ScreenshotRegistry::Entry walls(QStringLiteral("CorvellCp2"), QSize(), [] { return building(0); });
const ScreenshotRegistry::Entry flat(QStringLiteral("CorvellCp2_flat_parapet"), QSize(),
                                     [] { return building(2, 0, 5, QStringLiteral("0.5")); });
const ScreenshotRegistry::Entry duo0(QStringLiteral("CorvellCp2_duo15_0"), QSize(),
                                     [] { return building(4, 0, 15); });
const ScreenshotRegistry::Entry duo90(QStringLiteral("CorvellCp2_duo15_90"), QSize(), [] {
    auto* form = building(4, 90, 15);
    form->CBautoB->click();
    QCoreApplication::processEvents();
    return form;
});

// A height typed as a negative number: no scaling length, and the ratio labels say why.
const ScreenshotRegistry::Entry negative(QStringLiteral("CorvellCp2_negative_height"), QSize(), [] {
    auto* form = building(2);
    form->EdH->setText(QStringLiteral("-3"));
    form->EdHExit();
    QCoreApplication::processEvents();
    return form;
});

} // namespace
