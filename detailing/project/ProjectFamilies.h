#pragma once
// The registration point of the bar families. The program registers each
// concrete family once at start-up (basDetailing::RegisterFamilies); every
// project made afterwards holds a new, empty collection of each registered
// family in its slot, and in every other slot (and for the assemblies) the
// stand-in VerbatimMarkFamily, which keeps its section as read.
#include "detailing/project/clsProject.h"

#include <functional>
#include <memory>

namespace ProjectFamilies {

using MakeFamily = std::function<std::unique_ptr<MarkFamily>()>;
using MakeSection = std::function<std::unique_ptr<ProjectSection>()>;

// Fills the slot for projects made from now on, replacing what it held.
void Register(clsProject::FamilyIndex slot, MakeFamily make);
// The assemblies section, written after the four families.
void RegisterAssemblies(MakeSection make);
bool IsRegistered(clsProject::FamilyIndex slot);
// Forgets every registration.
void Clear();

// What a new project is made with: the registered family, or the stand-in.
std::unique_ptr<MarkFamily> makeFamily(clsProject::FamilyIndex slot);
std::unique_ptr<ProjectSection> makeAssemblies();

} // namespace ProjectFamilies
