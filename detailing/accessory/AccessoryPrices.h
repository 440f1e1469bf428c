#pragma once
// The price list's rules for the accessory types: how an accessory's price key
// follows from its type, length and finish, and the assembly surcharge of a
// G140/150 with ends. The accessories' descriptor gives them to the price list.
#include "detailing/project/FamilyDescriptor.h"

namespace AccessoryPrices {
FamilyDescriptor::PriceHooks Hooks();
} // namespace AccessoryPrices
