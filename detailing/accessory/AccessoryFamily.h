#pragma once
// The accessories as the program registers them: the family's descriptor
// with its entry window's hooks (opening the window from the View menu and on
// an order line, the accessory in hand for the reports).
struct FamilyDescriptor;

namespace AccessoryFamily {
FamilyDescriptor Descriptor();
// Registers Descriptor() with ProjectFamilies, for every project made afterwards.
void Register();
} // namespace AccessoryFamily
