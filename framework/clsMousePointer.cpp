/*
 * Translates pointer codes to Qt cursor shapes and shows them on the application's override cursor
 * stack. Each object pushes at most one cursor, on its first setPointerType, and its destructor
 * pops it. Popping takes whatever is on top, so nested objects must be destroyed in reverse order,
 * as local variables are.
 */
#include "framework/clsMousePointer.h"

#include "framework/clsCommon.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

Qt::CursorShape shapeOf(qint16 code) {
    switch (code) {
    case clsMousePointer::vbCrosshair:
        return Qt::CrossCursor;
    case clsMousePointer::vbIbeam:
        return Qt::IBeamCursor;
    case clsMousePointer::vbSizeAll:
        return Qt::SizeAllCursor;
    case clsMousePointer::vbHourglass:
        return Qt::WaitCursor;
    case clsMousePointer::vbNoDrop:
        return Qt::ForbiddenCursor;
    case clsMousePointer::vbArrowHourglass:
        return Qt::BusyCursor;
    default:
        // Code 0, code 1 and unlisted codes all show the arrow.
        return Qt::ArrowCursor;
    }
}

qint16 codeOf(Qt::CursorShape shape) {
    switch (shape) {
    case Qt::CrossCursor:
        return clsMousePointer::vbCrosshair;
    case Qt::IBeamCursor:
        return clsMousePointer::vbIbeam;
    case Qt::SizeAllCursor:
        return clsMousePointer::vbSizeAll;
    case Qt::WaitCursor:
        return clsMousePointer::vbHourglass;
    case Qt::ForbiddenCursor:
        return clsMousePointer::vbNoDrop;
    case Qt::BusyCursor:
        return clsMousePointer::vbArrowHourglass;
    default:
        // An unlisted shape, such as a pointing hand, reads as 1; screenPointer gives 0 only when
        // no override is set.
        return clsMousePointer::vbArrow;
    }
}

} // namespace

qint16 clsMousePointer::screenPointer() {
    if (!guiApplication()) return vbDefault;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? codeOf(cursor->shape()) : vbDefault;
}

clsMousePointer::clsMousePointer() : m_saved(screenPointer()) {}

clsMousePointer::~clsMousePointer() {
    // The override cursors form a stack: taking ours off shows the one from before.
    if (m_pushed && guiApplication()) QGuiApplication::restoreOverrideCursor();
}

void clsMousePointer::setPointerType(qint16 code) {
    m_pointerType = code;
    if (!guiApplication()) return;
    const QCursor cursor(shapeOf(code));
    if (m_pushed) {
        // Replaces our own entry: a second push would need a second pop, and the destructor does
        // just one.
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_pushed = true;
    }
}
