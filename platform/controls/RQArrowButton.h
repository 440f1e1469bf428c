#pragma once
#include <QPushButton>

// A small push button whose face is a solid right-pointing triangle, as the
// designs' symbol-font arrow buttons were. The triangle is painted, not a
// character: no installed text font is sure to hold an arrow glyph, and a
// missing one showed as an empty box.
class RQArrowButton : public QPushButton {
public:
    explicit RQArrowButton(QWidget* parent = nullptr);

    // The triangle's corners for a face of the given size (top, point, bottom).
    static QPolygonF arrowFor(const QRectF& face);

protected:
    void paintEvent(QPaintEvent* event) override;
};
