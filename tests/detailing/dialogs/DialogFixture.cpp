#include "DialogFixture.h"

#include "TestSupport.h"

namespace dialogtest {

void DialogTest::SetUp() {
    prompts = std::make_unique<ScriptedPrompts>();
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    const QString folder = testsupport::freshFolder(QStringLiteral("dialogs"));
    SetDetailing(std::make_unique<clsDetailing>(folder + QStringLiteral("/Detailing.INI")));
    basDetailing::RegisterFamilyModels();
    SetNewProject();
}

void DialogTest::TearDown() {
    Clock::clearFixed();
    prompts.reset();
}

} // namespace dialogtest
