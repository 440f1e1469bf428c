#pragma once
// Accessories for the tests: one of a type with some fields set by number,
// and a project that holds accessories (made in AccessoryFixtures.cpp, so
// that the tests include only the parts of the project they use).
#include "detailing/accessory/AccessoryTypes.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <variant>

class clsAccessories;
class clsAccessory;
class clsProject;

namespace accessorytest {

using FieldValue = std::variant<qint32, const char*, bool>;

// Writes field n of the accessory's type into its slot.
void setField(clsAccessory& a, int n, const FieldValue& value);

std::unique_ptr<clsAccessory> make(AccessoryType type,
                                   std::initializer_list<std::pair<int, FieldValue>> fields = {});

// Makes a new project, with its accessories, the current one.
clsProject& newProject();

clsAccessories& accessories();

// A test on the accessories of a new current project.
class AccessoryProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    clsAccessories& list() { return accessories(); }
};

} // namespace accessorytest
