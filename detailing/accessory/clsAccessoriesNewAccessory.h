#pragma once
// clsAccessories::NewAccessory, apart from clsAccessories.h so that only the code that adds accessories
// with values takes the Variant (and its date type).
#include "detailing/accessory/clsAccessories.h"
#include "detailing/project/clsPhaseQtys.h"
#include "platform/vb/VbVariant.h"

#include <optional>

struct clsAccessories::NewAccessory {
    vb::Variant ID{};
    std::optional<AccessoryType> AccType{};
    vb::Variant Mark{};
    vb::Variant Qty{};
    vb::Variant RevCode{};
    vb::Variant Revised{};
    vb::Variant Notes_2{};
    vb::Variant Notes_3{};
    std::optional<clsPhaseQtys> PhaseQtys{};
};
