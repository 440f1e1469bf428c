/*
 * Drives an accessory entry core the way its window and a user would. SetUp starts the world, then
 * the project, then the core, and a test may call newProject or makeEntry again to replace either
 * one. open() picks type and tab, then drops the prompts and focus requests that opening caused,
 * so a test sees only what follows. typeField goes through the details panel, while typeMark
 * writes the buffer and raises the change event itself.
 */
#include "AccEntrySession.h"

#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "platform/vb/VbVariant.h"

#include <memory>

namespace accentry {

void Session::SetUp() {
    startWorld(QStringLiteral("accentry"));
    newProject(false);
    makeEntry(false);
}

void Session::TearDown() {
    // The base teardown runs while the global project is still set; only then is the project
    // released.
    entrycore::World<AccEntry>::TearDown();
    SetProject(nullptr);
}

clsProject& Session::newProject(bool phased) {
    return entrycore::World<AccEntry>::newProject(phased, [] { AccessoryProject::RegisterFamily(); });
}

AccEntry& Session::makeEntry(bool inHouse, const QByteArray& extra) {
    // The extra INI lines go last, so outside in-house mode they fall under [Detailing Software].
    readOptions((inHouse ? entrycore::kInHouseSettings : QByteArray("[Detailing Software]\r\n")) + extra);
    entry = std::make_unique<AccEntry>(*options);
    entry->setWindow(&window);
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
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_FALSE(ctl.isNull()) << "field " << n << " is built, not typed";
    if (ctl.array == AccCtlArray::chkArray)
        panel.userSetChecked(ctl, value.toBool());
    else
        panel.userSetText(ctl, value.toString());
}

void Session::typeMark(const QString& mark) {
    // Takes the old mark before it changes and stays in scope through cboMark_Change.
    const AccEntry::NamingFieldWrite naming(e(), e().Buffer_Mark());
    e().setBuffer_Mark(mark);
    e().cboMark_Change();
}

} // namespace accentry
