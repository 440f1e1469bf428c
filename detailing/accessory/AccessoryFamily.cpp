/*
 * Joins the accessories' project descriptor to their entry window: Descriptor() adds the hooks for
 * frmAccEntry and the accessory in hand, and Register() passes the finished descriptor to
 * AccessoryProject.
 */
#include "detailing/accessory/AccessoryFamily.h"

#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/entry/EntryWindowHooks.h"

namespace AccessoryFamily {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family = AccessoryProject::Descriptor();
    EntryWindowHooks::add<frmAccEntry>(family, &AccEntry::AccessoryInHand);
    return family;
}

void Register() {
    AccessoryProject::RegisterFamily(Descriptor());
}

} // namespace AccessoryFamily
