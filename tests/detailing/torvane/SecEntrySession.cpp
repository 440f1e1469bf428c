/*
 * Builds the world the entry tests run in: test catalogues, a new project and an entry core with
 * its options and a scripted window. The bars live in the project and the holes under edit in the
 * entry's buffer, so replacing the entry keeps the bars but drops the buffer.
 */
#include "SecEntrySession.h"

#include "detailing/project/clsDetailing.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHole.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneOptions.h"

#include <memory>

namespace secentry {

void Session::SetUp() {
    torvanetest::useTestCatalogues();
    startWorld(QStringLiteral("secentry"));
    torvanetest::newProject();
    makeEntry(false);
}

SecEntry& Session::makeEntry(bool inHouse) {
    readOptions(inHouse ? entrycore::kInHouseSettings
                        : QByteArray("[Detailing Software]\r\nTorvane_ChosenTab=0\r\n"));
    // Set before the entry is built, so both layouts start from the same chosen tab.
    TorvaneOptions::setChosenTab(*options, 0);
    entry = std::make_unique<SecEntry>(*options);
    entry->setWindow(&window);
    return *entry;
}

void Session::open(qint32 tab) {
    entry->tabArray_Click(tab);
    // Messages raised while opening are dropped, so a test counts only its own.
    clearPrompts();
}

clsTorvanes& Session::bars() {
    return torvanetest::torvanes();
}

clsTVSection& Session::addBar(const QString& mark) {
    return bars().Add(entrycore::singleSpanBar<clsTorvanes::NewBar>(mark, "Zed", QStringLiteral("Z145/16")));
}

clsTVHole& Session::addHole(qint16 datum, qint16 side, qint32 dimension, qint16 type) {
    clsTVHoles::NewHole h;
    h.Datum = datum;
    h.LeftOrRight = side;
    h.Dimension = dimension;
    h.HoleType = type;
    return entry->Buffer_TVHoles().Add(h);
}

} // namespace secentry
