#pragma once
// Accessories for the tests: one of a type with some fields set by number,
// and a project that holds accessories.
#include "detailing/app/ProgramWiring.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <QString>
#include <utility>
#include <variant>

namespace accessorytest {

using FieldValue = std::variant<qint32, const char*, bool>;

// Writes field n of the accessory's type into its slot.
inline void setField(clsAccessory& a, int n, const FieldValue& value) {
    const AccessoryField* f = AccessoryTypes::Field(a.AccType(), n);
    if (!f) throw std::logic_error("no such field");
    if (const qint32* i = std::get_if<qint32>(&value))
        a.setField_Integer(f->slot, *i);
    else if (const char* const* t = std::get_if<const char*>(&value))
        a.setField_String(f->slot, QString::fromLatin1(*t));
    else
        a.setField_Boolean(f->slot, std::get<bool>(value));
}

inline std::unique_ptr<clsAccessory> make(AccessoryType type,
                                          std::initializer_list<std::pair<int, FieldValue>> fields = {}) {
    auto a = std::make_unique<clsAccessory>();
    a->setAccType(type);
    for (const auto& [n, value] : fields)
        setField(*a, n, value);
    return a;
}

// Makes a new project, with its accessories, the current one.
inline clsProject& newProject() {
    basDetailing::RegisterFamilyModels();
    SetProject(std::make_unique<clsProject>());
    return Project();
}

inline clsAccessories& accessories() {
    return AccessoryProject::accessories(Project());
}

// A test on the accessories of a new current project.
class AccessoryProjectTest : public ::testing::Test {
protected:
    void SetUp() override { newProject(); }
    void TearDown() override { SetProject(nullptr); }
    clsAccessories& list() { return accessories(); }
};

} // namespace accessorytest
