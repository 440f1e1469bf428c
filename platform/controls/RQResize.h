#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps registered controls following their window's size and raises Resize
// whenever the window's size changes. Modes (distances in twips):
//   10  the control's width follows the container's width, keeping its right margin
//    7  its height follows the container's height, keeping its bottom margin
//    6  it keeps its distance to the container's right edge (moves sideways)
//    5  it keeps its distance to the container's bottom edge (moves up and down)
// A margin left out is measured from where the control stands when registered.
class RQResize : public QObject {
    Q_OBJECT
public:
    enum Mode { KeepBottomDistance = 5, KeepRightDistance = 6, FollowHeight = 7, FollowWidth = 10 };

    explicit RQResize(QWidget* form);

    // The window's design size in twips; the window is never made smaller.
    int Width() const { return m_width; }
    void setWidth(int twips);
    int Height() const { return m_height; }
    void setHeight(int twips);
    int MinFormWidth() const { return m_width; }
    void setMinFormWidth(int twips) { setWidth(twips); }
    int MinFormHeight() const { return m_height; }
    void setMinFormHeight(int twips) { setHeight(twips); }

    // Switched on, registered controls follow and a dialog shows a size grip.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // container: the widget whose size the control follows (its parent when left out).
    void AddControl(QWidget* control, int mode, QWidget* container = nullptr, int marginTwips = -1);
    // The other calling form: an index (unused), the container, the mode and the control.
    void AddControl(int index, QWidget* container, int mode, QWidget* control);

    // Applies every rule now.
    void apply();

Q_SIGNALS:
    void Resize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rule {
        QPointer<QWidget> control;
        QPointer<QWidget> container;
        int mode;
        int marginPixels;
    };
    void applyFor(const QWidget* container);
    void updateMinimum();

    QWidget* m_form;
    QList<Rule> m_rules;
    int m_width = 0;
    int m_height = 0;
    bool m_enabled = false;
};
