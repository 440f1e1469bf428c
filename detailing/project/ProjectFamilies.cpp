/*
 * Keeps one process-wide registry of family descriptors, the assemblies' factory and file section
 * names, and makes a project's collections from it. Registration fills the maps; Indices then
 * tells which slots to make, SectionName names them, and makeFamily and makeAssemblies fill them.
 * Changing the registry later does not alter collections already made.
 */
#include "detailing/project/ProjectFamilies.h"

#include "detailing/project/MarkFamily.h"

#include <map>
#include <set>
#include <stdexcept>

namespace {

struct Registry {
    std::map<int, FamilyDescriptor> families;
    ProjectFamilies::MakeSection assemblies;
    // The project file's family sections, by index: they stay when a family
    // goes, so a project made without it still writes its section back.
    std::map<int, QString> fileSections;
};

Registry& registry() {
    // Built on first use, so registering works however early in start-up it happens.
    static Registry r;
    return r;
}

} // namespace

namespace ProjectFamilies {

void Register(FamilyDescriptor family) {
    if (family.Index < 0) throw std::invalid_argument("A family registers with its family index");
    const int index = family.Index;
    registry().families[index] = std::move(family);
}

void Unregister(int index) {
    registry().families.erase(index);
}

void RegisterAssemblies(MakeSection make) {
    registry().assemblies = std::move(make);
}

void RegisterFileSection(int index, const QString& name) {
    // Unlike Register, a bad index or empty name is passed over silently.
    if (index < 0 || name.isEmpty()) return;
    registry().fileSections[index] = name;
}

void Clear() {
    Registry& r = registry();
    r.families.clear();
    r.assemblies = nullptr;
}

// The pointer leads into the map: it stays valid while other families come and go, but not after
// Unregister of this index or Clear. Registering the index again changes what it points to.
const FamilyDescriptor* Find(int index) {
    const auto it = registry().families.find(index);
    return it == registry().families.end() ? nullptr : &it->second;
}

const FamilyDescriptor* FindByWindow(const QString& windowName) {
    // An empty name would otherwise match a family that has no window name.
    if (windowName.isEmpty()) return nullptr;
    for (const auto& [index, family] : registry().families)
        if (family.WindowName == windowName) return &family;
    return nullptr;
}

QList<const FamilyDescriptor*> All() {
    QList<const FamilyDescriptor*> all;
    for (const auto& [index, family] : registry().families)
        all.append(&family);
    return all;
}

QString SectionName(int index) {
    // A family registered without a section name falls through to the file section of its index.
    if (const FamilyDescriptor* family = Find(index); family && !family->SectionName.isEmpty())
        return family->SectionName;
    const auto it = registry().fileSections.find(index);
    return it == registry().fileSections.end() ? QString() : it->second;
}

QList<int> Indices() {
    // The set merges indices found in both maps and sorts them: sections 0, 2 and families 1, 2
    // give 0, 1, 2.
    std::set<int> indices;
    for (const auto& [index, name] : registry().fileSections)
        indices.insert(index);
    for (const auto& [index, family] : registry().families)
        indices.insert(index);
    return QList<int>(indices.begin(), indices.end());
}

std::unique_ptr<MarkFamily> makeFamily(int index) {
    const FamilyDescriptor* family = Find(index);
    std::unique_ptr<MarkFamily> marks = family && family->MakeMarks ? family->MakeMarks() : nullptr;
    return marks ? std::move(marks) : std::make_unique<VerbatimMarkFamily>();
}

std::unique_ptr<ProjectSection> makeAssemblies() {
    const MakeSection& make = registry().assemblies;
    std::unique_ptr<ProjectSection> section = make ? make() : nullptr;
    return section ? std::move(section) : std::make_unique<VerbatimMarkFamily>();
}

} // namespace ProjectFamilies
