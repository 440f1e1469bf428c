#pragma once
// The accessory entry core as the window and the user drive it: a fresh
// project (unphased or phased), the options in a private INI file, scripted
// prompts, a fixed clock and a window stand-in.
#include "../entry/EntryCoreWorld.h"
#include "../entry/ScriptedEntryWindow.h"
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccEntry.h"
#include "platform/vb/VbVariantFwd.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace accentry {

using accessorytest::FieldValue;
using entrycore::line;

class Session : public entrycore::World<AccEntry> {
protected:
    void SetUp() override;
    void TearDown() override;

    clsProject& newProject(bool phased);

    AccEntry& makeEntry(bool inHouse, const QByteArray& extra = QByteArray());

    AccEntry& e() { return *entry; }
    clsAccessories& list();

    // A project accessory of the type with the fields given by number.
    clsAccessory& add(AccessoryType type, const QString& mark, qint16 qty = 2,
                      std::initializer_list<std::pair<int, FieldValue>> fields = {});

    // The window opens on the type with its kept tab.
    void open(AccessoryType type = AccessoryType::AngleCleats, qint32 tab = 1);

    // Field n typed, chosen or ticked on the details panel.
    void typeField(int n, const vb::Variant& value);
    void typeMark(const QString& mark);

    ScriptedEntryWindow window;
    QList<std::pair<AccEntry::Control, int>> focus;
};

} // namespace accentry
