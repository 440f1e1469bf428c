#pragma once
// The eaves beams as the program registers them: the family's descriptor
// with its entry window's hooks (opening the window from the View menu and on
// an order line, the mark in hand for the detailed report).
struct FamilyDescriptor;

namespace EavesBeamFamily {
FamilyDescriptor Descriptor();
// Registers Descriptor() with ProjectFamilies, for every project made afterwards.
void Register();
} // namespace EavesBeamFamily
