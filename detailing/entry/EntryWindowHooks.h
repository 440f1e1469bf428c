#pragma once
// What an entry window gives its family's descriptor: opening it from the View
// menu and on an in-house order line, and its mark in hand for the reports.
#include "detailing/project/FamilyDescriptor.h"

namespace EntryWindowHooks {

// Window::Entry() opens (or brings forward) the window and returns it, null
// when it did not open; Window::instance() is the open one. markInHand is the
// core's accessor of the bar in hand.
template <class Window, class Core, class Bar>
void add(FamilyDescriptor& family, Bar* (Core::*markInHand)() const) {
    family.OpenWindow = [] { Window::Entry(); };
    family.OrderLine_Entry = [] { return Window::Entry() != nullptr; };
    family.MarkInHand = [markInHand]() -> MarkStamps* {
        Window* w = Window::instance();
        return w ? (w->core().*markInHand)() : nullptr;
    };
}

} // namespace EntryWindowHooks
