/*
 * Keeps the one design object and the optional maker in function-local statics, so each is
 * constructed on first use whatever the order of static initialisation.
 */
#include "design/forms/DesignGlobals.h"

#include "design/engine/clsSVDesign.h"
#include "framework/clsCommon.h"

namespace {
std::unique_ptr<clsSVDesign>& slot() {
    static std::unique_ptr<clsSVDesign> design;
    return design;
}
std::function<std::unique_ptr<clsSVDesign>()>& maker() {
    static std::function<std::unique_ptr<clsSVDesign>()> make;
    return make;
}
} // namespace

clsSVDesign& SVDesign() {
    // A maker has to return an object, because the slot is dereferenced straight afterwards.
    if (!slot()) slot() = NewSVDesign();
    return *slot();
}

bool HasSVDesign() {
    return slot() != nullptr;
}

// The previous object is destroyed here, so references taken earlier from SVDesign() must not be
// kept across this call.
void SetSVDesign(std::unique_ptr<clsSVDesign> design) {
    slot() = std::move(design);
}

std::unique_ptr<clsSVDesign> NewSVDesign() {
    if (maker()) return maker()();
    return std::make_unique<clsSVDesign>(Common().AppPathWithSlash());
}

void SetSVDesignMaker(std::function<std::unique_ptr<clsSVDesign>()> make) {
    maker() = std::move(make);
}
