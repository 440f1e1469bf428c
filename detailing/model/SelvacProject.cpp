#include "detailing/model/SelvacProject.h"

#include "detailing/model/Assemblies.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"

#include <stdexcept>

namespace SelvacProject {

Assemblies& assemblies() {
    auto* list = dynamic_cast<Assemblies*>(&Project().Assemblies());
    if (!list) throw std::logic_error("The project holds no Selvac assemblies");
    return *list;
}

clsSelvacs& selvacs() {
    auto* list = dynamic_cast<clsSelvacs*>(&Project().Selvacs());
    if (!list) throw std::logic_error("The project holds no Selvac bars");
    return *list;
}

} // namespace SelvacProject
