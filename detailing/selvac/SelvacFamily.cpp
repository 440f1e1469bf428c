/*
 * Adds the entry window's hooks to the project's family descriptor and registers the result.
 */
#include "detailing/selvac/SelvacFamily.h"

#include "detailing/entry/EntryWindowHooks.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SVEntry.h"

namespace SelvacFamily {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family = SelvacProject::Descriptor();
    EntryWindowHooks::add<frmSVEntry>(family, &SVEntry::Current_SVSection);
    return family;
}

void Register() {
    // Passing SelvacProject::Descriptor() here instead would register the family without the
    // frmSVEntry hooks added above.
    SelvacProject::RegisterFamily(Descriptor());
}

} // namespace SelvacFamily
