#pragma once
// Shows a pointer (the hourglass, usually) for as long as the object lives and
// puts back the one from before when it goes, however the work ended.
#include <QtGlobal>

class clsMousePointer {
public:
    static constexpr qint16 vbDefault = 0;
    static constexpr qint16 vbArrow = 1;
    static constexpr qint16 vbCrosshair = 2;
    static constexpr qint16 vbIbeam = 3;
    static constexpr qint16 vbSizeAll = 5;
    static constexpr qint16 vbHourglass = 11;
    static constexpr qint16 vbNoDrop = 12;
    static constexpr qint16 vbArrowHourglass = 13;

    clsMousePointer();
    ~clsMousePointer();
    clsMousePointer(const clsMousePointer&) = delete;
    clsMousePointer& operator=(const clsMousePointer&) = delete;

    qint16 PointerType() const { return m_pointerType; }
    void setPointerType(qint16 code);

    // The application's pointer at this moment, as a pointer code.
    static qint16 screenPointer();

private:
    qint16 m_pointerType = 0;
    qint16 m_saved = 0;
    bool m_pushed = false;
};
