/*
 * Backs the grid tests with a host whose details panel is the buffered accessory itself, and a
 * fixture that adds a phase, scripted prompts and a fixed clock to the project. The typed buffer
 * setters all end in one Variant setter, so what the grid writes and what it reads as panel values
 * are the same fields. A test calls add, then enter, then edit.
 */
#include "AccessoryGridSupport.h"

#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbVariant.h"

namespace accessorytest {

void TestHost::setBuffer_Field_Boolean(int n, bool v) {
    setFieldValue_Dets(n, v);
}

void TestHost::setBuffer_Field_Integer(int n, qint16 v) {
    setFieldValue_Dets(n, v);
}

void TestHost::setBuffer_Field_String(int n, const QString& v) {
    setFieldValue_Dets(n, v);
}

vb::Variant TestHost::FieldValue_Dets(int n) const {
    return AccessoryFieldEngine::FieldValue(*buffer, buffer->AccType(), n);
}

void TestHost::setFieldValue_Dets(int n, const vb::Variant& value) {
    AccessoryFieldEngine::setFieldValue(*buffer, buffer->AccType(), n, value);
}

// The reference binds to the object m_scripted owns, so m_scripted must stay declared before
// prompts.
AccessoryGridTest::AccessoryGridTest()
    : m_scripted(std::make_unique<ScriptedPrompts>()), prompts(*m_scripted) {}

// Defined here because the header only forward-declares ScriptedPrompts, and unique_ptr needs the
// full type to delete it.
AccessoryGridTest::~AccessoryGridTest() = default;

void AccessoryGridTest::SetUp() {
    AccessoryProjectTest::SetUp();
    OpenProject::Phases().Add({.Ref = QStringLiteral("1")});
    m_previous = Prompts::install(&prompts);
    Clock::setFixed(now);
}

void AccessoryGridTest::TearDown() {
    Clock::clearFixed();
    Prompts::install(m_previous);
    AccessoryProjectTest::TearDown();
}

clsAccessory& AccessoryGridTest::add(AccessoryType type, const QString& mark,
                                     std::initializer_list<std::pair<int, FieldValue>> fields) {
    clsAccessory& a = list().Add({.AccType = type, .Mark = mark, .Qty = qint16(1)});
    for (const auto& [n, value] : fields)
        setField(a, n, value);
    return a;
}

FakeRow AccessoryGridTest::enter(const clsAccessory& a) {
    // The host must report this type before the grid is asked for the row.
    host.type = a.AccType();
    FakeRow row(grid.RowTexts(list().IndexByID(a.ID(), a.AccType())));
    grid.RowEntered(a.ID(), row);
    return row;
}

void AccessoryGridTest::edit(const clsAccessory& a, FakeRow& row, int n, const QString& text) {
    grid.CellLeft(a.ID(), qint16(AccessoryGrid::FirstFieldColumn + n), text, row);
}

} // namespace accessorytest
