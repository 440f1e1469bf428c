#pragma once
// The entry windows that are open, answering the project's questions about
// their marks in hand (the main window passes them on). A window is counted
// from when it shows until it hides or closes.
#include "detailing/project/DetailingWindows.h"

#include <array>

class EntryCore;

class EntryWindows : public DetailingWindows {
public:
    static EntryWindows& instance();

    // The core of the family's visible window; null when it has none.
    void setShown(Family family, EntryCore* core) { m_shown[size_t(family)] = core; }
    EntryCore* Shown(Family family) const { return m_shown[size_t(family)]; }

    PhaseFollower* BufferedMark(Family family) override;
    clsPhaseQtys* BufferedPhaseQtys(Family family) override;
    void FollowPhases(Family family) override;
    void SwitchPhased(Family family, bool isPhased) override;

private:
    std::array<EntryCore*, FamilyCount> m_shown{};
};
