#pragma once
// The entry windows that are open, answering the project's questions about
// their marks in hand (the main window passes them on). A window is counted
// from when it shows until it hides or closes.
#include "detailing/project/DetailingWindows.h"

#include <map>

class EntryCore;

class EntryWindows : public DetailingWindows {
public:
    static EntryWindows& instance();

    // The core of the family's visible window (by family index); null when it has none.
    void setShown(int family, EntryCore* core);
    EntryCore* Shown(int family) const;
    // A core that goes is no longer asked about its mark, whichever family showed it.
    void forget(const EntryCore* core);

    PhaseFollower* BufferedMark(int family) override;
    clsPhaseQtys* BufferedPhaseQtys(int family) override;
    void FollowPhases(int family) override;
    void SwitchPhased(int family, bool isPhased) override;

private:
    std::map<int, EntryCore*> m_shown;
};
