// The project file's four family sections, as the families register them
// with the program: the project core's tests run without the families.
#include "detailing/project/ProjectFamilies.h"
#include "TestMarks.h"

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    ProjectFamilies::RegisterFileSection(slot::Accessories, QStringLiteral("Accessories"));
    ProjectFamilies::RegisterFileSection(slot::EavesBeams, QStringLiteral("EavesBeams"));
    ProjectFamilies::RegisterFileSection(slot::Torvanes, QStringLiteral("Torvanes"));
    ProjectFamilies::RegisterFileSection(slot::Selvacs, QStringLiteral("Selvacs"));
    return true;
}();
} // namespace
