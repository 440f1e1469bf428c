/*
 * Builds single accessories and a fresh current project for the tests. Field values are given by
 * number, and the accessory's type decides which slot each goes to, so the type must be set before
 * the fields. The fixture makes the project before each test and drops it afterwards.
 */
#include "AccessoryTestSupport.h"

#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"

#include <QString>
#include <stdexcept>

namespace accessorytest {

void setField(clsAccessory& a, int n, const FieldValue& value) {
    const AccessoryField* f = AccessoryTypes::Field(a.AccType(), n);
    // A number the type does not have throws, so a mistake in a test's table cannot pass
    // unnoticed.
    if (!f) throw std::logic_error("no such field");
    // The kind of the value given picks the setter, so it must match the field's own kind.
    if (const qint32* i = std::get_if<qint32>(&value))
        a.setField_Integer(f->slot, *i);
    else if (const char* const* t = std::get_if<const char*>(&value))
        a.setField_String(f->slot, QString::fromLatin1(*t));
    else
        a.setField_Boolean(f->slot, std::get<bool>(value));
}

std::unique_ptr<clsAccessory> make(AccessoryType type,
                                   std::initializer_list<std::pair<int, FieldValue>> fields) {
    auto a = std::make_unique<clsAccessory>();
    a->setAccType(type);
    for (const auto& [n, value] : fields)
        setField(*a, n, value);
    return a;
}

clsProject& newProject() {
    // The family models are registered before the project is made, so that it is created with its
    // accessories.
    basDetailing::RegisterFamilyModels();
    SetProject(std::make_unique<clsProject>());
    return Project();
}

clsAccessories& accessories() {
    return AccessoryProject::accessories(Project());
}

void AccessoryProjectTest::SetUp() {
    newProject();
}

void AccessoryProjectTest::TearDown() {
    SetProject(nullptr);
}

} // namespace accessorytest
