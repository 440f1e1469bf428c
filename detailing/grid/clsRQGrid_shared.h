#pragma once
// Helpers the grid controller's source files share; not part of its interface.
#include "detailing/grid/clsRQGrid.h"

#include <exception>
#include <QObject>
#include <QString>
#include <vector>

namespace gridcontroller {

// Puts a flag back to the value it had when the scope began.
struct Keep {
    bool& v;
    bool old;
    explicit Keep(bool& value) : v(value), old(value) {}
    ~Keep() { v = old; }
};

struct Quiet {
    int& v;
    explicit Quiet(int& value) : v(value) { ++v; }
    ~Quiet() { --v; }
};

inline int keyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return clsRQGrid::vbKeyReturn;
    case Qt::Key_Left:
        return clsRQGrid::vbKeyLeft;
    case Qt::Key_Up:
        return clsRQGrid::vbKeyUp;
    case Qt::Key_Right:
        return clsRQGrid::vbKeyRight;
    case Qt::Key_Down:
        return clsRQGrid::vbKeyDown;
    case Qt::Key_F2:
        return clsRQGrid::vbKeyF2;
    default:
        return 0;
    }
}

inline QString rightTrimmed(QString text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    text.truncate(n);
    return text;
}

} // namespace gridcontroller

// Receives the grid's and the editors' events for the controller.
class clsRQGrid::Hub : public QObject {
public:
    explicit Hub(clsRQGrid* grid) : q(grid) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return q->filterEvent(watched, event); }

    clsRQGrid* q;
    std::vector<QMetaObject::Connection> gridConnections;
};

template <typename F> void clsRQGrid::callOwner(const char* name, bool* cancel, F&& call) {
    if (!m_parent) return;
    bool told = false;
    try {
        call(cancel ? *cancel : told);
    } catch (const std::exception& e) {
        qWarning("Grid callback %s failed: %s", name, e.what());
        if (cancel) *cancel = true;
    } catch (...) {
        qWarning("Grid callback %s failed", name);
        if (cancel) *cancel = true;
    }
}
