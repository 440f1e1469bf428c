#pragma once
// The accessory entry core as the window and the user drive it: a fresh
// project (unphased or phased), the options in a private INI file, scripted
// prompts, a fixed clock and a window stand-in.
#include "../entry/EntryCoreWorld.h"
#include "../entry/ScriptedEntryWindow.h"
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "platform/prompts/Prompts.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace accentry {

using accessorytest::FieldValue;
using entrycore::line;

class Session : public entrycore::World<AccEntry> {
protected:
    void SetUp() override {
        startWorld(QStringLiteral("accentry"));
        newProject(false);
        makeEntry(false);
    }
    void TearDown() override {
        entrycore::World<AccEntry>::TearDown();
        SetProject(nullptr);
    }

    clsProject& newProject(bool phased) {
        return entrycore::World<AccEntry>::newProject(phased, [] { AccessoryProject::RegisterFamily(); });
    }

    AccEntry& makeEntry(bool inHouse, const QByteArray& extra = QByteArray()) {
        readOptions((inHouse ? entrycore::kInHouseSettings : QByteArray("[Detailing Software]\r\n")) + extra);
        entry = std::make_unique<AccEntry>(*options);
        entry->setWindow(&window);
        QObject::connect(entry.get(), &AccEntry::focusRequested,
                         [this](AccEntry::Control c, int n) { focus << std::make_pair(c, n); });
        return *entry;
    }

    AccEntry& e() { return *entry; }
    clsAccessories& list() { return AccessoryProject::accessories(Project()); }

    // A project accessory of the type with the fields given by number.
    clsAccessory& add(AccessoryType type, const QString& mark, qint16 qty = 2,
                      std::initializer_list<std::pair<int, FieldValue>> fields = {}) {
        clsAccessory& a = list().Add({.AccType = type, .Mark = mark, .Qty = qty});
        for (const auto& [n, value] : fields)
            accessorytest::setField(a, n, value);
        return a;
    }

    // The window opens on the type with its kept tab.
    void open(AccessoryType type = AccessoryType::AngleCleats, qint32 tab = 1) {
        e().setOpeningType(type);
        AccessoryOptions::setChosenTab(*options, tab);
        e().OpenOnChosenTab();
        prompts.clear();
        focus.clear();
    }

    // Field n typed, chosen or ticked on the details panel.
    void typeField(int n, const vb::Variant& value) {
        AccDetailsPanel& panel = e().Panel();
        const QString type = e().Buffer_AccTypeName();
        const AccCtl ctl = panel.FieldControl_Dets(type, n);
        ASSERT_FALSE(ctl.isNull()) << "field " << n << " is built, not typed";
        if (ctl.array == AccCtlArray::chkArray)
            panel.userSetChecked(ctl, value.toBool());
        else
            panel.userSetText(ctl, value.toString());
    }
    void typeMark(const QString& mark) {
        const AccEntry::NamingFieldWrite naming(e(), e().Buffer_Mark());
        e().setBuffer_Mark(mark);
        e().cboMark_Change();
    }

    ScriptedEntryWindow window;
    QList<std::pair<AccEntry::Control, int>> focus;
};

} // namespace accentry
