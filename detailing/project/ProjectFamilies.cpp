#include "detailing/project/ProjectFamilies.h"

#include "detailing/project/MarkFamily.h"

#include <map>
#include <stdexcept>

namespace {

struct Registry {
    std::map<int, FamilyDescriptor> families;
    ProjectFamilies::MakeSection assemblies;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The sections a project file holds whichever families the program knows:
// a project saved without one of them still writes its section back.
const QString kFileSections[] = {QStringLiteral("Accessories"), QStringLiteral("EavesBeams"),
                                 QStringLiteral("Torvanes"), QStringLiteral("Selvacs")};
constexpr int kFileSectionCount = int(std::size(kFileSections));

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

void Clear() {
    registry() = Registry{};
}

const FamilyDescriptor* Find(int index) {
    const auto it = registry().families.find(index);
    return it == registry().families.end() ? nullptr : &it->second;
}

const FamilyDescriptor* FindByWindow(const QString& windowName) {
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

int FileSectionCount() {
    return kFileSectionCount;
}

QString SectionName(int index) {
    if (const FamilyDescriptor* family = Find(index); family && !family->SectionName.isEmpty())
        return family->SectionName;
    return index >= 0 && index < kFileSectionCount ? kFileSections[index] : QString();
}

QList<int> Indices() {
    QList<int> indices;
    for (int i = 0; i < kFileSectionCount; ++i)
        indices.append(i);
    for (const auto& [index, family] : registry().families)
        if (index >= kFileSectionCount) indices.append(index);
    return indices;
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
