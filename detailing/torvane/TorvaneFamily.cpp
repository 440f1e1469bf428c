/*
 * Completes the family for the windowed program: the project's descriptor is taken first, the
 * entry window's hooks are added to that copy, and the result is registered.
 */
#include "detailing/torvane/TorvaneFamily.h"

#include "detailing/entry/EntryWindowHooks.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneProject.h"

namespace TorvaneFamily {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family = TorvaneProject::Descriptor();
    EntryWindowHooks::add<frmSecEntry>(family, &SecEntry::Current_TVSection);
    return family;
}

void Register() {
    TorvaneProject::RegisterFamily(Descriptor());
}

} // namespace TorvaneFamily
