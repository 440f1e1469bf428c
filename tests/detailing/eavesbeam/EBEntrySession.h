#pragma once
// The eaves-beam entry core as the window and the user drive it: the test
// catalogues, a fresh project (unphased or phased), the options in a private
// INI file, scripted prompts, a fixed clock and a window stand-in.
#include "../entry/EntryCoreWorld.h"
#include "../entry/ScriptedEntryWindow.h"
#include "detailing/eavesbeam/EBEntry.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>

class clsEavesBeams;
class clsEBSection;

namespace ebentry {

// Hole types of the test catalogue.
enum : qint16 { tHole14 = 0, tPair = 1, tThree = 2, tCleat = 3, tStrut = 4, tBlank = 5 };

class Session : public entrycore::World<EBEntry> {
protected:
    void SetUp() override;

    clsProject& newProject(bool phased);

    EBEntry& makeEntry(bool inHouse, const QByteArray& extra = QByteArray());

    EBEntry& e() { return *entry; }
    clsEavesBeams& beams();

    // A project beam: 6000 mm on E215/170 at -6 degrees, quantity 2.
    clsEBSection& addBeam(const QString& mark, qint32 span = 6000);

    // The window opens on its kept tab.
    void open(qint32 tab = 1);

    // A hole of the buffer at datum (2 left, 3 right), side (0 -, 1 +), distance and type.
    void hole(qint16 datum, qint16 side, qint32 dim, qint16 type = tHole14);

    ScriptedEntryWindow window;
};

using entrycore::line;
using entrycore::MemoryRow;

} // namespace ebentry
