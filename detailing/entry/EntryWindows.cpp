/*
 * Looks up one EntryCore per family index in a map and passes the project's questions about the
 * mark in hand to it. A family without an entry answers null, and its follow and switch requests
 * do nothing. The map does not own the cores.
 */
#include "detailing/entry/EntryWindows.h"

#include "detailing/entry/EntryCore.h"

EntryWindows& EntryWindows::instance() {
    static EntryWindows windows;
    return windows;
}

void EntryWindows::setShown(int family, EntryCore* core) {
    // Null erases the entry instead of being stored; erasing a family that has none does nothing.
    if (core)
        m_shown[family] = core;
    else
        m_shown.erase(family);
}

EntryCore* EntryWindows::Shown(int family) const {
    const auto it = m_shown.find(family);
    return it == m_shown.end() ? nullptr : it->second;
}

void EntryWindows::forget(const EntryCore* core) {
    std::erase_if(m_shown, [core](const auto& shown) { return shown.second == core; });
}

PhaseFollower* EntryWindows::BufferedMark(int family) {
    EntryCore* core = Shown(family);
    return core ? core->BufferedMark() : nullptr;
}

clsPhaseQtys* EntryWindows::BufferedPhaseQtys(int family) {
    EntryCore* core = Shown(family);
    return core ? core->BufferedPhaseQtys() : nullptr;
}

void EntryWindows::FollowPhases(int family) {
    if (EntryCore* core = Shown(family)) core->FollowPhases();
}

void EntryWindows::SwitchPhased(int family, bool isPhased) {
    if (EntryCore* core = Shown(family)) core->SwitchPhased(isPhased);
}
