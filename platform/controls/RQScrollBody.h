#pragma once
#include <QScrollArea>

class QBoxLayout;

// The fields of a window that may want more room than a small or scaled screen
// leaves it. Where the screen has room the body takes all its fields need, as a
// plain layout would; where it has not, it gives up the room the window's other
// parts (its buttons, its help line) and frame take, and scrolls its fields, so
// that those parts stay on the screen and in reach.
class RQScrollBody : public QScrollArea {
public:
    explicit RQScrollBody(QWidget* parent = nullptr);

    // The layout the window's fields go in.
    QBoxLayout* fields() const { return m_fields; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QBoxLayout* m_fields;
};
