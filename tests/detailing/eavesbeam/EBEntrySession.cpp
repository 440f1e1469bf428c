// The bodies of the eaves-beam tests' fixture (EBEntrySession.h), compiled once
// into the folder's test support library.
#include "EBEntrySession.h"

#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "TestSupport.h"

#include <memory>

namespace ebentry {

// Tests that need another project or layout call newProject and then makeEntry again, in the order
// used here.
void Session::SetUp() {
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
    startWorld(QStringLiteral("ebentry"));
    newProject(false);
    makeEntry(false);
}

clsProject& Session::newProject(bool phased) {
    return entrycore::World<EBEntry>::newProject(phased, [] { basDetailing::RegisterFamilyModels(); });
}

// The extra text is appended to the settings, so it continues their last section unless it opens
// one of its own. The former entry is destroyed, so references and signal connections to it end
// here, while beams stay in the project.
EBEntry& Session::makeEntry(bool inHouse, const QByteArray& extra) {
    readOptions((inHouse ? entrycore::kInHouseSettings : QByteArray("[Detailing Software]\r\n")) + extra);
    entry = std::make_unique<EBEntry>(*options);
    entry->setWindow(&window);
    return *entry;
}

clsEavesBeams& Session::beams() {
    return EavesBeamProject::eavesBeams(Project());
}

// Returns the stored beam, so a test can go on setting its other fields.
clsEBSection& Session::addBeam(const QString& mark, qint32 span) {
    clsEavesBeams::NewBeam v;
    v.Mark = mark;
    v.Qty = qint16(2);
    v.SecRef = QStringLiteral("E215/170");
    v.FlangeAngle = qint16(-6);
    v.Span = span;
    return beams().Add(std::move(v));
}

// The tab is stored before opening, because opening reads it. Prompts are cleared last, so a test
// sees only its own.
void Session::open(qint32 tab) {
    EavesBeamOptions::setChosenTab(*options, tab);
    entry->OpenOnChosenTab();
    clearPrompts();
}

// Adds to the buffer in hand, not to a stored beam.
void Session::hole(qint16 datum, qint16 side, qint32 dim, qint16 type) {
    e().Buffer_EBHoles().Add({.Datum = datum, .LeftOrRight = side, .Dimension = dim, .HoleDiam = type});
}

} // namespace ebentry
