/*
 * Sets up and takes down what each dialog test runs against: scripted prompts, a stopped clock,
 * options in a fresh folder and a new project. SetUp has to run before phasedProject, which swaps
 * phases into the project that SetUp made.
 */
#include "DialogFixture.h"

#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "TestSupport.h"

namespace dialogtest {

QStringList rowsOf(const clsPhaseQtys& rows) {
    QStringList out;
    for (const clsPhaseQty& row : rows)
        out << row.PhaseRef() + ":" + QString::number(row.Qty());
    return out;
}

QStringList phaseRefs(const clsPhases& phases) {
    QStringList out;
    for (const clsPhase& phase : phases)
        out << phase.Ref();
    return out;
}

void DialogTest::SetUp() {
    prompts = std::make_unique<ScriptedPrompts>();
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    const QString folder = testsupport::freshFolder(QStringLiteral("dialogs"));
    SetDetailing(std::make_unique<clsDetailing>(folder + QStringLiteral("/Detailing.INI")));
    basDetailing::RegisterFamilyModels();
    SetNewProject();
}

void DialogTest::phasedProject(const QStringList& refs) {
    OpenProject::setIsPhased(true);
    clsPhases phases;
    for (const QString& ref : refs)
        phases.Add().setRef(ref);
    OpenProject::setPhases(std::move(phases));
    // Cleared last, so that a dirty flag seen later in a test comes from what the test did
    // afterwards.
    OpenProject::setDirty(false);
}

void DialogTest::TearDown() {
    Clock::clearFixed();
    prompts.reset();
}

} // namespace dialogtest
