// The bodies of the accessory tests' fixtures (AccessoryTestSupport.h,
// AccEntrySession.h, AccessoryGridSupport.h), compiled once into the folder's
// test support library.
#include "AccEntrySession.h"
#include "AccessoryGridSupport.h"
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <QString>
#include <stdexcept>

namespace accessorytest {

// Sets field n by looking up its slot for the accessory's type, so the type has to be set first.
// The kind of value given picks the setter: 175 goes to an integer slot, "AC" to a string slot and
// true to a boolean one. It bypasses AccessoryFieldEngine.
void setField(clsAccessory& a, int n, const FieldValue& value) {
    const AccessoryField* f = AccessoryTypes::Field(a.AccType(), n);
    // A wrong field number in a test stops it here with an exception instead of dereferencing a
    // null field.
    if (!f) throw std::logic_error("no such field");
    if (const qint32* i = std::get_if<qint32>(&value))
        a.setField_Integer(f->slot, *i);
    else if (const char* const* t = std::get_if<const char*>(&value))
        a.setField_String(f->slot, QString::fromLatin1(*t));
    else
        a.setField_Boolean(f->slot, std::get<bool>(value));
}

// Builds an accessory that belongs to no project; the caller owns it.
std::unique_ptr<clsAccessory> make(AccessoryType type,
                                   std::initializer_list<std::pair<int, FieldValue>> fields) {
    auto a = std::make_unique<clsAccessory>();
    // Must precede the fields, because setField resolves each number by type.
    a->setAccType(type);
    for (const auto& [n, value] : fields)
        setField(*a, n, value);
    return a;
}

// Replaces the current project with an empty one, so references into the previous project must not
// be used afterwards.
clsProject& newProject() {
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
    // The project is global state and would otherwise survive into the next test.
    SetProject(nullptr);
}

} // namespace accessorytest

namespace accentry {

// The order matters: makeEntry comes last because the entry is built from the options and given
// the window of the world started first.
void Session::SetUp() {
    startWorld(QStringLiteral("accentry"));
    newProject(false);
    makeEntry(false);
}

void Session::TearDown() {
    entrycore::World<AccEntry>::TearDown();
    SetProject(nullptr);
}

clsProject& Session::newProject(bool phased) {
    return entrycore::World<AccEntry>::newProject(phased, [] { AccessoryProject::RegisterFamily(); });
}

// Replaces the entry with one built on freshly read options, so references to the former entry end
// here. The extra text is appended to the settings and therefore falls into their last section
// unless it opens one of its own.
AccEntry& Session::makeEntry(bool inHouse, const QByteArray& extra) {
    readOptions((inHouse ? entrycore::kInHouseSettings : QByteArray("[Detailing Software]\r\n")) + extra);
    entry = std::make_unique<AccEntry>(*options);
    entry->setWindow(&window);
    // Each new entry needs its own connection; focus requests are recorded as control and number
    // for tests to compare.
    QObject::connect(entry.get(), &AccEntry::focusRequested,
                     [this](AccEntry::Control c, int n) { focus << std::make_pair(c, n); });
    return *entry;
}

clsAccessories& Session::list() {
    return AccessoryProject::accessories(Project());
}

clsAccessory& Session::add(AccessoryType type, const QString& mark, qint16 qty,
                           std::initializer_list<std::pair<int, FieldValue>> fields) {
    clsAccessory& a = list().Add({.AccType = type, .Mark = mark, .Qty = qty});
    for (const auto& [n, value] : fields)
        accessorytest::setField(a, n, value);
    return a;
}

// The type and tab are set before opening because opening acts on them. Prompts and focus requests
// raised on the way are then discarded, leaving a test with those of its own steps.
void Session::open(AccessoryType type, qint32 tab) {
    e().setOpeningType(type);
    AccessoryOptions::setChosenTab(*options, tab);
    e().OpenOnChosenTab();
    clearPrompts();
    focus.clear();
}

void Session::typeField(int n, const vb::Variant& value) {
    AccDetailsPanel& panel = e().Panel();
    const QString type = e().Buffer_AccTypeName();
    const AccCtl ctl = panel.FieldControl_Dets(type, n);
    // A fatal assertion leaves just this function, so the calling test carries on after the
    // failure.
    ASSERT_FALSE(ctl.isNull()) << "field " << n << " is built, not typed";
    if (ctl.array == AccCtlArray::chkArray)
        panel.userSetChecked(ctl, value.toBool());
    else
        panel.userSetText(ctl, value.toString());
}

void Session::typeMark(const QString& mark) {
    // Takes the mark as it was before the write and stays in scope through the change handler, so
    // both steps below run under it.
    const AccEntry::NamingFieldWrite naming(e(), e().Buffer_Mark());
    e().setBuffer_Mark(mark);
    e().cboMark_Change();
}

} // namespace accentry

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

// Members are initialised in the order they are declared, so m_scripted has to be declared before
// the reference bound to its object.
AccessoryGridTest::AccessoryGridTest()
    : m_scripted(std::make_unique<ScriptedPrompts>()), prompts(*m_scripted) {}

AccessoryGridTest::~AccessoryGridTest() = default;

void AccessoryGridTest::SetUp() {
    AccessoryProjectTest::SetUp();
    OpenProject::Phases().Add({.Ref = QStringLiteral("1")});
    // The former prompts are kept so that TearDown can put them back.
    m_previous = Prompts::install(&prompts.seam());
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

// Enters the accessory's row as the grid would: the host gets its type first, then the row is
// filled from its position among the accessories of that type.
FakeRow AccessoryGridTest::enter(const clsAccessory& a) {
    host.type = a.AccType();
    FakeRow row(grid.RowTexts(list().IndexByID(a.ID(), a.AccType())));
    grid.RowEntered(a.ID(), row);
    return row;
}

void AccessoryGridTest::edit(const clsAccessory& a, FakeRow& row, int n, const QString& text) {
    grid.CellLeft(a.ID(), qint16(AccessoryGrid::FirstFieldColumn + n), text, row);
}

} // namespace accessorytest
