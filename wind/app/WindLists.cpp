#include "wind/app/WindLists.h"

#include "wind/app/StringTextDevice.h"

#include <cmath>
#include <QTextStream>

namespace windlists {

QList<float> defaultHeights() {
    return {2, 5, 10, 15, 20, 30, 50, 100};
}
QList<float> defaultDiagonals() {
    return {5, 20, 50};
}
QString defaultHeightsText() {
    return QStringLiteral("8,2,5,10,15,20,30,50,100");
}
QString defaultDiagonalsText() {
    return QStringLiteral("3,5,20,50");
}

QString valueText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0.0");
    // Four significant digits first, then one decimal.
    if (value != 0.0) {
        const int magnitude = int(std::floor(std::log10(std::fabs(value)))) + 1;
        if (magnitude > 4) return QString::number(value, 'E', 3);
        const double scale = std::pow(10.0, 4 - magnitude);
        value = std::round(value * scale) / scale;
    }
    return QString::number(value, 'f', 1);
}

namespace {
QString wholeText(const QList<float>& list) {
    QString text = QString::number(list.size());
    for (float v : list)
        text += QLatin1Char(',') + valueText(v);
    return text;
}
} // namespace

QString listText(const QList<float>& list) {
    return wholeText(list).left(StringTextDevice::MaxLength);
}

bool fitsText(const QList<float>& list) {
    return wholeText(list).size() <= StringTextDevice::MaxLength;
}

bool ReadList(const QString& text, QList<float>& list) {
    QString bound = text;
    StringTextDevice device(bound, StringTextDevice::MaxLength, QLatin1Char(','));
    device.open(QIODevice::ReadOnly);
    QTextStream in(&device);
    int count = 0;
    in >> count;
    // A 255-character text holds at most 128 values; a larger count is not one.
    if (in.status() != QTextStream::Ok || count < 0 || count > StringTextDevice::MaxLength) return false;
    list = QList<float>(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float value = 0;
        in >> value;
        if (in.status() != QTextStream::Ok) return false;
        list[i] = value;
    }
    return true;
}

bool usable(const QList<float>& list) {
    if (list.isEmpty()) return false;
    for (float v : list)
        if (!(v > 0.0f) || !std::isfinite(v)) return false;
    return true;
}

bool keepable(float value) {
    if (!std::isfinite(value)) return false;
    QList<float> back;
    return ReadList(QStringLiteral("1,") + valueText(value), back) && usable(back);
}

float keptValue(float value) {
    QList<float> back;
    return ReadList(QStringLiteral("1,") + valueText(value), back) ? back.value(0, value) : value;
}

void SortAscending(QList<float>& list, int last) {
    for (int i = 0; i < last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (list[i] > list[j]) std::swap(list[i], list[j]);
}

int scrollPosition(double value) {
    if (!(value > 0.0)) return 0; // no logarithm: the scale's start
    const double position = std::nearbyint(1000.0 * std::log(value) / std::log(1000.0));
    return int(std::clamp(position, 0.0, 1000.0));
}

double scrollValue(int position) {
    const double v = std::exp(std::log(1000.0) * position / 1000.0);
    const double step = v >= 100 ? 1.0 : v >= 30 ? 0.5 : v >= 10 ? 0.2 : 0.1;
    return std::nearbyint(v / step) * step;
}

} // namespace windlists
