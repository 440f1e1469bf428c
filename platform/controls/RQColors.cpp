#include "platform/controls/RQColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace rqcolors {

QColor fromVb(qint64 value) {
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

} // namespace rqcolors
