// The Torvane entry core's standard hole groups.
#include "detailing/forms/ScopedFlag.h"
#include "detailing/forms/SecEntry.h"

void SecEntry::sRefreshHoles_Cleat() {}

void SecEntry::sRefreshHoles_Stay() {}

void SecEntry::sRefreshHoles_Sleeve() {}

void SecEntry::sRefreshHoles_Restraints() {}

void SecEntry::sRefreshHoles_FireSlots() {
    {
        ScopedFlag preview(Skip_Preview);
        sRefreshHoles_Cleat();
        sRefreshHoles_Stay();
        sRefreshHoles_Sleeve();
    }
    sDisplayPreview();
}

void SecEntry::refreshOptionGroups() {
    {
        ScopedFlag preview(Skip_Preview);
        sRefreshHoles_Cleat();
        sRefreshHoles_Stay();
        sRefreshHoles_Sleeve();
        sRefreshHoles_Restraints();
    }
    sDisplayPreview();
}
