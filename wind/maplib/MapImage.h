#pragma once
// A picture the map windows draw on: it shows its image at one pixel a pixel and
// tells its owner where the mouse is pressed, moved and clicked.
#include <QImage>
#include <QWidget>

class MapImage : public QWidget {
    Q_OBJECT
public:
    MapImage(QSize size, QWidget* parent = nullptr);

    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }

Q_SIGNALS:
    void mouseDown(QPoint position);
    void mouseMove(QPoint position);
    // A press and a release of the left button over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    bool m_pressed = false;
};
