/*
 * Converts between QColor and the forms' colour longs, and picks text colours that stand out from
 * a background. The contrast ratio decides whether a colour may stay; if not, readableOn moves it
 * towards black or white. The background to measure against can come from backgroundBehind, which
 * walks up the widget's parents.
 */
#include "platform/controls/RQColors.h"

#include <algorithm>
#include <cmath>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace rqcolors {

QColor fromVb(qint64 value) {
    // The top bit marks a system colour, whose index is the low byte: 0x80000012 ends in 18 and
    // gives ButtonText. An index without a case gives the window colour.
    if (value & 0x80000000LL) {
        const QPalette palette = QGuiApplication::palette();
        switch (value & 0xFF) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 12:
            return palette.color(QPalette::Dark);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 8454143 is 0x80FFFF, so red 255, green 255, blue 128.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint64 toVb(const QColor& colour) {
    return qint64(colour.red()) + 256LL * colour.green() + 65536LL * colour.blue();
}

QColor focusBack() {
    return fromVb(FocusBack);
}
QColor windowBackground() {
    return fromVb(WindowBackground);
}

namespace {
double luminance(const QColor& c) {
    const auto channel = [](float v) {
        return v <= 0.03928f ? double(v) / 12.92 : std::pow((double(v) + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// Below this, text is hard to make out; the light palette's own pairs and the
// forms' reds on white all read above it.
constexpr double Readable = 3.0;
} // namespace

double contrast(const QColor& a, const QColor& b) {
    // Sorting by luminance makes the order of the arguments irrelevant, and 0.05 keeps black from
    // dividing by zero: white on black is 1.05 / 0.05 = 21.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background) {
    if (contrast(colour, background) >= Readable) return colour;
    const QColor far = contrast(Qt::black, background) >= contrast(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
    // A grey means no more than "the text": it goes all the way.
    if (colour.hsvSaturation() < 48) return far;
    // Tenths of the way towards black or white; the first that reads is taken, so the colour
    // changes as little as it must.
    for (int step = 1; step < 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed = QColor::fromRgbF(float(colour.redF() + (far.redF() - colour.redF()) * t),
                                              float(colour.greenF() + (far.greenF() - colour.greenF()) * t),
                                              float(colour.blueF() + (far.blueF() - colour.blueF()) * t));
        if (contrast(mixed, background) >= Readable) return mixed;
    }
    return far;
}

QColor backgroundBehind(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    // Reached for a null widget, since a window ends the walk above.
    return QGuiApplication::palette().color(QPalette::Window);
}

} // namespace rqcolors
