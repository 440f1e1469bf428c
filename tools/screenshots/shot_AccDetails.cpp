// The accessory window's Details page for every type, each with its fields
// filled in as a user leaves them, at the window's design size: the picture
// with its dimension lines, the values written on it, the fields around it.
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccDetailsWidget.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"
#include "tests/detailing/accessory/AccDetailsSamples.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QRegularExpression>

namespace {

using accdetailssamples::Sample;

QWidget* detailsPage(const Sample& sample) {
    Catalogues::loadSections(Common().AppPathWithSlash());
    auto* widget = new AccDetailsWidget;
    auto* panel = new AccDetailsPanel(nullptr, widget);
    const QString type = QString::fromLatin1(sample.type);
    widget->resize(widget->sizeHint());
    widget->bind(panel, [type] { return type; });
    accdetailssamples::fill(*panel, sample);
    return widget;
}

QString shotName(const Sample& s) {
    QString name = QString::fromLatin1(s.type);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return QStringLiteral("AccDetails_") + name + QString::fromLatin1(s.suffix);
}

const bool registered = [] {
    for (const Sample& s : accdetailssamples::samples())
        static_cast<void>(ScreenshotRegistry::Entry(shotName(s), QSize(), [s] { return detailsPage(s); }));
    return true;
}();

} // namespace
