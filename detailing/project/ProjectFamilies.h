#pragma once
// The registration point of the bar families. The program registers each
// family's descriptor once at start-up; every project made afterwards holds a
// new, empty collection of each registered family in its slot, and in the slot
// of every project file section registered before (a family since
// unregistered) and for the assemblies the stand-in VerbatimMarkFamily, which
// keeps its section as read.
#include "detailing/project/FamilyDescriptor.h"

#include <functional>
#include <memory>
#include <QList>
#include <QString>

class ProjectSection;

namespace ProjectFamilies {

using MakeSection = std::function<std::unique_ptr<ProjectSection>()>;

// Registers the family under its index, replacing what that index held.
// A descriptor without an index is refused (std::invalid_argument).
void Register(FamilyDescriptor family);
// Forgets the family of that index.
void Unregister(int index);
// The assemblies section, written after the families.
void RegisterAssemblies(MakeSection make);
// A project file section every project made afterwards holds under that
// index, as the stand-in while no family registers for it; each family
// registers its own with its descriptor. Sections stay registered.
void RegisterFileSection(int index, const QString& name);
// Forgets every family and the assemblies; the file sections stay.
void Clear();

// The registered family of that index, or null.
const FamilyDescriptor* Find(int index);
// Every registered family, by index.
QList<const FamilyDescriptor*> All();
// The registered family whose entry window has that object name, or null.
const FamilyDescriptor* FindByWindow(const QString& windowName);

// The section of that index: the registered family's, else the file section
// registered under it; empty for none.
QString SectionName(int index);
// The indices a new project holds a collection for, in order: every file
// section and every registered family.
QList<int> Indices();

// What a new project is made with: the registered family's collection, or the stand-in.
std::unique_ptr<MarkFamily> makeFamily(int index);
std::unique_ptr<ProjectSection> makeAssemblies();

} // namespace ProjectFamilies
