/*
 * Adds the entry window's hooks to the project-side eaves-beam descriptor and registers the
 * combined result, keeping window code out of the descriptor that EavesBeamProject builds.
 */
#include "detailing/eavesbeam/EavesBeamFamily.h"

#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/entry/EntryWindowHooks.h"

namespace EavesBeamFamily {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family = EavesBeamProject::Descriptor();
    EntryWindowHooks::add<frmEBEntry>(family, &EBEntry::Current_EBSection);
    return family;
}

void Register() {
    EavesBeamProject::RegisterFamily(Descriptor());
}

} // namespace EavesBeamFamily
