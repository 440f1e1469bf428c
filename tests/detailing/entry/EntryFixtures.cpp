// The bodies of the entry fixtures other folders' tests share (EntryCoreWorld.h,
// ProgramFolder.h, WindowTestPrompts.h), compiled once into the folder's test
// support library.
#include "detailing/app/basDetailing.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "EntryCoreWorld.h"
#include "EntryWindowFixture.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "WindowTestPrompts.h"

#include <QDir>
#include <QString>

namespace entrycore {

// Members are built in the order the class declares them, so m_prompts must stay declared above
// prompts; otherwise the reference would be bound through a pointer not yet set.
WorldBase::WorldBase() : m_prompts(std::make_unique<ScriptedPrompts>()), prompts(*m_prompts) {}

// The core is gone before the options it held and the prompts it showed.
WorldBase::~WorldBase() = default;

// Only works out the INI path; the file itself is written by readFreshOptions, which therefore
// needs this call first. The clock stands still until TearDown.
void WorldBase::startWorld(const QString& folder) {
    Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    m_ini = QDir(testsupport::freshFolder(folder)).filePath(QStringLiteral("App.INI"));
}

// The fixed time is shared by the whole process and would otherwise reach later tests.
void WorldBase::TearDown() {
    Clock::clearFixed();
}

// The old options are destroyed by the assignment, so a core still referring to them would be left
// dangling; World::readOptions resets its core before calling this.
clsDetailing& WorldBase::readFreshOptions(const QByteArray& settings) {
    testsupport::writeAll(m_ini, settings);
    options = std::make_unique<clsDetailing>(m_ini);
    return *options;
}

// Families are registered before the project is made. The phases are filled in a local list and
// handed over whole, then the phased flag is set; an unphased project stays as SetNewProject
// leaves it.
clsProject& WorldBase::freshProject(bool phased, void (*registerFamilies)()) {
    registerFamilies();
    SetNewProject();
    if (phased) {
        clsPhases phases;
        phases.Add({.Ref = QStringLiteral("P1")});
        phases.Add({.Ref = QStringLiteral("P2")});
        OpenProject::setPhases(std::move(phases));
        OpenProject::setIsPhased(true);
    }
    return Project();
}

QStringList WorldBase::shown() const {
    QStringList out;
    for (const auto& m : prompts.messages())
        out << m.title + QStringLiteral(" | ") + m.text;
    return out;
}

void WorldBase::clearPrompts() {
    prompts.clear();
}

} // namespace entrycore

namespace entrywindow {

void loadShippedCatalogues(bool selvacValidator) {
    // The macro must expand to a plain string literal, as it is joined to the path at compile
    // time.
    const QString shipped = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/");
    Catalogues::loadSections(shipped);
    Catalogues::loadHoleTypes(shipped);
    if (selvacValidator) SelvacCatalogues::loadValidator(shipped);
}

void enterFreshProgramFolder() {
    Common().overrideAppPath(testsupport::freshFolder(QStringLiteral("program")));
    Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
    Haldor().SetProgramPaths(basDetailing::ProgramName());
}

void leaveProgramFolder() {
    Common().overrideAppPath(QString());
}

// Unlike freshProject, this neither registers families nor sets the phased flag.
void newProjectWithPhaseP1() {
    SetNewProject();
    clsPhases phases;
    phases.Add().setRef(QStringLiteral("P1"));
    OpenProject::setPhases(std::move(phases));
}

} // namespace entrywindow

namespace entrywindow {

PromptedTest::PromptedTest() : m_scripted(std::make_unique<ScriptedPrompts>()), m_prompts(*m_scripted) {}

// Defined here, where ScriptedPrompts is a complete type, as unique_ptr needs to delete it.
PromptedTest::~PromptedTest() = default;

// Each message is a failure of its own and none stops the test, so all of them are reported.
void PromptedTest::failOnMessages() const {
    for (const auto& r : m_prompts.messages())
        ADD_FAILURE() << "unexpected message: " << r.title.toStdString() << ": " << r.text.toStdString();
}

void PromptedTest::answerNext(int button) {
    m_prompts.answer(button);
}

void PromptedTest::clearPrompts() {
    m_prompts.clear();
}

qsizetype PromptedTest::messageCount() const {
    return m_prompts.messages().size();
}

// An index past the last message gives an empty title instead of failing, so a test should check
// messageCount first.
QString PromptedTest::messageTitle(int i) const {
    return m_prompts.messages().value(i).title;
}

QString PromptedTest::messageText(int i) const {
    return m_prompts.messages().value(i).text;
}

} // namespace entrywindow
