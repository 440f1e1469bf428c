#pragma once
// A pair of small arrow buttons that step a value down or up, one step a click and
// repeating while held.
#include <QWidget>

class QToolButton;

class SpinButton : public QWidget {
    Q_OBJECT
public:
    // Horizontal: down at the left (west), up at the right; vertical: up above down.
    SpinButton(Qt::Orientation orientation, QWidget* parent = nullptr);

    QToolButton* downButton() const { return m_down; }
    QToolButton* upButton() const { return m_up; }

Q_SIGNALS:
    void downClicked();
    void upClicked();

private:
    QToolButton* m_down;
    QToolButton* m_up;
};
