#pragma once
// The report heights and diagonals as two rows of markers on logarithmic axes from 1 to
// 1000 m: heights along the top (red on yellow), diagonals along the bottom (green on
// lime), each marker a downward triangle labelled with its value. A click on a marker
// names it; a double-click elsewhere asks for the defaults. From the keyboard the arrow
// keys pick a marker (Left and Right along a row, Up and Down between the rows) and Return
// or Space names it, as its click does.
#include <QList>
#include <QWidget>

class HeightsChart : public QWidget {
    Q_OBJECT
public:
    enum Series { Heights = 1, Diagonals = 2 };
    static constexpr int MarkerSize = 7;

    explicit HeightsChart(QWidget* parent = nullptr);

    // The points of a series in ascending order of value.
    void setPoints(Series series, QList<float> values);
    QList<float> points(Series series) const;
    // Draws one marker in its highlight colour (red for a height, green for a diagonal).
    void highlight(Series series, int index);
    void clearHighlight();

    // Where a marker is drawn, and which marker is at a point (series 0 for none).
    QPoint markerPosition(Series series, int index) const;
    std::pair<int, int> markerAt(const QPoint& point) const;
    // Where a marker's label stands, and the markers whose labels are drawn: left to right,
    // each that clears the one before it, so that close values never print over each
    // other (the picked and the highlighted marker show theirs on top as well).
    QRect labelRect(Series series, int index) const;
    QList<int> labelledMarkers(Series series) const;
    // The marker the keyboard has picked: series and position.
    std::pair<int, int> current() const { return {m_currentSeries, m_currentIndex}; }
    // Picks a marker for the keyboard without naming it (an edit that put it elsewhere).
    void setCurrent(Series series, int index);

    QSize sizeHint() const override;

Q_SIGNALS:
    void markerClicked(int series, int index);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The height of a line of the chart's texts, and the chart's height for it.
    int lineHeight() const;
    void fitToFont();
    QRect plotArea() const;
    int xOf(double value) const;
    int yOf(double y) const;

    QList<float> m_heights;
    QList<float> m_diagonals;
    int m_highlightSeries = 0;
    int m_highlightIndex = -1;
    int m_currentSeries = Heights;
    int m_currentIndex = 0;
};
