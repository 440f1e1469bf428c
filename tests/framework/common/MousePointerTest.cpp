/*
 * Checks that a clsMousePointer gives back the pointer it found, whether by setting vbDefault, by
 * leaving scope or by an exception unwinding the stack. Each test ends with
 * QGuiApplication::overrideCursor() null, meaning that Qt's stack of override cursors is empty and
 * no push was left unmatched. The objects share that one stack, so a nested object must not undo
 * the pointer of the outer one.
 */
#include "framework/clsMousePointer.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

namespace {
qint16 screen() {
    return clsMousePointer::screenPointer();
}
} // namespace

TEST(MousePointer, UnsetLeavesThePointerAlone) {
    {
        clsMousePointer pointer;
        EXPECT_EQ(pointer.PointerType(), 0);
        EXPECT_EQ(screen(), clsMousePointer::vbDefault);
    }
    EXPECT_EQ(screen(), clsMousePointer::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointer, HourglassThenDefaultRestoresThePointerFromBefore) {
    {
        clsMousePointer pointer;
        pointer.setPointerType(clsMousePointer::vbHourglass);
        EXPECT_EQ(screen(), clsMousePointer::vbHourglass);
        pointer.setPointerType(clsMousePointer::vbDefault);
        // Setting the default puts the object back in its unset state at once, before it goes out
        // of scope.
        EXPECT_EQ(pointer.PointerType(), 0);
        EXPECT_NE(screen(), clsMousePointer::vbHourglass);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointer, NestedObjectsKeepTheHourglassUntilTheOuterGoes) {
    {
        clsMousePointer outer;
        outer.setPointerType(clsMousePointer::vbHourglass);
        {
            clsMousePointer inner;
            inner.setPointerType(clsMousePointer::vbHourglass);
            EXPECT_EQ(screen(), clsMousePointer::vbHourglass);
        }
        EXPECT_EQ(screen(), clsMousePointer::vbHourglass);
        {
            clsMousePointer inner; // made and released without a pointer
        }
        // An object that set nothing must not pop an entry on its way out, or it would take the
        // outer hourglass with it.
        EXPECT_EQ(screen(), clsMousePointer::vbHourglass);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointer, RestoredWhenAnErrorEndsTheWork) {
    try {
        clsMousePointer pointer;
        pointer.setPointerType(clsMousePointer::vbHourglass);
        throw std::runtime_error("failed");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
