#include "wind/app/HeightsChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double MinY = -1.5, MaxY = 2.5;
QString label(float value) {
    return QString::number(double(value), 'g', 6);
}
// The chart's layout was made for lines of text 16 pixels high; a larger font
// (a desktop's large fonts, a screen of high density) gets room for its lines.
constexpr int DesignLine = 16;
constexpr int DesignHeight = 177;
} // namespace

HeightsChart::HeightsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Chart1"));
    setToolTip(QStringLiteral("Click marker to edit, double-click to set default"));
    setFixedHeight(DesignHeight);
    fitToFont();
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // Reached by Tab and by a click, so the markers can be edited from the keyboard too.
    setFocusPolicy(Qt::StrongFocus);
}

void HeightsChart::setPoints(Series series, QList<float> values) {
    std::stable_sort(values.begin(), values.end());
    (series == Heights ? m_heights : m_diagonals) = values;
    if (series == m_currentSeries)
        m_currentIndex = std::max(0, std::min(m_currentIndex, int(values.size()) - 1));
    clearHighlight();
}

QList<float> HeightsChart::points(Series series) const {
    return series == Heights ? m_heights : m_diagonals;
}

void HeightsChart::setCurrent(Series series, int index) {
    m_currentSeries = series;
    m_currentIndex = std::max(0, std::min(index, int(points(series).size()) - 1));
    update();
}

void HeightsChart::highlight(Series series, int index) {
    m_highlightSeries = series;
    m_highlightIndex = index;
    update();
}

void HeightsChart::clearHighlight() {
    m_highlightSeries = 0;
    m_highlightIndex = -1;
    update();
}

int HeightsChart::lineHeight() const {
    QFont bold = font();
    bold.setBold(true);
    return std::max({DesignLine, fontMetrics().height(), QFontMetrics(bold).height()});
}

void HeightsChart::fitToFont() {
    setFixedHeight(DesignHeight + 4 * (lineHeight() - DesignLine));
}

void HeightsChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitToFont();
    QWidget::changeEvent(event);
}

QSize HeightsChart::sizeHint() const {
    return {800, DesignHeight + 4 * (lineHeight() - DesignLine)};
}

QRect HeightsChart::plotArea() const {
    // Above: the title and the top axis's numbers; below: the numbers and the axis's title.
    const int more = 2 * (lineHeight() - DesignLine);
    return rect().adjusted(24, 44 + more, -24, -40 - more);
}

int HeightsChart::xOf(double value) const {
    const QRect area = plotArea();
    const double t = value > 0 ? std::clamp(std::log10(value) / 3.0, 0.0, 1.0) : 0.0;
    return area.left() + int(std::lround(t * area.width()));
}

int HeightsChart::yOf(double y) const {
    const QRect area = plotArea();
    return area.bottom() - int(std::lround((y - MinY) / (MaxY - MinY) * area.height()));
}

QPoint HeightsChart::markerPosition(Series series, int index) const {
    const QList<float>& values = points(series);
    if (index < 0 || index >= values.size()) return {};
    return {xOf(values[index]), yOf(series == Heights ? 1.0 : -1.0)};
}

std::pair<int, int> HeightsChart::markerAt(const QPoint& point) const {
    for (Series s : {Heights, Diagonals}) {
        const QList<float>& values = points(s);
        // The last drawn lies on top: look from the end.
        for (int i = int(values.size()) - 1; i >= 0; --i) {
            const QPoint centre = markerPosition(s, i);
            if (std::abs(point.x() - centre.x()) <= MarkerSize &&
                std::abs(point.y() - centre.y()) <= MarkerSize)
                return {s, i};
        }
    }
    return {0, -1};
}

QRect HeightsChart::labelRect(Series series, int index) const {
    const QList<float>& values = points(series);
    if (index < 0 || index >= values.size()) return {};
    const QPoint c = markerPosition(series, index);
    const QRect box = fontMetrics().boundingRect(label(values[index])).adjusted(-2, 0, 2, 0);
    return {c.x() - box.width() / 2, c.y() - MarkerSize / 2 - box.height() - 2, box.width(), box.height()};
}

QList<int> HeightsChart::labelledMarkers(Series series) const {
    const QList<float>& values = points(series);
    QList<int> shown;
    int clear = std::numeric_limits<int>::min(); // the first x right of the last label drawn
    for (int i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0)) continue;
        const QRect box = labelRect(series, i);
        if (box.left() < clear) continue;
        shown << i;
        clear = box.right() + 2;
    }
    return shown;
}

void HeightsChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect area = plotArea();
    QFont titleFont = font();
    titleFont.setBold(true);
    p.setFont(titleFont);
    // The axes and their texts are the window's text; the markers keep their
    // own colours, each label dark on its light fill.
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);
    const int line = lineHeight();
    p.drawText(QRect(0, 2, width(), line + 2), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Height above ground (m)"));
    p.setFont(font());
    p.drawText(QRect(0, height() - line - 2, width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Diagonal dimension (m)"));

    // Minor ticks: dashed along the top axis, grey along the bottom.
    for (int decade = 0; decade < 3; ++decade)
        for (int k = 2; k <= 9; ++k) {
            const int x = xOf(k * std::pow(10.0, decade));
            p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
            p.drawLine(x, area.top(), x, area.top() + 6);
            p.setPen(QPen(Qt::gray, 1));
            p.drawLine(x, area.bottom() - 6, x, area.bottom());
        }
    // Major grid lines at the decades, with their labels on both axes.
    p.setPen(QPen(ink, 2));
    for (int decade = 0; decade <= 3; ++decade) {
        const int x = xOf(std::pow(10.0, decade));
        p.drawLine(x, area.top(), x, area.bottom());
        const QString text = QString::number(int(std::pow(10.0, decade)));
        p.drawText(QRect(x - 30, area.top() - line - 4, 60, line), Qt::AlignCenter, text);
        p.drawText(QRect(x - 30, area.bottom() + 2, 60, line), Qt::AlignCenter, text);
    }
    p.setPen(QPen(ink, 1));
    p.drawRect(area);

    const auto drawSeries = [&](Series s, QColor pen, QColor fill, QColor highlighted) {
        const QList<float>& values = points(s);
        for (int i = 0; i < values.size(); ++i) {
            if (!(values[i] > 0)) continue; // no place on a logarithmic axis
            const QPoint c = markerPosition(s, i);
            const int h = MarkerSize / 2;
            QPainterPath triangle;
            triangle.moveTo(c.x() - h, c.y() - h);
            triangle.lineTo(c.x() + h, c.y() - h);
            triangle.lineTo(c.x(), c.y() + h);
            triangle.closeSubpath();
            const bool lit = m_highlightSeries == s && m_highlightIndex == i;
            p.setPen(pen);
            p.setBrush(lit ? highlighted : fill);
            p.drawPath(triangle);
        }
        const auto drawLabel = [&](int i) {
            const QRect placed = labelRect(s, i);
            p.fillRect(placed, fill);
            p.setPen(Qt::black);
            p.drawText(placed, Qt::AlignCenter, label(values[i]));
        };
        const QList<int> labelled = labelledMarkers(s);
        for (int i : labelled)
            drawLabel(i);
        for (int i : {m_highlightSeries == s ? m_highlightIndex : -1,
                      hasFocus() && m_currentSeries == s ? m_currentIndex : -1})
            if (i >= 0 && i < values.size() && values[i] > 0 && !labelled.contains(i)) drawLabel(i);
    };
    drawSeries(Heights, Qt::red, Qt::yellow, Qt::red);
    drawSeries(Diagonals, Qt::darkGreen, QColor(0, 255, 0), Qt::darkGreen);

    // The keyboard's marker, framed with its label while the chart has the focus.
    if (hasFocus() && m_currentIndex >= 0 && m_currentIndex < points(Series(m_currentSeries)).size()) {
        const QPoint c = markerPosition(Series(m_currentSeries), m_currentIndex);
        const QString text = label(points(Series(m_currentSeries))[m_currentIndex]);
        const int half = std::max(p.fontMetrics().horizontalAdvance(text) / 2 + 4, MarkerSize);
        const int above = MarkerSize / 2 + p.fontMetrics().height() + 4;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(QRect(c.x() - half, c.y() - above, 2 * half, above + MarkerSize / 2 + 3));
    }
}

void HeightsChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const auto [series, index] = markerAt(event->position().toPoint());
    if (series == 0) return;
    // The keyboard goes on from the marker clicked.
    m_currentSeries = series;
    m_currentIndex = index;
    update();
    Q_EMIT markerClicked(series, index);
}

void HeightsChart::keyPressEvent(QKeyEvent* event) {
    const QList<float>& row = points(Series(m_currentSeries));
    const auto pick = [this](int series, int index) {
        m_currentSeries = series;
        // An empty row leaves position 0, which names no marker.
        m_currentIndex = std::max(0, std::min(index, int(points(Series(series)).size()) - 1));
        update();
    };
    switch (event->key()) {
    case Qt::Key_Left:
        pick(m_currentSeries, m_currentIndex - 1);
        break;
    case Qt::Key_Right:
        pick(m_currentSeries, m_currentIndex + 1);
        break;
    case Qt::Key_Home:
        pick(m_currentSeries, 0);
        break;
    case Qt::Key_End:
        pick(m_currentSeries, int(row.size()) - 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // To the other row's marker that stands nearest on the axis.
        const int other = event->key() == Qt::Key_Up ? Heights : Diagonals;
        const QList<float>& target = points(Series(other));
        const int x = m_currentIndex < row.size() ? xOf(row[m_currentIndex]) : 0;
        int nearest = 0;
        for (int i = 1; i < target.size(); ++i)
            if (std::abs(xOf(target[i]) - x) < std::abs(xOf(target[nearest]) - x)) nearest = i;
        pick(other, nearest);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_currentIndex >= 0 && m_currentIndex < row.size())
            Q_EMIT markerClicked(m_currentSeries, m_currentIndex);
        break;
    default:
        // F1 and the rest go on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void HeightsChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void HeightsChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void HeightsChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && markerAt(event->position().toPoint()).first == 0)
        Q_EMIT doubleClicked();
}
