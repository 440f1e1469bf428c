#include "detailing/entry/EntryWindows.h"

#include "detailing/entry/EntryCore.h"

EntryWindows& EntryWindows::instance() {
    static EntryWindows windows;
    return windows;
}

PhaseFollower* EntryWindows::BufferedMark(Family family) {
    EntryCore* core = Shown(family);
    return core ? core->BufferedMark() : nullptr;
}

clsPhaseQtys* EntryWindows::BufferedPhaseQtys(Family family) {
    EntryCore* core = Shown(family);
    return core ? core->BufferedPhaseQtys() : nullptr;
}

void EntryWindows::FollowPhases(Family family) {
    if (EntryCore* core = Shown(family)) core->FollowPhases();
}

void EntryWindows::SwitchPhased(Family family, bool isPhased) {
    if (EntryCore* core = Shown(family)) core->SwitchPhased(isPhased);
}
