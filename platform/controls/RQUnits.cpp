/*
 * Turns twips into pixels and back by a factor asked afresh at each call, rounding to whole units,
 * so that at 96 dpi 100 twips become 7 pixels and read back as 105.
 */
#include "platform/controls/RQUnits.h"

#include <cmath>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rqunits {

double twipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // The factor stays above 0 even for a DPI of 0, so toPixels can divide by it.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int toPixels(double twips) {
    return int(std::lround(twips / twipsPerPixel()));
}

int toTwips(double pixels) {
    return int(std::lround(pixels * twipsPerPixel()));
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

int leftTwips(const QWidget* widget) {
    return toTwips(widget->x());
}
int topTwips(const QWidget* widget) {
    return toTwips(widget->y());
}
int widthTwips(const QWidget* widget) {
    return toTwips(widget->width());
}
int heightTwips(const QWidget* widget) {
    return toTwips(widget->height());
}

} // namespace rqunits
