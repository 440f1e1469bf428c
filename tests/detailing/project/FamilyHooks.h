#pragma once
// Tests change a registered family's hooks (a fake mark in hand, a fake
// window) by registering it again with the hook replaced.
#include "detailing/project/FamilyDescriptor.h"
#include "detailing/project/ProjectFamilies.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace familyhooks {

// Gives the registered family of that index another hook; a family not
// registered fails the test.
inline void change(int index, const std::function<void(FamilyDescriptor&)>& edit) {
    const FamilyDescriptor* now = ProjectFamilies::Find(index);
    ASSERT_NE(now, nullptr) << "no family is registered under " << index;
    FamilyDescriptor family = *now;
    edit(family);
    ProjectFamilies::Register(std::move(family));
}

// The family's mark in hand, as its entry window would give it (inHand
// answers a bar of the family, or null).
template <class InHand> void setMarkInHand(int index, InHand inHand) {
    change(index, [&](FamilyDescriptor& family) {
        family.MarkInHand = [inHand]() -> MarkStamps* { return inHand(); };
    });
}

// No mark in hand any more; nothing when the family is no longer registered.
inline void clearMarkInHand(int index) {
    if (ProjectFamilies::Find(index))
        change(index, [](FamilyDescriptor& family) { family.MarkInHand = nullptr; });
}

} // namespace familyhooks
